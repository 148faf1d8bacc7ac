/*
 * Turns voice descriptions into samples and mixes them into a shared float buffer. For each sample
 * Render takes an oscillator or noise value, filters it, applies the envelope and adds the result,
 * so voices can overlap freely. Normalize belongs after the last voice, since it scales the whole
 * mix, and ToPcm16 after that. Noise depends only on the voice's seed, which makes the output
 * repeatable.
 */
#include "tools/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Math.h"

namespace {
constexpr double TwoPi = 6.283185307179586;

float Oscillator(Wave wave, double phase, float duty) {
    // The phase counts cycles, so only its fraction matters: 2.25 gives 0.25, where the triangle
    // crosses 0.
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(TwoPi * p));
    case Wave::Square: return p < duty ? 1.f : -1.f;
    case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::Saw: return static_cast<float>(2 * p - 1);
    case Wave::Noise: break;
    }
    return 0;
}

// One-pole filter coefficient for a cutoff frequency.
float Alpha(float cutoff) {
    // The cutoff must be above 0; callers test for that.
    const float rc = 1.f / (static_cast<float>(TwoPi) * cutoff);
    const float dt = 1.f / Synth::SampleRate;
    return dt / (rc + dt);
}
}  // namespace

float SynthNoise::Next() {
    // A zero state would stay zero and yield -1 forever.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state) / 2147483648.f - 1.f;
}

float Synth::Envelope(const Voice& v, float t) {
    if (t < 0 || t >= v.length) return 0;
    if (v.attack > 0 && t < v.attack) return t / v.attack;
    // Keeps the division below valid when the attack fills the whole voice.
    const float rest = std::max(v.length - v.attack, 1e-6f);
    const float u = (t - v.attack) / rest;
    float level = v.sustain + (1 - v.sustain) * std::pow(1 - u, v.decay);
    // A held note lets go over its last 20 ms instead of stopping with a click.
    const float release = 0.02f;
    // With no sustain the curve reaches 0 by itself.
    if (v.sustain > 0 && v.length - t < release) level *= (v.length - t) / release;
    return level;
}

void Synth::Render(const Voice& v, std::vector<float>& out, bool wrap) {
    const auto first = static_cast<std::size_t>(std::lround(v.start * SampleRate));
    const auto count = static_cast<std::size_t>(std::lround(v.length * SampleRate));
    // An empty buffer would make the wrap below divide by zero.
    if (count == 0 || (wrap && out.empty())) return;
    if (!wrap && out.size() < first + count) out.resize(first + count, 0.f);

    SynthNoise noise(v.seed);
    double phase = 0;
    float low = 0, highIn = 0, highOut = 0;
    // Sweeps by a constant ratio, as pitch is heard: 150 to 45 Hz passes about 82 Hz halfway. If
    // either end is 0, the start frequency is held.
    const double ratio = v.freqStart > 0 && v.freqEnd > 0 ? v.freqEnd / static_cast<double>(v.freqStart) : 1.0;
    const float highAlpha = v.highPass > 0 ? 1.f - Alpha(v.highPass) : 0.f;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SampleRate;
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        double freq = v.freqStart * std::pow(ratio, progress);
        float sample;
        if (v.wave == Wave::Noise) {
            sample = noise.Next();
            if (freq > 0) {
                low += Alpha(static_cast<float>(freq)) * (sample - low);
                sample = low;
            }
        } else {
            if (v.vibratoHz > 0) freq *= 1.0 + v.vibratoDepth * std::sin(TwoPi * v.vibratoHz * t);
            // Summing the steps keeps the wave continuous while the frequency changes.
            phase += freq / SampleRate;
            sample = Oscillator(v.wave, phase, v.duty);
        }
        if (v.highPass > 0) {
            // y[n] = a * (y[n-1] + x[n] - x[n-1])
            highOut = highAlpha * (highOut + sample - highIn);
            highIn = sample;
            sample = highOut;
        }
        const std::size_t at = wrap ? (first + i) % out.size() : first + i;
        out[at] += sample * v.volume * Envelope(v, t);
    }
}

void Synth::Normalize(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // Silence has no peak to scale by.
    if (loudest <= 0) return;
    const float scale = peak / loudest;
    for (float& s : samples) s *= scale;
}

std::vector<std::int16_t> Synth::ToPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (float s : samples) {
        // A value beyond the range would not fit into 16 bits.
        const float limited = Mathf::Clamp(s, -1.f, 1.f);
        pcm.push_back(static_cast<std::int16_t>(std::lround(limited * 32767.f)));
    }
    return pcm;
}

float Synth::NoteFrequency(const char* note) {
    static constexpr int Semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    const std::string text(note ? note : "");
    std::size_t at = 0;
    if (text.empty() || text[0] < 'A' || text[0] > 'G') throw std::invalid_argument("bad note " + text);
    int semitone = Semitones[text[at++] - 'A'];
    // A flat may go below C: Cb5 becomes -1, which lands on B4.
    if (at < text.size() && (text[at] == '#' || text[at] == 'b')) semitone += text[at++] == '#' ? 1 : -1;
    // Exactly one octave digit must end the name, so "C" and "C10" both throw.
    if (at + 1 != text.size() || text[at] < '0' || text[at] > '9') throw std::invalid_argument("bad note " + text);
    const int octave = text[at] - '0';
    // Semitones from A4: C5 gives 12 + 0 - 9 = 3, about 523 Hz.
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.f * std::pow(2.f, static_cast<float>(fromA4) / 12.f);
}

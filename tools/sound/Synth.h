#pragma once
// The building blocks of the game's generated sound: oscillators, a seeded noise source,
// envelopes, pitch sweeps and one-pole filters, rendered into float sample buffers. Everything is
// deterministic: the same voice gives the same samples on every run.

#include <cstdint>
#include <vector>

enum class Wave { Sine = 0, Square = 1, Triangle = 2, Saw = 3, Noise = 4 };

// A small fixed-seed noise source (xorshift), so that noise is the same on every run.
class SynthNoise {
public:
    explicit SynthNoise(std::uint32_t seed) : _state(seed ? seed : 0x9E3779B9u) {}
    float Next();  // -1..1
private:
    std::uint32_t _state;
};

// One sounding part of an effect or a note of the music.
struct Voice {
    Wave wave = Wave::Square;
    float start = 0;   // seconds from the start of the sound
    float length = 0.1f;
    // Pitch in Hz, swept exponentially from start to end over the length. For noise, the
    // low-pass cutoff instead (0 = unfiltered).
    float freqStart = 440;
    float freqEnd = 440;
    float volume = 1;
    float attack = 0.005f;  // seconds of linear rise
    float decay = 1;        // power of the fall to zero over the rest: 1 linear, higher is sharper
    float sustain = 0;      // level the fall settles at (held until a short release at the end)
    float duty = 0.5f;      // square waves: share of the period that is high
    float vibratoHz = 0;
    float vibratoDepth = 0;  // share of the pitch
    float highPass = 0;      // cutoff in Hz, 0 = none
    std::uint32_t seed = 1;  // noise seed
};

class Synth {
public:
    static constexpr int SampleRate = 44100;

    // Adds the voice into `out` from its start; samples past the end wrap to the beginning when
    // `wrap` is set (a music loop), else the buffer grows.
    static void Render(const Voice& voice, std::vector<float>& out, bool wrap = false);
    // The voice's level at time t (seconds from its own start).
    static float Envelope(const Voice& voice, float t);
    // Scales so that the loudest sample has magnitude `peak` (silence stays silence).
    static void Normalize(std::vector<float>& samples, float peak);
    // Clamps to -1..1 and converts to 16-bit samples.
    static std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples);
    // Frequency of a note name such as "A4", "C#5", "Bb3"; throws std::invalid_argument otherwise.
    static float NoteFrequency(const char* note);
};

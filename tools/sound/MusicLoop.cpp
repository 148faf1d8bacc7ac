#include "tools/sound/MusicLoop.h"

#include <cmath>
#include <sstream>
#include <string>

#include "tools/sound/Synth.h"

namespace {
constexpr double Beat = 60.0 / MusicLoop::BeatsPerMinute;
constexpr double Eighth = Beat / 2;
constexpr double Sixteenth = Beat / 4;
constexpr double Bar = Beat * 4;

struct Chord {
    const char* root;   // bass octave
    const char* tones[3];  // arpeggio octave
};
const Chord C{"C3", {"C4", "E4", "G4"}};
const Chord G{"G2", {"B3", "D4", "G4"}};
const Chord Am{"A2", {"A3", "C4", "E4"}};
const Chord F{"F2", {"A3", "C4", "F4"}};

// One bar: its chord and its melody in eighths ("-" holds the note before, "." is a rest).
struct BarRow {
    const Chord* chord;
    const char* melody;
};
const BarRow Song[MusicLoop::Bars] = {
    {&C, "E5 . G5 . C6 - B5 G5"},   {&G, "D5 - G5 - B5 - A5 G5"},
    {&Am, "A5 - E5 - C5 - E5 A5"},  {&F, "F5 - A5 - G5 F5 E5 D5"},
    {&C, "E5 - G5 - C6 - D6 E6"},   {&G, "D6 - B5 - G5 - A5 B5"},
    {&F, "C6 - A5 - F5 - A5 C6"},   {&G, "B5 - - - D6 - - ."},
    {&Am, "C6 - B5 A5 E5 - A5 -"},  {&F, "A5 - G5 F5 C5 - F5 -"},
    {&C, "G5 - E5 G5 C6 - E6 -"},   {&G, "D6 - - B5 G5 - - ."},
    {&Am, "E6 - D6 C6 B5 - A5 -"},  {&F, "C6 - A5 - F5 - A5 -"},
    {&G, "B5 - D6 - G6 - F6 D6"},   {&G, "B5 - G5 - D5 - . ."},
};

void Lead(const char* note, double start, double length, std::vector<float>& out) {
    Voice v;
    v.wave = Wave::Square;
    v.duty = 0.25f;
    v.start = static_cast<float>(start);
    v.length = static_cast<float>(length * 0.95);
    v.freqStart = v.freqEnd = Synth::NoteFrequency(note);
    v.volume = 0.22f;
    v.attack = 0.006f;
    v.decay = 1.5f;
    v.sustain = 0.55f;
    v.vibratoHz = length > Beat ? 5.5f : 0.f;  // long notes sing a little
    v.vibratoDepth = 0.006f;
    Synth::Render(v, out, true);
}

void Melody(const BarRow& bar, double barStart, std::vector<float>& out) {
    std::istringstream steps(bar.melody);
    std::string step, note;
    double noteStart = 0;
    int length = 0, index = 0;
    const auto flush = [&] {
        if (!note.empty()) Lead(note.c_str(), noteStart, length * Eighth, out);
        note.clear();
        length = 0;
    };
    while (steps >> step) {
        const double at = barStart + index++ * Eighth;
        if (step == "-") {
            if (!note.empty()) ++length;
            continue;
        }
        flush();
        if (step != ".") {
            note = step;
            noteStart = at;
            length = 1;
        }
    }
    flush();
}

void Bass(const Chord& chord, double barStart, std::vector<float>& out) {
    // Root on the beats, the octave between, for a walking chiptune bass.
    const float root = Synth::NoteFrequency(chord.root);
    const float pattern[8] = {1, 0, 1, 2, 1, 0, 2, 1.5f};
    for (int i = 0; i < 8; ++i) {
        if (pattern[i] == 0) continue;
        Voice v;
        v.wave = Wave::Triangle;
        v.start = static_cast<float>(barStart + i * Eighth);
        v.length = static_cast<float>(Eighth * 0.9);
        v.freqStart = v.freqEnd = root * pattern[i];
        v.volume = 0.45f;
        v.attack = 0.004f;
        v.decay = 1.2f;
        v.sustain = 0.6f;
        Synth::Render(v, out, true);
    }
}

void Arpeggio(const Chord& chord, double barStart, std::vector<float>& out) {
    static constexpr int Order[4] = {0, 1, 2, 1};
    for (int i = 0; i < 16; ++i) {
        Voice v;
        v.wave = Wave::Square;
        v.duty = 0.125f;
        v.start = static_cast<float>(barStart + i * Sixteenth);
        v.length = static_cast<float>(Sixteenth * 0.8);
        v.freqStart = v.freqEnd = Synth::NoteFrequency(chord.tones[Order[i % 4]]) * 2;
        v.volume = 0.06f;
        v.attack = 0.002f;
        v.decay = 2;
        Synth::Render(v, out, true);
    }
}

void Kick(double at, std::vector<float>& out) {
    Voice v;
    v.wave = Wave::Sine;
    v.start = static_cast<float>(at);
    v.length = 0.16f;
    v.freqStart = 150;
    v.freqEnd = 45;
    v.volume = 0.6f;
    v.attack = 0.001f;
    v.decay = 2;
    Synth::Render(v, out, true);
}

void Snare(double at, std::uint32_t seed, std::vector<float>& out) {
    Voice noise;
    noise.wave = Wave::Noise;
    noise.start = static_cast<float>(at);
    noise.length = 0.14f;
    noise.freqStart = 7000;
    noise.freqEnd = 3000;
    noise.highPass = 900;
    noise.volume = 0.35f;
    noise.attack = 0.001f;
    noise.decay = 3;
    noise.seed = seed;
    Synth::Render(noise, out, true);
    Voice body;
    body.wave = Wave::Triangle;
    body.start = noise.start;
    body.length = 0.08f;
    body.freqStart = 200;
    body.freqEnd = 150;
    body.volume = 0.25f;
    body.attack = 0.001f;
    body.decay = 2;
    Synth::Render(body, out, true);
}

void Hat(double at, std::uint32_t seed, float volume, std::vector<float>& out) {
    Voice v;
    v.wave = Wave::Noise;
    v.start = static_cast<float>(at);
    v.length = 0.035f;
    v.freqStart = v.freqEnd = 0;
    v.highPass = 6000;
    v.volume = volume;
    v.attack = 0.0005f;
    v.decay = 3;
    v.seed = seed;
    Synth::Render(v, out, true);
}

void Drums(int barIndex, double barStart, std::vector<float>& out) {
    const bool fill = barIndex % 8 == 7;  // the last bar of each half leads into the next
    const auto seed = [&](int step) { return static_cast<std::uint32_t>(1000 + barIndex * 16 + step); };
    for (int step = 0; step < 16; ++step) {
        const double at = barStart + step * Sixteenth;
        if (step == 0 || step == 8 || (step == 10 && barIndex % 2 == 1)) Kick(at, out);
        if (step == 4 || step == 12 || (fill && step >= 13)) Snare(at, seed(step), out);
        if (step % 2 == 0) Hat(at, seed(step) + 500, step % 4 == 0 ? 0.12f : 0.07f, out);
    }
}
}  // namespace

std::vector<float> MusicLoop::Render() {
    std::vector<float> out(static_cast<std::size_t>(std::lround(Seconds() * Synth::SampleRate)), 0.f);
    for (int i = 0; i < Bars; ++i) {
        const double start = i * Bar;
        Melody(Song[i], start, out);
        Bass(*Song[i].chord, start, out);
        Arpeggio(*Song[i].chord, start, out);
        Drums(i, start, out);
    }
    Synth::Normalize(out, 0.7f);
    return out;
}

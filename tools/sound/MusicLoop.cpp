/*
 * Renders a looping tune by sequencing a fixed song table into synth voices. Render stores the
 * style and its note lengths in the file-level `Current` and `T`, then adds melody, bass, arpeggio
 * and drums bar by bar into one buffer, and scales the mix at the end. The part functions read
 * that shared state, so it must be set before they run, and only one Render may run at a time.
 * Voices are mixed in wrap mode, which carries a tail past the end back to the start.
 */
#include "tools/sound/MusicLoop.h"

#include <cmath>
#include <sstream>
#include <string>

#include "tools/sound/Synth.h"

namespace {
// The note lengths of the loop being rendered, set from its style.
struct Timing {
    // This and the three lengths below are in seconds.
    double beat;
    double eighth;
    double sixteenth;
    double bar;
    float pitch;  // frequency factor of the transposition
};
// All zero until Render fills it; a zero pitch would turn every note's frequency into 0.
Timing T{};

// Transposing by 2 semitones multiplies by about 1.122, so A4 at 440 Hz sounds as B4 at about 494
// Hz.
float Note(const char* name) { return Synth::NoteFrequency(name) * T.pitch; }

struct Chord {
    const char* root;   // bass octave
    const char* tones[3];  // arpeggio octave
};
// The tones of all four chords lie between A3 and G4, so the arpeggio moves by small steps when
// the chord changes.
const Chord C{"C3", {"C4", "E4", "G4"}};
const Chord G{"G2", {"B3", "D4", "G4"}};
const Chord Am{"A2", {"A3", "C4", "E4"}};
const Chord F{"F2", {"A3", "C4", "F4"}};

// One bar: its chord and its melody in eighths ("-" holds the note before, "." is a rest).
struct BarRow {
    const Chord* chord;
    const char* melody;
};
// Each melody has eight steps, one per eighth of a four-beat bar; a ninth would sound over the
// next bar. All rows must be filled, as Render follows both pointers.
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

MusicLoop::Style Current{};

void Lead(const char* note, double start, double length, std::vector<float>& out) {
    Voice v;
    v.wave = Current.leadWave;
    v.duty = Current.leadDuty;
    v.start = static_cast<float>(start);
    // The 5% gap keeps repeated notes apart.
    v.length = static_cast<float>(length * 0.95);
    v.freqStart = v.freqEnd = Note(note);
    v.volume = 0.22f;
    v.attack = 0.006f;
    v.decay = 1.5f;
    v.sustain = 0.55f;
    // Two eighths are exactly one beat, so vibrato starts with notes of three eighths.
    v.vibratoHz = length > T.beat ? 5.5f : 0.f;  // long notes sing a little
    v.vibratoDepth = 0.006f;
    Synth::Render(v, out, true);
}

// Collects a note and its holds, and plays it once its length is known. "C6 - B5 G5" gives C6 for
// two eighths, then B5 and G5 for one each.
void Melody(const BarRow& bar, double barStart, std::vector<float>& out) {
    std::istringstream steps(bar.melody);
    std::string step, note;
    double noteStart = 0;
    int length = 0, index = 0;
    const auto flush = [&] {
        if (!note.empty()) Lead(note.c_str(), noteStart, length * T.eighth, out);
        note.clear();
        length = 0;
    };
    while (steps >> step) {
        // Holds and rests advance the index too, so every step keeps its place in the bar.
        const double at = barStart + index++ * T.eighth;
        if (step == "-") {
            // A hold after a rest or at the start of a bar has no note to lengthen and stays
            // silent.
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
    // No step follows the bar's last note to push it out. Notes therefore end with their bar and
    // cannot be held into the next.
    flush();
}

void Bass(const Chord& chord, double barStart, std::vector<float>& out) {
    // Root on the beats, the octave between, for a walking chiptune bass.
    const float root = Note(chord.root);
    // Factors on the root's frequency: 2 is the octave, 1.5 the fifth and 0 a rest.
    const float pattern[8] = {1, 0, 1, 2, 1, 0, 2, 1.5f};
    for (int i = 0; i < 8; ++i) {
        // A triangle at frequency 0 would stand still at -1 and add a constant offset instead of
        // silence.
        if (pattern[i] == 0) continue;
        Voice v;
        v.wave = Wave::Triangle;
        v.start = static_cast<float>(barStart + i * T.eighth);
        v.length = static_cast<float>(T.eighth * 0.9);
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
        v.start = static_cast<float>(barStart + i * T.sixteenth);
        v.length = static_cast<float>(T.sixteenth * 0.8);
        // Played an octave above the table: a C chord runs C5 E5 G5 E5 on each beat.
        v.freqStart = v.freqEnd = Note(chord.tones[Order[i % 4]]) * 2;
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
    // The pitched body starts with the noise, so both are heard as one stroke.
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
    // Frequency 0 skips the synth's low-pass, leaving only the high-pass to shape the noise.
    v.freqStart = v.freqEnd = 0;
    v.highPass = 6000;
    v.volume = volume;
    v.attack = 0.0005f;
    v.decay = 3;
    v.seed = seed;
    Synth::Render(v, out, true);
}

void Drums(int barIndex, double barStart, std::vector<float>& out) {
    // True for bars 7 and 15, so an eight-bar zone loop also ends on a fill.
    const bool fill = barIndex % 8 == 7;  // the last bar of each half leads into the next
    // A different seed for each step varies the noise, yet repeats it exactly on every run.
    const auto seed = [&](int step) { return static_cast<std::uint32_t>(1000 + barIndex * 16 + step); };
    for (int step = 0; step < 16; ++step) {
        const double at = barStart + step * T.sixteenth;
        if (step == 0 || step == 8 || (step == 10 && barIndex % 2 == 1)) Kick(at, out);
        if (step == 4 || step == 12 || (fill && step >= 13)) Snare(at, seed(step), out);
        // Step seeds run from 1000 to 1255, so adding 500 keeps the hats clear of the snares'
        // seeds.
        if (step % 2 == 0) Hat(at, seed(step) + 500, step % 4 == 0 ? 0.12f : 0.07f, out);
    }
}
}  // namespace

MusicLoop::Style MusicLoop::ZoneStyle(int zone) {
    // Each zone a little further from home: its own key, pace and voice.
    static constexpr int Transpose[ZoneCount] = {2, -3, 5, -5, 7, -2};
    static constexpr int Tempo[ZoneCount] = {108, 92, 116, 84, 124, 100};
    static constexpr Wave Lead[ZoneCount] = {Wave::Square, Wave::Triangle, Wave::Square, Wave::Saw, Wave::Square, Wave::Triangle};
    static constexpr float Duty[ZoneCount] = {0.5f, 0.5f, 0.125f, 0.5f, 0.25f, 0.5f};
    // Clamps before indexing: zone 0 uses the first entry, zone 9 the last.
    const int i = (zone < 1 ? 1 : zone > ZoneCount ? ZoneCount : zone) - 1;
    // The order must follow the fields of MusicStyle. The duty matters only for square leads.
    return {Tempo[i], 8, Transpose[i], Lead[i], Duty[i]};
}

std::vector<float> MusicLoop::Render(const Style& style) {
    Current = style;
    // At 100 beats per minute a beat lasts 0.6 s, a bar 2.4 s and sixteen bars 38.4 s.
    const double beat = 60.0 / style.beatsPerMinute;
    T = {beat, beat / 2, beat / 4, beat * 4, std::pow(2.f, static_cast<float>(style.transpose) / 12.f)};
    const int bars = style.bars < 1 ? 1 : style.bars > Bars ? Bars : style.bars;
    // Sized in full beforehand, because wrap mode never grows the buffer and writes nothing into
    // an empty one.
    std::vector<float> out(static_cast<std::size_t>(std::lround(bars * T.bar * Synth::SampleRate)), 0.f);
    for (int i = 0; i < bars; ++i) {
        const double start = i * T.bar;
        Melody(Song[i], start, out);
        Bass(*Song[i].chord, start, out);
        Arpeggio(*Song[i].chord, start, out);
        Drums(i, start, out);
    }
    Synth::Normalize(out, 0.7f);
    return out;
}

#include "tools/sound/SoundGenerator.h"

#include "engine/platform/Files.h"
#include "tools/sound/MusicLoop.h"
#include "tools/sound/WavWriter.h"

namespace {
// Short-hands for the table: a tone and a noise burst.
Voice Tone(Wave wave, float start, float length, float from, float to, float volume, float decay = 1.5f) {
    Voice v;
    v.wave = wave;
    v.start = start;
    v.length = length;
    v.freqStart = from;
    v.freqEnd = to;
    v.volume = volume;
    v.decay = decay;
    return v;
}

Voice Burst(float start, float length, float cutoffFrom, float cutoffTo, float volume, float decay, float highPass,
            std::uint32_t seed) {
    Voice v = Tone(Wave::Noise, start, length, cutoffFrom, cutoffTo, volume, decay);
    v.attack = 0.001f;
    v.highPass = highPass;
    v.seed = seed;
    return v;
}

Voice With(Voice v, float attack, float sustain = 0, float duty = 0.5f) {
    v.attack = attack;
    v.sustain = sustain;
    v.duty = duty;
    return v;
}

Voice Vibrato(Voice v, float hz, float depth) {
    v.vibratoHz = hz;
    v.vibratoDepth = depth;
    return v;
}

std::vector<SoundEffectRow> MakeEffects() {
    const float C5 = Synth::NoteFrequency("C5"), E5 = Synth::NoteFrequency("E5"), G5 = Synth::NoteFrequency("G5");
    const float C6 = Synth::NoteFrequency("C6"), B5 = Synth::NoteFrequency("B5"), E6 = Synth::NoteFrequency("E6");
    return {
        // A coin: two bright notes, the second ringing.
        {"collect_loot",
         {With(Tone(Wave::Square, 0, 0.07f, B5, B5, 0.5f, 1), 0.002f, 0.8f, 0.5f),
          With(Tone(Wave::Square, 0.07f, 0.28f, E6, E6, 0.5f, 2), 0.002f, 0, 0.5f)}},
        // A punch: a falling thump under a short dull burst.
        {"hit1",
         {Tone(Wave::Sine, 0, 0.14f, 180, 55, 0.9f, 2), Burst(0, 0.09f, 2500, 600, 0.6f, 3, 0, 11)}},
        // A click: a tick of bright noise and a very short blip.
        {"button",
         {Burst(0, 0.02f, 0, 0, 0.5f, 3, 3000, 31), With(Tone(Wave::Square, 0, 0.035f, 1400, 1200, 0.35f, 2), 0.001f)}},
        // Something made: a clink of metal, then a rising major arpeggio.
        {"craft",
         {Burst(0, 0.05f, 0, 0, 0.4f, 4, 4000, 41), Tone(Wave::Sine, 0, 0.25f, 2400, 2400, 0.25f, 4),
          With(Tone(Wave::Square, 0.08f, 0.1f, C5, C5, 0.35f, 1), 0.003f, 0.6f, 0.25f),
          With(Tone(Wave::Square, 0.17f, 0.1f, E5, E5, 0.35f, 1), 0.003f, 0.6f, 0.25f),
          With(Tone(Wave::Square, 0.26f, 0.1f, G5, G5, 0.35f, 1), 0.003f, 0.6f, 0.25f),
          With(Tone(Wave::Square, 0.35f, 0.35f, C6, C6, 0.4f, 2), 0.003f, 0, 0.25f)}},
        // A death: a long wobbling fall with a breath of noise.
        {"die",
         {Vibrato(With(Tone(Wave::Saw, 0, 0.7f, 520, 70, 0.5f, 1), 0.01f), 9, 0.05f),
          Burst(0, 0.5f, 1200, 200, 0.25f, 2, 0, 51)}},
        // Refused: two low buzzes.
        {"no_ammo",
         {With(Tone(Wave::Square, 0, 0.1f, 196, 196, 0.45f, 1), 0.003f, 0.8f),
          With(Tone(Wave::Square, 0.14f, 0.16f, 147, 147, 0.45f, 1), 0.003f, 0.8f)}},
        // A sharper hit: a snapping burst with a high body.
        {"hit2",
         {Burst(0, 0.11f, 6000, 1500, 0.7f, 3, 500, 71), Tone(Wave::Triangle, 0, 0.1f, 420, 120, 0.6f, 2)}},
        // A rude low rasp that wobbles and sputters out.
        {"fart",
         {Vibrato(With(Tone(Wave::Saw, 0, 0.55f, 95, 60, 0.6f, 1.2f), 0.02f, 0.2f), 23, 0.18f),
          Burst(0, 0.55f, 400, 150, 0.4f, 1.5f, 0, 81)}},
        // A pick on stone: a hard metallic tick with ringing partials.
        {"pickaxe",
         {Burst(0, 0.03f, 0, 0, 0.6f, 3, 2500, 91), Tone(Wave::Sine, 0, 0.22f, 1850, 1800, 0.4f, 4),
          Tone(Wave::Sine, 0, 0.16f, 2750, 2700, 0.25f, 5), Burst(0.01f, 0.12f, 1800, 600, 0.35f, 3, 0, 92)}},
        // A blade swing: a swoosh of noise that rises and falls.
        {"sword",
         {With(Burst(0, 0.24f, 600, 4500, 0.8f, 1.5f, 300, 101), 0.09f)}},
        // A bow: the string's twang and the arrow's whoosh.
        {"bow",
         {Vibrato(Tone(Wave::Triangle, 0, 0.22f, 240, 200, 0.6f, 2), 30, 0.03f),
          With(Burst(0.02f, 0.18f, 1500, 5000, 0.35f, 2, 1500, 111), 0.05f)}},
        // Metal on metal: an inharmonic clang that rings.
        {"metal_hit",
         {Burst(0, 0.04f, 0, 0, 0.5f, 3, 1500, 121), Tone(Wave::Sine, 0, 0.6f, 523, 520, 0.4f, 3),
          Tone(Wave::Sine, 0, 0.45f, 1234, 1230, 0.3f, 3), Tone(Wave::Sine, 0, 0.3f, 1791, 1785, 0.25f, 4),
          Tone(Wave::Square, 0, 0.05f, 900, 700, 0.2f, 2)}},
        // An axe on wood: a hollow knock with a dull crack.
        {"tree_hit",
         {Tone(Wave::Triangle, 0, 0.15f, 230, 140, 0.8f, 3), Tone(Wave::Sine, 0, 0.1f, 480, 380, 0.3f, 3),
          Burst(0, 0.07f, 1800, 400, 0.5f, 3, 150, 131)}},
        // A laser: a fast falling zap.
        {"laser",
         {With(Tone(Wave::Square, 0, 0.28f, 2200, 260, 0.45f, 1.2f), 0.002f, 0, 0.3f),
          Tone(Wave::Saw, 0, 0.2f, 1100, 180, 0.2f, 1.5f)}},
    };
}
}  // namespace

const std::vector<SoundEffectRow>& SoundGenerator::Effects() {
    static const std::vector<SoundEffectRow> rows = MakeEffects();
    return rows;
}

std::string SoundGenerator::EffectFile(const SoundEffectRow& row) {
    std::vector<float> samples;
    for (const Voice& v : row.voices) Synth::Render(v, samples);
    Synth::Normalize(samples, 0.8f);
    return WavWriter::Encode(Synth::ToPcm16(samples), Synth::SampleRate);
}

std::string SoundGenerator::MusicFile() { return WavWriter::Encode(Synth::ToPcm16(MusicLoop::Render()), Synth::SampleRate); }

std::string SoundGenerator::ZoneMusicFile(int zone) {
    return WavWriter::Encode(Synth::ToPcm16(MusicLoop::Render(MusicLoop::ZoneStyle(zone))), Synth::SampleRate);
}

std::vector<std::string> SoundGenerator::WriteAll(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::vector<std::string> written;
    for (const SoundEffectRow& row : Effects()) {
        Files::WriteAtomic(folder / (std::string(row.name) + ".wav"), EffectFile(row));
        written.emplace_back(row.name);
    }
    Files::WriteAtomic(folder / (std::string(MusicName) + ".wav"), MusicFile());
    written.emplace_back(MusicName);
    for (int zone = 1; zone <= MusicLoop::ZoneCount; ++zone) {
        Files::WriteAtomic(folder / (ZoneMusicName(zone) + ".wav"), ZoneMusicFile(zone));
        written.push_back(ZoneMusicName(zone));
    }
    std::string stamp;
    for (const std::string& name : written) stamp += name + "\n";
    Files::WriteAtomic(folder / StampName, stamp);
    return written;
}

#pragma once
// The game's music: a sequenced chiptune (lead melody, bass, arpeggio and drums). The hero base
// plays the whole sixteen bars; each zone plays its own variation of the first bars, in its own
// key, tempo and lead voice, so that walking into a zone is heard. Notes that ring past the last
// bar wrap round to the first, so every loop joins seamlessly.

#include <vector>

#include "tools/sound/Synth.h"

struct MusicStyle {
    int beatsPerMinute = 100;
    int bars = 16;      // taken from the start of the song, at most 16
    int transpose = 0;  // semitones
    Wave leadWave = Wave::Square;
    float leadDuty = 0.25f;
};

class MusicLoop {
public:
    using Style = MusicStyle;
    static constexpr int BeatsPerMinute = 100;
    static constexpr int Bars = 16;
    static constexpr int ZoneCount = 6;

    // Mono samples at Synth::SampleRate, exactly the style's bars long.
    static std::vector<float> Render(const Style& style = {});
    static double Seconds(const Style& style = {}) { return style.bars * 4 * 60.0 / style.beatsPerMinute; }
    // The variation of zone 1..ZoneCount.
    static Style ZoneStyle(int zone);
};

#pragma once
// The game's music: a sequenced chiptune (lead melody, bass, arpeggio and drums) over sixteen
// bars. Notes that ring past the last bar wrap round to the first, so the loop joins seamlessly.

#include <vector>

class MusicLoop {
public:
    static constexpr int BeatsPerMinute = 100;
    static constexpr int Bars = 16;

    // Mono samples at Synth::SampleRate, exactly Bars bars long.
    static std::vector<float> Render();
    static double Seconds() { return Bars * 4 * 60.0 / BeatsPerMinute; }
};

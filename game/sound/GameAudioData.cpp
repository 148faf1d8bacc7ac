/*
 * Fetches the audio data, turning a missing database or a std::logic_error into nullptr.
 */
#include "game/sound/GameAudioData.h"

#include <stdexcept>

#include "game/items/DatabaseTool.h"

const AudioData* GameAudioData() {
    if (!DatabaseTool::TryInstance()) return nullptr;
    try {
        return &DatabaseTool::AudioData();
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

#pragma once
// The audio data of the running database, or nullptr in a scene without one (tests of a single
// service), so that the sound services start silent there instead of failing.

struct AudioData;

const AudioData* GameAudioData();

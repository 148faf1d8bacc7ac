/*
 * Plays a sound when a button is clicked. Awake hooks Play onto the Button of the same object, and
 * Play hands the chosen sound to SoundManager.
 */
#include "game/sound/ButtonSound.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/sound/SoundManager.h"

namespace {
// By value: index = the sound's number.
constexpr const char* SoundChoices[] = {"none", "collect_loot", "hit1",     "button",    "craft",    "die",      "no_ammo", "hit2",
                                        "fart", "pickaxe",      "sword",    "bow",       "metal_hit", "tree_hit", "laser"};
}  // namespace

void ButtonSound::Awake() {
    // The listener captures this, so the component has to live as long as the button can be
    // clicked.
    if (Button* button = GetComponent<Button>()) button->AddListener([this] { Play(); });
}

void ButtonSound::Play() const { SoundManager::Play(sound); }

const FieldTable& ButtonSound::Fields() const {
    // A name's position in SoundChoices is its value, so "button" stands for 3; the list must keep
    // the order of Sound.
    static const FieldTable table{Field::Of<&ButtonSound::sound>("sound", SoundChoices)};
    return table;
}

#pragma once
// Fixed texts of the game: preferences keys, animation state and clip names, input axis names,
// object names and tags, and a few interface strings.

namespace Const {

// Animation states of the craft button: something can be crafted, or not.
inline constexpr const char* alarmStr = "alarm";
inline constexpr const char* idleStr = "idle";

// Preferences keys of the run and of the level progress.
inline constexpr const char* currentLevelIndex = "currentLevelIndex";
inline constexpr const char* maxOpenedLevelIndex = "maxOpenedLevelIndex";
inline constexpr const char* reviveHero = "reviveHero";
inline constexpr const char* currentHpHero = "currentHpHero";
inline constexpr const char* aliveKills = "aliveKills";
inline constexpr const char* aliveTime = "aliveTime";  // seconds
inline constexpr const char* maxAliveTime = "maxAliveTime";

namespace SavedKeys {
inline constexpr const char* video_reward_end = "video_reward_end";
inline constexpr const char* zone_completed = "zone_completed";
}  // namespace SavedKeys

// Input axes read by the player controller.
namespace Input {
inline constexpr const char* Horizontal = "Horizontal";
inline constexpr const char* Vertical = "Vertical";
}  // namespace Input

// Animation clip names.
namespace AnimationKey {
inline constexpr const char* attack = "attack";
inline constexpr const char* death = "death";
}  // namespace AnimationKey

namespace Strings {
inline constexpr const char* write_a_review = "Write a review?";
inline constexpr const char* time_in_game = "Time in game: ";
inline constexpr const char* survival_time = "Max survival time: ";
inline constexpr const char* equip = "Equip";
inline constexpr const char* unequip = "Unequip";
inline constexpr const char* remove_item = "Remove item?";
// Name of the child object that holds an actor's or a weapon's sprites.
inline constexpr const char* view = "view";
// Tag of the wall colliders that stop bullets.
inline constexpr const char* wall = "wall";
}  // namespace Strings

}  // namespace Const

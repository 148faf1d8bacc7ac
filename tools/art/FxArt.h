#pragma once
// The effects sheet "fx": the explosion (clip "explosion", once, with the event "Explode" on its
// last frame so that the effect can go back to its pool), the hit spark (clip "hit"), the loot
// sparkle (clip "sparkle", looping), the timing clips of a held weapon's own animator
// ("weapon_idle", looping, and "weapon_attack", with "AttackEvent" on its blow; the weapon's
// picture is its child, so these frames are never drawn), the ground marker of a falling attack ("landTarget": a ring
// of radius one unit; its template draws it at half size, so that the marker's scale of twice
// its radius gives the blow's radius), the attack range circle ("circle", white, one unit
// across, scaled by twice the range), the team marker ring ("teamMarker", white, tinted by team), a blaster's beam ("ray", pivoted on its left edge), the impulse charge ring ("impulse", two units across, drawn at half size like the marker), the bullets ("arrow", "ball", "slimeBall", "needle", "web", "fireball",
// "acid", "woodChip", "rune", "paper", "flyShot", "fishShot"), all pointing right, and the traps
// that lie on the ground ("webTrap", "bubbles", two units across), the shots that live by their
// clips ("acid_spit": forming, "EndBornEvent", flying, "EndDieEvent"; "alien_charge" with
// "StartEvent" then "alien_fly"; the fire mark "dance_fire" with "EndAnimEvent"), a frog's tongue
// ("tongue", pivoted at its left end, stretched along x), shallow water ("shallowWater", stretched
// over its area) and the icons of timed effects ("dot_slow", "dot_hp", "inversion_dot",
// "buff_speed"). Every other sprite is pivoted in its centre.
//
// Adding an effect: paint it in FxArt::BuildSheet (one Add per frame, then AddClip for an
// animation); cells are 32 x 32, smaller sprites keep their own size.

#include "tools/art/SheetWriter.h"

namespace FxArt {
inline constexpr int CellSize = 32;
SheetWriter BuildSheet();
}  // namespace FxArt

#pragma once
// What a Box2D fixture of a collider takes part in, kept as bits of the fixture's filter
// category. The physics world's own contact filter and its queries read them; the layers are
// tested apart from them, from the colliders, so that all 32 layers fit.

#include <cstdint>

#include "engine/physics/Collider2D.h"

namespace FixtureUse {

inline constexpr std::uint16_t MeetsSolids = 1;    // touches fixtures that are not triggers
inline constexpr std::uint16_t MeetsTriggers = 2;  // touches trigger fixtures
inline constexpr std::uint16_t Queried = 4;        // found by points, circles and rays

constexpr std::uint16_t BitsOf(ColliderShape::Use use) {
    switch (use) {
    case ColliderShape::Use::SolidContacts: return MeetsSolids;
    case ColliderShape::Use::TriggersAndQueries: return MeetsTriggers | Queried;
    case ColliderShape::Use::Everything: break;
    }
    return MeetsSolids | MeetsTriggers | Queried;
}

}  // namespace FixtureUse

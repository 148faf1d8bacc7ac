#pragma once
// Helpers of the game: angles, rounding, time texts, team colours, random picks with an own
// generator, and the completed-zone record.

#include <chrono>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

class GameObject;
class Transform;
namespace VexCore {
class Person;
}

class VexUtils {
public:
    // atan2(y, x) in degrees, -180 to 180.
    static float GetAngle2D(Vector2 vec);
    static float GetAngleRad2D(Vector2 vec);

    // An element drawn with a fresh generator seeded from the clock, apart from the engine's
    // shared random source. Throws std::out_of_range on an empty sequence.
    template <class Sequence>
    static auto& RandomItem(Sequence& sequence) {
        const auto count = std::size(sequence);
        if (count == 0) throw std::out_of_range("Cannot select a random item from an empty list");
        RandomSource random(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        auto it = std::begin(sequence);
        std::advance(it, random.Range(0, static_cast<int>(count)));
        return *it;
    }

    // The actor on the object, else the nearest one on its parents; nullptr when none.
    static VexCore::Person* getPerson(GameObject& object);
    // Pulls the target's physics body to the owner's current position over `duration` seconds
    // (the tween is kept in the target's dragTween); DragForce moves its transform instead.
    static void Drag(Transform& owner, VexCore::Person& target, float duration);
    static void DragForce(Transform& owner, VexCore::Person& target, float duration);

    // x and y uniform within areaSize of the transform's position.
    static Vector2 RandomPointInArea(const Transform& transform, int areaSize);
    // Team 0 green, 1 red, 2 blue; any other team throws std::out_of_range("key not found").
    static Color TeamColor(int team);
    static bool RandomBool();
    // "01h 02m" for 3725 seconds; whole days drop out of the hours.
    static std::string SecondsToTimeString(int secs);
    // Rounded to `digits` decimals, ties to the even neighbour: Round(2.5, 0) is 2.
    static float Round(float value, int digits);
    // Records zone `i` as completed unless a higher zone already is (preference "zone_completed").
    static void SaveCompletedZone(int i);

    class Colors {
    public:
        static Color AlphaColor(Color color, float a);
    };
};

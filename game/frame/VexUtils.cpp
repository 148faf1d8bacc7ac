#include "game/frame/VexUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/core/Transform.h"
#include "game/frame/PrefsKeys.h"

namespace {
constexpr std::array<Color, 3> teamColors{Color{0, 1, 0, 1}, Color{1, 0, 0, 1}, Color{0, 0, 1, 1}};

// At least two digits, the sign in front of them: 5 -> "05", -1 -> "-01".
std::string TwoDigits(long long n) {
    std::string digits = std::to_string(std::llabs(n));
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return n < 0 ? "-" + digits : digits;
}
}  // namespace

float VexUtils::GetAngle2D(Vector2 vec) { return GetAngleRad2D(vec) * Mathf::Rad2Deg; }
float VexUtils::GetAngleRad2D(Vector2 vec) { return std::atan2(vec.y, vec.x); }

Vector2 VexUtils::RandomPointInArea(const Transform& transform, int areaSize) {
    const Vector3 centre = transform.Position();
    const float size = static_cast<float>(areaSize);
    const float x = Random::Range(centre.x - size, centre.x + size);
    const float y = Random::Range(centre.y - size, centre.y + size);
    return {x, y};
}

Color VexUtils::TeamColor(int team) {
    if (team < 0 || team >= static_cast<int>(teamColors.size())) throw std::out_of_range("key not found");
    return teamColors[static_cast<std::size_t>(team)];
}

bool VexUtils::RandomBool() { return Random::Value() > 0.5f; }

std::string VexUtils::SecondsToTimeString(int secs) {
    // The hours and minutes of the span, as a time span reads them: negative spans stay negative.
    const long long total = secs;
    return TwoDigits(total / 3600 % 24) + "h " + TwoDigits(total / 60 % 60) + "m";
}

float VexUtils::Round(float value, int digits) {
    const float scale = static_cast<float>(std::pow(10.0, digits));
    const float v = value * scale;
    float whole;
    if (std::fabs(v - std::trunc(v)) == 0.5f) {
        whole = std::floor(v);
        if (std::fmod(whole, 2.f) != 0) whole += 1;
    } else {
        whole = v >= 0 ? std::floor(v + 0.5f) : std::ceil(v - 0.5f);
    }
    return whole / scale;
}

void VexUtils::SaveCompletedZone(int i) {
    const PrefsKeys::IntPref zone = PrefsKeys::Int(PrefKey::zone_completed);
    zone.Set(std::max(zone.Get(), i));
    // The analytics service reports the new value as the user attribute "zone_id" once it exists.
}

Color VexUtils::Colors::AlphaColor(Color color, float a) {
    color.a = a;
    return color;
}

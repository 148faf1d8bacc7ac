/*
 * Computes how many pixels one canvas unit covers on a given screen, and names the serialized
 * settings that this depends on. Bad input gives a scale of 1 instead of an error.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldTable.h"

float CanvasScaler::ComputeScaleFactor(Vector2Int screenSize) const {
    if (_mode == ScaleMode::ConstantPixelSize) return _scaleFactor > 0 ? _scaleFactor : 1.f;
    // A zero or negative side would break the divisions or the logarithms below.
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1.f;
    const float ratioX = static_cast<float>(screenSize.x) / _referenceResolution.x;
    const float ratioY = static_cast<float>(screenSize.y) / _referenceResolution.y;
    switch (_matchMode) {
        case ScreenMatchMode::Expand: return std::min(ratioX, ratioY);
        case ScreenMatchMode::Shrink: return std::max(ratioX, ratioY);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending in log space keeps a match of 0.5 neutral between a wide and a tall screen.
    const float logWidth = std::log2(ratioX);
    const float logHeight = std::log2(ratioY);
    // With a reference of 800x600 and a 1600x600 screen the ratios are 2 and 1, their logarithms 1
    // and 0; a match of 0.5 gives 2^0.5, about 1.41.
    return std::pow(2.f, logWidth + (logHeight - logWidth) * _match);
}

namespace {
// The names follow the numeric order of the enum values.
constexpr const char* ScaleModeNames[] = {"ConstantPixelSize", "ScaleWithScreenSize"};
constexpr const char* MatchModeNames[] = {"MatchWidthOrHeight", "Expand", "Shrink"};
}  // namespace

const FieldTable& CanvasScaler::Fields() const {
    static const FieldTable table{Field::Of<&CanvasScaler::_mode>("uiScaleMode", ScaleModeNames),
                                  Field::Of<&CanvasScaler::_scaleFactor>("scaleFactor"),
                                  Field::Of<&CanvasScaler::_referenceResolution>("referenceResolution"),
                                  Field::Of<&CanvasScaler::_matchMode>("screenMatchMode", MatchModeNames),
                                  Field::Of<&CanvasScaler::_match>("matchWidthOrHeight")};
    return table;
}

void CanvasScaler::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Component::ReadFields(fields, reader);
    // Clamped after the base call, so that whatever value it left in _match gets the same 0 to 1
    // range the setter keeps.
    _match = Mathf::Clamp01(_match);
}

#pragma once
// A sprite (or a plain colour when it has none) drawn in its element's rectangle: stretched,
// sliced in nine with fixed corners for panels and buttons, or partly filled for bars. Border
// widths are in sprite pixels (left, bottom, right, top); on screen a sprite pixel measures
// Canvas::ReferencePixelsPerUnit / pixelsPerUnit canvas units, which is also the native size.

#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

// Its template field for the image type is "imageType" ("type" names the component itself).
class Image final : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1 };
    // Horizontal fills start at the left (0) or the right (1); vertical ones at the bottom (0)
    // or the top (1).
    enum class FillOrigin { Start = 0, End = 1 };

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }
    // Left, bottom, right, top in sprite pixels.
    const std::array<float, 4>& Border() const { return _border; }
    void SetBorder(float left, float bottom, float right, float top) { _border = {left, bottom, right, top}; }

    // The sprite's size in canvas units; zero without a sprite.
    Vector2 NativeSize() const;
    void SetNativeSize() override;

    void Draw(DrawContext& context) override;

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override { return NativeSize().x; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override { return NativeSize().y; }

    const FieldTable& Fields() const override;

private:
    void DrawSliced(DrawContext& context, const Rect& screen, Color color);
    void DrawFilled(DrawContext& context, const Rect& screen, Color color);

    std::shared_ptr<const Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Start;
    float _fillAmount = 1;
    bool _preserveAspect = false;
    std::array<float, 4> _border{};
};

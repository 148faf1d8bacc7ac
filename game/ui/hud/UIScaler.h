#pragma once
// Keeps the interface inside the part of the screen it may use, at any aspect ratio. The
// canvas scaler matches the reference resolution's width on screens relatively narrower than
// the reference and its height on wider ones, so that the side that would overflow sets the
// scale; the aspect fitter keeps the content at the camera's aspect, shortened when a notch
// or rounded corners take part of the screen.
//
// Scales when it is created, when the application regains the focus, and whenever the
// screen's size or safe area changes (a desktop window resized by the player).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class AspectRatioFitter;
class CanvasScaler;

class UIScaler final : public Component {
public:
    struct Choice {
        float aspect = 1;
        bool matchWidth = false;  // else the height
    };
    // The rule: `aspect` starts as the camera's aspect; a safe area that differs from the screen
    // gives safe width / (safe height - (screen height - safe height) / 2) instead. The width is
    // matched when the reference is relatively wider than `aspect`.
    static Choice Choose(Vector2Int screen, Rect safeArea, Vector2 referenceResolution, float cameraAspect);

    void Scale();

    // Takes the scaler and the fitter (the authored ones, else the first on the object or its
    // children) and scales.
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    // "canvasScaler", "aspectRatioFitter": paths of the two components (optional).
    const FieldTable& Fields() const override;

    CanvasScaler* GetCanvasScaler() const;
    AspectRatioFitter* GetAspectRatioFitter() const;

private:
    Ref<CanvasScaler> _canvasScaler;
    Ref<AspectRatioFitter> _aspectRatioFitter;
    Vector2 _authoredSizeDelta{};  // of the fitter's element
    Vector2Int _scaledScreen{};
    Rect _scaledSafeArea{};
};

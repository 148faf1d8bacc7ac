/*
 * Fits a canvas to the current screen by working out one target aspect and one side to match, then
 * writing them to the canvas scaler and the aspect fitter. Scale gathers the live screen and
 * camera values and hands them to Choose, which depends on its arguments alone. Update compares
 * the live screen with the values the last Scale stored, so nothing is recomputed while they
 * agree.
 */
#include "game/ui/hud/UIScaler.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

UIScaler::Choice UIScaler::Choose(Vector2Int screen, Rect safeArea, Vector2 referenceResolution, float cameraAspect) {
    Choice choice;
    choice.aspect = cameraAspect;
    const float screenWidth = static_cast<float>(screen.x), screenHeight = static_cast<float>(screen.y);
    const float dw = screenWidth - safeArea.width, dh = screenHeight - safeArea.height;
    // The squared length of the difference serves as an equality test that tolerates rounding. A
    // 1080x2400 screen with a 1080x2300 safe area has dh = 100, so the aspect is 1080 / (2300 -
    // 50) = 0.48; a 1080x1920 reference (0.5625) is wider than that, and the width is matched.
    if (dw * dw + dh * dh >= 1e-10f) choice.aspect = safeArea.width / (safeArea.height - dh * 0.5f);
    choice.matchWidth = referenceResolution.x / referenceResolution.y > choice.aspect;
    return choice;
}

void UIScaler::Awake() {
    if (!_canvasScaler) _canvasScaler = GetComponentInChildren<CanvasScaler>(true);
    if (!_aspectRatioFitter) _aspectRatioFitter = GetComponentInChildren<AspectRatioFitter>(true);
    // Must be read before the first Scale, which lets the fitter overwrite one side.
    if (AspectRatioFitter* fitter = _aspectRatioFitter.Get()) _authoredSizeDelta = RectTransform::Of(fitter->gameObject()).SizeDelta();
    Scale();
}

void UIScaler::Update() {
    if (Screen::Size() != _scaledScreen || Screen::SafeArea() != _scaledSafeArea) Scale();
}

void UIScaler::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) Scale();
}

void UIScaler::Scale() {
    const Vector2Int screen = Screen::Size();
    const Rect safeArea = Screen::SafeArea();
    // Stored before the early return, so that Update does not retry every frame while there is no
    // scaler or the screen is empty.
    _scaledScreen = screen;
    _scaledSafeArea = safeArea;
    CanvasScaler* scaler = _canvasScaler.Get();
    if (!scaler || screen.x <= 0 || screen.y <= 0) return;
    const Camera* camera = Camera::Main();
    const float cameraAspect = camera ? camera->Aspect() : static_cast<float>(screen.x) / static_cast<float>(screen.y);
    const Choice choice = Choose(screen, safeArea, scaler->ReferenceResolution(), cameraAspect);
    if (AspectRatioFitter* fitter = _aspectRatioFitter.Get()) {
        // The fitter sets one side and leaves the other as it was: the side it no longer
        // controls goes back to its authored size, or the last screen's shape would stay.
        RectTransform::Of(fitter->gameObject()).SetSizeDelta(_authoredSizeDelta);
        fitter->SetAspectRatio(choice.aspect);
        fitter->SetAspectMode(choice.matchWidth ? AspectRatioFitter::AspectMode::WidthControlsHeight
                                                : AspectRatioFitter::AspectMode::HeightControlsWidth);
    }
    scaler->SetMatchWidthOrHeight(choice.matchWidth ? 0.f : 1.f);
}

const FieldTable& UIScaler::Fields() const {
    static const FieldTable table{Field::Of<&UIScaler::_canvasScaler>("canvasScaler"),
                                  Field::Of<&UIScaler::_aspectRatioFitter>("aspectRatioFitter")};
    return table;
}

CanvasScaler* UIScaler::GetCanvasScaler() const { return _canvasScaler.Get(); }

AspectRatioFitter* UIScaler::GetAspectRatioFitter() const { return _aspectRatioFitter.Get(); }

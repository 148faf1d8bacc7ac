/*
 * Ties the panel's widgets to the scene. Start hooks up the button and the slider and fills the
 * list; from then on clicks and slider moves arrive through those callbacks, while Update polls
 * the zone counter. The zone and the camera are handed in by whoever builds the panel, and the
 * widgets come from its template, so a missing one is skipped instead of stopping the rest.
 */
#include "app/showcase/ShowcaseController.h"

#include <fmt/format.h>

#include "app/showcase/TriggerZoneCounter.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

const FieldTable& ShowcaseController::Fields() const {
    static const FieldTable table{
        Field::Of<&ShowcaseController::_status>("status"), Field::Of<&ShowcaseController::_button>("button"),
        Field::Of<&ShowcaseController::_zoom>("zoom"), Field::Of<&ShowcaseController::_zoneLabel>("zoneLabel"),
        Field::Of<&ShowcaseController::_list>("list")};
    return table;
}

void ShowcaseController::Start() {
    if (_button) _button->AddListener([this] { OnClick(); });
    if (_zoom) {
        _zoom->onValueChanged.Add([this](float value) { OnZoom(value); });
        // The listener hears only later changes, so the slider's starting value is applied by
        // hand. This reaches the camera only if SetCamera was called before.
        OnZoom(_zoom->Value());
    }
    FillList();
    if (Audio* audio = Audio::Current()) audio->PlayMusic("music");
}

void ShowcaseController::Update() {
    if (!_zone || !_zoneLabel) return;
    // _shownInside starts at -1, a number no count can have, so the label is written once even
    // while the zone is empty.
    if (_zone->Inside() == _shownInside) return;
    _shownInside = _zone->Inside();
    _zoneLabel->SetText(fmt::format("In the trigger zone: {} (entered {} times)", _zone->Inside(), _zone->Entered()));
}

void ShowcaseController::OnClick() {
    ++_clicks;
    if (_status) _status->SetText(fmt::format("Button clicks: {}", _clicks));
    Log::Info(fmt::format("showcase button clicked {} times", _clicks));
    if (Audio* audio = Audio::Current()) audio->PlayOneShot("button");
    // Each click tints the panel, so a screenshot shows that the click landed.
    static constexpr Color tints[] = {{0.16f, 0.2f, 0.3f, 0.92f}, {0.45f, 0.2f, 0.25f, 0.92f}, {0.2f, 0.4f, 0.25f, 0.92f}};
    // _clicks has already gone up, so the first click takes tints[1], the second tints[2] and the
    // third tints[0].
    if (auto* image = GetComponent<Image>()) image->SetColor(tints[_clicks % 3]);
}

// The slider runs from 0 (close) to 1 (far).
void ShowcaseController::OnZoom(float value) {
    if (!_camera) return;
    // Slider 0 gives size 4, 0.5 gives 8 and 1 gives 12.
    const float size = 4.f + value * 8.f;
    if (size == _camera->OrthographicSize()) return;
    _camera->SetOrthographicSize(size);
    Log::Info(fmt::format("showcase camera zoom {:.2f}", size));
}

void ShowcaseController::FillList() {
    if (!_list) return;
    SpriteLibrary& library = SpriteLibrary::Default();
    for (const std::string& sheet : library.SheetNames()) {
        const auto icon = library.Find(sheet + "/idle/0");
        // A sheet without a first idle frame gets no row.
        if (!icon) continue;
        GameObject* row = GameObject::Create(sheet, _list.Get());
        RectTransform::Of(*row);
        row->AddComponent<LayoutElement>()->SetPreferredHeight(28);
        GameObject* picture = GameObject::Create("Icon", &row->transform());
        RectTransform& pictureRect = RectTransform::Of(*picture);
        // Both anchors sit on the middle of the row's left edge, so the size below is absolute:
        // the icon covers 4 to 28 across and leaves 2 units above and below in a row 28 high.
        pictureRect.SetAnchorMin({0, 0.5f});
        pictureRect.SetAnchorMax({0, 0.5f});
        pictureRect.SetPivot({0, 0.5f});
        pictureRect.SetAnchoredPosition({4, 0});
        pictureRect.SetSizeDelta({24, 24});
        auto* image = picture->AddComponent<Image>();
        image->SetSprite(icon);
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        GameObject* label = GameObject::Create("Label", &row->transform());
        RectTransform& labelRect = RectTransform::Of(*label);
        // The label stretches with the row; its left inset of 34 leaves a gap of 6 after the icon.
        labelRect.SetAnchorMin({0, 0});
        labelRect.SetAnchorMax({1, 1});
        labelRect.SetOffsetMin({34, 0});
        labelRect.SetOffsetMax({0, 0});
        auto* text = label->AddComponent<Text>();
        text->SetText(sheet);
        text->SetFontSize(16);
        text->SetColor({0.92f, 0.94f, 1.f, 1.f});
        text->SetAlignment(TextAnchor::MiddleLeft);
        text->SetRaycastTarget(false);
    }
}

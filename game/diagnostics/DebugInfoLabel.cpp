/*
 * Keeps text rows keyed by id and draws them through the graphics overlay callback while enabled.
 * Add reaches the current instance and drops the message when there is none. A known id gets its
 * text replaced, while a new one appends a row. Start works out the row size, then lets DebugView
 * decide whether the component stays enabled.
 */
#include "game/diagnostics/DebugInfoLabel.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Screen.h"
#include "game/diagnostics/DebugView.h"

bool DebugInfoLabel::Showing() {
    const DebugInfoLabel* label = Instance();
    return label && label->IsActiveAndEnabled();
}

void DebugInfoLabel::Add(int id, std::string message) {
    if (DebugInfoLabel* label = Instance()) label->AddLabel(id, std::move(message));
}

void DebugInfoLabel::AddLabel(int id, std::string message) {
    for (DebugLabel& label : debugLabels)
        if (label.id == id) {
            label.message = std::move(message);
            return;
        }
    debugLabels.push_back({id, RowRect(id), std::move(message)});
    // Grows in step with debugLabels, because DrawRows uses one index for both.
    _texts.emplace_back();
}

const DebugInfoLabel::DebugLabel* DebugInfoLabel::Label(int id) const {
    for (const DebugLabel& label : debugLabels)
        if (label.id == id) return &label;
    return nullptr;
}

void DebugInfoLabel::Awake() { _ins = this; }

void DebugInfoLabel::Start() {
    // Two percent of the screen height in whole pixels: 1080 gives 21, since the integer division
    // drops the remainder. It must be set before the rows are placed again below.
    height = static_cast<float>(Screen::Height() * 2 / 100);
    width = static_cast<float>(Screen::Width());
    // Rows added before the first frame were placed with no size yet.
    for (DebugLabel& label : debugLabels) label.rect = RowRect(label.id);
    SetEnabled(DebugView::IsOn());
}

void DebugInfoLabel::OnEnable() {
    if (Graphics* graphics = Graphics::Current()) _overlayConnection = graphics->onDrawOverlay.Connect(this, &DebugInfoLabel::DrawRows);
}

void DebugInfoLabel::OnDisable() { _overlayConnection.Reset(); }

void DebugInfoLabel::OnDestroy() {
    // Another label's Awake may have replaced the instance, and that one must stay registered when
    // this one goes.
    if (_ins.Get() == this) _ins.Reset();
}

void DebugInfoLabel::DrawRows(RenderBackend& backend) {
    const int fontSize = static_cast<int>(height);
    for (std::size_t i = 0; i < debugLabels.size(); ++i)
        _texts[i].Draw(backend, debugLabels[i].message, fontSize, TextColor, debugLabels[i].rect, 0.f, 0.5f, BackingColor);
}

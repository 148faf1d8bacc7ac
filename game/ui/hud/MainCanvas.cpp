/*
 * Keeps a static reference to the canvas that awoke last.
 */
#include "game/ui/hud/MainCanvas.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"

Transform* MainCanvas::Root() {
    MainCanvas* canvas = Instance();
    return canvas ? &canvas->transform() : nullptr;
}

void MainCanvas::Awake() { _instance = this; }

void MainCanvas::OnDestroy() {
    // When a newer canvas has already taken over, destroying the older one must leave the
    // reference alone.
    if (_instance.Get() == this) _instance.Reset();
}

const FieldTable& MainCanvas::Fields() const {
    static const FieldTable table{Field::Of<&MainCanvas::messageContent>("messageContent")};
    return table;
}

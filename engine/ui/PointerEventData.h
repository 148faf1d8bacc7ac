#pragma once
// What a pointer handler is told: where the pointer is (screen pixels, y up) and was pressed,
// how far it moved this frame, the wheel steps, and which objects it entered, pressed and drags.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class GameObject;

struct PointerEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;  // wheel steps, y positive away from the user
    InputButton button = InputButton::Left;
    bool dragging = false;
    bool eligibleForClick = false;
    // Handlers of a potential drag may clear it to hear every move from the press on (sliders).
    bool useDragThreshold = true;
    int clickCount = 0;
    Ref<GameObject> pointerEnter;           // the object the pointer is over
    Ref<GameObject> pointerPress;           // the object that took the press
    Ref<GameObject> rawPointerPress;        // the object under the pointer at the press
    Ref<GameObject> pointerDrag;            // the object that takes the drag
    Ref<GameObject> pointerCurrentRaycast;  // the top-most object hit this frame
};

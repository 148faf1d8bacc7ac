#pragma once
// Turns the pointer into user-interface events. Once a frame, after input, Step reads the
// pointer (the first finger, or the mouse) through Input; ProcessPointer takes the same state
// from anywhere else. Each pass lays the canvases out, finds the top-most graphic under the
// pointer (highest canvas sorting order first, then the last drawn) that is active, a raycast
// target, inside the masks above it and not under a canvas group that lets the pointer through,
// and sends enter, exit, down, up, click, drag and scroll events (see PointerHandlers.h).
//
// A drag begins once the pointer has moved dragThreshold pixels from where it was pressed; a
// drag taken by another object than the pressed one (a scroll view under a button) cancels the
// press, so no click follows.
//
// Where no graphic catches the pointer, the world under it may: the colliders at that point as
// the main camera sees it, of objects that take presses or clicks (a handler on the collider's
// object or a parent), the one whose shapes centre nearest the point first. Such an object
// counts as "over the user interface" too, so a press on it belongs to it and not to the
// controls beneath (a floating joystick).

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

class GameObject;
class Graphic;

class EventSystem {
public:
    EventSystem() = default;
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The engine's event system, or nullptr.
    static EventSystem* Current() { return _current; }
    void MakeCurrent() { _current = this; }
    // Makes Input's pointer-over-UI question ask this event system.
    void InstallPointerQuery();

    // Reads the pointer through Input and processes it.
    void Step();
    // One frame of the pointer: where it is, whether the primary button or finger is down, and
    // the wheel steps of this frame.
    void ProcessPointer(Vector2 position, bool pressed, Vector2 scroll = {});

    // Graphics under the screen point that catch the pointer, top-most first.
    std::vector<Graphic*> RaycastAll(Vector2 screenPoint) const;
    // The object of the top-most such graphic, else the world object that takes the pointer
    // there, or nullptr.
    GameObject* RaycastTop(Vector2 screenPoint) const;
    // The world object under the screen point that takes presses or clicks, or nullptr (also
    // without a main camera or a physics world).
    GameObject* RaycastWorld(Vector2 screenPoint) const;
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(Vector2 screenPoint) const;

    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    const PointerEventData& Pointer() const { return _pointer; }

private:
    void HandleEnterExit(GameObject* target);
    void Press(GameObject* target);
    void Release(GameObject* target);
    void Drag();

    PointerEventData _pointer;
    std::vector<Ref<GameObject>> _hovered;  // the object under the pointer and its parents
    bool _wasPressed = false;
    bool _hasPosition = false;
    float _dragThreshold = 10;
    static inline EventSystem* _current = nullptr;
};

/*
 * Turns one pointer state per frame into handler calls on game objects. Step picks the finger or
 * the mouse and passes it to ProcessPointer, which finds the target under it, compares the button
 * with the last frame and runs the press, release, hover, drag and scroll steps in a fixed order.
 * They share _pointer, which is both the memory between frames and the event data each handler
 * receives. An event goes either to one known object or to the nearest parent that handles it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace {
// Calls `fn` on every enabled component of the object that is a H; returns whether there was one.
template <class H, class F>
bool Execute(GameObject* object, F fn) {
    // Null is accepted, so callers can pass a press or drag object that may be empty.
    if (!object) return false;
    std::vector<H*> handlers;
    for (const auto& component : object->Components()) {
        if (component->IsDestroyed() || !component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<H*>(component.get())) handlers.push_back(handler);
    }
    // Handlers are gathered first: one of them may add or remove components.
    for (H* handler : handlers) fn(*handler);
    return !handlers.empty();
}

// Climbs from the object to its root and returns the first one with an enabled H, or null. It
// filters components just as Execute does, so an object found here has something to call.
template <class H>
GameObject* FindHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->transform().Parent() ? &o->transform().Parent()->gameObject() : nullptr) {
        for (const auto& component : o->Components())
            if (!component->IsDestroyed() && component->IsActiveAndEnabled() && dynamic_cast<H*>(component.get())) return o;
    }
    return nullptr;
}

// Only the nearest handling object gets the event; it does not travel further up. The return value
// tells the caller who took it.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* object, F fn) {
    GameObject* handler = FindHandler<H>(object);
    Execute<H>(handler, fn);
    return handler;
}
}  // namespace

EventSystem::~EventSystem() {
    // Another event system may have been made current since; that one must stay.
    if (_current == this) _current = nullptr;
}

void EventSystem::InstallPointerQuery() {
    Input::SetPointerOverUiQuery([this](Vector2 point) { return IsPointerOverGameObject(point); });
}

void EventSystem::Step() {
    Vector2 position = Input::MousePosition();
    bool pressed = Input::GetMouseButton(0);
    // A touch replaces the mouse position and button, but the wheel is still read from the mouse.
    if (Input::TouchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        position = touch.position;
        // A finger that has just lifted is still listed with its last position; treating it as up
        // lets the release happen there.
        pressed = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    }
    ProcessPointer(position, pressed, Input::MouseScrollDelta());
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<Graphic*> hits;
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    // Top-most first: the highest sorting order, and within a canvas the last drawn.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<Graphic*> canvasHits;
        (*it)->Raycast(screenPoint, canvasHits);
        hits.insert(hits.end(), canvasHits.rbegin(), canvasHits.rend());
    }
    return hits;
}

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
    const std::vector<Graphic*> hits = RaycastAll(screenPoint);
    return hits.empty() ? RaycastWorld(screenPoint) : &hits.front()->gameObject();
}

// Tests the colliders at one point, using a circle of radius 0. The distance compared is that to
// the collider's centre, while the result is the object that handles the pointer, possibly a
// parent.
GameObject* EventSystem::RaycastWorld(Vector2 screenPoint) const {
    const Camera* camera = Camera::Main();
    const PhysicsWorld* world = PhysicsWorld::Current();
    if (!camera || !world) return nullptr;
    const Vector2 point(camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}));
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (Collider2D* collider : world->OverlapCircle(point, 0)) {
        // A press handler anywhere up the hierarchy wins over a click handler, even one that sits
        // closer to the collider.
        GameObject* taker = FindHandler<IPointerDownHandler>(&collider->gameObject());
        if (!taker) taker = FindHandler<IPointerClickHandler>(&collider->gameObject());
        if (!taker) continue;
        const float distance = Vector2::Distance(point, Vector2(collider->Bounds().center));
        // The test for `best` is needed because bestDistance starts at 0, which no distance could
        // beat. On a tie the earlier collider stays.
        if (!best || distance < bestDistance) {
            best = taker;
            bestDistance = distance;
        }
    }
    return best;
}

// Until the first ProcessPointer there is no position to ask about, so the answer is false.
bool EventSystem::IsPointerOverGameObject() const { return _hasPosition && IsPointerOverGameObject(_pointer.position); }

bool EventSystem::IsPointerOverGameObject(Vector2 screenPoint) const {
    Canvas::ForceUpdateCanvases();
    return RaycastTop(screenPoint) != nullptr;
}

void EventSystem::ProcessPointer(Vector2 position, bool pressed, Vector2 scroll) {
    // Brings the layout up to date first, so that the raycast tests the rectangles where they are
    // now.
    Canvas::ForceUpdateCanvases();
    // The first pass has no earlier position; a zero delta avoids a false jump.
    _pointer.delta = _hasPosition ? position - _pointer.position : Vector2{};
    _pointer.position = position;
    _pointer.scrollDelta = scroll;
    _hasPosition = true;
    GameObject* target = RaycastTop(position);
    _pointer.pointerCurrentRaycast = target;

    const bool pressedNow = pressed && !_wasPressed;
    const bool releasedNow = !pressed && _wasPressed;
    // From here on _wasPressed holds this frame's state, which Drag relies on. The two edges above
    // must be computed before it.
    _wasPressed = pressed;
    if (pressedNow) {
        // The target is entered before it is pressed, which matters for a finger that lands
        // without having hovered.
        HandleEnterExit(target);
        Press(target);
    }
    if (releasedNow) {
        Release(target);
    } else {
        // On the frame of a press the hover is already done, and Drag returns early because Press
        // has zeroed the delta.
        if (!pressedNow) HandleEnterExit(target);
        Drag();
    }
    if (scroll.x != 0 || scroll.y != 0)
        ExecuteHierarchy<IScrollHandler>(target, [this](IScrollHandler& h) { h.OnScroll(_pointer); });
}

// Compares the old and new chains from target to root, and notifies only the objects that differ.
// Moving from one button to its sibling in a panel sends exit to the first and enter to the
// second; the panel hears nothing.
void EventSystem::HandleEnterExit(GameObject* target) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* o = target; o; o = o->transform().Parent() ? &o->transform().Parent()->gameObject() : nullptr)
        chain.emplace_back(o);
    auto inChain = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& object) {
        return std::find(list.begin(), list.end(), object) != list.end();
    };
    _pointer.pointerEnter = target;
    // Leaving first, deepest first; then entering, outermost first.
    const std::vector<Ref<GameObject>> previous = _hovered;
    // Stored before any handler runs, while the loops work on local copies, so a handler that
    // causes another pass does not disturb them.
    _hovered = chain;
    for (const Ref<GameObject>& object : previous)
        if (object && !inChain(chain, object))
            Execute<IPointerExitHandler>(object.Get(), [this](IPointerExitHandler& h) { h.OnPointerExit(_pointer); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (*it && !inChain(previous, *it))
            Execute<IPointerEnterHandler>(it->Get(), [this](IPointerEnterHandler& h) { h.OnPointerEnter(_pointer); });
}

void EventSystem::Press(GameObject* target) {
    _pointer.eligibleForClick = true;
    _pointer.delta = {};
    _pointer.dragging = false;
    _pointer.useDragThreshold = true;
    // Drag measures its threshold from this point, not from the previous frame.
    _pointer.pressPosition = _pointer.position;
    _pointer.rawPointerPress = target;
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(target, [this](IPointerDownHandler& h) { h.OnPointerDown(_pointer); });
    // Something that only clicks takes the press too, so that its click can follow.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(target);
    // pointerPress is the object that took the press, rawPointerPress the one that was hit; they
    // differ when a parent handles it.
    _pointer.pointerPress = pressed;
    _pointer.clickCount = 1;
    // Looked up separately from the press, so a button can take the press while the scroll view
    // around it takes the drag.
    GameObject* drag = FindHandler<IDragHandler>(target);
    _pointer.pointerDrag = drag;
    if (drag)
        Execute<IInitializePotentialDragHandler>(drag, [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_pointer); });
}

// Sends up, click, drop and end of drag in that order, and clears the press state only afterwards,
// so that the handlers can still read it.
void EventSystem::Release(GameObject* target) {
    GameObject* pressed = _pointer.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, [this](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
    GameObject* clickHandler = FindHandler<IPointerClickHandler>(target);
    // The click needs the release to lead to the same object as the press: sliding off a button
    // before letting go gives it an up but no click.
    if (pressed && pressed == clickHandler && _pointer.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, [this](IPointerClickHandler& h) { h.OnPointerClick(_pointer); });
    GameObject* dragged = _pointer.pointerDrag.Get();
    if (dragged && _pointer.dragging) {
        ExecuteHierarchy<IDropHandler>(target, [this](IDropHandler& h) { h.OnDrop(_pointer); });
        Execute<IEndDragHandler>(dragged, [this](IEndDragHandler& h) { h.OnEndDrag(_pointer); });
    }
    _pointer.eligibleForClick = false;
    _pointer.pointerPress.Reset();
    _pointer.rawPointerPress.Reset();
    _pointer.pointerDrag.Reset();
    _pointer.dragging = false;
    // Hover changes come last, so the up and click arrive before any exit.
    HandleEnterExit(target);
}

void EventSystem::Drag() {
    GameObject* dragged = _pointer.pointerDrag.Get();
    if (!_wasPressed || !dragged) return;
    if (_pointer.delta.x == 0 && _pointer.delta.y == 0) return;
    if (!_pointer.dragging) {
        const float moved = Vector2::Distance(_pointer.position, _pointer.pressPosition);
        // With the default threshold of 10, a press at (100, 100) and a pointer at (106, 108) are
        // exactly 10 apart, which is enough to begin.
        if (_pointer.useDragThreshold && moved < _dragThreshold) return;
        Execute<IBeginDragHandler>(dragged, [this](IBeginDragHandler& h) { h.OnBeginDrag(_pointer); });
        _pointer.dragging = true;
    }
    // Runs once per press, since pointerPress is empty afterwards. An object that drags itself
    // keeps its press and can still be clicked.
    if (GameObject* pressed = _pointer.pointerPress.Get(); pressed && pressed != dragged) {
        Execute<IPointerUpHandler>(pressed, [this](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
        _pointer.eligibleForClick = false;
        _pointer.pointerPress.Reset();
        _pointer.rawPointerPress.Reset();
    }
    Execute<IDragHandler>(dragged, [this](IDragHandler& h) { h.OnDrag(_pointer); });
}

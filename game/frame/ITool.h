#pragma once
// A service of the game. ToolsResolver creates every service once at start-up, the ToolBox keeps
// it for the rest of the process, and the resolver's lifecycle calls reach all services in the
// order they were registered. Services override only what they need.

class ITool {
public:
    virtual ~ITool() = default;

    // Every service is registered by now, so this is the place to fetch the others.
    virtual void Awake() {}
    // Before the first frame.
    virtual void Start() {}
    // Once per frame.
    virtual void Update() {}
    // The application gained (true) or lost (false) the focus.
    virtual void OnFocus(bool /*focus*/) {}
    // Services subscribe to the event bus here and unsubscribe in OnDisable.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
};

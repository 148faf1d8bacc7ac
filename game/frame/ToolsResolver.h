#pragma once
// The entry point of the game: the scene component that builds the ToolBox with every service
// when it is created, and from then on passes the engine's lifecycle calls on to all services in
// registration order. Other parts also host waiting routines on it that must outlive their own
// objects (reach it through ToolsResolver::Instance()).

#include <optional>
#include <string>
#include <vector>

#include "game/frame/ServiceOrder.h"
#include "game/frame/Singleton.h"
#include "game/frame/ToolBox.h"

class ToolsResolver : public Singleton<ToolsResolver> {
public:
    // The game's own services (ServiceOrder()).
    ToolsResolver();
    // Another set of services, in the given order (tests run the resolver on services of their own).
    explicit ToolsResolver(std::vector<ServiceSlot> services);

    // Caps the frame rate at 60, builds the ToolBox, creates and registers the services in order,
    // then wakes them all.
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDisable() override;

    // Why the services could not be started (content that does not load, ...); empty when they
    // were. The game must not go on without them.
    const std::string& StartupFailure() const { return _startupFailure; }

private:
    std::string _startupFailure;
    std::vector<ServiceSlot> _services;
    std::optional<ToolBox> _toolBox;  // empty until Awake; the forwarding calls do nothing before
};

#include "game/frame/ToolsResolver.h"

#include <exception>
#include <utility>

#include "engine/core/Time.h"

ToolsResolver::ToolsResolver() : ToolsResolver(ServiceOrder()) {}

ToolsResolver::ToolsResolver(std::vector<ServiceSlot> services) : _services(std::move(services)) {}

void ToolsResolver::Awake() {
    Time::SetTargetFrameRate(60);
    // The box is kept before the services are added: when a second resolver is created in the
    // same process its registrations are refused, and it goes on driving the services already there.
    ToolBox& toolBox = _toolBox.emplace();
    try {
        for (const ServiceSlot& slot : _services)
            if (slot.factory) toolBox.Add(slot.factory(transform()));
        toolBox.Awake();
    } catch (const std::exception& e) {
        _startupFailure = e.what();
        throw;
    }
}

void ToolsResolver::OnEnable() {
    if (_toolBox) _toolBox->OnEnable();
}

void ToolsResolver::Start() {
    if (_toolBox) _toolBox->Start();
}

void ToolsResolver::Update() {
    if (_toolBox) _toolBox->Update();
}

void ToolsResolver::OnApplicationFocus(bool hasFocus) {
    if (_toolBox) _toolBox->OnFocus(hasFocus);
}

void ToolsResolver::OnDisable() {
    if (_toolBox) _toolBox->OnDisable();
}

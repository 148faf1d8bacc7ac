#pragma once
// A request that asks for a video to be loaded, with optional actions for the start and the end
// of the load. Made without actions it is a plain request to load.

#include <functional>

#include "game/rewards/VideoRequest.h"

class LoadRequest final : public VideoRequest {
public:
    LoadRequest() = default;
    LoadRequest(std::function<void()> onStartLoad, std::function<void(bool)> onEndLoad)
        : _onStartLoad(std::move(onStartLoad)), _onEndLoad(std::move(onEndLoad)) {}

    void OnStartLoad() override {
        if (_onStartLoad) _onStartLoad();
    }
    void OnLoaded(bool result) override {
        if (_onEndLoad) _onEndLoad(result);
    }

private:
    std::function<void()> _onStartLoad;
    std::function<void(bool)> _onEndLoad;
};

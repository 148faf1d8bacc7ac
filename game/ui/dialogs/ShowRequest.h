#pragma once
// A request that shows a video offer with the caller's actions: the reward action when the video
// was watched, then, when it closes, the close action and the reload action.

#include <functional>
#include <string>

#include "game/ui/dialogs/VideoRequest.h"

class ShowRequest final : public VideoRequest {
public:
    ShowRequest(std::function<void()> loadVideoAction, std::function<void()> rewardAction, std::function<void()> closeAction,
                std::string rewardId)
        : _rewardAction(std::move(rewardAction)),
          _closeAction(std::move(closeAction)),
          _loadVideoAction(std::move(loadVideoAction)),
          _rewardId(std::move(rewardId)) {}

    void OnReward() override {
        if (_rewardAction) _rewardAction();
    }
    void OnClosed() override {
        if (_closeAction) _closeAction();
        if (_loadVideoAction) _loadVideoAction();
    }
    std::string GetId() const override { return _rewardId; }

private:
    std::function<void()> _rewardAction;
    std::function<void()> _closeAction;
    std::function<void()> _loadVideoAction;
    std::string _rewardId;
};

#pragma once
// A request that shows an offer with the caller's actions: the reward action when the reward is
// earned, then, when the video closes, the close action and the reload action. The optional load
// actions tell the offer that a video is being fetched for it and how that ended.

#include <functional>
#include <string>

#include "game/rewards/VideoRequest.h"

class ShowRequest final : public VideoRequest {
public:
    ShowRequest(std::function<void()> loadVideoAction, std::function<void()> rewardAction, std::function<void()> closeAction,
                std::string rewardId, std::function<void()> startLoadAction = nullptr,
                std::function<void(bool)> endLoadAction = nullptr)
        : _rewardAction(std::move(rewardAction)),
          _closeAction(std::move(closeAction)),
          _loadVideoAction(std::move(loadVideoAction)),
          _startLoadAction(std::move(startLoadAction)),
          _endLoadAction(std::move(endLoadAction)),
          _rewardId(std::move(rewardId)) {}

    void OnReward() override {
        if (_rewardAction) _rewardAction();
    }
    void OnClosed() override {
        if (_closeAction) _closeAction();
        if (_loadVideoAction) _loadVideoAction();
    }
    void OnStartLoad() override {
        if (_startLoadAction) _startLoadAction();
    }
    void OnLoaded(bool result) override {
        if (_endLoadAction) _endLoadAction(result);
    }
    std::string GetId() const override { return _rewardId; }

private:
    std::function<void()> _rewardAction;
    std::function<void()> _closeAction;
    std::function<void()> _loadVideoAction;
    std::function<void()> _startLoadAction;
    std::function<void(bool)> _endLoadAction;
    std::string _rewardId;
};

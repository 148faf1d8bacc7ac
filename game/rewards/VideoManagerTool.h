#pragma once
// Through here offers are shown and offer buttons learn that their offer is available. Loaders
// registered here hear at once that it is: an offer can always be asked for, and the video it
// needs is fetched when it is taken.

#include <functional>
#include <memory>
#include <string>

#include "game/frame/SingletonTool.h"
#include "game/rewards/LoadRequest.h"
#include "game/rewards/ShowRequest.h"
#include "game/rewards/VideoLoaders.h"

class IVideoLoader;

class VideoManagerTool final : public SingletonTool<VideoManagerTool> {
public:
    using LoadRequest = ::LoadRequest;
    using ShowRequest = ::ShowRequest;

    bool HasVideo() const;
    // Registers the loader, then LoadVideo(loader).
    void Add(IVideoLoader* loader, bool isConst);
    void Remove(IVideoLoader* loader) { _loaders.Remove(loader); }
    void Dispose() { _loaders.Dispose(); }
    // The loader, when given, hears OnVideoLoadEnd(true) at once.
    void LoadVideo(IVideoLoader* loader);
    void ShowVideo(const std::shared_ptr<VideoRequest>& request);
    // An offer whose reward action runs when its video was watched, and whose close action runs
    // when the video closes, watched or not.
    void ShowVideo(std::function<void()> rewardAction, const std::string& rewardId, std::function<void()> closeAction);

    void Start() override { LoadVideo(nullptr); }

    const VideoLoaders& Loaders() const { return _loaders; }

private:
    VideoLoaders _loaders;
};

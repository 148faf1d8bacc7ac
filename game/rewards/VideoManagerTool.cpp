/*
 * Passes show requests to the ads controller and tells loaders when a video is available.
 */
#include "game/rewards/VideoManagerTool.h"

#include "game/rewards/AdsController.h"
#include "game/rewards/IVideoLoader.h"

bool VideoManagerTool::HasVideo() const {
    const AdsController* ads = AdsController::TryInstance();
    return ads && ads->HasVideo();
}

void VideoManagerTool::Add(IVideoLoader* loader, bool isConst) {
    _loaders.Add(loader, isConst);
    // Runs even if the loader was already listed.
    LoadVideo(loader);
}

void VideoManagerTool::LoadVideo(IVideoLoader* loader) {
    // Silent when no video is available: the loader does not hear false and has to ask again.
    if (HasVideo() && loader) loader->OnVideoLoadEnd(true);
}

void VideoManagerTool::ShowVideo(const std::shared_ptr<VideoRequest>& request) {
    // Without an ads controller the request is dropped and none of its actions run.
    if (AdsController* ads = AdsController::TryInstance()) ads->ShowVideo(request);
}

void VideoManagerTool::ShowVideo(std::function<void()> rewardAction, const std::string& rewardId,
                                 std::function<void()> closeAction) {
    ShowVideo(std::make_shared<ShowRequest>([] {
        if (VideoManagerTool* videos = TryInstance()) videos->LoadVideo(nullptr);
    }, std::move(rewardAction), std::move(closeAction), rewardId));
}

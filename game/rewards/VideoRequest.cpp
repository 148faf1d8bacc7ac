/*
 * Moves each ad event to the main thread by posting the matching virtual call.
 */
#include "game/rewards/VideoRequest.h"

#include "engine/platform/MainThreadDispatcher.h"

void VideoRequest::Reward() {
    // shared_from_this needs a shared pointer to own the request already; otherwise it throws.
    PostToMainThread([self = shared_from_this()] { self->OnReward(); });
}

void VideoRequest::VideoLoaded(bool status) {
    PostToMainThread([self = shared_from_this(), status] { self->OnLoaded(status); });
}

void VideoRequest::VideoClosed() {
    PostToMainThread([self = shared_from_this()] { self->OnClosed(); });
}

void VideoRequest::VideoLoadStarted() {
    PostToMainThread([self = shared_from_this()] { self->OnStartLoad(); });
}

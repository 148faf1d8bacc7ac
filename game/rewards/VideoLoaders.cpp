/*
 * Keeps two lists of loader pointers and skips null and repeated entries when adding.
 */
#include "game/rewards/VideoLoaders.h"

#include <algorithm>

void VideoLoaders::Add(IVideoLoader* loader, bool isConst) {
    std::vector<IVideoLoader*>& list = isConst ? videoConstLoaderArray : videoLoaderArray;
    if (loader && std::find(list.begin(), list.end(), loader) == list.end()) list.push_back(loader);
}

void VideoLoaders::Remove(IVideoLoader* loader) {
    for (std::vector<IVideoLoader*>* list : {&videoLoaderArray, &videoConstLoaderArray}) {
        const auto found = std::find(list->begin(), list->end(), loader);
        if (found != list->end()) {
            list->erase(found);
            // One entry goes per call: a loader in both lists stays in the constant one.
            return;
        }
    }
}

#pragma once
// The parties that follow whether an offer is available: ordinary loaders, which Dispose lets go,
// and constant ones, which stay for the whole game. No loader is listed twice in one list. The
// loaders are not owned.

#include <vector>

class IVideoLoader;

class VideoLoaders {
public:
    void Add(IVideoLoader* loader, bool isConst);
    // From the ordinary list if it is there, else from the constant one.
    void Remove(IVideoLoader* loader);
    // Empties the ordinary list only.
    void Dispose() { videoLoaderArray.clear(); }

    const std::vector<IVideoLoader*>& Loaders() const { return videoLoaderArray; }
    const std::vector<IVideoLoader*>& ConstLoaders() const { return videoConstLoaderArray; }

private:
    std::vector<IVideoLoader*> videoLoaderArray;
    std::vector<IVideoLoader*> videoConstLoaderArray;
};

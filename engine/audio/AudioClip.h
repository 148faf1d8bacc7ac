#pragma once
// One sound file of the game, loaded once by name. The back end that plays it may hang its own
// decoded form on the clip.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

class AudioClip {
public:
    // What a back end keeps for a clip (decoded samples, a device handle); freed with the clip.
    struct BackendData {
        virtual ~BackendData() = default;
    };

    AudioClip(std::string name, std::filesystem::path file, double duration)
        : _name(std::move(name)), _file(std::move(file)), _duration(duration) {}

    const std::string& Name() const { return _name; }
    const std::filesystem::path& File() const { return _file; }
    double Duration() const { return _duration; }  // seconds

    BackendData* Data() const { return _data.get(); }
    void SetData(std::unique_ptr<BackendData> data) { _data = std::move(data); }

private:
    std::string _name;
    std::filesystem::path _file;
    double _duration = 0;
    std::unique_ptr<BackendData> _data;
};

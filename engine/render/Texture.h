#pragma once
// A picture in memory: RGBA pixels, rows from the top. Back ends upload it on first use and again
// whenever its version changes, so the same texture draws in the window, in an off-screen
// screenshot and nowhere at all in a headless run. Textures are shared (sprites of one sheet hold
// the same one), hence shared_ptr.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class Texture {
public:
    // Pixels are 0xAABBGGRR in memory order R, G, B, A (SDL_PIXELFORMAT_RGBA32).
    Texture(std::string name, int width, int height, std::vector<std::uint32_t> pixels);

    // Reads a PNG file; throws std::runtime_error naming the file when it cannot.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    // Loads once per path; later calls return the same texture.
    static std::shared_ptr<Texture> LoadCached(const std::filesystem::path& file);
    static void ClearCache();

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint32_t>& Pixels() const { return _pixels; }
    std::uint32_t Pixel(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    // Unique for the process; back ends key their uploads by it.
    std::uint64_t Id() const { return _id; }
    // Grows by one each time the pixels change.
    std::uint64_t Version() const { return _version; }
    void SetPixels(int width, int height, std::vector<std::uint32_t> pixels);
    // A packed texture may share one upload with other packed ones, so that the pictures of many
    // sheets draw in one batch. For pictures that live as long as the program (sprite sheets).
    bool Packed() const { return _packed; }
    void SetPacked(bool packed) { _packed = packed; }

    // Writes the pixels as a PNG file (atomically); throws std::runtime_error when it cannot.
    void SavePng(const std::filesystem::path& file) const;

private:
    std::string _name;
    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _pixels;
    std::uint64_t _id;
    std::uint64_t _version = 1;
    bool _packed = false;
};

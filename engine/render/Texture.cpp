/*
 * Holds pictures as RGBA pixels in memory, reads them from image files and writes them as PNG.
 * Files are decoded and encoded by SDL_image through memory buffers, while the disk access itself
 * goes through Files. A process-wide cache keeps one shared texture per path. Each texture gets an
 * id at construction that stays when its pixels are replaced; the version number tells the two
 * pictures apart.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <map>
#include <stdexcept>

#include "engine/platform/Files.h"

namespace {
// Atomic, so textures built on different threads still get different ids.
std::atomic<std::uint64_t> nextId{1};

std::map<std::filesystem::path, std::shared_ptr<Texture>>& Cache() {
    static std::map<std::filesystem::path, std::shared_ptr<Texture>> cache;
    return cache;
}

// SDL_RWops that appends everything written to a string, so the PNG can be written atomically.
struct StringSink {
    // Size and Seek return -1 to report that they are not supported: the sink can only be appended
    // to.
    static Sint64 Size(SDL_RWops*) { return -1; }
    static Sint64 Seek(SDL_RWops*, Sint64, int) { return -1; }
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    // SDL expects the number of items, not bytes, in return: size 4 and count 10 append 40 bytes
    // and return 10.
    static size_t Write(SDL_RWops* ops, const void* data, size_t size, size_t count) {
        auto* out = static_cast<std::string*>(ops->hidden.unknown.data1);
        out->append(static_cast<const char*>(data), size * count);
        return count;
    }
    static int Close(SDL_RWops* ops) {
        // Frees only the SDL_RWops; the string belongs to SavePng, which still needs it.
        SDL_FreeRW(ops);
        return 0;
    }
};
}  // namespace

Texture::Texture(std::string name, int width, int height, std::vector<std::uint32_t> pixels)
    : _name(std::move(name)), _width(width), _height(height), _pixels(std::move(pixels)), _id(nextId++) {
    // Checks the member because the parameter has already been moved from. A 0x0 texture with no
    // pixels is valid.
    if (width < 0 || height < 0 || _pixels.size() != static_cast<std::size_t>(width) * height)
        throw std::invalid_argument("texture " + _name + ": pixel count does not match its size");
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    const std::string bytes = Files::Read(file, Files::Kind::Image);
    // SDL_RWFromConstMem does not copy, so bytes must live until decoding is done. The final 1
    // makes SDL_image close the stream, on failure too.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!loaded) throw std::runtime_error("cannot read image " + file.string() + ": " + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw std::runtime_error("cannot convert image " + file.string() + ": " + SDL_GetError());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    // Copies row by row because a surface's pitch may be larger than width * 4, while the vector
    // has no padding.
    for (int y = 0; y < rgba->h; ++y)
        SDL_memcpy(pixels.data() + static_cast<std::size_t>(y) * rgba->w, static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                   static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    auto texture = std::make_shared<Texture>(file.stem().string(), rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::LoadCached(const std::filesystem::path& file) {
    auto& cache = Cache();
    // Normalising is purely textual: "art/x/../a.png" and "art/a.png" share an entry, but a
    // relative and an absolute path to one file do not.
    const std::filesystem::path key = file.lexically_normal();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // If this throws, nothing has been cached and the next call tries the file again.
    auto texture = Load(file);
    cache.emplace(key, texture);
    return texture;
}

// Drops only the cache's own references. Sprites keep their textures, and a later LoadCached reads
// the file into a new texture with a new id.
void Texture::ClearCache() { Cache().clear(); }

void Texture::SetPixels(int width, int height, std::vector<std::uint32_t> pixels) {
    // Checked before anything is assigned, so a refused call leaves the old picture and version as
    // they were.
    if (width < 0 || height < 0 || pixels.size() != static_cast<std::size_t>(width) * height)
        throw std::invalid_argument("texture " + _name + ": pixel count does not match its size");
    _width = width;
    _height = height;
    _pixels = std::move(pixels);
    ++_version;
}

void Texture::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels without copying them, hence the const_cast; freeing it leaves
    // them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(_pixels.data()), _width, _height, 32,
                                                              _width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    std::string bytes;
    SDL_RWops* sink = SDL_AllocRW();
    sink->size = StringSink::Size;
    sink->seek = StringSink::Seek;
    sink->read = StringSink::Read;
    sink->write = StringSink::Write;
    sink->close = StringSink::Close;
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->hidden.unknown.data1 = &bytes;
    // The final 1 closes the sink through StringSink::Close, so it must not be freed again here.
    const int result = IMG_SavePNG_RW(surface, sink, 1);
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error("cannot encode " + file.string() + ": " + IMG_GetError());
    // Reached only with a completely encoded picture, so a failed encode does not touch an
    // existing file.
    Files::WriteAtomic(file, bytes);
}

/*
 * Pairs a memory surface with an SDL software renderer and hands the renderer to SdlBackend, which
 * does the drawing. Both are owned here and are released in reverse order.
 */
#include "engine/render/OffscreenBackend.h"

#include <stdexcept>
#include <string>

// The surface is made before delegating because the base class, which needs a renderer for it, is
// initialised before `_surface`.
OffscreenBackend::OffscreenBackend(Vector2Int size) : OffscreenBackend(size, MakeSurface(size)) {}

OffscreenBackend::OffscreenBackend(Vector2Int size, SDL_Surface* surface)
    : SdlBackend(MakeRenderer(surface)), _size(size), _surface(surface) {}

OffscreenBackend::~OffscreenBackend() {
    SDL_Renderer* renderer = Renderer();
    // Textures must go before their renderer; the base destructor then finds nothing left to free.
    ReleaseUploads();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(_surface);
}

SDL_Surface* OffscreenBackend::MakeSurface(Vector2Int size) {
    if (size.x <= 0 || size.y <= 0)
        throw std::runtime_error("off-screen picture of " + std::to_string(size.x) + "x" + std::to_string(size.y) + " pixels");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(std::string("cannot make an off-screen picture: ") + SDL_GetError());
    return surface;
}

SDL_Renderer* OffscreenBackend::MakeRenderer(SDL_Surface* surface) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        std::string error = SDL_GetError();
        // No destructor runs for a half-built object, so the surface is freed here.
        SDL_FreeSurface(surface);
        throw std::runtime_error("cannot make an off-screen renderer: " + error);
    }
    return renderer;
}

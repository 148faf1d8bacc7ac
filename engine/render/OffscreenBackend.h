#pragma once
// An SDL software renderer drawing into a surface in memory: headless screenshots and tests that
// read back real pixels. It needs no display.

#include "engine/render/SdlBackend.h"

class OffscreenBackend final : public SdlBackend {
public:
    // Throws std::runtime_error when SDL cannot make the surface or the renderer.
    explicit OffscreenBackend(Vector2Int size);
    ~OffscreenBackend() override;

    Vector2Int OutputSize() const override { return _size; }
    // The pixels drawn since the last Clear.
    Texture Snapshot() const { return ReadPixels(); }

private:
    OffscreenBackend(Vector2Int size, SDL_Surface* surface);
    static SDL_Surface* MakeSurface(Vector2Int size);
    // Frees the surface when no renderer can be made for it.
    static SDL_Renderer* MakeRenderer(SDL_Surface* surface);
    Vector2Int _size;
    SDL_Surface* _surface;
};

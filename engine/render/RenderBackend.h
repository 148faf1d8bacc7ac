#pragma once
// Where frames are drawn. Coordinates are pixels of the output, x to the right and y down from
// the top-left corner. The SDL back end draws into the window (or, off screen, into a software
// surface for screenshots); the null back end draws nothing, for headless runs.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

// Opaque replaces what lies below without blending: for pictures without a transparent pixel,
// where it gives the same pixels as Alpha and fills faster.
enum class BlendMode { Alpha, Additive, Opaque };

struct DrawStyle {
    Color color = Color::White();  // multiplies the texture
    bool flipX = false;
    bool flipY = false;
    float angle = 0;               // degrees, counter-clockwise on screen
    // Tints the picture towards `blink` by `blinkStrength` (0 none, 1 fully that colour),
    // keeping its alpha: the hit flash of actors.
    Color blink = Color::White();
    float blinkStrength = 0;
    BlendMode blend = BlendMode::Alpha;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // False for the null back end: callers may skip preparing a frame nobody sees.
    virtual bool Draws() const = 0;
    virtual Vector2Int OutputSize() const = 0;

    virtual void Clear(Color color) = 0;
    // Draws `source` (texture pixels) into `dest` (output pixels), rotated about dest's centre.
    virtual void DrawTexture(const Texture& texture, RectInt source, Rect dest, const DrawStyle& style) = 0;
    virtual void FillRect(Rect dest, Color color) = 0;
    virtual void DrawRect(Rect dest, Color color) = 0;
    virtual void DrawLine(Vector2 from, Vector2 to, Color color) = 0;
    // Limits drawing to a rectangle of the output; nullopt lifts the limit.
    virtual void SetClip(std::optional<RectInt> clip) = 0;
    virtual void Present() = 0;
    // Writes what has been drawn since the last Clear as a PNG; throws std::runtime_error on failure.
    virtual void SaveScreenshot(const std::filesystem::path& file) = 0;
    // The texture with this id will not be drawn again: its upload may go. Uploads of textures
    // nobody tells about are dropped after they have not been drawn for a while.
    virtual void ForgetTexture(std::uint64_t /*textureId*/) {}
};

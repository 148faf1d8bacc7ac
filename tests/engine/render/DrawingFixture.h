/*
 * Lets the rendering tests check real pixels rather than recorded calls. A test wraps a texture in
 * a sprite, adds it to the scene, draws a frame and compares the colour under a world point. The
 * graphics is made current and the scene active before the camera is created, and objects that a
 * test adds later join the same scene. Colours are compared without alpha.
 */
#pragma once
// A small world to draw in tests: a 64x64 off-screen picture, a camera at the origin seeing 4x4
// world units (16 pixels per unit, world (0, 0) at pixel (32, 32)), and helpers that make
// single-colour sprites and read pixels back.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/SpriteRenderer.h"

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
// Lets a failed comparison print the colour as three numbers.
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) { return out << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

// Red takes the lowest byte and alpha the highest, so opaque red is 0xFF0000FF. Each argument must
// be 0 to 255: nothing is masked, and a larger value would spill into the next channel.
inline std::uint32_t PackRgba(int r, int g, int b, int a = 255) {
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16 |
           static_cast<std::uint32_t>(a) << 24;
}
inline Rgb RgbAt(const Texture& picture, int x, int y) {
    const std::uint32_t p = picture.Pixel(x, y);
    return {static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>((p >> 16) & 0xFF)};
}

inline constexpr Rgb PureRed{255, 0, 0};
inline constexpr Rgb PureGreen{0, 255, 0};
inline constexpr Rgb PureBlue{0, 0, 255};
inline constexpr Rgb Background{0, 0, 0};

inline std::shared_ptr<Texture> SolidTexture(Rgb c, int w = 16, int h = 16) {
    return std::make_shared<Texture>("solid", w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, PackRgba(c.r, c.g, c.b)));
}
// Left half `left`, right half `right`: shows which way a picture is mirrored or turned.
inline std::shared_ptr<Texture> SplitTexture(Rgb left, Rgb right, int w = 16, int h = 16) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With an odd width the middle column goes to the right half: for 5, columns 0 and 1
            // are left.
            const Rgb c = x < w / 2 ? left : right;
            pixels[static_cast<std::size_t>(y) * w + x] = PackRgba(c.r, c.g, c.b);
        }
    return std::make_shared<Texture>("split", w, h, std::move(pixels));
}
// The texture must not be null. The pivot is a fraction of the size, with (0, 0) at the
// bottom-left, and at 16 pixels per unit a 16x16 texture gives a sprite one world unit wide.
inline std::shared_ptr<const Sprite> MakeSprite(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0.5f}, float ppu = 16) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "test/" + texture->Name();
    sprite->rect = {0, 0, texture->Width(), texture->Height()};
    // Moved only after its name and size have been read, since the parameter is null from here on.
    sprite->texture = std::move(texture);
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = ppu;
    return sprite;
}

class DrawingFixture : public ::testing::Test {
protected:
    DrawingFixture() : graphics(std::make_unique<OffscreenBackend>(Vector2Int{64, 64})) {
        graphics.MakeCurrent();
        scene.MakeActive();
        GameObject* eye = GameObject::Create("camera");
        camera = eye->AddComponent<Camera>();
        // Half the height of the view, so 2 shows 4 units.
        camera->SetOrthographicSize(2);
        camera->SetBackgroundColor(Color::Black());
    }

    SpriteRenderer* AddSprite(std::shared_ptr<const Sprite> sprite, Vector3 position = {}, int order = 0) {
        GameObject* object = GameObject::Create("sprite");
        object->transform().SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(std::move(sprite));
        renderer->SetSortingOrder(order);
        return renderer;
    }
    SpriteRenderer* AddSolid(Rgb c, Vector3 position = {}, int order = 0) { return AddSprite(MakeSprite(SolidTexture(c)), position, order); }

    // The cast holds because the constructor gave the graphics an OffscreenBackend.
    OffscreenBackend& Offscreen() { return static_cast<OffscreenBackend&>(graphics.Backend()); }
    Texture Draw() {
        graphics.DrawFrame();
        return Offscreen().Snapshot();
    }
    // The pixel under a world point (the centre of the pixel that holds it).
    Rgb WorldPixel(const Texture& picture, Vector2 world) {
        // Screen y counts up from the bottom and picture rows count down from the top, hence 63 -
        // y. World (0.1, 0.1) is screen (33.6, 33.6), which is pixel (33, 30). The point must lie
        // inside the view, as nothing is clamped here.
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return RgbAt(picture, static_cast<int>(screen.x), 63 - static_cast<int>(screen.y));
    }

    // Members are destroyed in reverse order, so the scene goes before the graphics.
    Graphics graphics;
    Scene scene;
    Camera* camera = nullptr;
};

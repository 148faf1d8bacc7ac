#pragma once
// A drawing back end that keeps what the overlay passes drew (texts as textures, outlines as
// boxes, lines) on an output of a chosen size, so tests can look at where things landed.

#include <vector>

#include "engine/render/RenderBackend.h"

class OverlayRecorder final : public RenderBackend {
public:
    struct TextureDraw {
        Rect dest;
        Color color;
        int width;  // of the texture, pixels
    };
    struct FillDraw {
        Rect dest;
        Color color;
    };
    struct LineDraw {
        Vector2 from;
        Vector2 to;
        Color color;
    };

    explicit OverlayRecorder(Vector2Int size) : _size(size) {}

    bool Draws() const override { return true; }
    Vector2Int OutputSize() const override { return _size; }
    void Clear(Color) override {}
    void DrawTexture(const Texture& texture, RectInt, Rect dest, const DrawStyle& style) override {
        textures.push_back({dest, style.color, texture.Width()});
    }
    void FillRect(Rect dest, Color color) override { fills.push_back({dest, color}); }
    void DrawRect(Rect, Color) override {}
    void DrawLine(Vector2 from, Vector2 to, Color color) override { lines.push_back({from, to, color}); }
    void SetClip(std::optional<RectInt>) override {}
    void Present() override {}
    void SaveScreenshot(const std::filesystem::path&) override {}

    std::vector<TextureDraw> textures;
    std::vector<FillDraw> fills;
    std::vector<LineDraw> lines;

private:
    Vector2Int _size;
};

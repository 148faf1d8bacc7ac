#pragma once
// The back end of headless runs: it draws nothing and reports the output size it was given.
// Graphics takes headless screenshots through an off-screen back end instead.

#include "engine/render/RenderBackend.h"

class NullBackend final : public RenderBackend {
public:
    explicit NullBackend(Vector2Int size = {1280, 720}) : _size(size) {}

    bool Draws() const override { return false; }
    Vector2Int OutputSize() const override { return _size; }
    void SetOutputSize(Vector2Int size) { _size = size; }

    void Clear(Color) override {}
    void DrawTexture(const Texture&, RectInt, Rect, const DrawStyle&) override {}
    void FillRect(Rect, Color) override {}
    void DrawRect(Rect, Color) override {}
    void DrawLine(Vector2, Vector2, Color) override {}
    void SetClip(std::optional<RectInt>) override {}
    void Present() override {}
    // Throws: there is no picture headless.
    void SaveScreenshot(const std::filesystem::path& file) override;

private:
    Vector2Int _size;
};

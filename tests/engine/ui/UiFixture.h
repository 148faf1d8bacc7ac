/*
 * Gives each test a fresh canvas and checks drawing without a window. Tests derive from the
 * fixture, add elements under the canvas, feed the event system pointer states by hand, and pass
 * the recording back end to Canvas::DrawAll to inspect the calls. The active scene and the screen
 * size are shared beyond a single test, so SetUp establishes them and TearDown clears them again.
 */
#pragma once
// A scene with one screen-space canvas on an 800 x 600 screen, helpers to build elements in it,
// and a back end that records what the user interface draws.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

// Keeps the draw calls for images and text and ignores filled shapes and lines. Its output size is
// fixed at 800 x 600 and does not follow Screen::SetSize.
struct RecordingBackend final : RenderBackend {
    struct Call {
        std::string texture;
        RectInt source;
        Rect dest;
        Color color;
        std::optional<RectInt> clip;
    };
    std::vector<Call> calls;
    std::optional<RectInt> clip;

    bool Draws() const override { return true; }
    Vector2Int OutputSize() const override { return {800, 600}; }
    void Clear(Color) override { calls.clear(); }
    void DrawTexture(const Texture& texture, RectInt source, Rect dest, const DrawStyle& style) override {
        // The clip in force is copied into each call, so a later SetClip does not alter what was
        // recorded.
        calls.push_back({texture.Name(), source, dest, style.color, clip});
    }
    void FillRect(Rect, Color) override {}
    void DrawRect(Rect, Color) override {}
    void DrawLine(Vector2, Vector2, Color) override {}
    void SetClip(std::optional<RectInt> c) override { clip = c; }
    void Present() override {}
    void SaveScreenshot(const std::filesystem::path&) override {}
};

class UiFixture : public ::testing::Test {
protected:
    // The scene must be active before the first object is created, since Create is not told which
    // scene to use. A derived SetUp calls this one before adding elements.
    void SetUp() override {
        scene.MakeActive();
        Screen::SetSize(Vector2Int{800, 600});
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        events.MakeCurrent();
    }
    // The screen overrides are static and would otherwise reach the next test. Clearing the scene
    // also ends the use of the canvas pointers below.
    void TearDown() override {
        scene.Clear();
        Screen::SetSize(std::nullopt);
        Screen::SetSafeArea(std::nullopt);
    }

    // An element with fixed anchors at the parent's centre unless changed.
    RectTransform& Element(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
        // A null parent means the canvas itself, so top-level elements are placed relative to the
        // whole screen.
        GameObject* object = GameObject::Create(name, parent ? parent : &canvasObject->transform());
        RectTransform& rect = RectTransform::Of(*object);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }
    Image& Panel(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
        return *Element(name, parent, position, size).gameObject().AddComponent<Image>();
    }
    // A press and release at one point, a frame each.
    void Click(Vector2 point) {
        // Moving there with the button up first makes the next call a new press, even if the
        // pointer was elsewhere.
        events.ProcessPointer(point, false);
        events.ProcessPointer(point, true);
        events.ProcessPointer(point, false);
    }

    Scene scene;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    EventSystem events;
};

// Compares each field on its own, so a failure shows which edge or size is off, and the test
// carries on.
inline void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

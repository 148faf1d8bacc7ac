#pragma once
// Numbered rows of debug text at the top-left of the screen, which other parts of the game fill:
// 1 and 2 the culling statistics, 3 the player's movement input, 4 the play time, 5 the count of
// active objects. Row n sits at n row heights from the top; a row height is 2 % of the screen
// height. The label hides itself at its first frame; the debug view shows it again.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/diagnostics/ScreenText.h"

class RenderBackend;

class DebugInfoLabel final : public Component {
public:
    struct DebugLabel {
        int id = 0;
        Rect rect;  // screen pixels, y down from the top
        std::string message;
    };

    // The text style of the rows: left-aligned, vertically centred, light on a dark backing, so
    // that it reads over the grass, the water and the night alike.
    static constexpr Color TextColor{0.95f, 0.95f, 0.85f, 1};
    static constexpr Color BackingColor{0, 0, 0, 0.65f};

    // The label of the scene, or nullptr.
    static DebugInfoLabel* Instance() { return _ins.Get(); }
    // Whether the rows are on screen: callers that make a row's text every frame skip the work
    // while nobody sees it.
    static bool Showing();
    // AddLabel on the scene's label; nothing without one.
    static void Add(int id, std::string message);
    // Replaces the message of row `id`, or adds the row.
    void AddLabel(int id, std::string message);

    const std::vector<DebugLabel>& Labels() const { return debugLabels; }
    // The row `id`, or nullptr.
    const DebugLabel* Label(int id) const;
    float Height() const { return height; }
    float Width() const { return width; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Rect RowRect(int id) const { return {0, height * static_cast<float>(id), width, height}; }
    void DrawRows(RenderBackend& backend);

    float height = 0;
    float width = 0;
    std::vector<DebugLabel> debugLabels;
    std::vector<ScreenText> _texts;  // one per row, in the order of debugLabels
    Connection _overlayConnection;  // to the overlay pass of the Graphics current when enabled
    static inline Ref<DebugInfoLabel> _ins;
};

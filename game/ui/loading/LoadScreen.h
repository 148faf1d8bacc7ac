#pragma once
// The start scene's load screen: at its first frame it starts loading the game scene in the
// background, and every frame until the load is done its bar shows how far the build has come
// (the load's progress over 0.9, where the build's steps end; the switch itself is the rest).
// The game scene replaces the start scene, and this screen with it, when the load is done.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AsyncOperation;
class Slider;

class LoadScreen final : public Component {
public:
    // The scene the start scene loads: the game.
    static constexpr int GameScene = 1;

    // The bar's value for a load progress: progress / 0.9, clamped to 0..1.
    static float BarValue(float progress);

    // "slider": the progress bar.
    const FieldTable& Fields() const override;
    void Start() override;
    void Update() override;

    Slider* Bar() const;
    // The running load (null before the first frame).
    const AsyncOperation* Operation() const { return _operation.get(); }

    Ref<Slider> slider;

private:
    std::shared_ptr<AsyncOperation> _operation;
};

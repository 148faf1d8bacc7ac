#pragma once
// The root of the game's user interface. There is one: the latest one created is Instance(), and
// it stays so until it is destroyed. The message carousel's slots live under messageContent.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Transform;

class MainCanvas final : public Component {
public:
    // The main canvas, or nullptr while there is none.
    static MainCanvas* Instance() { return _instance.Get(); }
    // Its node, or nullptr while there is none.
    static Transform* Root();

    void Awake() override;
    void OnDestroy() override;
    // "messageContent": path of the node that holds the carousel's slots.
    const FieldTable& Fields() const override;

    Ref<Transform> messageContent;

private:
    static inline Ref<MainCanvas> _instance;
};

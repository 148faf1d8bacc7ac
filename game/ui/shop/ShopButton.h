#pragma once
// The HUD's shop button. Its alarm, a steady pulse, asks for a first visit: the shop raises it at
// its first start in a fresh game and lowers it when it is opened. An animation controller on
// the button hears the same as the triggers "alarm" and "idle".

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class ShopButton final : public Component {
public:
    void Alarm(bool value);
    bool IsAlarm() const { return _alarm; }

    void OnDestroy() override;

private:
    Tween _pulse;
    bool _alarm = false;
};

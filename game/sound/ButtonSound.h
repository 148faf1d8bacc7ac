#pragma once
// Sits on a button: a click plays its sound (the button sound unless the template names another).

#include "engine/core/Component.h"
#include "game/frame/Sound.h"

class ButtonSound final : public Component {
public:
    Sound sound = Sound::button;

    // Adds Play to the button's click listeners.
    void Awake() override;
    void Play() const;

    // "sound": a sound's name.
    const FieldTable& Fields() const override;
};

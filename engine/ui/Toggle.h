#pragma once
// An on/off control: a click flips isOn and tells the listeners; its graphic (the check mark) is
// shown while it is on.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    CallbackList<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnEnable() override;
    void OnPointerClick(PointerEventData& eventData) override;
    const FieldTable& Fields() const override;

private:
    void ShowGraphic();

    bool _isOn = true;
    Ref<Graphic> _graphic;
};

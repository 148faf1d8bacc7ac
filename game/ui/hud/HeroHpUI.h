#pragma once
// The hero's health on the HUD: a bar at current / maximum health and a label "35 / 120". It
// follows whichever hero it was last attached to (the factory attaches each new hero), and
// refreshes on every change of that hero's health or maximum health.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

class Slider;
class Text;
namespace VexCore {
class Person;
class Status;
}  // namespace VexCore

class HeroHpUI final : public Component {
public:
    // "30 / 30": current and maximum health as whole numbers.
    static std::string Label(int current, int maximum);

    // Finds its slider and the first text label among its children.
    void Awake() override;
    void OnDestroy() override;

    // Shows `person` from now on (and no longer the one before).
    void Attach(VexCore::Person& person);
    void UpdateSlider();

    VexCore::Person* AttachedPerson() const;
    Slider* GetSlider() const;
    Text* CountLabel() const;

private:
    void OnStatusListChange(const std::shared_ptr<VexCore::Status>& status);
    void OnStatusChange(VexCore::Status& status);

    Ref<Slider> _slider;
    Ref<Text> _countLabel;
    Ref<VexCore::Person> _person;
    std::vector<Connection> _connections;  // to the attached person's stats
};

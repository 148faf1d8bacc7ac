#pragma once
// The speed boost behind the HUD's speed button: taking the offer adds a timed speed status to
// the hero for 600 seconds. What is left of it survives level changes and restarts through the
// preferences key "speed_buff_time" (whole seconds): saved by SaveBuff, read back when the hero
// is spawned, deleted by RemoveBuff when the hero dies. Every 5 seconds of game time the button
// comes back when the hero has no buff. While the buff runs the HUD shows its time left.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/frame/SingletonTool.h"
#include "game/frame/Timer.h"
#include "game/rewards/BoundButton.h"
#include "game/rewards/IVideoLoader.h"

namespace VexCore {
class Person;
class Status;
}  // namespace VexCore

class Speeder final : public SingletonTool<Speeder>, public IVideoLoader {
public:
    // The buff's template: buff_speed, spd, sum, value 1, one stack, 600 s.
    static const VexCore::Status& SpeedStatus();

    Speeder();

    void Start() override;
    void Update() override;

    VexCore::Person* TargetPerson() const;
    // The spawned hero; its stored buff is restored at once (CheckBuff).
    void SetTargetPerson(VexCore::Person* person);

    // The speed button's click: the offer.
    void ShowVideo();
    // The reward, and the restore: a new buff when the hero has none; the button hides.
    void AddSpeedBuff();
    bool PersonHasBuff() const;
    // Every 5 seconds: with the button hidden and no buff on the hero, asks whether it may show.
    void NeedBuff();
    void CheckBuff();
    // Stores the seconds left of the running buff; a buff that has run out stores nothing and
    // clears what was stored.
    void SaveBuff();
    void RemoveBuff();
    // The button shows exactly when `status` is set and the hero has no buff.
    void CheckSpeedBtn(bool status);

    void OnVideoLoadStart() override;
    void OnVideoLoadEnd(bool status) override { CheckSpeedBtn(status); }
    std::string GetId() const override { return "Speeder"; }

    // The buff this service put on the hero while the hero still carries it, else null.
    std::shared_ptr<VexCore::Status> ActiveBuff() const;
    const Timer& CheckTimer() const { return _timer; }
    // "9:59" for 599.x seconds (whole seconds, cut down).
    static std::string TimeLeftLine(float seconds);

private:
    Button* SpeedButton();
    void ShowButton(bool show);
    void ShowTimeLeft();

    Ref<VexCore::Person> _targetPerson;
    std::shared_ptr<VexCore::Status> playerSpeedBuff;
    BoundButton speederBtn{[] {
        if (Speeder* speeder = TryInstance()) speeder->ShowVideo();
    }};
    Timer _timer;
};

#pragma once
// The stats window (WindowId::StatusWindow): the hero's summed stats, or every modifier line by
// line, in a scrolling text. The hero-binding service sets its target when a hero is born.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/windows/Window.h"

namespace VexCore {
class Person;
}

class AllStatsUI final : public Window {
public:
    VexCore::Person* TargetPerson() const;
    // Stores the person and refreshes the window.
    void SetTargetPerson(VexCore::Person* person);

    // Hides the sum and all buttons and shows the sum view.
    void UpdateUI();
    void Show() override;
    // The target's summed stat lines; nothing without a target.
    void ShowSum();
    // Every stat modifier, one line each; nothing without a target.
    void ShowAll();
    // Toggles the rewards label and writes "VRE: " and the count of rewards taken into it.
    void ShowVideos();

    // The count of rewards taken, kept in the preferences ("video_reward_end", 0 when unset).
    static std::int32_t LoadRewardVideosCount();
    static void SaveRewardVideosCount(std::int32_t count);
    // One more reward taken.
    static void UpdateRewardVideosCount();

    Text* StatsText() const { return text.Get(); }
    Text* VideoLabel() const { return videoLabel.Get(); }
    // The play-time service writes these every frame.
    Text* TimeLabel() const { return timeLabel.Get(); }
    Text* TimeSurvival() const { return timeSurvival.Get(); }

    // Window's fields and "text", "videoLabel", "timeLabel", "timeSurvival", "sumBtn", "allBtn"
    // (paths below the window).
    const FieldTable& Fields() const override;

private:
    Ref<VexCore::Person> _targetPerson;
    Ref<Text> text;
    Ref<Text> videoLabel;
    Ref<Text> timeLabel;
    Ref<Text> timeSurvival;
    Ref<Button> sumBtn;
    Ref<Button> allBtn;
};

/*
 * Writes a person's status list into a text label and keeps a count of rewards in the preferences.
 * SetTargetPerson and Show both pass through UpdateUI to ShowSum, so the text is a snapshot from
 * that moment and nothing here follows later stat changes.
 */
#include "game/ui/windows/AllStatsUI.h"

#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/entities/Person.h"
#include "game/frame/Const.h"

VexCore::Person* AllStatsUI::TargetPerson() const { return _targetPerson.Get(); }

void AllStatsUI::SetTargetPerson(VexCore::Person* person) {
    _targetPerson = person;
    UpdateUI();
}

// Ends in the sum view even if ShowAll was used before, so a refresh discards the detailed list.
void AllStatsUI::UpdateUI() {
    if (Button* sum = sumBtn.Get()) sum->gameObject().SetActive(false);
    if (Button* all = allBtn.Get()) all->gameObject().SetActive(false);
    ShowSum();
}

void AllStatsUI::Show() {
    Window::Show();
    UpdateUI();
}

void AllStatsUI::ShowSum() {
    const VexCore::Person* person = _targetPerson.Get();
    // Without a target the label keeps its previous text; it is not cleared.
    if (!person) return;
    if (Text* label = text.Get()) label->SetText(person->statusList.GetSumLabelString());
}

void AllStatsUI::ShowAll() {
    VexCore::Person* person = _targetPerson.Get();
    if (!person) return;
    if (Text* label = text.Get()) label->SetText(person->statusList.GetAllLabelString());
}

void AllStatsUI::ShowVideos() {
    Text* label = videoLabel.Get();
    if (!label) return;
    GameObject& object = label->gameObject();
    object.SetActive(!object.ActiveSelf());
    // Written on both turns of the toggle and read afresh from the preferences, so a label that
    // appears shows the stored count.
    label->SetText("VRE: " + std::to_string(LoadRewardVideosCount()));
}

std::int32_t AllStatsUI::LoadRewardVideosCount() { return Prefs::GetInt(Const::SavedKeys::video_reward_end, 0); }

void AllStatsUI::SaveRewardVideosCount(std::int32_t count) { Prefs::SetInt(Const::SavedKeys::video_reward_end, count); }

// A stored 4 becomes 5; with nothing stored the default 0 makes it 1.
void AllStatsUI::UpdateRewardVideosCount() { SaveRewardVideosCount(LoadRewardVideosCount() + 1); }

const FieldTable& AllStatsUI::Fields() const {
    static const FieldTable table{Window::Fields(),
                                  {Field::Of<&AllStatsUI::text>("text"), Field::Of<&AllStatsUI::videoLabel>("videoLabel"),
                                   Field::Of<&AllStatsUI::timeLabel>("timeLabel"),
                                   Field::Of<&AllStatsUI::timeSurvival>("timeSurvival"), Field::Of<&AllStatsUI::sumBtn>("sumBtn"),
                                   Field::Of<&AllStatsUI::allBtn>("allBtn")}};
    return table;
}

/*
 * Limits floating texts to one at a time per id. Create and CreateImage look up the id's record,
 * drop the request while its text is showing, and otherwise have GoFabric make a new text, which
 * Remember stores with its end time. Records are reused, so the list grows by one for each new id
 * and not for each text.
 */
#include "game/ui/hud/PopUpProcessor.h"

#include "engine/core/Time.h"
#include "game/world/GoFabric.h"

PopUpProcessor::PopUpObject* PopUpProcessor::Find(const std::string& id) {
    for (PopUpObject& record : popUps)
        if (record.id == id) return &record;
    return nullptr;
}

bool PopUpProcessor::Showing(const PopUpObject& record) {
    // Pop-ups are pooled: once this text's rise has ended, the same object may already be
    // showing someone else's text, which must not hold this id back.
    const GameObject* popUp = record.popUp.Get();
    // A text made at 10 s with a duration of 1.5 blocks its id until 11.5, or until its object is
    // gone or inactive, whichever comes first.
    return popUp && popUp->ActiveSelf() && Time::TimeSinceStart() < record.endTime;
}

bool PopUpProcessor::Showing(const std::string& id) const {
    for (const PopUpObject& record : popUps)
        if (record.id == id) return Showing(record);
    return false;
}

GameObject* PopUpProcessor::Create(const std::string& id, Vector2 position, const std::string& text, Color color,
                                   float duration) {
    PopUpObject* record = Find(id);
    if (record && Showing(*record)) return nullptr;
    return Remember(record, id, GoFabric::Instance()->PopUp(position, text, color, duration), duration);
}

GameObject* PopUpProcessor::CreateImage(const std::string& id, Vector2 position, const std::string& text, Color color,
                                        const Sprite* image, float duration) {
    PopUpObject* record = Find(id);
    if (record && Showing(*record)) return nullptr;
    return Remember(record, id, GoFabric::Instance()->PopUpImage(position, text, color, image, duration), duration);
}

GameObject* PopUpProcessor::Remember(PopUpObject* record, const std::string& id, GameObject* made, float duration) {
    const float endTime = Time::TimeSinceStart() + duration;
    if (record) {
        record->popUp = made;
        record->endTime = endTime;
    } else {
        // This may move the records in memory, so a pointer from Find must not be used after it.
        popUps.push_back({id, made, endTime});
    }
    return made;
}

#pragma once
// Floating texts that must not pile up: each request names an id, and while the text last made
// for that id is still rising, further requests for it are dropped ("Inventory Is Full" once,
// however often the hero walks over loot it cannot take). Texts are made by the factory.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/frame/SingletonTool.h"

struct Sprite;

class PopUpProcessor final : public SingletonTool<PopUpProcessor> {
public:
    struct PopUpObject {
        std::string id;
        Ref<GameObject> popUp;  // the text last made for the id
        float endTime = 0;      // game time (scaled) at which that text's rise ends
    };

    // The text at `position`, unless the one of the same id is still showing. Returns the new
    // text's object, or nullptr when the request was dropped.
    GameObject* Create(const std::string& id, Vector2 position, const std::string& text, Color color, float duration);
    // The same with an icon beside the text.
    GameObject* CreateImage(const std::string& id, Vector2 position, const std::string& text, Color color,
                            const Sprite* image, float duration);

    // Whether the text made for `id` is still showing.
    bool Showing(const std::string& id) const;

    std::vector<PopUpObject> popUps;

private:
    PopUpObject* Find(const std::string& id);
    static bool Showing(const PopUpObject& record);
    // Records `made` under the id (a new record, or the existing one pointed at it).
    GameObject* Remember(PopUpObject* record, const std::string& id, GameObject* made, float duration);
};

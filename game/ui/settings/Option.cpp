/*
 * Looks up the row's button and label once; the `true` arguments make the search include inactive
 * children, and a missing button leaves both references empty.
 */
#include "game/ui/settings/Option.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void Option::Awake() {
    Button* button = GetComponentInChildren<Button>(true);
    optionButton = Ref<Button>(button);
    buttonLabel = Ref<Text>(button ? button->GetComponentInChildren<Text>(true) : nullptr);
}

#pragma once
// One kind of timed effect that shows an icon over the actor carrying it: the effect's id and
// the icon's sprite name.

#include <string>

#include "game/entities/StatusType.h"

struct DotData {
    VexCore::StatusDataId DataId = VexCore::StatusDataId::none;
    std::string icon;  // a sprite name ("ui/dot_slow")
};

/*
 * Maps flags to integers both ways; the default takes the same encoding, so one comparison
 * decides.
 */
#include "game/frame/MyPrefs.h"

#include "engine/platform/Preferences.h"

void MyPrefs::SaveBoolean(const std::string& key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

bool MyPrefs::LoadBoolean(const std::string& key, bool defaultValue) {
    return Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

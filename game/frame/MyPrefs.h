#pragma once
// Flags in the preferences store: a flag is the integer 1 (true) or 0 (false), and reads as true
// exactly when the stored integer is 1, so a stray 2 or -1 never turns a switch on.

#include <string>

class MyPrefs {
public:
    static void SaveBoolean(const std::string& key, bool value);
    // `defaultValue` when the key is missing (or holds no integer).
    static bool LoadBoolean(const std::string& key, bool defaultValue);
};

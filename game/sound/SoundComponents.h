#pragma once
// Registers the components of the settings, the sound and the pause menu with the templates.

class SoundComponents {
public:
    static void Register();
};

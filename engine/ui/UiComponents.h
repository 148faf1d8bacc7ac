#pragma once
// Registers the user-interface components with the template registry under their type names
// ("Image", "Button", "VerticalLayoutGroup", ...), so that window layouts can be templates.

class UiComponents {
public:
    static void Register();
};

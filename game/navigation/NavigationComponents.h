#pragma once
// Registers the navigation component types with the template reader.

class NavigationComponents {
public:
    static void Register();
};

#pragma once
// Registers the bullet and hit-effect component types with the component registry.

class BulletComponents {
public:
    static void Register();
};

#pragma once
// The template component types of actors.

class EntityComponents {
public:
    // Registers "Person" and "Owner" with the ComponentRegistry; calling it again changes nothing.
    static void Register();
};

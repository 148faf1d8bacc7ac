#pragma once
// Registers the behaviour components with the template registry.

class BehaviourComponents {
public:
    static void Register();
};

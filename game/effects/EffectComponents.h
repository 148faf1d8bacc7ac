#pragma once
// Registers the timed-effect components (icon panels, water, sticky patches) with the templates.

struct EffectComponents {
    static void Register();
};

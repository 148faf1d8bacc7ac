#pragma once
// How a held weapon's picture moves through one attack, so that the player sees every blow: a
// blade is raised, comes down through its arc onto the blow's moment and goes back to rest; a
// gun kicks back (and its muzzle climbs a little) on the shot and settles. The pose is read from
// the place in the attack clip, so it keeps step with the clip at any attack speed.

class AttackPose {
public:
    enum class Motion { None = 0, Swing = 1, Recoil = 2 };

    // The picture's turn about the hand in degrees, in the weapon's own frame (the aim is 0,
    // positive lifts it), and its shift along the aim in units (negative pulls it back).
    float angle = 0;
    float shift = 0;

    // The pose `progress` (0 at the clip's start, 1 at its end) into an attack whose blow lands
    // at `hitAt` (the same scale). Outside the clip, and for Motion::None, the picture is at rest.
    static AttackPose At(Motion motion, float progress, float hitAt);

    // How far the blade is raised before it comes down, and how far past the aim it strikes.
    static constexpr float Raise = 75;
    static constexpr float FollowThrough = 45;
    // How far a shot kicks the gun back, and how far its muzzle climbs.
    static constexpr float Kick = 0.14f;
    static constexpr float Climb = 10;
};

#pragma once
// The looks of the actor kinds, one drawer per look (see ActorPose.h for what a drawer paints).

#include "tools/art/ActorPose.h"

namespace ActorDrawers {
// Creatures: idle, walk and attack frames.
void Hero(Canvas& c, const ActorPose& pose, const ActorPalette& pal);
void Slime(Canvas& c, const ActorPose& pose, const ActorPalette& pal);
void Hedgehog(Canvas& c, const ActorPose& pose, const ActorPalette& pal);
void Bee(Canvas& c, const ActorPose& pose, const ActorPalette& pal);
void Hamster(Canvas& c, const ActorPose& pose, const ActorPalette& pal);
void Grasshopper(Canvas& c, const ActorPose& pose, const ActorPalette& pal);
void Frog(Canvas& c, const ActorPose& pose, const ActorPalette& pal);
void Spider(Canvas& c, const ActorPose& pose, const ActorPalette& pal);
// Resources: idle, hit and death frames.
void Tree(Canvas& c, const ActorPose& pose, const ActorPalette& pal);
void Stone(Canvas& c, const ActorPose& pose, const ActorPalette& pal);
void FishingSpot(Canvas& c, const ActorPose& pose, const ActorPalette& pal);
void Stump(Canvas& c, const ActorPose& pose, const ActorPalette& pal);
void Bush(Canvas& c, const ActorPose& pose, const ActorPalette& pal);
void Teleport(Canvas& c, const ActorPose& pose, const ActorPalette& pal);
void Healer(Canvas& c, const ActorPose& pose, const ActorPalette& pal);
}  // namespace ActorDrawers

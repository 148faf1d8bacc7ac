#pragma once
// The looks of the actor kinds, one drawer per look (see ActorPose.h for what a drawer paints).

#include "tools/art/ActorPose.h"

namespace ActorDrawers {
// Creatures: idle, walk and attack frames.
void Hero(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal);
void Slime(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal);
void Hedgehog(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal);
void Bee(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal);
void Hamster(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal);
void Grasshopper(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal);
void Frog(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal);
void Spider(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal);
void Plane(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal);
void SpiderFrog(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal);
// Resources: idle, hit and death frames.
void Tree(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal);
void Stone(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal);
void FishingSpot(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal);
void Stump(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal);
void Bush(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal);
void Teleport(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal);
void Healer(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal);
}  // namespace ActorDrawers

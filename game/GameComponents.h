#pragma once
// Makes the game's component types known to templates. Called once before the first scene loads
// (and by tools and tests that build the game's templates); calling it again changes nothing.

void RegisterGameComponents();

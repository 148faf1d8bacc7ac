#pragma once
// The engine's showcase: a tile map, animated sprites, a trigger zone, a tweened object and a
// panel with text, a button, a slider and a scroll view. Screenshots and the engine's scenario
// tests run against it (herobase --scene showcase).

class SceneManager;

void RegisterShowcaseScene(SceneManager& scenes);

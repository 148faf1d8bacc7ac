#pragma once
// Finding scene objects by a path of names ("Canvas/Panel/Button"), inactive ones included, for
// the console commands that name an object.

#include <string>
#include <string_view>

class GameObject;
class Scene;

// The first object whose names from a root object down match the path, or nullptr.
GameObject* FindObjectByPath(const Scene& scene, std::string_view path);
// "Canvas/Panel/Button" for the Button object.
std::string PathOf(const GameObject& object);

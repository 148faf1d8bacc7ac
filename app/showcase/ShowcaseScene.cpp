#include "app/showcase/ShowcaseScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void RegisterShowcaseScene(SceneManager& scenes) {
    scenes.Register("Showcase", [](SceneBuilder& builder) {
        builder.AddStep([](Transform* root) {
            GameObject* camera = GameObject::Create("Main Camera", root);
            camera->SetTag("MainCamera");
            camera->AddComponent<Camera>();
        });
    });
}

/*
 * Loads the start scene on a button click or a direct call, both through StaticReload, which does
 * nothing without a current SceneManager.
 */
#include "game/ui/loading/ReloadScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

void ReloadScene::Awake() {
    if (Button* button = GetComponent<Button>()) button->AddListener([] { StaticReload(); });
}

void ReloadScene::Reload() { StaticReload(); }

void ReloadScene::StaticReload() {
    if (SceneManager* scenes = SceneManager::Current()) scenes->LoadScene(StartScene);
}

/*
 * Builds the showcase scene in two steps, the world and then the interface. The order matters: the
 * interface step searches the scene for the zone counter and the camera rig that the world step
 * has made, and hands them to the panel's controller. Places come from markers in the tile map,
 * with fixed positions to fall back on. After the build, endless tweens keep the actors moving,
 * and the slime's trips through the zone drive the counter on the panel.
 */
#include "app/showcase/ShowcaseScene.h"

#include <memory>

#include "app/showcase/ShowcaseController.h"
#include "app/showcase/TriggerZoneCounter.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TiledMap.h"
#include "engine/render/TiledMapLoader.h"
#include "engine/render/TiledObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {
// An animated actor of a generated sheet, standing on its feet at `position`.
GameObject* MakeActor(const std::string& kind, Vector2 position, Transform* parent) {
    GameObject* actor = GameObject::Create(kind, parent);
    actor->transform().SetPosition({position.x, position.y, 0});
    auto* renderer = actor->AddComponent<SpriteRenderer>();
    // The kind names both the sprite sheet and the animator controller, so a new kind needs the
    // two under the same name.
    renderer->SetSprite(SpriteLibrary::Default().Find(kind + "/idle/0"));
    // Lower on the screen is nearer the viewer.
    renderer->SetSortingOrder(static_cast<int>(1000 - position.y * 10));
    auto* animator = actor->AddComponent<Animator>();
    animator->SetController(AnimationSystem::Current()->Controllers().Get(kind));
    return actor;
}

// Searches the active scene but accepts only objects below `map`. The first match wins; null means
// that there is none, and the callers then use their own default place.
GameObject* FindMarker(Transform& map, const std::string& name) {
    for (TiledObject* object : Scene::Active().FindObjectsOfType<TiledObject>(true))
        if (object->ObjectName() == name && object->transform().IsChildOf(&map)) return &object->gameObject();
    return nullptr;
}

void BuildWorld(Transform* root) {
    GameObject* world = GameObject::Create("World", root);
    TiledMapLoader loader(TiledMap::Load(Resources::DataFolder() / "levels" / "showcase.tmj"));
    GameObject* map = loader.Instantiate(&world->transform(), "Map");

    // A lit zone on the map's "TriggerZone" marker (a rectangle whose corner is its position).
    GameObject* marker = FindMarker(map->transform(), "TriggerZone");
    const Vector2 size = marker ? marker->GetComponent<TiledObject>()->Size() : Vector2{3, 2};
    const Vector3 corner = marker ? marker->transform().Position() : Vector3{17, 13, 0};
    GameObject* zone = GameObject::Create("TriggerZone", &world->transform());
    // The corner is the upper left one and y grows upwards, so the centre lies half a width to the
    // right and half a height down. The default corner (17, 13) with size 3 by 2 gives (18.5, 12).
    zone->transform().SetPosition({corner.x + size.x / 2, corner.y - size.y / 2, 0});
    auto* zoneSprite = zone->AddComponent<SpriteRenderer>();
    zoneSprite->SetSprite(SpriteLibrary::Default().Find("ui/white"));
    zoneSprite->SetDrawSize(size);
    zoneSprite->SetColor({1.f, 0.85f, 0.3f, 0.35f});
    zoneSprite->SetSortingOrder(5);  // over the tile layers, under the actors
    auto* zoneBox = zone->AddComponent<BoxCollider2D>();
    // The same size as the drawn rectangle, so that what is lit is what triggers.
    zoneBox->SetSize(size);
    zoneBox->SetIsTrigger(true);
    // Must sit on the object that holds the sprite, because the counter recolours the
    // SpriteRenderer it finds beside itself.
    zone->AddComponent<TriggerZoneCounter>();

    // A slime that walks to and fro through the zone on its physics body.
    const Vector2 walkFrom{zone->transform().Position().x - 4, zone->transform().Position().y};
    GameObject* slime = MakeActor("slime", walkFrom, &world->transform());
    auto* body = slime->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    // Keeps the slime upright when it bumps into something.
    body->SetFreezeRotation(true);
    slime->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    slime->GetComponent<Animator>()->SetFloat("Speed", 1);
    // The walk starts 4 units left of the zone's centre and ends 4 units right of it. With the
    // default zone, 3 wide, the slime's circle of radius 0.4 is clear of the zone at both ends, so
    // each crossing gives an entry and an exit. The tween drives the body, not the transform, to
    // keep the motion within physics.
    Tweens::Move(*body, {walkFrom.x + 8, walkFrom.y}, 3.f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

    // The hero walks a square with a jump at one corner; the camera follows it.
    GameObject* start = FindMarker(map->transform(), "HeroStart");
    // The idle row and the camera are placed from this point too, so moving the marker moves them
    // all.
    const Vector3 heroAt = start ? start->transform().Position() : Vector3{12, 15, 0};
    GameObject* hero = MakeActor("hero", {heroAt.x, heroAt.y}, &world->transform());
    hero->GetComponent<Animator>()->SetFloat("Speed", 1);
    Transform& heroTransform = hero->transform();
    Sequence walk = Sequence::Create();
    // The last leg ends at heroAt, where the first begins; without that the Restart loop would
    // snap the hero back. From (12, 15) the corners are (18, 15), (18, 17) and (12, 17).
    walk.Append(Tweens::Move(heroTransform, heroAt + Vector3{6, 0, 0}, 2.5f).SetEase(Ease::Linear))
        .Append(Tweens::Jump(heroTransform, heroAt + Vector3{6, 2, 0}, 1.2f, 2, 1.6f))
        .Append(Tweens::Move(heroTransform, heroAt + Vector3{0, 2, 0}, 2.5f).SetEase(Ease::Linear))
        .Append(Tweens::Move(heroTransform, heroAt, 1.6f).SetEase(Ease::Linear))
        .SetLoops(-1, LoopType::Restart);

    // A row of idle actors of zone 1, attacking now and then.
    const char* kinds[] = {"hedgehog", "bee", "hamster", "grasshopper", "slime_red", "tree", "stone"};
    float x = heroAt.x - 2;
    for (const char* kind : kinds) {
        GameObject* actor = MakeActor(kind, {x, heroAt.y - 6.5f}, &world->transform());
        x += 2.f;
        Animator* animator = actor->GetComponent<Animator>();
        Sequence attacks = Sequence::Create();
        // x has already moved on to the next place, and it sets the pause: with the hero at x = 12
        // the first actor waits 2.4 seconds, the second 2.55 and the last 3.3, so the attacks
        // drift apart. The callback holds a Ref and tests it because the endless sequence may
        // outlast its actor.
        attacks.AppendInterval(1.5f + 0.3f * x / 4).AppendCallback([animator = Ref<Animator>(animator)] {
            if (animator) animator->SetTrigger("Attack");
        });
        attacks.SetLoops(-1);
    }

    GameObject* cameraObject = GameObject::Create("Main Camera", root);
    cameraObject->SetTag("MainCamera");
    // Starts over the hero and off the plane z = 0 on which the sprites lie.
    cameraObject->transform().SetPosition({heroAt.x, heroAt.y, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetBackgroundColor({0.09f, 0.12f, 0.2f, 1});
    auto* follow = cameraObject->AddComponent<CameraFollow>();
    follow->SetFollow(&heroTransform);
    follow->SetDamping(0.4f);
    follow->SetOffset({2.5f, -1.5f});
    // Within the slider's range of 4 to 12, where it matches the value 0.25. It holds until the
    // panel's controller applies its own slider value.
    follow->SetOrthographicSize(6);
}

void BuildInterface(Transform* root) {
    GameObject* canvasObject = GameObject::Create("Canvas", root);
    RectTransform::Of(*canvasObject);
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280, 720});
    // Width and height count equally in the scale; a 2560 by 1440 screen gives 2.
    scaler->SetMatchWidthOrHeight(0.5f);
    TemplateLibrary templates;
    templates.LoadFolder(Resources::DataFolder() / "templates" / "showcase");
    GameObject* panel = templates.Instantiate("Panel", &canvasObject->transform());
    // The Panel template has to carry a ShowcaseController on its root object.
    auto* controller = panel->GetComponent<ShowcaseController>();
    controller->SetZone(Scene::Active().FindObjectOfType<TriggerZoneCounter>(true));
    controller->SetCamera(Scene::Active().FindObjectOfType<CameraFollow>(true));
}
}  // namespace

void RegisterShowcaseScene(SceneManager& scenes) {
    // Templates refer to components by these names, so both must be registered before the panel is
    // instantiated.
    ComponentRegistry::Register<ShowcaseController>("ShowcaseController");
    ComponentRegistry::Register<TriggerZoneCounter>("TriggerZoneCounter");
    scenes.Register("Showcase", [](SceneBuilder& builder) {
        builder.AddStep(BuildWorld);
        builder.AddStep(BuildInterface);
    });
}

#pragma once
// A running headless engine with actors built in code: definitions and item definitions made by
// the test (owned here, so they outlive the actors), persons with a dynamic body and a unit box,
// and a recorder for records of the event bus.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"
#include "game/entities/Status.h"
#include "game/frame/EventManager.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "tests/engine/support/EngineFixture.h"

using StatValues = std::initializer_list<std::pair<VexCore::StatusType, float>>;

// Keeps a copy of every record of type T raised while it lives.
template <class T>
class BusRecorder : public EventListener<T> {
public:
    BusRecorder() { EventManager::AddListener<T>(this); }
    ~BusRecorder() override { EventManager::RemoveListener<T>(this); }
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;

    void OnEvent(T e) override {
        records.push_back(e);
        if (onEvent) onEvent(e);
    }

    std::vector<T> records;
    std::function<void(const T&)> onEvent;
};

class PersonFixture : public EngineFixture {
protected:
    static void Fill(StatusList& list, StatValues stats) {
        for (const auto& [type, value] : stats)
            list.AddStatus(std::make_shared<VexCore::Status>(type, VexCore::Operation::sum, value));
    }

    PersonData* MakeData(const std::string& name, StatValues stats, std::vector<PersonType> types = {PersonType::monster},
                         int uid = 1002001) {
        auto data = std::make_unique<PersonData>();
        data->name = name;
        data->uid = uid;
        data->type = std::move(types);
        Fill(data->statusList, stats);
        definitions.push_back(std::move(data));
        return definitions.back().get();
    }

    ItemData* MakeItem(const std::string& name, std::vector<ItemType> types, StatValues stats) {
        auto data = std::make_unique<ItemData>();
        data->name = name;
        data->type = std::move(types);
        Fill(data->statusList, stats);
        itemDefinitions.push_back(std::move(data));
        return itemDefinitions.back().get();
    }

    // A person on a fresh object at `position`: body, unit box and whatever `build` adds come
    // first, so that the person finds them when it is created.
    VexCore::Person* Spawn(const PersonData* data, Vector3 position = {},
                           const std::function<void(GameObject&)>& build = {}) {
        GameObject* object = GameObject::Create(data ? data->name : "Person");
        object->transform().SetPosition(position);
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetFreezeRotation(true);
        object->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        if (build) build(*object);
        auto* person = object->AddComponent<VexCore::Person>();
        person->SetData(data);
        return person;
    }

    // An item of the person's own inventory.
    std::shared_ptr<Item> Give(VexCore::Person& person, const ItemData* data, bool equipped = false) {
        std::shared_ptr<Item> item = Item::Create(data, 1, -1, equipped);
        person.inventory->addItem(item);
        return item;
    }

    std::vector<std::unique_ptr<PersonData>> definitions;
    std::vector<std::unique_ptr<ItemData>> itemDefinitions;
};

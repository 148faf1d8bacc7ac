/*
 * Resolves the listed paths into references once, in Awake, and SetActive then switches those
 * objects together. A path that finds nothing is logged and skipped.
 */
#include "game/effects/Swim.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void Swim::Awake() {
    elements.clear();
    for (const std::string& path : _elementPaths) {
        if (Transform* part = transform().Find(path)) elements.emplace_back(&part->gameObject());
        else Log::Warning("Swim on " + gameObject().Name() + ": no part \"" + path + "\"");
    }
}

void Swim::SetActive(bool val) {
    // Shown parts mean dry land, so the flag is the opposite of `val`.
    _inWater = !val;
    for (const Ref<GameObject>& element : elements)
        if (GameObject* object = element.Get()) object->SetActive(val);
}

const FieldTable& Swim::Fields() const {
    static const FieldTable table{Field::Of<&Swim::_elementPaths>("elements")};
    return table;
}

/*
 * Decides which modifiers get an icon and manages the panels that hold them. Adding looks up the
 * kind in the database, finds or makes the actor's panel, then makes the icon; removing takes the
 * icon out and drops the panel once it is empty. The panels are found through a list of references
 * in the service, searched by owner.
 */
#include "game/effects/DotProcessing.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/DotPanel.h"
#include "game/effects/DotsData.h"
#include "game/entities/Person.h"
#include "game/items/DatabaseTool.h"

DotProcessing::DotProcessing() : DotProcessing(TemplateLibrary::Default()) {}

// Only the address is kept, so the library must outlive the service.
DotProcessing::DotProcessing(const TemplateLibrary& templates) : _templates(&templates) {}

const DotData* DotProcessing::FindDotData(VexCore::StatusDataId id) {
    if (!DatabaseTool::TryInstance()) return nullptr;
    for (const DotData& dot : DatabaseTool::DotsData().values)
        if (dot.DataId == id) return &dot;
    return nullptr;
}

bool DotProcessing::NeedShowThisStat(const VexCore::Status& status) { return FindDotData(status.DataId()) != nullptr; }

DotPanel* DotProcessing::GetDotPanel(const VexCore::Person& person) {
    DotProcessing* self = TryInstance();
    if (!self) return nullptr;
    // A reference may have lost its panel, so it is tested before its owner is compared.
    for (const Ref<DotPanel>& ref : self->_dotPanels)
        if (DotPanel* panel = ref.Get(); panel && panel->Owner() == &person) return panel;
    return nullptr;
}

void DotProcessing::AddDotIcon(VexCore::Person& person, const VexCore::Status& status) {
    DotProcessing* self = TryInstance();
    if (!self) return;
    const DotData* dot = FindDotData(status.DataId());
    // Leaving before the panel is made means that a kind without an icon never creates an empty
    // panel.
    if (!dot) return;
    const Prefabs& prefabs = DatabaseTool::Prefab();
    DotPanel* panel = GetDotPanel(person);
    if (!panel) {
        GameObject* object = self->_templates->Instantiate(prefabs.dotPanel, person.transform().Parent());
        panel = object->GetComponent<DotPanel>();
        if (!panel) throw std::runtime_error("the effect panel template \"" + prefabs.dotPanel + "\" has no DotPanel");
        // Attach sets the owner by which GetDotPanel finds this panel for the person's next
        // effect.
        panel->Attach(person);
        self->_dotPanels.emplace_back(panel);
    }
    // Checked before the template is instantiated, so that a repeated modifier does not make an
    // icon just for AddImage to destroy it.
    if (panel->HasImage(status)) return;
    GameObject* icon = self->_templates->Instantiate(prefabs.dotImage, panel->Root());
    if (auto* renderer = icon->GetComponentInChildren<SpriteRenderer>(true))
        renderer->SetSprite(SpriteLibrary::Default().Find(dot->icon));
    panel->AddImage(status, *icon);
}

void DotProcessing::RemoveDotIcon(VexCore::Person& person, const VexCore::Status& status) {
    DotPanel* panel = GetDotPanel(person);
    if (!panel) return;
    panel->RemoveImage(status);
    // The panel must not be used after this call, which destroys its object.
    if (panel->IsEmpty()) RemoveDotPanel(*panel);
}

void DotProcessing::RemoveDotPanel(DotPanel& panel) {
    if (DotProcessing* self = TryInstance()) {
        auto& panels = self->_dotPanels;
        // The panel leaves the list before its object is destroyed, so GetDotPanel no longer
        // returns it and a later effect on the same actor makes a new one. References that have
        // already gone empty are swept out as well.
        panels.erase(std::remove_if(panels.begin(), panels.end(), [&](const Ref<DotPanel>& ref) { return !ref || ref.Get() == &panel; }),
                     panels.end());
    }
    GameObject::Destroy(&panel.gameObject());
}

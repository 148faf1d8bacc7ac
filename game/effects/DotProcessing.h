#pragma once
// The effect icons over actors: every timed modifier added to an actor whose kind has a DotData
// gets an icon in that actor's panel (one panel per actor, made on the first icon); the icon goes
// with its modifier and the panel with its last icon or its owner's death. The operations are
// static and act on the registered service's panels; without the service they do nothing.

#include <vector>

#include "engine/core/Ref.h"
#include "game/effects/DotData.h"
#include "game/entities/Status.h"
#include "game/frame/SingletonTool.h"

class DotPanel;
class TemplateLibrary;
namespace VexCore {
class Person;
}

class DotProcessing final : public SingletonTool<DotProcessing> {
public:
    DotProcessing();
    // Panels and icons from `templates` (tests); the default library otherwise.
    explicit DotProcessing(const TemplateLibrary& templates);

    static const DotData* FindDotData(VexCore::StatusDataId id);
    static bool NeedShowThisStat(const VexCore::Status& status);
    static DotPanel* GetDotPanel(const VexCore::Person& person);
    static void AddDotIcon(VexCore::Person& person, const VexCore::Status& status);
    static void RemoveDotIcon(VexCore::Person& person, const VexCore::Status& status);
    static void RemoveDotPanel(DotPanel& panel);

    // The live panels, one per actor.
    const std::vector<Ref<DotPanel>>& DotPanels() const { return _dotPanels; }

private:
    std::vector<Ref<DotPanel>> _dotPanels;
    const TemplateLibrary* _templates;
};

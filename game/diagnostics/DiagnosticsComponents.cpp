/*
 * Ties each diagnostics component type to the string by which templates name it, so the strings
 * must match the template data exactly.
 */
#include "game/diagnostics/DiagnosticsComponents.h"

#include "engine/core/Template.h"
#include "game/diagnostics/ActiveSceneObjects.h"
#include "game/diagnostics/DebugButton.h"
#include "game/diagnostics/DebugInfoLabel.h"
#include "game/diagnostics/DebugView.h"
#include "game/diagnostics/ErrorWriter.h"
#include "game/diagnostics/FPSDisplay.h"

// A new diagnostics component needs its own include and its own entry here.
void DiagnosticsComponents::Register() {
    ComponentRegistry::Register<ErrorWriter>("ErrorWriter");
    ComponentRegistry::Register<FPSDisplay>("FPSDisplay");
    ComponentRegistry::Register<DebugInfoLabel>("DebugInfoLabel");
    ComponentRegistry::Register<ActiveSceneObjects>("ActiveSceneObjects");
    ComponentRegistry::Register<DebugButton>("DebugButton");
    ComponentRegistry::Register<DebugView>("DebugView");
}

#pragma once
// Marks the close button of a window: the window (Window::Awake) makes its click hide the window.

#include "engine/core/Component.h"

class WindowHideOnClick final : public Component {};

#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// A panel that only shows what its prefab holds.
class TextUI : public UIBase {};

/// A marker for interface nodes that are not panels.
class UI : public Component {};

}  // namespace simmer

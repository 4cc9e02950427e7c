#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// How every screen wires a button: a tap plays the button sound and then runs `action`.
void AddOverrideListen(Button& button, Action action);

/// Makes a node and all below it visible; with `blocksRaycasts`, also tappable.
void ShowCanvasGroup(CanvasGroup& group, bool blocksRaycasts = true);
/// Makes a node and all below it invisible and untappable, though still active.
void HideCanvasGroup(CanvasGroup& group);
/// An absent node is ignored.
void ShowCanvasGroup(Node* node, bool blocksRaycasts = true);
void HideCanvasGroup(Node* node);

}  // namespace simmer

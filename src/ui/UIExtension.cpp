/*
 * Wires button taps to a sound and an action, and shows or hides canvas groups by setting alpha
 * and both input flags together. The Node overloads forward to the node's own group.
 */
#include "ui/UIExtension.h"

#include "ui/sound/MusicManager.h"

namespace simmer {

void AddOverrideListen(Button& button, Action action) {
  // An empty action still leaves the tap with its sound.
  button.AddListener([action = std::move(action)] {
    MusicManager::Instance().PlaySFX("btn_sfx");
    if (action) action();
  });
}

void ShowCanvasGroup(CanvasGroup& group, bool blocksRaycasts) {
  group.alpha = 1;
  group.interactable = group.blocksRaycasts = blocksRaycasts;
}

void HideCanvasGroup(CanvasGroup& group) {
  group.alpha = 0;
  group.interactable = group.blocksRaycasts = false;
}

void ShowCanvasGroup(Node* node, bool blocksRaycasts) {
  if (node) ShowCanvasGroup(node->Group(), blocksRaycasts);
}

void HideCanvasGroup(Node* node) {
  if (node) HideCanvasGroup(node->Group());
}

}  // namespace simmer

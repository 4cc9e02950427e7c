/*
 * Keeps the table of panels by key; the header's templates turn a class into its key and come
 * here. ShowAndBackBase creates a missing panel from its prefab on the layer asked for, while
 * ShowRegistered works only with one already in the table. Hide<T> goes on to Push, which orders
 * the recently hidden. The root must be set before the first panel is created.
 */
#include "ui/panels/UIManager.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/PrefabLibrary.h"
#include "ui/panels/UIRoot.h"

namespace simmer {
namespace {

constexpr size_t kMostHiddenPanels = 10;

}  // namespace

UIBase* UIManager::Find(const std::string& key) const {
  for (const Entry& entry : panels_) {
    // A doomed panel counts as absent, so a show in the meantime creates a new one.
    if (entry.key == key && entry.panel && !entry.panel->GetNode().IsDoomed()) return entry.panel;
  }
  return nullptr;
}

std::vector<UIBase*> UIManager::allUIs() const {
  std::vector<UIBase*> all;
  for (const Entry& entry : panels_) {
    if (entry.panel) all.push_back(entry.panel);
  }
  return all;
}

void UIManager::Register(UIBase& panel) {
  const std::string key = TypeName(typeid(panel));
  // Find returns the first match, so a second entry under the same key could never be reached.
  if (Find(key)) throw EngineError("the panel {} is registered twice", key);
  panels_.push_back({key, panel, true});
}

UIBase& UIManager::ShowAndBackBase(const std::string& key, std::string_view prefab, UIType type) {
  UIBase* panel = Find(key);
  if (!panel) {
    std::erase_if(panels_, [](const Entry& entry) { return !entry.panel; });
    panel = &Instantiate(fmt::format("{}{}", path, prefab), &root->LayerOf(type)).Get<UIBase>();
    panels_.push_back({key, panel});
  }
  panel->Show();
  panel->Refresh();
  // A panel on show leaves the hidden list, or later hides could push it off the end as the
  // oldest.
  std::erase(listQueue, panel);
  panel->GetNode().BringToFront();
  return *panel;
}

// A panel's first child is its dimmer, and a dimmer is a picture that blocks.
float UIManager::DimmerDarkness(const std::string& key) {
  const Blueprint& prefab = Prefabs().Prefab(fmt::format("{}{}", path, key));
  // A blocking first child whose colour has alpha 0.6 gives 0.6; a colour that does not parse
  // gives 0.
  if (prefab.children.empty() || prefab.children.front().Value("blocks") != "true") return 0;
  Color color;
  return ParseValue(prefab.children.front().Value("color"), color) ? color.a : 0;
}

void UIManager::ShowRegistered(const std::string& key) {
  UIBase* panel = Find(key);
  if (!panel) return Log("{}  此UI不存在，请仔细查看。", key);
  if (panel->type == UIType::Normal) {
    // The new panel is noted before the last one hides. Showing the same panel again must not hide
    // it, hence the comparison.
    UIBase* last = std::exchange(currentNormalUI, panel);
    if (last && last != panel && last->GetNode().IsActiveSelf()) last->Hide();
  }
  panel->Show();
  panel->Refresh();
}

void UIManager::HideAllPopUp() {
  for (UIBase* panel : allUIs()) {
    if (panel->type == UIType::PopUp) panel->Hide();
  }
}

// Of the panels that drop off the list only those placed in the scene are destroyed; the others stay for
// reuse.
void UIManager::Push(UIBase& panel) {
  // Hiding a listed panel again moves it to the front instead of listing it twice.
  std::erase_if(listQueue, [&](const UIBase* listed) { return !listed || listed == &panel; });
  listQueue.insert(listQueue.begin(), panel);
  if (listQueue.size() <= kMostHiddenPanels) return;
  const UIBase* oldest = listQueue.back();
  listQueue.pop_back();
  const auto entry = std::ranges::find_if(panels_, [&](const Entry& e) { return e.panel == oldest; });
  if (entry != panels_.end() && entry->placedInScene) Destroy(oldest->GetNode().name);
}

void UIManager::Destroy(const std::string& key) {
  UIBase* panel = Find(key);
  if (!panel) return;
  DestroyPanel(*panel);
  panel->GetNode().Destroy();
}

void UIManager::DestroyPanel(UIBase& panel) {
  std::erase_if(panels_, [&](const Entry& entry) { return entry.panel == &panel; });
  std::erase(listQueue, &panel);
}

}  // namespace simmer

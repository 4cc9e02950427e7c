#pragma once

#include "engine/core/TypeName.h"
#include "foundation/Singlton.h"
#include "ui/panels/UIBase.h"

namespace simmer {

class UIRoot;

/// The registry of panels. A panel's class name is its key and the name of its prefab in "Prefabs/UI/"; it is
/// created on its first show and then reused.
class UIManager : public Singlton<UIManager> {
 public:
  static constexpr std::string_view path = "Prefabs/UI/";

  template <class T>
  static std::string KeyOf() {
    return TypeName(typeid(T));
  }

  /// Shows and refreshes the panel in front of the other popups. Hand it its texts and actions right after.
  template <class T>
  T& ShowPopUp() {
    return dynamic_cast<T&>(ShowPopUp(KeyOf<T>()));
  }
  template <class T, class SetUp>
  void ShowPopUp(SetUp&& setUp) {
    setUp(ShowPopUp<T>());
  }
  UIBase& ShowPopUp(const std::string& key) { return ShowAndBackBase(key, key, UIType::PopUp); }

  template <class T>
  void Show(std::string_view prefab, UIType type) {
    ShowAndBackBase(KeyOf<T>(), prefab, type);
  }
  /// Shows a registered panel where it is; one of the Normal layer replaces the last such.
  template <class T>
  void Show() {
    ShowRegistered(KeyOf<T>());
  }

  /// How dark the panel's dimmer makes the scene once the panel has faded in, as its prefab has it; 0 for a
  /// panel without one. It need not have been shown.
  template <class T>
  static float DimmerDarkness() {
    return DimmerDarkness(KeyOf<T>());
  }
  static float DimmerDarkness(const std::string& key);

  /// The registered panel, showing or not; null before its first show.
  template <class T>
  T* GetBase() const {
    return dynamic_cast<T*>(Find(KeyOf<T>()));
  }
  template <class T>
  bool TryGetBase(T*& panel) const {
    return (panel = GetBase<T>()) != nullptr;
  }
  UIBase* Find(const std::string& key) const;
  /// The panel's opening, as UIBase::StillOpen tells it; empty while it is not showing.
  template <class T>
  std::function<bool()> StillOpen() const {
    UIBase* panel = GetBase<T>();
    return panel ? panel->StillOpen() : nullptr;
  }

  /// Hides the panel and notes it among the recently hidden.
  template <class T>
  void Hide() {
    UIBase* panel = GetBase<T>();
    if (!panel) return;
    panel->Hide();
    Push(*panel);
  }
  template <class T>
  void HidePanel() {
    if (UIBase* panel = GetBase<T>()) panel->Hide();
  }
  void HideAllPopUp();

  template <class T>
  void Refresh() {
    if (UIBase* panel = GetBase<T>()) panel->Refresh();
  }

  template <class T>
  void Destroy() {
    Destroy(KeyOf<T>());
  }
  void Destroy(const std::string& key);
  /// Forgets a panel without destroying it.
  void DestroyPanel(UIBase& panel);
  void Clear() { panels_.clear(); }

  /// Takes in a panel that was placed in the scene.
  void Register(UIBase& panel);
  /// A copy of the registered panels in the order they came, safe to walk while showing and hiding.
  std::vector<UIBase*> allUIs() const;

  /// Most recently hidden first.
  std::vector<Ref<UIBase>> listQueue;
  Ref<UIRoot> root;

 private:
  struct Entry {
    std::string key;
    Ref<UIBase> panel;
    bool placedInScene = false;
  };

  UIBase& ShowAndBackBase(const std::string& key, std::string_view prefab, UIType type);
  void ShowRegistered(const std::string& key);
  void Push(UIBase& panel);

  std::vector<Entry> panels_;
  Ref<UIBase> currentNormalUI;
};

}  // namespace simmer

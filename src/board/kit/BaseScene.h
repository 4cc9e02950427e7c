#pragma once

#include "board/kit/Popup.h"

namespace simmer {

/// The controller of one of the board kit's scenes: it keeps the stack of the kit's popups on its canvas.
class BaseScene : public Component {
 public:
  /// Opens the prefab at `path`, whose root carries a T, and hands that to `onOpened`.
  template <class T = Popup>
  void OpenPopup(std::string_view path, const std::function<void(T&)>& onOpened = {}) {
    T& popup = Open(path).GetNode().Get<T>();
    if (onOpened) onOpened(popup);
  }
  void CloseCurrentPopup();
  bool HasPopup() const { return !currentPopups_.empty(); }

  Ref<Node> canvas;

  SIMMER_BIND(Component, canvas)

 private:
  Popup& Open(std::string_view path);

  std::vector<Ref<Popup>> currentPopups_;
};

}  // namespace simmer

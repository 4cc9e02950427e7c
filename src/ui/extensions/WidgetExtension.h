#pragma once

#include "engine/data/Numbers.h"
#include "ui/UIExtension.h"

// Short cuts to a node's widgets, beyond the few that every screen uses. A canvas group, button or image
// that is asked for is added when the node has none.

namespace simmer {

inline CanvasGroup& GetCanvasGroup(Node& node) { return node.Group(); }
inline bool IsShowCanvasGroup(const CanvasGroup& group) { return group.alpha > 0; }
/// False for a node without a group.
bool IsShowCanvasGroup(const Node& node);
inline void ActiveAllClick(Node& node) { node.Group().interactable = true; }
inline void BanAllClick(Node& node) { node.Group().interactable = false; }

inline Button& GetButton(Node& node) { return node.GetOrAdd<Button>(); }
inline void InsButton(Button& button, bool interactable) { button.SetInteractable(interactable); }
// Switch the node's button off and on, if it has one.
void BanButton(Node& node);
void ActiveButton(Node& node);
/// Makes sure that the button catches presses.
inline void CheckButton(Button& button) { button.SetEnabled(true); }
/// AddOverrideListen in place of all earlier listeners, for a panel that is handed new actions at each
/// opening.
inline void ReplaceListen(Button& button, Action action) {
  button.RemoveAllListeners();
  AddOverrideListen(button, std::move(action));
}
/// Registers a button; false when it was registered before.
bool AddListen(Button& button);

inline Text* GetText(const Node& node) { return node.TryGet<Text>(); }
/// The first text on the node or below it, or null.
Text* GetChiText(const Node& node);
inline std::vector<Text*> GetChisText(const Node& node) { return node.GetAll<Text>(); }

inline Image& GetImage(Node& node) { return node.GetOrAdd<Image>(); }
/// Also gives the image the sprite's own size.
void SetImage(Image& image, const Sprite* sprite);
inline void SetTransfromImage(Node& node, const Sprite* sprite) { SetImage(GetImage(node), sprite); }

// Colour the node's text, or else its image.
void SettingColor(Node& node, float r, float g, float b, float a);
void SettingColor_A(Node& node, float a);

inline void SettingLast(Node& node) { node.BringToFront(); }
/// Resets local position, rotation and scale.
void SetDefalut(Node& node);
void Refresh_HorizontalLayoutGroup(Node& node);
/// The horizontal offset at which a bar as wide as the node shows that fraction of itself.
inline float UpdateSlider(float sliderValue, const Node& node) { return node.Size().x * (sliderValue - 1); }

/// From four digits on, a number with two decimals (cut, not rounded) and a suffix: "123456" reads "123.45K".
std::string Numdispose(std::string_view num);
void SetText(Text& text, auto value, const std::string& prefix) {
  text.SetText(prefix + Numdispose(Shortest(value)));
}

}  // namespace simmer

/*
 * Works out what a player can see and tap from the node tree, the cameras and the canvas groups.
 * `ShowingPanels` puts the visible panels in drawing order, and the rest builds on it: `NodeAt`
 * uses the order to prefer the frontmost match, and `CoverDarkness` looks through it for popups.
 * `TapPoint` asks more than `IsVisible`, since it also has the compositor tell what a tap there
 * would hit. Searches go through both the scene root and the kept nodes.
 */
#include "drive/Screen.h"

#include "engine/core/Error.h"
#include "engine/data/Json.h"
#include "engine/fx/Animator.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Compositor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/MonoSingleton.h"
#include "restaurant/startup/MainGame.h"
#include "screens/guide/PlayGuidePanel.h"
#include "ui/curtain/LoadingPanel.h"
#include "ui/panels/UIBase.h"

namespace simmer {
namespace {

/// Every node whose own name ends the path and whose ancestors spell the rest, in tree order.
void CollectMatches(Node& node, std::string_view path, std::vector<Node*>& matches) {
  const size_t slash = path.find('/');
  const bool named = node.name == path.substr(0, slash);
  if (named && slash == path.npos) matches.push_back(&node);
  // Each matched name is cut off for the nodes below, at whatever depth they lie:
  // "MainPanel/RedBtn" also finds a RedBtn several levels under MainPanel. `path` is a copy, so
  // siblings still look for the full rest.
  if (named && slash != path.npos) path.remove_prefix(slash + 1);
  for (Node* child : node.Children()) CollectMatches(*child, path, matches);
}

/// A panel's place among the showing ones, or -1 for a node outside them.
std::ptrdiff_t Frontness(const Node& node, const std::vector<UIBase*>& panels) {
  // A node outside any panel yields null here, which is not in the list and so gives -1.
  const auto panel = std::ranges::find(panels, node.InAncestors<UIBase>());
  return panel == panels.end() ? -1 : panel - panels.begin();
}

bool IsPoppingOpen(const Node& panel) {
  return std::ranges::any_of(panel.GetAll<Animator>(), [](const Animator* animator) {
    return animator->IsPlaying() && animator->State() == "Open";
  });
}

/// Scripts ask every frame, so this passes over pools and hidden panels.
void CollectActivePanels(const Node& parent, std::vector<UIBase*>& panels) {
  for (const Node* node : parent.Children()) {
    if (!node->IsActive()) continue;
    if (auto* panel = node->TryGet<UIBase>()) panels.push_back(panel);
    CollectActivePanels(*node, panels);
  }
}

}  // namespace

// The nearest node upwards with a layer of its own decides, and layer 0 applies if none has one.
// Of several cameras that see the layer, the first in the list is returned.
const Camera* CameraOf(const Node& node) {
  const Node* layered = &node;
  while (!layered->layer && layered->Parent()) layered = layered->Parent();
  for (const Camera* camera : Camera::All()) {
    if (camera->Sees(layered->layer.value_or(0))) return camera;
  }
  return nullptr;
}

bool IsVisible(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    const auto* group = above->TryGet<CanvasGroup>();
    // A fully transparent group hides its nodes only if it also lets taps through. One that still
    // blocks them counts as visible.
    if (group && group->alpha == 0 && !group->blocksRaycasts) return false;
  }
  return node.IsActive() && CameraOf(node);
}

Node& NodeAt(std::string_view path) {
  std::vector<Node*> matches;
  CollectMatches(Scenes().Root(), path, matches);
  CollectMatches(Scenes().Kept(), path, matches);
  if (matches.empty()) throw EngineError("there is no node {}", path);
  const std::vector<UIBase*> panels = ShowingPanels();
  // Pairs compare visibility first: a visible node outside the panels, (true, -1), beats a hidden
  // one in the third panel, (false, 2). On a tie the first in tree order wins.
  return **std::ranges::max_element(
      matches, {}, [&](const Node* node) { return std::pair(IsVisible(*node), Frontness(*node, panels)); });
}

Vec2 TapPoint(Node& node) {
  if (!IsVisible(node)) throw EngineError("{} is hidden", node.Path());
  // Layout changes still pending would otherwise leave the rectangle read below out of date.
  Scenes().FlushLayout();
  const Vec2 point = CameraOf(node)->WorldToScreen(node.WorldRect().Centre());
  if (!Rect{{}, ScreenSize()}.Contains(point)) throw EngineError("{} is off screen", node.Path());
  const auto hit = App::Current().Get<Compositor>().TargetAt(point);
  const bool isControl = node.TryGet<PointerTarget>() != nullptr;
  if (!hit && isControl) throw EngineError("{} takes no taps", node.Path());
  // A control must be hit itself or through one of its descendants. A plain node, such as a label,
  // may also lie within the node that is hit, or over nothing that takes taps.
  if (hit && !hit->node->IsWithin(node) && (isControl || !node.IsWithin(*hit->node))) {
    throw EngineError("{} is covered by {}", node.Path(), hit->node->Path());
  }
  return point;
}

std::vector<UIBase*> ShowingPanels() {
  std::vector<UIBase*> panels;
  CollectActivePanels(Scenes().Root(), panels);
  CollectActivePanels(Scenes().Kept(), panels);
  // Must come before the sort: only visible nodes are sure to have a camera, and the sort
  // dereferences it.
  std::erase_if(panels,
                [](const UIBase* panel) { return !panel->IsShowing() || !IsVisible(panel->GetNode()); });
  // Stable, so panels of the same camera keep their tree order.
  std::ranges::stable_sort(panels, {},
                           [](const UIBase* panel) { return CameraOf(panel->GetNode())->priority; });
  return panels;
}

std::string ShowingPanelsJson() {
  Json::Array names;
  for (const UIBase* panel : ShowingPanels()) names.emplace_back(panel->GetNode().name);
  return Json(std::move(names)).Dump();
}

bool IsPanelReady(std::string_view name) {
  return std::ranges::any_of(ShowingPanels(), [&](const UIBase* panel) {
    Node& node = panel->GetNode();
    // The opacity has to be exactly 1, so a panel still fading is not ready, nor is one whose
    // opening animation plays.
    return node.name == name && node.Group().alpha == 1 && node.Group().interactable && !IsPoppingOpen(node);
  });
}

namespace {

/// How opaque a node is drawn, by its canvas group and those of its ancestors: 0 if it is inactive.
float ShownAlpha(const Node& node) {
  if (!node.IsActive()) return 0;
  float alpha = 1;
  for (const Node* at = &node; at; at = at->Parent()) {
    if (const auto* group = at->TryGet<CanvasGroup>()) alpha *= group->alpha;
  }
  return alpha;
}

}  // namespace

float DarknessOf(const UIBase& panel) {
  const float alpha = panel.GetNode().Group().alpha;
  if (const auto* curtain = dynamic_cast<const LoadingPanel*>(&panel))
    return alpha * curtain->Mask_Image->color.a;
  if (panel.GetNode().ChildCount() == 0) return 0;
  // A dimmer may fade on its own, as a guide's mask does.
  const Node& dimmer = panel.GetNode().Child(0);
  const auto* image = dimmer.TryGet<Image>();
  // The first child counts as a dimmer only if it has an image and takes taps. `ShownAlpha`
  // already includes the panel's own group, so `alpha` is not applied again: a group at 0.5 over a
  // dimmer of 0.8 gives 0.4.
  return image && dimmer.TryGet<PointerTarget>() ? ShownAlpha(dimmer) * image->color.a : 0;
}

float CoverDarkness() {
  float darkness = 0;
  for (const UIBase* panel : ShowingPanels()) {
    if (panel->type == UIType::PopUp) darkness = std::max(darkness, DarknessOf(*panel));
  }
  if (const MainGame* restaurant = MainGame::m_this(); restaurant && restaurant->AllMaskCanvasgroup)
    darkness = std::max(darkness, ShownAlpha(restaurant->AllMaskCanvasgroup->GetNode()));
  // The guide is found through its instance, whatever its panel type, and is absent outside guided
  // play.
  if (const PlayGuidePanel* guide = InstanceOf<PlayGuidePanel>().Get(); guide && guide->ClickArea) {
    const Node& shade = guide->ClickArea->GetNode();
    if (const auto* image = shade.TryGet<Image>())
      darkness = std::max(darkness, ShownAlpha(shade) * image->color.a);
  }
  return darkness;
}

}  // namespace simmer

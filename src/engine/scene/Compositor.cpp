#include "engine/scene/Compositor.h"

#include "engine/gfx/Assets.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Stage.h"

namespace simmer {

void Compositor::Collect(Node& node, Entry entry) {
  entry.node = &node;
  entry.layer = node.layer.value_or(entry.layer);
  entry.order = node.order.value_or(entry.order);
  entry.depth = node.depth.value_or(entry.depth);
  if (const CanvasGroup* group = node.group_) {
    entry.alpha *= std::clamp(group->alpha, 0.f, 1.f);
    entry.interactable &= group->interactable;
    entry.blocksRaycasts &= group->blocksRaycasts;
    if (entry.alpha == 0 && !entry.blocksRaycasts) return;
  }
  if (!node.graphics_.empty() || node.pointerTarget_) collected_.push_back(entry);
  if (node.clips) entry.clip = node.WorldRect().Intersection(entry.clip.value_or(node.WorldRect()));
  for (const auto& child : node.children_) {
    if (child->active_) Collect(*child, entry);
  }
}

const std::vector<Compositor::Entry>& Compositor::Compose() {
  Scenes().FlushLayout();
  collected_.clear();
  Collect(Scenes().Kept(), {});
  Collect(Scenes().Root(), {});
  std::ranges::stable_sort(collected_, {}, [](const Entry& e) { return std::pair(e.order, -e.depth); });
  composed_.clear();
  for (Camera* camera : Camera::All()) {
    for (const Entry& entry : collected_) {
      if (camera->Sees(entry.layer)) composed_.emplace_back(entry).camera = camera;
    }
  }
  return composed_;
}

std::optional<Compositor::Entry> Compositor::TargetAt(Vec2 screen, std::optional<int> seenAt) {
  const std::vector<Entry>& entries = Compose();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    const PointerTarget* target = entry->node->pointerTarget_;
    if (!target || !target->IsEnabled() || !entry->blocksRaycasts) continue;
    const std::optional<ShownNode> seen = SeenAs(*entry, seenAt);
    if (!seen) continue;
    const Vec2 world = entry->camera->ScreenToWorld(screen);
    // The press lands where the player saw it land: on the node as the frame drew it, which may have moved
    // since, as a button does that grows while its panel comes in.
    if ((entry->clip && !entry->clip->Contains(world)) || !target->Covers(world, seen->toWorld)) continue;
    return *entry;
  }
  return std::nullopt;
}

// Each frame, so the lists keep their room.
void Compositor::Presented() {
  presented_[1].swap(presented_[0]);
  presented_[0].assign(shown_.begin(), shown_.end());
  ++presentedCount_;
}

std::span<const Compositor::Entry> Compositor::Seen(const std::vector<Entry>& entries,
                                                    const DrawList& list) const {
  const Affine viewport = Affine::Of(list.Viewport().min);
  const Camera* camera = nullptr;
  Affine view;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->alpha < 1 || entry->clip) continue;
    if (std::exchange(camera, entry->camera) != entry->camera) view = viewport * camera->WorldToScreen();
    for (const Graphic* graphic : entry->node->graphics_) {
      if (graphic->IsEnabled() && graphic->Hides(view, list.Viewport()))
        return {std::prev(entry.base()), entries.end()};
    }
  }
  return entries;
}

// The frame under way is drawn at its end: a press in it was aimed at the frame before.
bool Compositor::IsDrawing() const { return drawnFrame_ >= App::Current().FrameCount() - 1; }

std::optional<Compositor::ShownNode> Compositor::SeenAs(const Entry& entry, std::optional<int> seenAt) const {
  if (!IsDrawing()) return ShownNode{entry.node, 1, entry.node->ToWorld()};
  // A press that came before the last frame drawn was presented was aimed at the one before.
  const Shown& shown = presentedCount_ == 0                  ? shown_
                       : seenAt && *seenAt < presentedCount_ ? presented_[1]
                                                             : presented_[0];
  const auto found = std::ranges::lower_bound(shown, entry.node, {}, &ShownNode::node);
  if (found == shown.end() || found->node != entry.node) return std::nullopt;
  return *found;
}

float Compositor::DrawnAlpha(const Node& node) const {
  const auto found = std::ranges::lower_bound(shown_, &node, {}, &ShownNode::node);
  return found != shown_.end() && found->node == &node ? found->alpha : 0;
}

void Compositor::Draw(DrawList& list, DrawList* ahead, bool covered) {
  const Affine viewport = Affine::Of(list.Viewport().min);
  const Camera* camera = nullptr;
  Affine view;
  const std::vector<Entry>& entries = Compose();
  // What lies behind a picture that fills the screen opaquely is not drawn.
  const std::span<const Entry> seen = Seen(entries, list);
  for (const Entry& entry : entries) {
    const bool isSeen = &entry >= seen.data();
    // What is shown but not faded in yet is about to show, as a panel is in its first frame.
    const bool coming = entry.alpha == 0;
    if (isSeen ? coming && !ahead : !covered || !ahead) continue;
    DrawList& into = isSeen && !coming ? list : *ahead;
    const float alpha = coming ? 1 : entry.alpha;
    if (std::exchange(camera, entry.camera) != entry.camera) view = viewport * camera->WorldToScreen();
    into.SetClip(entry.clip ? std::optional(view.Bounds(*entry.clip)) : std::nullopt);
    for (Graphic* graphic : entry.node->graphics_) {
      const Color color = graphic->color.WithAlpha(graphic->color.a * alpha);
      if (!graphic->IsEnabled() || color.a <= 0) continue;
      App::Current().Guard([&] { graphic->Draw({into, view * entry.node->ToWorld(), view, color}); });
    }
  }
  shown_.clear();
  for (const Entry& entry : seen) {
    if (entry.alpha > 0 && entry.node->pointerTarget_)
      shown_.push_back({entry.node, entry.alpha, entry.node->ToWorld()});
  }
  std::ranges::sort(shown_, {}, &ShownNode::node);
  drawnFrame_ = App::Current().FrameCount();
}

const DrawList& Compositor::DrawFrame(Rect screen, Rect area,
                                      const std::function<void(DrawList&)>& underlay) {
  // Under a cover, what it hides is drawn apart, so that its pictures are read before it shows; and so is
  // what is about to show.
  const bool covered = Sprites().Pages().IsCovered();
  for (bool first = true; first || GameFont().DrawAgain(); first = false) {
    // Cleared first, so that no list holds on to the glyph page when it starts anew.
    frame_.SetViewport(screen);
    ahead_.SetViewport(screen);
    GameFont().BeginFrame(first);
    underlay(frame_);
    frame_.Narrow(area);
    ahead_.Narrow(area);
    Draw(frame_, &ahead_, covered);
  }
  return frame_;
}

const DrawList& Compositor::PrepareFrame() {
  Sprites().Pages().Prepare(frame_.Pages(), ahead_.Pages());
  return frame_;
}

}  // namespace simmer

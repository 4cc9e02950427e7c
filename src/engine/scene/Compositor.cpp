#include "engine/scene/Compositor.h"

#include "engine/gfx/DrawList.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Unveiling.h"

namespace simmer {

void Compositor::Collect(Node& node, Entry entry) {
  entry.node = &node;
  entry.layer = node.layer.value_or(entry.layer);
  entry.order = node.order.value_or(entry.order);
  entry.depth = node.depth.value_or(entry.depth);
  if (const CanvasGroup* group = node.group_) {
    // What is held back is drawn as it will first show: its own fade has not begun.
    if (const int held = unveiling_->IsEmpty() ? -1 : unveiling_->IndexOf(node); held >= 0)
      entry.held = held;
    else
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
  unveiling_ = &App::Current().Get<Unveiling>();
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

std::optional<Compositor::Entry> Compositor::TargetAt(Vec2 screen) {
  const std::vector<Entry>& entries = Compose();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    const PointerTarget* target = entry->node->pointerTarget_;
    if (!target || !target->IsEnabled() || !entry->blocksRaycasts) continue;
    const Vec2 world = entry->camera->ScreenToWorld(screen);
    if ((!entry->clip || entry->clip->Contains(world)) && target->Covers(world)) return *entry;
  }
  return std::nullopt;
}

std::span<const Compositor::Entry> Compositor::Seen(const std::vector<Entry>& entries,
                                                    const DrawList& list) const {
  const Affine viewport = Affine::Of(list.Viewport().min);
  const Camera* camera = nullptr;
  Affine view;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->held >= 0 || entry->alpha < 1 || entry->clip) continue;
    if (std::exchange(camera, entry->camera) != entry->camera) view = viewport * camera->WorldToScreen();
    for (const Graphic* graphic : entry->node->graphics_) {
      if (graphic->IsEnabled() && graphic->Hides(view, list.Viewport()))
        return {std::prev(entry.base()), entries.end()};
    }
  }
  return entries;
}

void Compositor::Draw(DrawList& list, std::span<DrawList> held, DrawList* hidden) {
  const Affine viewport = Affine::Of(list.Viewport().min);
  const Camera* camera = nullptr;
  Affine view;
  const std::vector<Entry>& entries = Compose();
  // What lies behind a picture that fills the screen opaquely is not drawn.
  const std::span<const Entry> seen = Seen(entries, list);
  for (const Entry& entry : entries) {
    const bool isSeen = &entry >= seen.data();
    if (entry.alpha == 0 || entry.held >= std::ssize(held) || (!isSeen && !hidden)) continue;
    DrawList& into = !isSeen ? *hidden : entry.held < 0 ? list : held[entry.held];
    if (std::exchange(camera, entry.camera) != entry.camera) view = viewport * camera->WorldToScreen();
    into.SetClip(entry.clip ? std::optional(view.Bounds(*entry.clip)) : std::nullopt);
    for (Graphic* graphic : entry.node->graphics_) {
      const Color color = graphic->color.WithAlpha(graphic->color.a * entry.alpha);
      if (!graphic->IsEnabled() || color.a <= 0) continue;
      App::Current().Guard([&] { graphic->Draw({into, view * entry.node->ToWorld(), view, color}); });
    }
  }
}

}  // namespace simmer

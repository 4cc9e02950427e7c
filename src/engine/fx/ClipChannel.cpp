#include "engine/fx/ClipChannel.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace simmer {

using Property = ClipTrack::Property;

void ClipChannel::Apply(float time, float strength) {
  if (!node_) return;
  if (const Value current = Read(); current != written_) rest_ = current;
  written_ = Posed(track_->Sample(time), strength);
  Write(*written_, Posed(track_->keys.back().value, strength));
}

void ClipChannel::Restore() {
  if (node_ && Read() == written_) Write(rest_);
}

ClipChannel::Value ClipChannel::Posed(Value key, float strength) const {
  if (track_->property == Property::Sprite || track_->property == Property::Active) return key;
  const bool moves = track_->property == Property::Position;
  // Clips are written in pixels, also for a node that stands in the world.
  if (moves && !node_->Parent()->IsInPixels()) strength /= kPixelsPerUnit;
  const bool adds = moves || track_->property == Property::Rotation;
  for (size_t i = 0; i < key.numbers.size(); ++i) {
    float& number = key.numbers[i];
    number = adds ? rest_.numbers[i] + number * strength : rest_.numbers[i] * Lerp(1, number, strength);
  }
  return key;
}

ClipChannel::Value ClipChannel::Read() const {
  Node& node = *node_;
  switch (track_->property) {
    case Property::Position: return {{node.AnchoredPosition().x, node.AnchoredPosition().y}};
    case Property::Rotation: return {{node.Rotation()}};
    case Property::Scale: return {{node.Scale().x, node.Scale().y}};
    case Property::Alpha: return {{node.Group().alpha}};
    case Property::Sprite: return {.sprite = node.Get<Image>().GetSprite()};
    case Property::Active: return {{node.IsActiveSelf() ? 1.f : 0.f}};
    case Property::Color: break;
  }
  const Color color = node.Get<Graphic>().color;
  return {{color.r, color.g, color.b, color.a}};
}

void ClipChannel::Write(const Value& value, const std::optional<Value>& settled) {
  Node& node = *node_;
  const auto [first, second, third, fourth] = value.numbers;
  switch (track_->property) {
    case Property::Position: node.SetAnchoredPosition({first, second}); break;
    case Property::Rotation: node.SetRotation(first); break;
    case Property::Scale:
      if (settled) {
        node.SetScale({first, second}, {settled->numbers[0], settled->numbers[1]});
      } else {
        node.SetScale({first, second});
      }
      break;
    case Property::Alpha: node.Group().alpha = first; break;
    case Property::Color: node.Get<Graphic>().color = {first, second, third, fourth}; break;
    case Property::Sprite: node.Get<Image>().SetSprite(value.sprite); break;
    case Property::Active: node.SetActive(first != 0); break;
  }
}

}  // namespace simmer

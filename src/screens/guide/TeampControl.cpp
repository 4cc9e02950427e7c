#include "screens/guide/TeampControl.h"

#include <algorithm>

namespace simmer {

DefalutInfo::DefalutInfo(Node& lifted)
    : node(lifted),
      standIn(lifted.Parent()->AddChild("StandIn")),
      pos(lifted.AnchoredPosition()),
      rotation(lifted.Rotation()) {
  standIn->SetSiblingIndex(lifted.SiblingIndex());
  standIn->SetSize(lifted.Size());
}

void DefalutInfo::Recover() const {
  if (!standIn) {
    if (node) node->Destroy();
    return;
  }
  standIn->SetActive(false);
  standIn->Destroy();
  if (!node) return;
  node->SetParent(*standIn->Parent());
  node->SetSiblingIndex(standIn->SiblingIndex());
  node->SetAnchoredPosition(pos);
  node->SetRotation(rotation);
}

void TeampControl::AddTemp(Node& temp, Node& above) {
  const auto isTemp = [&](const DefalutInfo& place) { return place.node == &temp; };
  if (std::ranges::none_of(places_, isTemp)) places_.emplace_back(temp);
  temp.SetParent(above);
}

void TeampControl::RecoverAllTemp() {
  for (const DefalutInfo& place : std::exchange(places_, {})) place.Recover();
}

bool TeampControl::HasLostPlace() const {
  return std::ranges::any_of(
      places_, [](const DefalutInfo& place) { return !place.standIn || !place.standIn->IsActive(); });
}

}  // namespace simmer

/*
 * Walks the node along corners stored in reverse, so that passing one is a pop_back. Planning
 * waits for Update, so several destinations set between two updates cost one search.
 */
#include "engine/nav/NavAgent.h"

#include "engine/nav/NavGraph.h"

namespace simmer {

SIMMER_ATTACHMENT(NavAgent, "agent");

void NavAgent::SetDestination(Vec2 world) {
  destination_ = world;
  corners_.clear();
}

Vec2 NavAgent::DesiredVelocity() const {
  return corners_.empty() ? Vec2{} : (corners_.back() - GetNode().Position()).Normalized() * speed;
}

void NavAgent::Update() {
  if (destination_ && canSearch) Search();
  if (!corners_.empty()) Advance(speed * DeltaTime());
}

void NavAgent::OnDisable() {
  destination_.reset();
  corners_.clear();
}

void NavAgent::Search() {
  onSearchPath();
  NavGraph* graph = NavGraph::Current();
  corners_ = graph ? graph->Grid().FindPath(GetNode().Position(), *destination_) : std::vector{*destination_};
  std::ranges::reverse(corners_);
  destination_.reset();
}

void NavAgent::Advance(float distance) {
  Vec2 position = GetNode().Position();
  while (!corners_.empty() && Distance(position, corners_.back()) <= distance) {
    distance -= Distance(position, corners_.back());
    position = corners_.back();
    corners_.pop_back();
  }
  if (!corners_.empty()) position += (corners_.back() - position).Normalized() * distance;
  GetNode().SetPosition(position);
}

}  // namespace simmer

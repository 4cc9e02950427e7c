/*
 * After each refresh of the board, looks for boosters and offers their nodes to `PBMainGameMgr` as
 * guides, first a single booster and then a combination. The tap filter set here asks the same
 * manager whether taps may reach the board.
 */
#include "level/guide/BoosterGuides.h"

#include "board/GameScene.h"
#include "board/pieces/TileEntity.h"
#include "board/rules/CombinProp.h"
#include "level/mode/PBMainGameMgr.h"

namespace simmer {

SIMMER_COMPONENT(BoosterGuides);

void BoosterGuides::Awake() {
  GameScene& scene = GameScene::Instance();
  scene.OnRefreshed.Subscribe(*this, [] {
    CheckBoosters();
    CheckBoosterCombin();
  });
  scene.taps.filter = [](const Node& piece) {
    PBMainGameMgr& mode = PBMainGameMgr::Instance();
    // The tap is reported before the hold is read, so the answer takes in whatever `ClickOnlyObj`
    // changes.
    if (mode.IsTrueOnlyObj(piece)) mode.ClickOnlyObj();
    return !mode.IsOnlyClicGuideBlock();
  };
}

void BoosterGuides::CheckBoosters() {
  const rules::PieceList boosters = GameScene::Instance().Rules().Cells().Boosters();
  if (!boosters.empty()) Offer({boosters.front()}, PropGuideType::Zhadan);
}

void BoosterGuides::CheckBoosterCombin() {
  Offer(CombinProp::CombiningBoosters(GameScene::Instance().Rules().Cells()),
        PropGuideType::ColorBomb_ColorBomb);
}

void BoosterGuides::Offer(const rules::PieceList& boosters, PropGuideType type) {
  std::vector<Node*> nodes;
  for (const rules::PieceRef booster : boosters) {
    // A booster without an entity is passed over, so the list handed on may be shorter than the
    // one given, or empty.
    if (const TileEntity* piece = GameScene::Instance().PieceOf(booster.id))
      nodes.push_back(&piece->GetNode());
  }
  PBMainGameMgr::Instance().ShowPropGuide(nodes, type);
}

}  // namespace simmer

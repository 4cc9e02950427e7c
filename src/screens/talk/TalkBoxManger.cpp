/*
 * Spawns bubbles from a named pool, looked up on the first request and then kept. TalkBoxFor also
 * sets the character that the bubble's LateUpdate follows.
 */
#include "screens/talk/TalkBoxManger.h"

#include "people/PeopleMgr.h"

namespace simmer {

SIMMER_COMPONENT(TalkBoxManger);

TalkBox& TalkBoxManger::talkBox() {
  if (!spawnPool_) spawnPool_ = NodePool::Named(PeopleMgr::Pool_TalkName);
  Node& bubble = spawnPool_->Spawn();
  bubble.name = PeopleMgr::Pool_TalkObjName;
  return bubble.Get<TalkBox>();
}

TalkBox& TalkBoxManger::TalkBoxFor(Node& character) {
  TalkBox& bubble = talkBox();
  bubble.targetPos = character;
  return bubble;
}

}  // namespace simmer

#pragma once

#include "engine/scene/NodePool.h"
#include "foundation/MonoSingleton.h"
#include "screens/talk/TalkBox.h"

namespace simmer {

/// Hands out speech bubbles, and counts the spoken lines so that the hall is never full of them.
class TalkBoxManger : public MonoSingleton<TalkBoxManger> {
 public:
  /// Another bubble on every call.
  TalkBox& talkBox();
  TalkBox& TalkBoxFor(Node& character);

  bool CanShowBox() const { return talkBoxIndex < kMostLines; }
  void AddTalkBoxIndex() { ++talkBoxIndex; }
  void RemoveTalkBoxIndex() { talkBoxIndex = std::max(0, talkBoxIndex - 1); }

  /// How many spoken lines are up.
  int talkBoxIndex = 0;

 private:
  static constexpr int kMostLines = 3;

  Ref<NodePool> spawnPool_;
};

}  // namespace simmer

#pragma once

#include "foundation/Singlton.h"

namespace simmer {

/// The names of the pools that people and their bubbles come from.
class PeopleMgr : public Singlton<PeopleMgr> {
 public:
  static constexpr std::string_view Pool_PeopleName = "character";
  static constexpr std::string_view Pool_TalkName = "TalkBoxPool";
  static constexpr std::string_view Pool_TalkObjName = "talkObj";
  static constexpr std::string_view Pool_PoolName = "CharacterPool";
};

}  // namespace simmer

#pragma once

#include "engine/rig/SkeletonData.h"

namespace simmer {

enum class CustomerType { Man, Woman };

constexpr std::string_view NameOf(CustomerType type) { return type == CustomerType::Man ? "Man" : "Woman"; }

/// The views of one skin, in the order of SpineView. An absent one is null.
using SkinData = std::vector<const SkeletonData*>;
enum class SpineView { Left, Forward, Back, Seat };

/// The customers' skins. This and the staff's managers load a skin on first request and keep it for the run.
struct SpineDataMgr {
  static const SkinData& GetClient_AllDataAsset(int index, CustomerType type);
};

struct WaiterSpineDataMgr {
  static const SkinData& GetClient_AllDataAsset(int index);
};

struct CookerSpineDataMgr {
  static const SkinData& GetClient_AllDataAsset(int index);
};

struct WelComeSpineDataMgr {
  static const SkinData& GetClient_AllDataAsset(int index);
};

struct AdminSpineDataMgr {
  static const SkinData& GetClient_AllDataAsset(int index);
};

}  // namespace simmer

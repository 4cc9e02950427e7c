/*
 * Loads skins by name and caches them in the current App; each manager only supplies a stem and
 * its view letters.
 */
#include "people/skeletons/SpineDataMgr.h"

#include "engine/App.h"
#include "engine/rig/RigLibrary.h"

namespace simmer {
namespace {

struct SkinCache {
  // Adding to a std::map moves no entries, which matters because RoleSpine::Wear keeps a pointer
  // to the SkinData.
  std::map<std::string, SkinData> byStem;
};

const SkinData& Load(const std::string& stem, std::initializer_list<std::string_view> letters) {
  SkinData& skin = App::Current().Get<SkinCache>().byStem[stem];
  if (!skin.empty()) return skin;
  // The letters must follow the order of SpineView, since SwitchState uses the view as an index.
  for (const std::string_view letter : letters) {
    skin.push_back(Rigs().Find(fmt::format("SpineRes/{}{}_SkeletonData", stem, letter)));
  }
  return skin;
}

// For example, guke, Nan and 3 give guke/Nan_03/Nan_03.
std::string Stem(std::string_view folder, std::string_view prefix, int index) {
  return fmt::format("{0}/{1}_{2:02}/{1}_{2:02}", folder, prefix, index);
}

}  // namespace

const SkinData& SpineDataMgr::GetClient_AllDataAsset(int index, CustomerType type) {
  const bool isMan = type == CustomerType::Man;
  return Load(isMan ? Stem("guke", "Nan", index) : Stem("gukeWoman", "Nv", index), {"A", "B", "C", "D"});
}

const SkinData& WaiterSpineDataMgr::GetClient_AllDataAsset(int index) {
  return Load(Stem("fuwuyuan", "Nv", index), {"A", "B", "C"});
}

// The index is ignored, so the cooks share one skin.
const SkinData& CookerSpineDataMgr::GetClient_AllDataAsset(int /*index*/) {
  return Load("Chushi/Chushi", {""});
}

const SkinData& WelComeSpineDataMgr::GetClient_AllDataAsset(int index) {
  return Load(Stem("yinbing", "Nv", index), {""});
}

const SkinData& AdminSpineDataMgr::GetClient_AllDataAsset(int index) {
  return Load(Stem("xingzhen", "Nv", index), {"A", "B", "C"});
}

}  // namespace simmer

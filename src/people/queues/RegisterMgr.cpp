/*
 * Keeps the register points in two maps owned by the current App, one for each key type, where the
 * first point under a key wins.
 */
#include "people/queues/RegisterMgr.h"

#include "engine/core/Log.h"

namespace simmer {
namespace {

template <class Key>
Ref<WayPointInfo>& RegisterOf(Key key) {
  // Indexing a missing key inserts an empty Ref, so the getters return null for it.
  return App::Current().Get<std::map<Key, Ref<WayPointInfo>>>()[key];
}

}  // namespace

void RegisterMgr::AddRegister(LineUpType type, WayPointInfo& point) {
  if (type == LineUpType::None) return;
  if (RegisterOf(type)) return Log("存在两个相同的报名点,请检查:{}", NameOf(type));
  RegisterOf(type) = point;
}

WayPointInfo* RegisterMgr::GetRegister(LineUpType type) { return RegisterOf(type); }

void RegisterMgr::AddPointRegister(PointType type, WayPointInfo& point) {
  if (!RegisterOf(type)) RegisterOf(type) = point;
}

WayPointInfo* RegisterMgr::GetPointRegister(PointType type) { return RegisterOf(type); }

}  // namespace simmer

#include "people/kitchen/ClientCallMgr.h"

#include "foundation/IDebug.h"

namespace simmer {

void ClientCallMgr::ClientCallWaiter(Node& client, CookingList kind) {
  if (std::ranges::count(callers_, &client, &Ref<Node>::Get) > 0) return;
  callers_.push_back(client);
  kinds_[&client] = kind;
}

void ClientCallMgr::ClientCancelCall(Node& client) {
  IDebug::Log("顾客取消呼叫");
  if (std::erase(callers_, &client) > 0) kinds_.erase(&client);
}

CookingList ClientCallMgr::TakeCall(Node& client) {
  RemoveNeedServerClient(client);
  const CookingList kind = GetClientCookingList(client);
  // Off the list already, so the kind stays on record; this only logs the end of the call.
  ClientCancelCall(client);
  return kind;
}

}  // namespace simmer

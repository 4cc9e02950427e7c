#pragma once

#include "engine/scene/Node.h"
#include "foundation/Singlton.h"

namespace simmer {

/// The kind of an order.
enum class CookingList { One, Two };

/// The seated customers who are calling for a waiter, in the order of their calls.
class ClientCallMgr : public Singlton<ClientCallMgr> {
 public:
  static ClientCallMgr& Instace() { return Instance(); }

  /// Does nothing for a customer who is already calling.
  void ClientCallWaiter(Node& client, CookingList kind);
  void ClientCancelCall(Node& client);
  /// Takes the customer off the list, and remembers the kind of order.
  void RemoveNeedServerClient(Node& client) { std::erase(callers_, &client); }
  /// Answers the customer's call, and returns its kind of order.
  CookingList TakeCall(Node& client);

  bool IsHaveNeedServeClient() const { return !callers_.empty(); }
  /// The first caller, or null.
  Node* GetNeedServeClient() const { return callers_.empty() ? nullptr : callers_.front().Get(); }
  CookingList GetClientCookingList(const Node& client) const { return kinds_.at(&client); }
  int ClientCalls() const { return static_cast<int>(callers_.size()); }

 private:
  std::vector<Ref<Node>> callers_;
  std::unordered_map<const Node*, CookingList> kinds_;
};

}  // namespace simmer

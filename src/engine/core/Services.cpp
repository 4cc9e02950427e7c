/*
 * Keeps an index from type to address and, apart from it, a list of owners in order of arrival.
 * Lookups read the index alone, so a lent object is found without being owned, and an owner stays
 * listed after its type is provided anew.
 */
#include "engine/core/Services.h"

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

namespace simmer {

void* Services::Lookup(std::type_index type) const {
  const auto found = index_.find(type);
  return found == index_.end() ? nullptr : found->second;
}

void* Services::Require(const std::type_info& type) const {
  void* object = Lookup(type);
  if (!object) throw EngineError("no {} was provided", TypeName(type));
  return object;
}

void Services::Adopt(std::type_index type, std::shared_ptr<void> object) {
  index_[type] = object.get();
  owned_.push_back(std::move(object));
}

void* Services::Create(std::type_index type, size_t size, void (*construct)(void*), void (*destroy)(void*)) {
  void* memory = ::operator new(size);
  index_[type] = memory;
  try {
    construct(memory);
  } catch (...) {
    index_.erase(type);
    ::operator delete(memory);
    throw;
  }
  // Listed only once built, so services that its constructor created stand earlier in the list and
  // outlive it when the list is cleared from the back.
  owned_.emplace_back(memory, [destroy](void* object) {
    destroy(object);
    ::operator delete(object);
  });
  return memory;
}

void Services::ClearServices() {
  while (!owned_.empty()) {
    const std::shared_ptr<void> newest = std::move(owned_.back());
    owned_.pop_back();
    // Matched by address, so a type that has since been given another object keeps its entry.
    std::erase_if(index_, [&](const auto& entry) { return entry.second == newest.get(); });
  }
}

}  // namespace simmer

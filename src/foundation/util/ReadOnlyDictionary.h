/*
 * Wraps a const reference to an ordered map: lookups and iteration are forwarded to it, and the
 * calls that would change it throw EngineError. Keys and Values build new vectors, which do not
 * follow later changes, whereas TryGetValue and operator[] give access to values without copying
 * them into the view.
 */
#pragma once

#include "engine/data/OrderedMap.h"

namespace simmer {

/// A view of a dictionary, which must outlive it. It shows later changes, and refuses to make any.
template <class Key, class Value>
class ReadOnlyDictionary {
 public:
  using Entry = std::pair<Key, Value>;
  static constexpr bool IsReadOnly = true;

  explicit ReadOnlyDictionary(const OrderedMap<Key, Value>& dictionary) : dictionary_(dictionary) {}

  bool ContainsKey(const Key& key) const { return dictionary_.Contains(key); }
  // Key and value must both match, and the whole map is walked to find out; ContainsKey asks for
  // the key alone.
  bool Contains(const Entry& entry) const { return std::ranges::count(dictionary_, entry) > 0; }
  const Value* TryGetValue(const Key& key) const { return dictionary_.Find(key); }
  const Value& operator[](const Key& key) const { return dictionary_.At(key); }
  int Count() const { return dictionary_.Count(); }
  std::vector<Key> Keys() const { return dictionary_.Keys(); }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    for (const Entry& entry : dictionary_) values.push_back(entry.second);
    return values;
  }
  // `output` needs room for Count() entries, unless it is an inserting iterator.
  void CopyTo(auto output) const { std::ranges::copy(dictionary_, output); }
  auto begin() const { return dictionary_.begin(); }
  auto end() const { return dictionary_.end(); }

  // Calls to these four compile, even on a const view, and fail only when they run.
  void Add(const auto&...) const { Refuse(); }
  void Set(const Key&, const Value&) const { Refuse(); }
  void Remove(const auto&) const { Refuse(); }
  void Clear() const { Refuse(); }

 private:
  [[noreturn]] static void Refuse() { throw EngineError("This dictionary is read-only"); }

  // Being a reference, it cannot be pointed at another map later, so a view can be copied but not
  // assigned.
  const OrderedMap<Key, Value>& dictionary_;
};

}  // namespace simmer

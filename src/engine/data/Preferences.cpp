/*
 * Forwards each call to the save store under a prefixed key and keeps no copy of its own. The type
 * of the fallback, or of the value passed in, decides as which type the store reads the entry.
 */
#include "engine/data/Preferences.h"

#include "engine/data/SaveStore.h"

namespace simmer {

namespace {

// The key volume becomes prefs/volume; getters, setters, HasKey and DeleteKey must all build it
// this way to meet the same entry.
std::string StoreKey(std::string_view key) { return fmt::format("prefs/{}", key); }

template <class T>
T Read(SaveStore& store, std::string_view key, T fallback) {
  return store.LoadOr(StoreKey(key), std::move(fallback));
}

/// Reading first keeps an unreadable value aside, even when nobody has asked for it.
template <class T>
void Write(SaveStore& store, std::string_view key, const T& value) {
  // Loads as the type about to be saved, and must come before Save replaces the old value.
  store.Load<T>(StoreKey(key));
  store.Save(StoreKey(key), value);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) const { return Read(store_, key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const {
  return Read(store_, key, fallback);
}
std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  return Read(store_, key, std::move(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Write(store_, key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Write(store_, key, value); }
void Preferences::SetString(std::string_view key, const std::string& value) { Write(store_, key, value); }

bool Preferences::HasKey(std::string_view key) const { return store_.Has(StoreKey(key)); }
void Preferences::DeleteKey(std::string_view key) { store_.Delete(StoreKey(key)); }

}  // namespace simmer

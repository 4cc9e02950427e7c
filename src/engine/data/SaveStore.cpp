#include "engine/data/SaveStore.h"

#include "engine/core/Log.h"

namespace simmer {

void SaveStore::Delete(std::string_view key) {
  std::string name(key);
  if (entries_.erase(name) > 0) uncommitted_[std::move(name)] = std::nullopt;
}

std::optional<std::string> SaveStore::Raw(std::string_view key) const {
  const auto entry = entries_.find(key);
  if (entry == entries_.end()) return std::nullopt;
  return entry->second;
}

void SaveStore::SaveRaw(std::string_view key, std::string json) {
  const auto [entry, is_new] = entries_.try_emplace(std::string(key));
  if (!is_new && entry->second == json) return;
  entry->second = json;
  uncommitted_[entry->first] = std::move(json);
}

void SaveStore::Merge(std::string_view key, const Json& fields) {
  if (!fields.IsObject()) return Save(key, fields);
  Json record = LoadOr(key, Json(Json::Object()));
  for (const auto& [name, value] : fields.AsObject()) record.Set(name, value);
  Save(key, record);
}

bool SaveStore::Commit() {
  if (uncommitted_.empty()) return true;
  try {
    database_.Write(uncommitted_);
  } catch (const EngineError& error) {
    if (!std::exchange(failing_, true)) TellPlayer("Saving failed and will be tried again: {}", error.what());
    return false;
  }
  uncommitted_.clear();
  failing_ = false;
  return true;
}

void SaveStore::SetAside(std::string_view key) {
  Log("The saved record {} cannot be read. It is kept as {}.", key, KeepCopy(key));
  Delete(key);
}

void SaveStore::StoreIfMended(std::string_view key, const Json& read, const Json& mended) {
  if (read.Dump() == mended.Dump()) return;
  Log("The saved record {} held impossible values, now mended. It is kept as {}.", key, KeepCopy(key));
  SaveRaw(key, mended.Dump());
}

std::string SaveStore::KeepCopy(std::string_view key) {
  std::string spare;
  for (int n = 1; spare.empty() || Has(spare); ++n) spare = fmt::format("{}.unreadable.{}", key, n);
  SaveRaw(spare, *Raw(key));
  return spare;
}

}  // namespace simmer

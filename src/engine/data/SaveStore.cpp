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

SaveStore::~SaveStore() {
  if (uncommitted_.empty() || Write() == WriteTrouble::None) return;
  TellPlayer(
      "存档仍无法写入，最后一次成功存档之后的进度没有保存 / The saves still cannot be written: {}. What was "
      "played since they last were is lost.",
      lastFailure_);
}

bool SaveStore::Commit() {
  if (uncommitted_.empty()) return true;
  const WriteTrouble trouble = Write();
  const WriteTrouble before = trouble_.Get();
  if (before == WriteTrouble::None && trouble != WriteTrouble::None) {
    TellPlayer("{}，游戏进度暂未保存，会一直重试 / Saving failed and will be tried again: {}",
               trouble == WriteTrouble::DiskFull ? "磁盘已满" : "存档无法写入", lastFailure_);
  } else if (before != WriteTrouble::None && trouble == WriteTrouble::None) {
    TellPlayer("存档恢复正常，本次游戏的进度都已保存 / Saving works again, and all of this run is saved.");
  }
  trouble_.Set(trouble);
  return trouble == WriteTrouble::None;
}

WriteTrouble SaveStore::Write() {
  try {
    database_.Write(uncommitted_);
  } catch (const DiskFull& error) {
    lastFailure_ = error.what();
    return WriteTrouble::DiskFull;
  } catch (const EngineError& error) {
    lastFailure_ = error.what();
    return WriteTrouble::Failing;
  }
  uncommitted_.clear();
  return WriteTrouble::None;
}

void SaveStore::SetAside(std::string_view key) {
  Log("The saved record {} cannot be read. It is kept as {}.", key, KeepCopy(key));
  Delete(key);
  unreadable_.Set(unreadable_.Get() + 1);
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

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Bounds.h"
#include "engine/data/Database.h"
#include "engine/data/Records.h"

namespace simmer {

/// Whole records by key. Saves are visible at once and reach the database together at the next Commit, so
/// a reward and its claimed mark cannot part.
class SaveStore {
 public:
  /// The database must outlive the store.
  explicit SaveStore(Database& database) : database_(database), entries_(database.ReadAll()) {}
  SaveStore(const SaveStore&) = delete;
  ~SaveStore() { Commit(); }

  /// Corrects a record that reads well but that play cannot have produced, such as one with an unknown id.
  template <class T>
  using Mend = std::type_identity_t<void (*)(T&)>;

  /// Empty when nothing is stored. A record that cannot be read counts as none; one that can has its numbers
  /// brought in bounds and is mended. Whatever this changes is first kept as "<key>.unreadable.<n>".
  template <class T>
  std::optional<T> Load(std::string_view key, Mend<T> mend = nullptr) {
    const auto text = Raw(key);
    if (!text) return std::nullopt;
    auto record = ParseRecord<T>(*text);
    if (!record) return SetAside(key), std::nullopt;
    const Json read = ToJson(*record);
    BringInBounds(*record);
    if (mend) mend(*record);
    StoreIfMended(key, read, ToJson(*record));
    return record;
  }

  template <class T>
  T LoadOr(std::string_view key, T fallback = {}, Mend<T> mend = nullptr) {
    auto record = Load<T>(key, mend);
    return record ? std::move(*record) : std::move(fallback);
  }

  template <class T>
  void Save(std::string_view key, const T& record) {
    SaveRaw(key, ToJson(record).Dump());
  }

  bool Has(std::string_view key) const { return entries_.contains(key); }
  void Delete(std::string_view key);

  /// The stored JSON text.
  std::optional<std::string> Raw(std::string_view key) const;
  void SaveRaw(std::string_view key, std::string json);
  /// Sets an object's fields in the stored record and leaves its other fields; any other value replaces it.
  void Merge(std::string_view key, const Json& fields);

  /// False when the write failed; it is then logged, and tried again with the next commit.
  bool Commit();
  /// Empty while the saves outlast the run; otherwise why they will not, in the player's words.
  std::string WhyNotKept() const { return database_.WhyNotKept(); }

 private:
  void SetAside(std::string_view key);
  void StoreIfMended(std::string_view key, const Json& read, const Json& mended);
  /// Returns the key of the copy.
  std::string KeepCopy(std::string_view key);

  Database& database_;
  Database::Entries entries_;
  Database::Changes uncommitted_;
  bool failing_ = false;
};

}  // namespace simmer

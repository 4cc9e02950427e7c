#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Bounds.h"
#include "engine/data/Database.h"
#include "engine/data/Records.h"
#include "engine/time/Observable.h"

namespace simmer {

/// Why the saves of the run have not reached the disk.
enum class WriteTrouble { None, DiskFull, Failing };

/// Whole records by key. Saves are visible at once and reach the database together at the next Commit, so
/// a reward and its claimed mark cannot part.
class SaveStore {
 public:
  /// The database must outlive the store.
  explicit SaveStore(Database& database) : database_(database), entries_(database.ReadAll()) {}
  SaveStore(const SaveStore&) = delete;
  /// Writes what is left, and says so where it cannot.
  ~SaveStore();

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

  /// False when the write failed. What it held is kept, together with every later save, and all of it is
  /// tried again with the next commit, until one succeeds.
  bool Commit();
  /// While commits fail, why; None again once one succeeds.
  const Observable<WriteTrouble>& Trouble() const { return trouble_; }
  /// Empty while the saves outlast the run; otherwise why they will not, in the player's words.
  std::string WhyNotKept() const { return database_.WhyNotKept(); }
  /// Empty unless something befell the saves as they were opened; otherwise what, in the player's words.
  std::string WhatBefell() const { return database_.WhatBefell(); }
  /// How many records of this run could not be read, and so started afresh.
  const Observable<int>& Unreadable() const { return unreadable_; }

 private:
  /// Writes what is uncommitted, or keeps it and returns why not.
  WriteTrouble Write();
  void SetAside(std::string_view key);
  void StoreIfMended(std::string_view key, const Json& read, const Json& mended);
  /// Returns the key of the copy.
  std::string KeepCopy(std::string_view key);

  Database& database_;
  Database::Entries entries_;
  Database::Changes uncommitted_;
  Observable<WriteTrouble> trouble_ = WriteTrouble::None;
  Observable<int> unreadable_ = 0;
  std::string lastFailure_;
};

}  // namespace simmer

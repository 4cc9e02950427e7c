#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/data/Sheet.h"

namespace simmer {

class ContentFiles;

/// The rows of every sheet, by row class. A sheet is read when it is first asked for, and its rows then stay
/// where they are for as long as the manager lives. A sheet without a file has no rows.
class TableManager {
 public:
  explicit TableManager(const ContentFiles& content) : content_(content) {}

  /// Reads every sheet now, so that a fault in any of them is thrown here.
  void Load();

  /// In sheet order.
  template <class Row>
  const std::vector<Row>& GetList() {
    const void* rows = RowsOf(SheetOf<Row>::kType);
    return rows ? *static_cast<const std::vector<Row>*>(rows) : kNoRows<Row>;
  }

  /// Null when there is no such row.
  template <class Row>
  const Row* Get(const typename SheetOf<Row>::Key& key) {
    return FindRow(GetList<Row>(), key);
  }

  /// For rows that the game cannot do without: throws EngineError when there is none.
  template <class Row>
  const Row& At(const typename SheetOf<Row>::Key& key) {
    if (const Row* row = Get<Row>(key)) return *row;
    throw EngineError("{}: column {}: the row {} is missing", SheetOf<Row>::kType.Path(),
                      SheetOf<Row>::kKeyColumn, key);
  }

 private:
  template <class Row>
  static inline const std::vector<Row> kNoRows;

  const void* RowsOf(const SheetType& sheet);

  const ContentFiles& content_;
  std::map<const SheetType*, std::shared_ptr<const void>> sheets_;
};

}  // namespace simmer

#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/data/Sheet.h"

namespace simmer {

class ContentFiles;

/// The rows of every sheet, by row class. A sheet is read when it is first asked for, and its rows then stay
/// where they are for as long as the manager lives. A sheet without a file is an EngineError.
class TableManager {
 public:
  explicit TableManager(const ContentFiles& content) : content_(content) {}

  /// Reads every sheet of a workbook now, so that a fault in any of them is thrown here.
  void Load(std::string_view workbook);

  /// In sheet order.
  template <class Row>
  const std::vector<Row>& GetList() {
    return *static_cast<const std::vector<Row>*>(RowsOf(SheetOf<Row>::kType));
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
  const void* RowsOf(const SheetType& sheet);

  const ContentFiles& content_;
  std::map<const SheetType*, std::shared_ptr<const void>> sheets_;
};

}  // namespace simmer

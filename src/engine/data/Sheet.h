#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Fields.h"
#include "engine/data/CsvSheet.h"

namespace simmer {

/// What is known of a row class without its type. Each one links itself into a list before main runs, so
/// that start-up can check every sheet although no file names them all.
class SheetType {
 public:
  /// Gives a `std::vector<Row>`.
  using Reader = std::shared_ptr<const void> (*)(const CsvSheet&);

  SheetType(std::string_view workbook, std::string_view name, Reader read) noexcept;
  static std::vector<const SheetType*> All();

  std::string_view Workbook() const { return workbook_; }
  /// "tables/<workbook>/<name>.csv"
  std::string Path() const;
  std::shared_ptr<const void> Read(const CsvSheet& csv) const { return read_(csv); }

 private:
  std::string_view workbook_;
  std::string_view name_;
  Reader read_;
  const SheetType* next_;
};

/// Specialised by SIMMER_SHEET.
template <class Row>
struct SheetOf;

template <class Row>
const Row* FindRow(const std::vector<Row>& rows, const typename SheetOf<Row>::Key& key) {
  for (const Row& row : rows) {
    if (SheetOf<Row>::KeyOf(row) == key) return &row;
  }
  return nullptr;
}

/// Reads and checks a sheet. A row class may list the keys that must be there in `kRequiredKeys`.
template <class Row>
std::vector<Row> ReadRows(const CsvSheet& csv) {
  using Sheet = SheetOf<Row>;
  std::vector<std::string_view> columns;
  Row().VisitFields([&](std::string_view name, auto&) { columns.push_back(name); });
  csv.ExpectColumns(columns);

  std::vector<Row> rows;
  for (int i = 0; i < csv.RowCount(); ++i) {
    Row row{};
    row.VisitFields([&](std::string_view name, auto& field) { csv.Read(i, name, field); });
    if (FindRow(rows, Sheet::KeyOf(row))) csv.Reject(i, Sheet::kKeyColumn, "is the key of an earlier row");
    rows.push_back(std::move(row));
  }
  if constexpr (requires { Row::kRequiredKeys; }) {
    for (const auto& key : Row::kRequiredKeys) {
      if (FindRow(rows, key)) continue;
      throw EngineError("{}: column {}: the row {} is missing", Sheet::kType.Path(), Sheet::kKeyColumn, key);
    }
  }
  return rows;
}

template <class Row>
std::shared_ptr<const void> ReadSharedRows(const CsvSheet& csv) {
  return std::make_shared<std::vector<Row>>(ReadRows<Row>(csv));
}

}  // namespace simmer

/// Makes a struct with SIMMER_FIELDS the row class of content/tables/<workbook>/<Row>.csv, looked up by the
/// field `key`. It stands after the struct, in namespace simmer.
#define SIMMER_SHEET(Row, workbook, key)                                      \
  template <>                                                                 \
  struct SheetOf<Row> {                                                       \
    using Key = decltype(Row::key);                                           \
    static constexpr std::string_view kKeyColumn = #key;                      \
    static const Key& KeyOf(const Row& row) { return row.key; }               \
    static inline const SheetType kType{workbook, #Row, ReadSharedRows<Row>}; \
  }

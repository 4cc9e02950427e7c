/*
 * Parses a CSV text, when constructed, into a header and rows with as many cells each, so that a
 * cell can be found by its column's place in the header. ExpectColumns compares the header with a
 * row class's fields, and the Convert overloads turn a cell into a field, returning false when it
 * does not parse. Errors name the path and the line in the text, counted from 1 with skipped lines
 * included.
 */
#include "engine/data/CsvSheet.h"

#include <limits>
#define CSV_IO_NO_THREAD
#include <libfccp/csv.h>

#include "engine/core/Error.h"
#include "engine/data/Numbers.h"

namespace simmer {

namespace {

using Quoting = io::double_quote_escape<',', '"'>;

// Left in place, it would become part of the first column's name.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

template <class T>
bool Assign(std::optional<T> value, T& field) {
  // A failed parse leaves the field as it was.
  if (value) field = *value;
  return value.has_value();
}

std::vector<std::string> SplitCells(std::string line) {
  std::vector<std::string> cells;
  // The bound includes the terminator, so that a trailing comma yields a last empty cell: "a,"
  // gives "a" and "".
  for (char* next = line.data(); next <= line.data() + line.size();) {
    char* begin = next;
    char* end = begin + (Quoting::find_next_column_end(begin) - begin);
    // Set before trimming, which may move `end` back from the comma.
    next = end + 1;
    // Trimmed while the quotes are still on, so blanks inside them survive. Both steps work in
    // place, on this function's own copy of the line.
    io::trim_chars<' ', '\t', '\r'>::trim(begin, end);
    Quoting::unescape(begin, end);
    cells.emplace_back(begin, end);
  }
  return cells;
}

}  // namespace

CsvSheet::CsvSheet(std::string path, std::string_view text) : path_(std::move(path)) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  int number = 0;
  // Lines are split before quotes are looked at, so a quoted cell cannot run over a line break.
  for (std::string& line : Split(text, '\n')) {
    ++number;
    if (Trimmed(line).empty() || line.starts_with('#')) continue;
    // The first line that is not skipped becomes the header; splitting yields at least one cell,
    // so later lines go to the rows.
    Line& target = header_.cells.empty() ? header_ : rows_.emplace_back();
    target = ParseLine(number, std::move(line));
    if (target.cells.size() != header_.cells.size()) {
      throw EngineError("{}: row {}: {} cells under {} columns", path_, number, target.cells.size(),
                        header_.cells.size());
    }
  }
}

CsvSheet::Line CsvSheet::ParseLine(int number, std::string text) const {
  try {
    return {number, SplitCells(std::move(text))};
  } catch (const io::error::escaped_string_not_closed&) {
    throw EngineError("{}: row {}: a quote is not closed", path_, number);
  }
}

// The names must match both ways, though their order is free; the first mismatch throws.
void CsvSheet::ExpectColumns(const std::vector<std::string_view>& names) const {
  const auto fail = [&](std::string_view column, std::string_view why) {
    throw EngineError("{}: row {}, column {}: {}", path_, header_.number, column, why);
  };
  for (const std::string& column : header_.cells) {
    if (std::ranges::count(names, column) == 0) fail(column, "the row class has no such field");
    if (std::ranges::count(header_.cells, column) > 1) fail(column, "named twice");
  }
  for (const std::string_view name : names) {
    if (std::ranges::count(header_.cells, name) == 0) fail(name, "missing");
  }
}

// `row` is an index into the rows, while the message gives the line's number in the text.
void CsvSheet::Reject(int row, std::string_view column, std::string_view why) const {
  throw EngineError("{}: row {}, column {}: \"{}\" {}", path_, rows_[row].number, column, Cell(row, column),
                    why);
}

// An unknown column gives an index one past the last cell, for which at() throws; `row` itself is
// not checked.
const std::string& CsvSheet::Cell(int row, std::string_view column) const {
  return rows_[row].cells.at(std::ranges::find(header_.cells, column) - header_.cells.begin());
}

bool CsvSheet::Convert(const std::string& cell, int& field) { return Assign(ParseInt(cell), field); }
bool CsvSheet::Convert(const std::string& cell, std::int64_t& field) {
  return Assign(ParseLong(cell), field);
}
bool CsvSheet::Convert(const std::string& cell, float& field) { return Assign(ParseFloat(cell), field); }
bool CsvSheet::Convert(const std::string& cell, double& field) { return Assign(ParseDouble(cell), field); }

bool CsvSheet::Convert(const std::string& cell, bool& field) {
  // "0" and "1" are settled here, and any other spelling is left to ParseBool.
  return Assign(cell == "0" || cell == "1" ? cell == "1" : ParseBool(cell), field);
}

// A backslash followed by n stands for a line break, which a cell cannot hold directly. Any text
// is accepted.
bool CsvSheet::Convert(const std::string& cell, std::string& field) {
  field = ReplaceAll(cell, "\\n", "\n");
  return true;
}

}  // namespace simmer

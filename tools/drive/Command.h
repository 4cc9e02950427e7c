#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drive/Driver.h"
#include "engine/core/Error.h"

namespace simmer {

/// The rest of a script line, taken from the left.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : text_(text) { SkipBlanks(); }

  bool IsEmpty() const { return text_.empty(); }
  std::string Word();
  double Number();
  double NumberOr(double fallback) { return IsEmpty() ? fallback : Number(); }
  /// A size written WxH.
  Vec2 Size();
  std::string Rest();

 private:
  void SkipBlanks();

  std::string_view text_;
};

/// A script command. Each is a constant beside its function; a query returns one line of JSON.
struct Command {
  using Function = std::string (*)(Driver& driver, Arguments& arguments);

  Command(std::string_view name, Function run);
  static const Command& Named(std::string_view name);

  const std::string_view name;
  const Function run;
  const Command* const next;
};

}  // namespace simmer

/// Defines a command that prints nothing; its body sees `driver` and `arguments`.
#define DRIVE_ACTION(name)                                                  \
  static void Do_##name(Driver& driver, Arguments& arguments);              \
  static const Command kCommand_##name(#name, [](Driver& d, Arguments& a) { \
    Do_##name(d, a);                                                        \
    return std::string();                                                   \
  });                                                                       \
  static void Do_##name([[maybe_unused]] Driver& driver, [[maybe_unused]] Arguments& arguments)

/// Defines a command whose body returns a line of JSON.
#define DRIVE_QUERY(name)                                              \
  static std::string Ask_##name(Driver& driver, Arguments& arguments); \
  static const Command kCommand_##name(#name, Ask_##name);             \
  static std::string Ask_##name([[maybe_unused]] Driver& driver, [[maybe_unused]] Arguments& arguments)

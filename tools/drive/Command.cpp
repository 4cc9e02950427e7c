/*
 * Takes script lines apart and finds the command that a line names. Arguments consumes a view of
 * the line from the left and never leaves blanks at its front, so an empty view means that no
 * argument is left. The text it views must outlive it. Commands link themselves into one list as
 * they are constructed, and Named searches that list.
 */
#include "drive/Command.h"

#include <algorithm>

#include "engine/scene/Attributes.h"

namespace simmer {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// Filled before main and never changed afterwards.
constinit const Command* firstCommand = nullptr;

}  // namespace

void Arguments::SkipBlanks() {
  // For text that is all blanks the search gives npos, which min cuts down to the whole length.
  text_.remove_prefix(std::min(text_.find_first_not_of(kBlanks), text_.size()));
}

std::string Arguments::Word() {
  if (IsEmpty()) throw EngineError("an argument is missing");
  std::string word(text_.substr(0, text_.find_first_of(kBlanks)));
  text_.remove_prefix(word.size());
  SkipBlanks();
  return word;
}

double Arguments::Number() {
  const std::string word = Word();
  double number = 0;
  if (!ParseValue(word, number)) throw EngineError("{} is not a number", word);
  return number;
}

// "640x480" becomes the two words "640 480". The braces guarantee that the width is read before
// the height.
Vec2 Arguments::Size() {
  std::string word = Word();
  std::ranges::replace(word, 'x', ' ');
  Arguments sides(word);
  return {static_cast<float>(sides.Number()), static_cast<float>(sides.Number())};
}

std::string Arguments::Rest() {
  const std::string_view rest = std::exchange(text_, {});
  // On empty text npos + 1 wraps to 0, which yields an empty string.
  return std::string(rest.substr(0, rest.find_last_not_of(kBlanks) + 1));
}

// The list head is initialised at compile time, so constructors in different source files can link
// in whatever order they run. The newest goes first, so it wins over an older command of the same
// name. A command must stay at its address, as the list points to it.
Command::Command(std::string_view name, Function run)
    : name(name), run(run), next(std::exchange(firstCommand, this)) {}

const Command& Command::Named(std::string_view name) {
  for (const Command* command = firstCommand; command; command = command->next) {
    if (command->name == name) return *command;
  }
  throw EngineError("unknown command {}", name);
}

}  // namespace simmer

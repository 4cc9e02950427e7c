// simmer-drive [options] [SCRIPT]: see docs/driver.md.

#include <fstream>
#include <iostream>

#include "drive/Command.h"
#include "engine/core/Log.h"
#include "platform/SdlGraphics.h"

namespace simmer {
namespace {

// Goes to standard output when asked for and to standard error after a misuse. The values in
// brackets tell what holds when an option is left out. ApplyOption does not set them, so this text
// has to follow DriverOptions.
constexpr std::string_view kUsage = R"(usage: simmer-drive [OPTION...] [SCRIPT]
Runs the game headless on a script of commands, read from standard input when no SCRIPT is named.
  --variant N                build variant 1, 2 or 3 (3)
  --seed N                   random seed (1)
  --save DIR                 the save folder (one that lasts as long as the run)
  --now 2026-03-02T10:00:00  the device's local time at the start (now)
  --screen WxH               screen size (750x1334)
  --content DIR              searched before the baked content
  --scene NAME               the first scene (EnterGame)
  --host desktop|scripted    scripted counts as Android and answers only through "answer" (desktop)
  --development              development controls on
  --help                     this
docs/driver.md describes the commands.
)";

/// A command line that is not the driver's.
struct Misused : EngineError {
  using EngineError::EngineError;
};

// Throws a plain EngineError on a bad value, which ReadOptions turns into a Misused that names the
// option. Repeating an option replaces its value, except for --content, which adds a folder each
// time.
void ApplyOption(DriverOptions& options, std::string_view name, const std::string& value) {
  if (name == "--variant") {
    options.settings.variant = static_cast<int>(Arguments(value).Number());
    if (options.settings.variant < 1 || options.settings.variant > 3)
      throw EngineError("variants are 1 to 3");
  } else if (name == "--seed") {
    options.seed = static_cast<std::uint64_t>(Arguments(value).Number());
  } else if (name == "--save") {
    options.saveFolder = value;
  } else if (name == "--now") {
    const auto now = DateTime::Parse(value);
    if (!now) throw EngineError("{} is not a date and time", value);
    options.now = *now;
  } else if (name == "--screen") {
    options.screen = Arguments(value).Size();
  } else if (name == "--content") {
    options.content.emplace_back(value);
  } else if (name == "--host") {
    if (value != "desktop" && value != "scripted") throw EngineError("hosts are desktop and scripted");
    options.scriptedHost = value == "scripted";
  } else if (name == "--scene") {
    options.firstScene = value;
  } else {
    throw EngineError("unknown option {}", name);
  }
}

/// False where the words ask for the usage.
bool ReadOptions(const std::vector<std::string>& words, DriverOptions& options, std::ifstream& file) {
  for (size_t i = 0; i < words.size(); ++i) {
    // Counts only where an option could stand: in "--save --help" the second word is the folder's
    // name.
    if (words[i] == "--help" || words[i] == "-h") return false;
    if (words[i] == "--development") {
      options.settings.development = true;
    } else if (words[i].starts_with("--")) {
      // --development is dealt with above because it is the one option without a value. The others
      // take the next word, whatever it looks like.
      if (i + 1 == words.size()) throw Misused("{} needs a value", words[i]);
      try {
        ApplyOption(options, words[i], words[i + 1]);
      } catch (const EngineError& error) {
        throw Misused("{} {}: {}", words[i], words[i + 1], error.what());
      }
      // Steps over the value, which would otherwise be read as a script or an option.
      ++i;
    } else if (file.is_open()) {
      // A word that is no option names the script, and the open stream itself records that one has
      // been given. A single dash does not make an option, so "-x" would be tried as a file.
      throw Misused("one script at a time: {} comes after another", words[i]);
    } else if (file.open(words[i]); !file) {
      throw Misused("cannot read {}", words[i]);
    }
  }
  return true;
}

void Drive(const std::vector<std::string>& words) {
  DriverOptions options;
  std::ifstream file;
  if (!ReadOptions(words, options, file)) {
    std::cout << kUsage;
    return;
  }
  Driver driver(std::move(options));
  driver.Run(file.is_open() ? file : std::cin, &std::cout);
  driver.Quit();
}

}  // namespace
}  // namespace simmer

int main(int argc, char** argv) {
  // As the game's own program does, before any thread starts.
  simmer::ShareOneHeap();
  // The exit code is 0 for a finished run or the usage on request, 2 for a bad command line and 1
  // for other exceptions. The handler for Misused stands first because the general one would take
  // it too.
  try {
    simmer::Drive({argv + 1, argv + argc});
    return 0;
  } catch (const simmer::Misused& error) {
    std::cerr << "simmer-drive: " << error.what() << '\n' << simmer::kUsage;
    return 2;
  } catch (const std::exception& error) {
    simmer::Log("simmer-drive: {}", error.what());
    return 1;
  }
}

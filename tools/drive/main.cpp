// simmer-drive [options] [SCRIPT]: see docs/driver.md.

#include <fstream>
#include <iostream>

#include "drive/Command.h"
#include "engine/core/Log.h"
#include "platform/SdlGraphics.h"

namespace simmer {
namespace {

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

void Drive(const std::vector<std::string>& words) {
  DriverOptions options;
  std::ifstream file;
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "--development") {
      options.settings.development = true;
    } else if (words[i].starts_with("--")) {
      if (i + 1 == words.size()) throw EngineError("{} needs a value", words[i]);
      ApplyOption(options, words[i], words[i + 1]);
      ++i;
    } else if (file.open(words[i]); !file) {
      throw EngineError("cannot read {}", words[i]);
    }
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
  try {
    simmer::Drive({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    simmer::Log("simmer-drive: {}", error.what());
    return 1;
  }
}

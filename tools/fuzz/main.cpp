// simmer-fuzz --TARGET [libFuzzer's options] CORPUS...: see docs/stress.md.

#include <cstring>

#include "engine/core/Random.h"
#include "fuzz/FuzzTarget.h"

namespace simmer {
namespace {

constexpr std::array kExtremes = {"0",    "1",         "-1",         "2",          "20",
                                  "100",  "100000000", "-100000000", "2147483647", "253402300799",
                                  "1e38", "1e-38",     "nan"};

/// libFuzzer's entry points take no context. It is never freed, because an App cannot end during exit.
FuzzTarget* target = nullptr;

std::vector<std::string_view> WordsOf(std::string_view text) {
  const auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
  std::vector<std::string_view> words;
  for (auto end = text.begin(); end != text.end();) {
    const auto start = std::find_if(end, text.end(), inWord);
    end = std::find_if_not(start, text.end(), inWord);
    if (start != end) words.emplace_back(start, end);
  }
  return words;
}

/// Changed bytes rarely get past a parser. A number turned extreme, or one name for another, does.
std::string WithOneWordChanged(std::string_view text, Random& random) {
  const auto words = WordsOf(text);
  if (words.empty()) return std::string(text);
  const std::string_view word = random.Pick(words);
  const bool isNumber = std::isdigit(word.front());
  return std::string(text).replace(word.data() - text.data(), word.size(),
                                   isNumber ? random.Pick(kExtremes) : random.Pick(words));
}

}  // namespace
}  // namespace simmer

extern "C" {

size_t LLVMFuzzerMutate(char* data, size_t size, size_t room);

int LLVMFuzzerInitialize(int* count, char*** arguments) {
  const std::string_view option = *count > 1 ? (*arguments)[1] : "";
  simmer::target = simmer::FuzzTarget::Named(option.starts_with("--") ? option.substr(2) : "").release();
  return 0;
}

size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t room, unsigned seed) {
  simmer::Random random(seed);
  if (random.Range(0, 2) == 0) return LLVMFuzzerMutate(data, size, room);
  return simmer::WithOneWordChanged({data, size}, random).copy(data, room);
}

int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  simmer::target->Feed({data, size});
  return 0;
}
}

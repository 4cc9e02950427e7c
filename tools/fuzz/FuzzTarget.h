#pragma once

#include <memory>
#include <string>

namespace simmer {

/// One way in which bytes from outside reach the game.
class FuzzTarget {
 public:
  virtual ~FuzzTarget() = default;

  /// The names are those of the folders in tests/fixtures/corpus.
  static std::unique_ptr<FuzzTarget> Named(std::string_view name);

  /// Refusing the input is fine. Throwing, as after an engine error, is a finding.
  virtual void Feed(const std::string& input) = 0;
};

std::unique_ptr<FuzzTarget> MakeLevelRulesTarget();
std::unique_ptr<FuzzTarget> MakeLevelSceneTarget();
std::unique_ptr<FuzzTarget> MakeHostTarget();
std::unique_ptr<FuzzTarget> MakeServerTarget();
std::unique_ptr<FuzzTarget> MakeRichTextTarget();

}  // namespace simmer

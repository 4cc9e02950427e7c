/*
 * Makes the target that a name stands for and hands it to the caller to own; a name not listed,
 * the empty one included, throws.
 */
#include "fuzz/FuzzTarget.h"

#include "engine/core/Error.h"

namespace simmer {

std::unique_ptr<FuzzTarget> FuzzTarget::Named(std::string_view name) {
  if (name == "level_rules") return MakeLevelRulesTarget();
  if (name == "level_scene") return MakeLevelSceneTarget();
  if (name == "host") return MakeHostTarget();
  if (name == "server") return MakeServerTarget();
  if (name == "rich_text") return MakeRichTextTarget();
  throw EngineError("there is no fuzz target \"{}\"", name);
}

}  // namespace simmer

/*
 * Puts the input into two texts, one without a set size and one of 300 by 80, then runs a frame
 * and draws it. The constructor launches the game once and adds the texts to the scene, so all
 * inputs reuse the same two objects.
 */
#include "drive/Driver.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"
#include "fuzz/FuzzTarget.h"

namespace simmer {
namespace {

constexpr const char* kTexts = R"(<prefab name="Texts">
  <camera name="Main Camera" tag="MainCamera"/>
  <text name="hugging"/>
  <text name="wrapped" size="300 80"/>
</prefab>)";

/// A text with tags, laid out and drawn.
class RichTextTarget : public FuzzTarget {
 public:
  RichTextTarget() {
    driver_.Launch();
    Prefabs().Instantiate(Prefabs().Define(kTexts), Scenes().Root());
  }

  void Feed(const std::string& input) override {
    // The names must match those in kTexts.
    for (const char* name : {"hugging", "wrapped"}) Scenes().At(name).Get<Text>().SetText(input);
    driver_.Frame();
    driver_.Running().Draw();
  }

 private:
  Driver driver_{{.firstScene = ""}};
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeRichTextTarget() { return std::make_unique<RichTextTarget>(); }

}  // namespace simmer

#include "engine/core/Utf8.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/Font.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

using AllContent = GameTest;

/// "prefabs/Prefabs/Dialog.xml" is "Prefabs/Dialog".
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const std::string& file : Content().List(folder)) {
    names.push_back(std::filesystem::path(file).lexically_relative(folder).replace_extension());
  }
  return names;
}

// A prefab that is part of a larger one may bind to nodes of that one, and is checked there.
std::set<std::string> IncludedPrefabs() {
  std::set<std::string> included;
  const auto collect = [&](const auto& self, const Blueprint& element) -> void {
    if (element.tag == "include") included.emplace(element.Value("prefab"));
    for (const Blueprint& child : element.children) self(self, child);
  };
  for (const char* folder : {"prefabs", "scenes"}) {
    for (const std::string& file : Content().List(folder)) collect(collect, Blueprint::Load(file));
  }
  return included;
}

/// The components that hand out rewards or levels or show made-up winners, and the buttons that other panels
/// bind to such an action.
const std::set<std::string> kTestControls = {
    "UIGameQA",  "GameQAPanel",      "MainTestButtons", "ShowFPS",   "LevelSetting",
    "NextLevel", "ChangeLevelPanel", "RollInfo",        "HorseMove", "CarouselInfo",
    "testBtn",   "addHotFillBtn",    "mainTaskTestBtn", "LevelBtn"};

void CollectTestControls(const Blueprint& element, std::set<std::string>& found) {
  for (const char* attribute : {"name", "component", "type"}) {
    std::istringstream words{std::string(element.Value(attribute))};
    for (std::string word; words >> word;) {
      if (kTestControls.contains(word)) found.insert(word);
    }
  }
  for (const Blueprint& child : element.children) CollectTestControls(child, found);
}

/// The test controls in every scene and prefab of this build, but for the two panels that only they open.
std::set<std::string> PlacedTestControls() {
  std::set<std::string> skipped = IncludedPrefabs();
  skipped.insert({"Prefabs/UI/GameQAPanel", "Prefabs/UI/ChangeLevelPanel"});
  std::set<std::string> found;
  for (const std::string& name : NamesIn("prefabs")) {
    if (!skipped.contains(name)) CollectTestControls(Prefabs().Prefab(name), found);
  }
  for (const std::string& name : NamesIn("scenes")) CollectTestControls(Prefabs().Scene(name), found);
  return found;
}

TEST_F(AllContent, OnlyADevelopmentBuildPlacesATestControl) {
  game.options.content.clear();
  for (const int variant : {1, 2, 3}) {
    game.options.settings = {.variant = variant};
    LaunchBare();
    EXPECT_THAT(PlacedTestControls(), testing::IsEmpty()) << variant;
    game.Quit();
  }
  game.options.settings.development = true;
  LaunchBare();
  std::set<std::string> found = PlacedTestControls();
  found.insert({"GameQAPanel", "ChangeLevelPanel"});  // Opened by the others.
  EXPECT_EQ(found, kTestControls);
}

TEST_F(AllContent, EveryPrefabAndSceneBuildsAndBindsInEveryKindOfBuild) {
  game.options.content.clear();
  for (const BuildSettings& settings :
       {BuildSettings{.variant = 1}, {.variant = 2, .development = true}, {}}) {
    game.options.settings = settings;
    LaunchBare();
    const std::set<std::string> included = IncludedPrefabs();
    for (const std::string& name : NamesIn("prefabs")) {
      if (!included.contains(name)) EXPECT_NO_THROW(Prefabs().Check(Prefabs().Prefab(name))) << name;
    }
    for (const std::string& name : NamesIn("scenes")) EXPECT_NO_THROW(Prefabs().Check(Prefabs().Scene(name)));
    game.Quit();
  }
}

/// The characters beyond ASCII in the sources below a folder of the project, each with a file that has it.
std::map<char32_t, std::string> CharactersIn(const char* folder) {
  // Every preset builds in build/<preset>.
  const ContentFiles project({ContentFiles::ProgramFolder().parent_path().parent_path()});
  std::map<char32_t, std::string> characters;
  for (const std::string& file : project.List(folder)) {
    if (file.ends_with(".svg")) continue;  // Its text is drawn when it is baked.
    for (const char32_t code : DecodeUtf8(project.Read(file))) {
      if (code > U'~') characters.try_emplace(code, file);
    }
  }
  return characters;
}

TEST_F(AllContent, TheFontHasEveryCharacterOfTheCodeAndTheContent) {
  LaunchBare();
  for (const char* folder : {"src", "content"}) {
    const auto characters = CharactersIn(folder);
    EXPECT_TRUE(characters.contains(U'锅')) << folder;
    for (const auto& [code, file] : characters)
      EXPECT_TRUE(GameFont().HasGlyph(code)) << EncodeUtf8({&code, 1}) << " in " << file;
  }
}

}  // namespace
}  // namespace simmer

/*
 * Builds the figures that rigs draw: skeletons are read from the blueprints, then dressed in each
 * cast's skins and stored by path. A skin gives one entry for each word in its cast's `views`.
 * Entries point into skeletons_, which works because a map's elements stay in place as others are
 * added.
 */
#include "engine/rig/RigLibrary.h"

#include "engine/App.h"
#include "engine/rig/SkeletonReader.h"
#include "engine/scene/Attributes.h"

namespace simmer {
namespace {

/// The text with each `{name}` replaced by the skin's attribute; empty when the skin lacks one.
std::optional<std::string> Fill(std::string_view text, const Blueprint& skin) {
  // With name "cat" and view "side", "{name}/{view}" becomes "cat/side", one placeholder per call.
  // Without a `{` both positions are npos, which ends the recursion; an unclosed brace stays as
  // text.
  const std::size_t open = text.find('{');
  const std::size_t close = text.find('}', open);
  if (close == text.npos) return std::string(text);
  const std::string* value = skin.Find(text.substr(open + 1, close - open - 1));
  const auto rest = Fill(text.substr(close + 1), skin);
  if (!value || !rest) return std::nullopt;
  return fmt::format("{}{}{}", text.substr(0, open), *value, *rest);
}

SkeletonData Dress(const Skeleton& skeleton, const Blueprint& skin) {
  SkeletonData data{&skeleton, {}, Attributes(skin).ReadOr("scale", 1.f)};
  for (int slot = 0; slot < std::ssize(skeleton.slots); ++slot) {
    const auto sprite = Fill(skeleton.slots[slot].sprite, skin);
    const auto tint = Fill(skeleton.slots[slot].tint, skin);
    // A slot that asks for an attribute the skin lacks is left out of the figure, without an
    // error.
    if (!sprite || !tint) continue;
    SkeletonData::Part& part = data.parts.emplace_back();
    part.slot = slot;
    if (!ParseValue(*sprite, part.sprite)) skin.Fail("there is no sprite " + *sprite);
    if (!tint->empty() && !ParseValue(*tint, part.tint)) skin.Fail(*tint + " is not a colour");
  }
  return data;
}

}  // namespace

RigLibrary::RigLibrary() {
  std::vector<Blueprint> files;
  for (const std::string& path : Content().List("rigs")) files.push_back(Blueprint::Load(path));
  Add(files);
}

const SkeletonData* RigLibrary::Find(std::string_view path) const {
  const auto found = data_.find(path);
  return found == data_.end() ? nullptr : &found->second;
}

void RigLibrary::Add(const std::vector<Blueprint>& files) {
  // Casts wait until every skeleton is in, so they may stand before the skeletons they use.
  std::vector<const Blueprint*> casts;
  for (const Blueprint& file : files) {
    for (const Blueprint& element : file.children) {
      element.tag == "cast" ? casts.push_back(&element) : AddSkeleton(element);
    }
  }
  for (const Blueprint* cast : casts) {
    for (const Blueprint& skin : cast->children) AddSkin(*cast, skin);
  }
}

const Skeleton& RigLibrary::SkeletonNamed(std::string_view name, const Blueprint& user) const {
  const auto found = skeletons_.find(name);
  if (found == skeletons_.end()) user.Fail(fmt::format("there is no skeleton {}", name));
  return found->second;
}

void RigLibrary::AddSkeleton(const Blueprint& element) {
  if (element.tag != "skeleton") element.Fail("unknown element " + element.tag);
  const std::string* base = element.Find("extends");
  // Skeletons are added in order, so a base must come before the one that extends it.
  Skeleton skeleton = ReadSkeleton(element, base ? SkeletonNamed(*base, element) : Skeleton{});
  if (!skeletons_.emplace(element.Value("name"), std::move(skeleton)).second) element.Fail("name is taken");
}

void RigLibrary::AddSkin(const Blueprint& cast, Blueprint skin) {
  // The cast's attributes are defaults: the skin's own value wins.
  for (const auto& [name, value] : cast.attributes) {
    if (!skin.Find(name)) skin.Set(name, value);
  }
  for (const std::string_view view : Words(cast.Value("views"))) {
    // "side=walker" sets `view` to "side" and uses the skeleton "walker". Without an equals sign
    // npos + 1 wraps to 0, so the whole word names both.
    const std::size_t equals = view.find('=');
    skin.Set("view", std::string(view.substr(0, equals)));
    const auto path = Fill(cast.Value("path"), skin);
    const Skeleton& skeleton = SkeletonNamed(view.substr(equals + 1), cast);
    // Two views whose paths come out the same fail here, as does a path with an unfilled
    // placeholder.
    if (!path || !data_.emplace(*path, Dress(skeleton, skin)).second) skin.Fail("needs a path of its own");
  }
}

RigLibrary& Rigs() { return App::Current().Get<RigLibrary>(); }

bool ParseValue(std::string_view text, const SkeletonData*& value) {
  value = Rigs().Find(text);
  return value != nullptr;
}

}  // namespace simmer

#include "engine/fx/ClipSet.h"

#include <map>

#include "engine/App.h"
#include "engine/scene/Attributes.h"

namespace simmer {
namespace {

using Property = ClipTrack::Property;

struct LoadedClipSets {
  std::map<std::string, ClipSet> byName;
};

/// Parses a T and keeps its numbers.
template <class T>
bool ParseNumbers(std::string_view text, ClipTrack::Value& value, auto numbersOf) {
  T parsed{};
  if (!ParseValue(text, parsed)) return false;
  value.numbers = numbersOf(parsed);
  return true;
}

bool ParseKeyValue(std::string_view text, Property property, ClipTrack::Value& value) {
  using Numbers = decltype(value.numbers);
  switch (property) {
    case Property::Position:
    case Property::Scale: return ParseNumbers<Vec2>(text, value, [](Vec2 v) { return Numbers{v.x, v.y}; });
    case Property::Rotation:
    case Property::Alpha: return ParseValue(text, value.numbers[0]);
    case Property::Color:
      return ParseNumbers<Color>(text, value, [](Color c) { return Numbers{c.r, c.g, c.b, c.a}; });
    case Property::Sprite: return ParseValue(text, value.sprite);
    case Property::Active:
      return ParseNumbers<bool>(text, value, [](bool on) { return Numbers{on ? 1.f : 0.f}; });
  }
  return false;
}

/// A key is "time: value", and may end with an ease of its own.
bool ParseKey(std::string_view text, Property property, ClipTrack::Key& key) {
  std::vector<std::string_view> words = Words(text);
  if (words.size() > 2 && ParseValue(words.back(), key.ease)) words.pop_back();
  if (words.size() < 2 || !words[0].ends_with(':')) return false;
  return ParseValue(words[0].substr(0, words[0].size() - 1), key.time) &&
         ParseKeyValue({words[1].begin(), words.back().end()}, property, key.value);
}

ClipTrack ReadTrack(const Blueprint& element) {
  ClipTrack track;
  if (!ParseChoice(element.tag, track.property,
                   {"position", "rotation", "scale", "alpha", "color", "sprite", "active"})) {
    element.Fail("unknown property");
  }
  Attributes attributes(element);
  attributes.Read("node", track.node);
  const Ease ease = attributes.ReadOr("ease", Ease::InOutSine);
  const std::string keys = attributes.ReadOr<std::string>("keys", {});
  attributes.RefuseUnread();

  for (size_t start = 0; start <= keys.size();) {
    const size_t end = std::min(keys.find(';', start), keys.size());
    const std::string text = keys.substr(start, end - start);
    if (!ParseKey(text, track.property, track.keys.emplace_back(ClipTrack::Key{.ease = ease}))) {
      element.Fail(fmt::format("malformed key \"{}\"", text));
    }
    start = end + 1;
  }
  if (!std::ranges::is_sorted(track.keys, {}, &ClipTrack::Key::time)) element.Fail("keys are out of order");
  return track;
}

Clip ReadClip(const Blueprint& element) {
  Clip clip;
  for (const Blueprint& child : element.children) {
    clip.tracks.push_back(ReadTrack(child));
    clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
  }
  Attributes attributes(element);
  if (element.tag != "clip" || !attributes.Read("name", clip.name))
    element.Fail("expected a clip with a name");
  attributes.Read("length", clip.length);
  attributes.Read("loop", clip.loop);
  attributes.Read("next", clip.next);
  attributes.RefuseUnread();
  if (clip.loop && clip.length <= 0) element.Fail("a loop needs a length");
  return clip;
}

}  // namespace

ClipTrack::Value ClipTrack::Sample(float time) const {
  const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (to == keys.begin()) return to->value;
  const Key& from = *std::prev(to);
  if (to == keys.end() || property == Property::Sprite || property == Property::Active) return from.value;

  const float progress = Evaluate(to->ease, (time - from.time) / (to->time - from.time));
  Value value;
  for (size_t i = 0; i < value.numbers.size(); ++i) {
    value.numbers[i] = Lerp(from.value.numbers[i], to->value.numbers[i], progress);
  }
  return value;
}

const ClipSet& ClipSet::Named(const std::string& name) {
  auto& sets = App::Current().Get<LoadedClipSets>().byName;
  if (const auto found = sets.find(name); found != sets.end()) return found->second;
  return sets[name] = Read(Blueprint::Load(fmt::format("clips/{}.xml", name)));
}

ClipSet ClipSet::Read(const Blueprint& root) {
  ClipSet set;
  Attributes attributes(root);
  attributes.Read("default", set.defaultState);
  attributes.RefuseUnread();
  for (const Blueprint& child : root.children) set.clips.push_back(ReadClip(child));

  const auto require = [&](const std::string& name, const Blueprint& user) {
    if (!name.empty() && !set.Find(name)) user.Fail("there is no clip " + name);
  };
  require(set.defaultState, root);
  for (size_t i = 0; i < set.clips.size(); ++i) require(set.clips[i].next, root.children[i]);
  return set;
}

const Clip* ClipSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace simmer

/*
 * Lays a skeleton element's children over an inherited skeleton, one by one in document order.
 * Names become indices as they are read, so a bone, slot or base animation must be defined before
 * it is mentioned. Elements with a known name replace the old entry, and others are added at the
 * end. Errors go through the element's Fail, which throws, so no partly read skeleton is returned.
 */
#include "engine/rig/SkeletonReader.h"

#include "engine/scene/Attributes.h"

namespace simmer {
namespace {

// Replacing in place keeps the entry's index, which matters for bones: child bones, slots and
// tracks refer to them by index.
template <class Named>
void Put(std::vector<Named>& list, Named item) {
  const auto old = std::ranges::find(list, item.name, &Named::name);
  if (old == list.end()) return list.push_back(std::move(item));
  *old = std::move(item);
}

std::string Text(Attributes& attributes, std::string_view name) {
  return attributes.ReadOr(name, std::string());
}

int Known(int index, const Blueprint& element, std::string_view name) {
  if (index < 0) element.Fail(fmt::format("there is no bone or slot \"{}\" before this", name));
  return index;
}

int BoneNamedBy(Attributes& attributes, std::string_view attribute, const Skeleton& skeleton) {
  const std::string name = Text(attributes, attribute);
  return Known(skeleton.FindBone(name), attributes.element, name);
}

void ReadBone(Attributes& attributes, Skeleton& skeleton) {
  Bone bone;
  attributes.Read("name", bone.name);
  // Without the attribute the parent stays -1, which makes this a root bone.
  if (attributes.element.Find("parent")) bone.parent = BoneNamedBy(attributes, "parent", skeleton);
  attributes.Read("at", bone.at);
  attributes.Read("rotation", bone.rotation);
  attributes.Read("scale", bone.scale);
  const int replaced = skeleton.FindBone(bone.name);
  // A new bone goes to the end, so its parent is earlier anyway. A replaced bone keeps its old
  // place: bone 2 may take parent 0 or 1, but not itself or bone 3, because Sample places bones in
  // list order.
  if (replaced >= 0 && bone.parent >= replaced) attributes.element.Fail("a parent must come before its bone");
  Put(skeleton.bones, std::move(bone));
}

void ReadSlot(Attributes& attributes, Skeleton& skeleton) {
  Slot slot{Text(attributes, "name"), BoneNamedBy(attributes, "bone", skeleton), Text(attributes, "sprite"),
            Text(attributes, "tint"), attributes.ReadOr("hidden", false)};
  const std::string* before = attributes.Take("before");
  // Without "before", a known slot keeps its place in the drawing order and a new one goes in
  // front of all others.
  if (!before) return Put(skeleton.slots, std::move(slot));
  // The old slot goes first, so that the place is counted in the list it will be inserted into.
  // Moving a before c in a, b, c leaves b, c, finds c at 1 and gives b, a, c.
  std::erase_if(skeleton.slots, [&](const Slot& old) { return old.name == slot.name; });
  const int place = Known(skeleton.FindSlot(*before), attributes.element, *before);
  skeleton.slots.insert(skeleton.slots.begin() + place, std::move(slot));
}

std::vector<float> ReadTimes(Attributes& attributes, std::size_t keys) {
  std::vector<float> times;
  if (!attributes.Read("at", times)) {
    // Spreads the keys evenly: three get 0, 0.5 and 1. The max keeps a single key at 0 instead of
    // dividing by zero.
    for (std::size_t i = 0; i < keys; ++i) times.push_back(i / std::max(1.f, keys - 1.f));
  }
  // Equal neighbours count as not rising, since ValueAt divides by the gap between two times.
  const bool rising = std::ranges::adjacent_find(times, std::greater_equal()) == times.end();
  if (keys == 0 || times.size() != keys || !rising) attributes.element.Fail("each key needs a later time");
  return times;
}

RigTrack ReadTrack(const Blueprint& element, const Skeleton& skeleton) {
  Attributes attributes(element);
  RigTrack track;
  if (!ParseChoice(element.tag, track.kind, {"x", "y", "rotate", "scaleY", "show"})) {
    element.Fail("unknown track " + element.tag);
  }
  if (track.kind == RigTrack::Kind::Show) {
    attributes.Read("keys", track.slots);
    // A dash in the content stands for a key at which none of the track's slots shows.
    std::ranges::replace(track.slots, "-", "");
    for (const std::string& name : track.slots) {
      // Sample indexes with the result of FindSlot unchecked, so unknown names have to be refused
      // here.
      if (!name.empty()) Known(skeleton.FindSlot(name), element, name);
    }
  } else {
    track.bone = BoneNamedBy(attributes, "bone", skeleton);
    attributes.Read("keys", track.values);
  }
  // Just one of the two lists was filled above, so the sum is the number of keys.
  track.times = ReadTimes(attributes, track.slots.size() + track.values.size());
  attributes.RefuseUnread();
  return track;
}

void ReadAnimation(Attributes& attributes, Skeleton& skeleton) {
  RigAnimation animation;
  if (const std::string* base = attributes.Take("extends")) {
    const RigAnimation* inherited = skeleton.FindAnimation(*base);
    if (!inherited) attributes.element.Fail("there is no animation " + *base);
    // Copies the name and length too, so an extension without a name of its own replaces its base.
    animation = *inherited;
  }
  attributes.Read("name", animation.name);
  attributes.Read("seconds", animation.seconds);
  if (animation.seconds <= 0) attributes.element.Fail("an animation needs a length");
  for (const Blueprint& track : attributes.element.children) {
    // Own tracks follow the inherited ones, and so override those with the same bone and kind when
    // sampled.
    animation.tracks.push_back(ReadTrack(track, skeleton));
  }
  Put(skeleton.animations, std::move(animation));
}

}  // namespace

Skeleton ReadSkeleton(const Blueprint& element, Skeleton inherited) {
  for (const Blueprint& child : element.children) {
    Attributes attributes(child);
    if (child.tag == "bone") {
      ReadBone(attributes, inherited);
    } else if (child.tag == "slot") {
      ReadSlot(attributes, inherited);
    } else if (child.tag == "animation") {
      ReadAnimation(attributes, inherited);
    } else {
      child.Fail("unknown element " + child.tag);
    }
    attributes.RefuseUnread();
  }
  return inherited;
}

}  // namespace simmer

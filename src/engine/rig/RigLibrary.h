#pragma once

#include <map>

#include "engine/rig/SkeletonData.h"
#include "engine/scene/Blueprint.h"

namespace simmer {

/// Every skeleton and skin of the "rigs" folder, read once. A fault in them is an engine error with its line.
class RigLibrary {
 public:
  RigLibrary();

  /// Null when no cast makes that path.
  const SkeletonData* Find(std::string_view path) const;

  /// Adds the contents of `<rigs>` elements; a cast may use the skeletons of any of them.
  void Add(const std::vector<Blueprint>& files);

 private:
  const Skeleton& SkeletonNamed(std::string_view name, const Blueprint& user) const;
  void AddSkeleton(const Blueprint& element);
  void AddSkin(const Blueprint& cast, Blueprint skin);

  std::map<std::string, Skeleton, std::less<>> skeletons_;
  std::map<std::string, SkeletonData, std::less<>> data_;
};

RigLibrary& Rigs();

bool ParseValue(std::string_view text, const SkeletonData*& value);

}  // namespace simmer

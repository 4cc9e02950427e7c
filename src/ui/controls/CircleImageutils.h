#pragma once

#include "engine/ui/Image.h"

namespace simmer {

/// An image cut to a disc as wide as its node: `<disc sprite="Icons/avatar" size="80"/>`.
class CircleImageutils : public Image {
 public:
  struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
  };

  Mesh BuildMesh() const;
  void Draw(const DrawContext& context) override;

  int segement = 100;

  SIMMER_BIND(Image, segement)
};

}  // namespace simmer

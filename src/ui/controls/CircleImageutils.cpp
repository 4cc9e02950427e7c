/*
 * Draws a sprite as a fan of triangles around the node's centre, rebuilding the mesh on each draw.
 */
#include "ui/controls/CircleImageutils.h"

namespace simmer {

SIMMER_ELEMENT(CircleImageutils, "disc");

namespace {

constexpr float kFullTurn = 360;

}  // namespace

CircleImageutils::Mesh CircleImageutils::BuildMesh() const {
  const Vec2 size = GetNode().Size();
  // Guards the divisions by size and by segement below.
  if (segement < 1 || size.x == 0 || size.y == 0) return {};
  Mesh mesh;
  const auto add = [&](Vec2 p) {
    mesh.vertices.push_back({p, {0.5f + p.x / size.x, 0.5f + p.y / size.y}, {}});
  };
  add({});
  for (int i = 0; i <= segement; ++i) {
    add(Direction(kFullTurn * static_cast<float>(i) / static_cast<float>(segement)) * (size.x / 2));
    // Vertex 0 is the centre and rim point i is vertex i + 1, so each triangle joins the previous
    // rim point, the centre and the new one. With 4 segments there are 6 vertices and 12 indices;
    // the last rim point repeats the first to close the disc.
    if (i > 0) mesh.indices.insert(mesh.indices.end(), {i, 0, i + 1});
  }
  return mesh;
}

void CircleImageutils::Draw(const DrawContext& context) {
  if (!GetSprite()) return;
  const Mesh mesh = BuildMesh();
  context.list.AddMesh(*GetSprite(), context.toScreen, mesh.vertices, mesh.indices,
                       {context.color, additive});
}

}  // namespace simmer

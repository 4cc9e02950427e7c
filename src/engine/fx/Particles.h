#pragma once

#include "engine/scene/Graphic.h"

namespace simmer {

/// The range that a particle draws a number from: "min max", or one number.
struct Interval {
  float min = 0;
  float max = 0;
};

bool ParseValue(std::string_view text, Interval& value);

/// An emitter of sprites: `<particles sprite="Fx/spark" burst="12" speed="200 400"/>`. Lengths are in its own
/// pixels, angles in degrees, times in seconds. It starts afresh whenever it is switched on.
class Particles : public Graphic {
 public:
  /// Starts emitting from the beginning, in this frame's late update: the caller may still place the node.
  void Play();
  /// Emits no more; the particles in flight live on.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int Count() const { return static_cast<int>(particles_.size()); }

  void Draw(const DrawContext& context) override;
  /// Where each particle is drawn on the screen, and how opaquely: `Draw`'s sprites without the drawing.
  struct Footprint {
    Rect area;
    float alpha;
  };
  std::vector<Footprint> Footprints(const Affine& worldToScreen) const;

  /// Each particle takes one of the sprites and one of the colours.
  std::vector<const Sprite*> sprite;
  std::vector<Color> colors;
  bool additive = false;

  bool autoplay = true;
  float delay = 0;
  /// How many appear at the start.
  int burst = 0;
  /// How many appear each second, for `duration` or, when that is 0, for ever.
  float rate = 0;
  float duration = 0;
  /// Starts as if it had been running for a lifetime.
  bool prewarm = false;
  /// Leaves its particles behind when it moves.
  bool world = false;

  /// Particles are born anywhere in a box of size `area`, and `radius` away from there.
  Vec2 area;
  Interval radius;
  /// They set out within a fan of `spread` around `direction`, which is also the way that `radius` goes.
  float direction = 90;
  float spread = 360;
  Interval speed;
  Interval life{1, 1};
  /// Pulls down the screen, in pixels a second squared.
  float gravity = 0;
  /// The rate at which speed decays, per second.
  float drag = 0;

  Interval startScale{1, 1};
  Interval angle;
  Interval spin;
  /// Turns each sprite's right side along its flight.
  bool align = false;
  /// Values spread evenly from birth to death.
  std::vector<float> scaleOverLife;
  std::vector<float> alphaOverLife{1, 1, 0};
  std::vector<Color> colorOverLife;

  SIMMER_BIND(Graphic, sprite, colors, additive, autoplay, delay, burst, rate, duration, prewarm, world, area,
              radius, direction, spread, speed, life, gravity, drag, startScale, angle, spin, align,
              scaleOverLife, alphaOverLife, colorOverLife)

 private:
  struct Particle {
    const Sprite* sprite;
    Color color;
    /// Where in the world the emitter was at the birth.
    Vec2 birthplace;
    Vec2 position;
    Vec2 velocity;
    float scale;
    float angle;
    float spin;
    float life;
    float age = 0;
  };

  /// Calls `shown` with each particle, the place of its sprite on the screen and its tint.
  template <class Shown>
  void ForEachShown(const Affine& nodeToScreen, const Affine& worldToScreen, Color color,
                    Shown&& shown) const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void Advance(float seconds);
  void Move(float seconds);
  void Emit(float seconds);
  void Spawn(Vec2 birthplace);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float elapsed_ = 0;
  /// The fraction of a particle that the rate still owes.
  float owed_ = 0;
  /// Where the emitter last emitted; unset until it has begun.
  std::optional<Vec2> lastPosition_;
};

/// Plays every emitter on the node and below it.
void PlayParticles(const Node& node);

}  // namespace simmer

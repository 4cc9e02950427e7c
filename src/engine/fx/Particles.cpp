/*
 * Simulates and draws the particles of an emitter. In a late update those in flight move and age,
 * the expired ones are removed, and new ones are born while the emitter runs. Positions and
 * velocities are kept in the node's space, and drawing and footprints share one walk that applies
 * the values over life. An unset last position means that the run has not emitted yet, on which
 * both the burst and the prewarming depend.
 */
#include "engine/fx/Particles.h"

#include "engine/gfx/DrawList.h"

namespace simmer {
namespace {

constexpr size_t kMostParticles = 400;
constexpr float kPrewarmStep = 0.1f;

float Pick(Interval interval) { return LooksChance().Range(interval.min, interval.max); }

template <class T>
T OverLife(const std::vector<T>& values, float progress, T fallback) {
  if (values.empty()) return fallback;
  // Three values at progress 0.75 give place 1.5, halfway between the second and the third. At
  // progress 1 the index is already the last, and the minimum below keeps its neighbour in range.
  const float place = progress * (values.size() - 1);
  const size_t index = static_cast<size_t>(place);
  return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - index);
}

}  // namespace

SIMMER_ELEMENT(Particles, "particles");

bool ParseValue(std::string_view text, Interval& value) {
  Vec2 ends;
  if (!ParseValue(text, ends)) return false;
  value = {ends.x, ends.y};
  return true;
}

void PlayParticles(const Node& node) {
  for (Particles* particles : node.GetAll<Particles>()) particles->Play();
}

void Particles::Play() {
  emitting_ = true;
  // The delay is negative running time: nothing is born until it has been counted up to zero.
  // Particles left from an earlier run stay in flight.
  elapsed_ = -delay;
  owed_ = 0;
  lastPosition_.reset();
}

void Particles::OnEnable() {
  if (autoplay) Play();
}

void Particles::OnDisable() {
  Stop();
  Clear();
}

void Particles::LateUpdate() {
  if (prewarm && emitting_ && !lastPosition_) {
    // The first step that emits sets `lastPosition_`, so later frames do not warm up again. The
    // steps also count towards delay and duration.
    for (float time = 0; time < life.max; time += kPrewarmStep) Advance(kPrewarmStep);
  }
  if (IsPlaying()) Advance(DeltaTime());
}

void Particles::Advance(float seconds) {
  Move(seconds);
  if (emitting_) Emit(seconds);
}

void Particles::Move(float seconds) {
  // The world's downward direction is turned into the node's space, so a rotated emitter still
  // drops its particles down. Normalizing removes the node's scale from it, which leaves gravity
  // in the node's own pixels.
  const Vec2 fall = GetNode().ToWorld().Inverse().Vector({0, -1}).Normalized() * (gravity * seconds);
  // An exponential makes the loss independent of the frame rate: two half steps keep as much speed
  // as one whole step.
  const float keptSpeed = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * keptSpeed + fall;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Emit(float seconds) {
  elapsed_ += seconds;
  if (elapsed_ < 0) return;
  // The burst is added only on a run's first emission. The fraction is carried over: a rate of 10
  // over 0.25 seconds owes 2.5, so two are born now and 0.5 waits.
  owed_ += rate * seconds + (lastPosition_ ? 0 : burst);
  const int count = static_cast<int>(owed_);
  owed_ -= count;

  // Births are spread along the emitter's path, so that a fast trail has no gaps.
  const Vec2 position = GetNode().Position();
  for (int i = 1; i <= count; ++i) Spawn(Lerp(lastPosition_.value_or(position), position, 1.f * i / count));
  lastPosition_ = position;
  // An emitter without a rate has nothing left to give after its burst, so it stops at once.
  if (rate <= 0 || (duration > 0 && elapsed_ >= duration)) Stop();
}

void Particles::Spawn(Vec2 birthplace) {
  const float lifetime = Pick(life);
  // Refusing a lifetime of zero also keeps age / life from dividing by zero. Births beyond the
  // limit are dropped, not postponed, because `Emit` has already taken them off what is owed.
  if (sprite.empty() || lifetime <= 0 || particles_.size() >= kMostParticles) return;
  const Vec2 heading = Direction(direction + Pick({-spread, spread}) / 2);
  const Vec2 inArea = Vec2{Pick({-area.x, area.x}), Pick({-area.y, area.y})} / 2;
  particles_.push_back({.sprite = LooksChance().Pick(sprite),
                        .color = colors.empty() ? Color{} : LooksChance().Pick(colors),
                        .birthplace = birthplace,
                        .position = inArea + heading * Pick(radius),
                        .velocity = heading * Pick(speed),
                        .scale = Pick(startScale),
                        .angle = Pick(angle),
                        .spin = Pick(spin),
                        .life = lifetime});
}

template <class Shown>
void Particles::ForEachShown(const Affine& nodeToScreen, const Affine& worldToScreen, Color color,
                             Shown&& shown) const {
  Affine toScreen = nodeToScreen;
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.life;
    const float scale = particle.scale * OverLife(scaleOverLife, progress, 1.f);
    const float heading = align ? Degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
    Color tint = color * particle.color * OverLife(colorOverLife, progress, Color{});
    tint.a *= OverLife(alphaOverLife, progress, 1.f);
    // Only the origin is replaced, so a particle left behind in the world still follows the node's
    // present rotation and scale.
    if (world) toScreen.origin = worldToScreen * particle.birthplace;
    shown(particle, toScreen * Affine::Of(particle.position, heading + particle.angle, {scale, scale}), tint);
  }
}

void Particles::Draw(const DrawContext& context) {
  ForEachShown(context.toScreen, context.worldToScreen, context.color,
               [&](const Particle& particle, const Affine& place, Color tint) {
                 context.list.AddSprite(*particle.sprite, place, particle.sprite->Bounds(), {tint, additive});
               });
}

std::vector<Particles::Footprint> Particles::Footprints(const Affine& worldToScreen) const {
  std::vector<Footprint> footprints;
  ForEachShown(worldToScreen * GetNode().ToWorld(), worldToScreen, color,
               [&](const Particle& particle, const Affine& place, Color tint) {
                 footprints.push_back({place.Bounds(particle.sprite->Bounds()), tint.a});
               });
  return footprints;
}

}  // namespace simmer

/*
 * Simulates particles without a step per frame: each keeps its state at birth, and AddParticle
 * computes its place and look from its age. Play sets the time span, and drawing does the rest:
 * AddTo removes the dead, CatchUp emits what fell due since the last drawing, and AddParticle
 * draws each one. Bounds relies on lastDeath, which Play, Stop and Clear keep in step with
 * stopTime.
 */
#include "engine/render/Particles.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace kelp {
namespace {

constexpr size_t MostParticles = 1000; // of one source
// Keeps the interval between bursts above zero when `duration` is 0.
constexpr float ShortestRound = 0.02f; // seconds

struct ParticleSeeds {
    // Each Play takes the next seed, so sources differ from one another.
    uint64_t next = 1;
};

float Within(RandomStream& random, Vec2 range) {
    return random.Range(range.x, range.y);
}

/// A direction at most `spread` degrees from `axis`, all equally likely.
Vec3 Scatter(RandomStream& random, Vec3 axis, float spread, bool flat) {
    if (flat) return AngleAxis(random.Range(-spread, spread), AxisForward) * axis;
    // Equal steps of the cosine cover equal areas of a sphere. A spread of 60 draws from 0.5 to 1,
    // and 180 covers the whole sphere.
    const float along = random.Range(std::cos(spread * DegreesToRadians), 1.0f), around = random.Range(0.0f, 2 * Pi);
    const float aside = std::sqrt(std::max(1 - along * along, 0.0f));
    return RotationBetween(AxisForward, axis) * Vec3(aside * std::cos(around), aside * std::sin(around), along);
}

} // namespace

KELP_COMPONENT(Particles);

void Particles::OnEnable() {
    FlatView::OnEnable();
    if (playOnEnable) Play();
}

void Particles::OnDisable() {
    FlatView::OnDisable();
    Clear();
}

void Particles::Play() {
    random = RandomStream(PerRun<ParticleSeeds>().next++);
    startTime = Now();
    // A lone burst is due at the start, so without a rate the source may stop at once. With a
    // rate, a duration of 2 and a longest life of 1, a Play at 5 stops at 7 and is over at 8.
    stopTime = loop ? INFINITY : startTime + (rate > 0 ? duration : 0);
    lastDeath = stopTime + life.y;
    burstsMade = streamMade = 0;
}

void Particles::Stop() {
    // The minimum keeps a late or second Stop from prolonging anything.
    stopTime = std::min(stopTime, Now());
    lastDeath = std::min(lastDeath, stopTime + life.y);
}

void Particles::Clear() {
    particles.clear();
    stopTime = lastDeath = 0;
}

std::optional<FlatView::Sphere> Particles::Bounds(const Mat4& world) const {
    if (!IsPlaying()) return std::nullopt;
    // Leaves out drag, which only shortens the flight.
    const float flight =
        std::max(std::abs(speed.x), std::abs(speed.y)) * life.y + Length(gravity) * life.y * life.y / 2;
    const float reach = radius + flight + size.y * std::max(endSize, 1.0f) * std::max(stretch, 1.0f);
    Sphere bounds{Vec3(world[3]), reach * LargestScale(world)};
    // Particles in world space stay where the object was, so the sphere must reach back to them.
    if (worldSpace && !particles.empty()) bounds.radius += Distance(bounds.centre, particles.front().start);
    return bounds;
}

void Particles::AddTo(DrawList& list, const Mat4& world) {
    const double now = Now();
    // Goes first to make room under MostParticles.
    std::erase_if(particles, [now](const Particle& particle) { return now >= particle.birth + particle.life; });
    CatchUp(world, list.View().camera->orthographic);
    for (const Particle& particle : particles) AddParticle(list, particle, world);
}

void Particles::CatchUp(const Mat4& world, bool flat) {
    const double from = Now() - life.y - startTime, until = std::min(Now(), stopTime) - startTime;
    auto makeDue = [&](int64_t& made, double interval, int each, int64_t most) {
        // Skips births whose particles must be dead by now. At a rate of 4 and a longest life of
        // 1, a drawing 10 seconds after the start begins at number 36 and makes 36 to 40.
        made = std::max(made, int64_t(std::ceil(from / interval)));
        for (; made < most && double(made) * interval <= until; ++made) {
            for (int i = 0; i < each; ++i) Emit(startTime + double(made) * interval, world, flat);
        }
    };
    if (burst > 0) makeDue(burstsMade, std::max(duration, ShortestRound), burst, loop ? INT64_MAX : 1);
    if (rate > 0) makeDue(streamMade, 1.0 / rate, 1, INT64_MAX);
}

void Particles::Emit(double birth, const Mat4& world, bool flat) {
    // CatchUp counts a dropped particle as made, so it is not made up for later.
    if (particles.size() >= MostParticles) return;
    Particle particle{birth, Within(random, life)};
    // The square root spreads the starts evenly over a disc in the flat case.
    particle.start = Scatter(random, AxisUp, 180, flat) * radius * std::sqrt(random.Value());
    particle.velocity = Scatter(random, Normalized(direction), spread, flat) * Within(random, speed);
    particle.size = Within(random, size);
    particle.spin = Within(random, spin) * DegreesToRadians;
    particle.angle = particle.spin == 0 ? 0 : random.Range(0.0f, 2 * Pi);
    particle.color = colors.empty() ? Color::White() : colors[random.Range(0, int(colors.size()))];
    if (worldSpace) {
        particle.start = Vec3(world * Vec4(particle.start, 1));
        // The 0 keeps the object's position out of the velocity.
        particle.velocity = Vec3(world * Vec4(particle.velocity, 0));
    }
    particles.push_back(particle);
}

void Particles::AddParticle(DrawList& list, const Particle& particle, const Mat4& world) const {
    const auto age = float(Now() - particle.birth);
    // CatchUp goes by the longest life, so a particle with a shorter one may be dead on arrival.
    if (age >= particle.life) return;
    const float progress = age / particle.life, scale = LargestScale(world);
    // The integral of the fading speed: with a drag of 2 and an age of 1, it has flown 0.43 times
    // its velocity. Without drag the formula would divide by zero.
    const float speedLeft = std::exp(-drag * age), flown = drag > 0 ? (1 - speedLeft) / drag : age;
    const Mat4 space = worldSpace ? Mat4(1) : world;
    // The speed gained by falling. Gravity takes the object's scale but not its rotation.
    const Vec3 fall = gravity * scale * age;
    const Vec3 centre = Vec3(space * Vec4(particle.start + particle.velocity * flown, 1)) + fall * age / 2.0f;
    const Vec3 heading = Vec3(space * Vec4(particle.velocity * speedLeft, 0)) + fall;

    const Viewpoint& view = list.View();
    const float angle = stretch > 0 ? std::atan2(glm::dot(heading, view.up), glm::dot(heading, view.right))
                                    : particle.angle + particle.spin * age;
    const Vec3 along = view.right * std::cos(angle) + view.up * std::sin(angle);
    list.SetLocal({Vec4(along, 0), Vec4(glm::cross(view.forward, along), 0), Vec4(view.forward, 0), Vec4(centre, 1)});

    const Vec2 shape(stretch > 0 ? stretch : 1, sprite ? sprite.Size().y / sprite.Size().x : 1);
    const Vec2 half = shape * (particle.size * scale * Lerp(1.0f, endSize, progress) / 2);
    // Squaring puts the change late: at half its life a particle is a quarter of the way to
    // endColor.
    Color shown = color * particle.color * Lerp(Color::White(), endColor, progress * progress);
    if (progress < fadeIn) shown.a *= progress / fadeIn;
    list.AddSprite(sprite, {-half, half}, shown);
}

} // namespace kelp

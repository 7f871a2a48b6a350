#include "engine/tween/Easing.h"

#include "engine/base/Math.h"

namespace kelp {
namespace {

// The eases up to Linear come in families of three, in this order.
enum Family { Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce };
enum Variant { In, Out, InOut, VariantCount };
static_assert(static_cast<int>(Easing::InOutBounce) == int{Bounce} * int{VariantCount} + int{InOut});

constexpr float BackOvershoot = 1.70158f; // goes a tenth too far
constexpr float ElasticPeriod = 0.3f;
constexpr float Doublings = 10; // of an exponential ease, from start to end

/// A fall and three rebounds, each a quarter as high as the last.
float Bounced(float time) {
    constexpr float FallsInAll = 2.75f;
    float falls = time * FallsInAll + 1;
    float width = 2;
    while (falls > width && width > 0.25f) {
        falls -= width;
        width /= 2;
    }
    return 1 - falls * (width - falls);
}

float EasedIn(Family family, float t) {
    switch (family) {
        case Sine: return 1 - std::cos(t * Pi / 2);
        case Quad: return t * t;
        case Cubic: return t * t * t;
        case Quart: return t * t * t * t;
        case Expo: return std::exp2(Doublings * (t - 1));
        case Circ: return 1 - std::sqrt(1 - t * t);
        case Back: return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
        case Elastic: return EasedIn(Expo, t) * std::cos((t - 1) * 2 * Pi / ElasticPeriod);
        case Bounce: return 1 - Bounced(1 - t);
    }
    return t;
}

} // namespace

float Eased(Easing easing, float time) {
    if (time <= 0 || time >= 1 || easing == Easing::Linear) return Clamp01(time);
    if (easing == Easing::Step) return 0;
    const auto family = static_cast<Family>(static_cast<int>(easing) / VariantCount);
    switch (static_cast<int>(easing) % VariantCount) {
        case In: return EasedIn(family, time);
        case Out: return 1 - EasedIn(family, 1 - time);
        default: return time < 0.5f ? EasedIn(family, 2 * time) / 2 : 1 - EasedIn(family, 2 - 2 * time) / 2;
    }
}

} // namespace kelp

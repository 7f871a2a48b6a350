// The kinds of tween: what each one changes, and along which way.

#include "engine/base/Random.h"
#include "engine/base/RunState.h"
#include "engine/scene/Tintable.h"
#include "engine/scene/UiRect.h"
#include "engine/tween/Curve.h"
#include "engine/tween/TweenState.h"

namespace kelp {
namespace {

constexpr int SmoothPathSteps = 12; // straight pieces between two points of a smooth path
// With a single swing the only key would be the return to zero and nothing would move. Two leaves
// one real swing and the way back.
constexpr int MinSwings = 2;

/// A value of a target that can be read and written.
template <class Target, class Value>
struct Property {
    Value (Target::*get)() const;
    void (Target::*set)(Value);
};
using Placement = Property<Transform, Vec3>;

constexpr Placement WorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr Placement LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Placement LocalAngles{&Transform::LocalEuler, &Transform::SetLocalEuler};
constexpr Placement WorldAngles{&Transform::Euler, &Transform::SetEuler};
constexpr Placement LocalScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property<UiRect, Vec2> AnchoredPosition{&UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition};

/// Shakes are only for the eye, and leave the game's random numbers alone.
struct ShakeRandom : RandomStream {};

/// `way` gives the value from the starting value and the share of the change.
template <class Target, class Value, class Way>
Tween Follow(Target& target, Property<Target, Value> property, float seconds, Way way) {
    // `from` is read in the first call, not when the tween is made. A move that follows another in
    // a sequence therefore starts where that one ended, and loops and rewinds reuse the same
    // start. The lambda is mutable for this and for a `way` that keeps state of its own.
    auto show = [&target, property, way = std::move(way), from = std::optional<Value>()](float share) mutable {
        if (!from) from = (target.*property.get)();
        (target.*property.set)(way(*from, share));
    };
    // The lambda holds the target by reference, so the tween must be bound to the target's life:
    // once that is gone, IsAlive() is false and `show` is no longer called.
    return TweenRunner::Start(Ref<Target>(target).Life(), seconds, std::move(show));
}

/// Unclamped, and exact at both ends.
template <class Value>
Value Blend(const Value& from, const Value& to, float share) {
    // The sum alone can miss the end through rounding: from 1e8 to 0.1 it gives 0. Other shares
    // pass through, so 1.1 between 0 and 10 gives 11.
    return share == 1 ? to : from + (to - from) * share;
}

template <class Target, class Value>
Tween Change(Target& target, Property<Target, Value> property, Value to, float seconds) {
    return Follow(target, property, seconds, [to](Value from, float share) { return Blend(from, to, share); });
}

/// Leaves the other axes to whoever else changes them.
template <class Target, class Value>
Tween ChangeAxis(Target& target, Property<Target, Value> property, int axis, float to, float seconds) {
    return Follow(target, property, seconds, [&target, property, axis, to](Value from, float share) {
        // Read afresh each time. Building on `from` would put the other axes back to where they
        // were at the first call and undo, say, a MoveY that runs beside a MoveX.
        Value value = (target.*property.get)();
        value[axis] = Blend(from[axis], to, share);
        return value;
    });
}

Tween Turn(Transform& target, Placement angles, Vec3 to, float seconds) {
    return Follow(target, angles, seconds, [to](Vec3 from, float share) {
        // Brings each axis into -180 to 180. From 350 to 10: -340 + 180 is -160, which glm::mod
        // turns into 200, and less 180 that is 20. The angle then runs to 370, not to 10, which is
        // the same direction. A difference of exactly 180 turns by -180.
        const Vec3 shortest = glm::mod(to - from + 180.0f, 360.0f) - 180.0f;
        return from + shortest * share;
    });
}

/// Points close together on a curve through the given ones.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    // Needs at least one point, which Travel sees to. From n points come 12 * (n - 1) + 1, so
    // three give 25.
    std::vector<Vec3> curve{points.front()};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i], to = points[i + 1];
        // The slope at a point is half the step from its neighbour before to its neighbour after.
        // Both pieces that meet there get the same slope, so the curve has no corner. At either
        // end the point itself stands in for the missing neighbour.
        const Vec3 leaving = (to - points[i > 0 ? i - 1 : 0]) / 2.0f;
        const Vec3 arriving = (points[std::min(i + 2, points.size() - 1)] - from) / 2.0f;
        for (int step = 1; step <= SmoothPathSteps; ++step) {
            const float t = static_cast<float>(step) / SmoothPathSteps;
            // A cubic Hermite piece. The blend alone would stand still at both ends; the second
            // term adds the slopes there and is zero at t = 0 and t = 1, so the curve goes through
            // the given points themselves.
            curve.push_back(Blend(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * ((1 - t) * leaving - t * arriving));
        }
    }
    return curve;
}

/// Keys whose times are the distances along the points.
std::vector<Key> KeysAlong(const std::vector<Vec3>& points) {
    // Points at x = 0, 3 and 4 get the times 0, 3 and 4, so the long piece takes three times as
    // long as the short one.
    std::vector<Key> keys{{0, Vec4(points.front(), 0)}};
    for (std::size_t i = 1; i < points.size(); ++i)
        keys.push_back({keys.back().time + Distance(points[i - 1], points[i]), Vec4(points[i], 0)});
    return keys;
}

Tween Travel(Transform& target, Placement position, std::vector<Vec3> points, float seconds, PathShape shape) {
    // The keys are built in the first call, since the way begins at a start that is not known
    // before. Later calls get the same `from`, so once is enough.
    auto way = [points = std::move(points), shape, keys = std::vector<Key>()](Vec3 from, float share) mutable {
        if (keys.empty()) {
            // A start that is already the first point is not added twice: a doubled point would
            // make a smooth curve swing back before it sets out. An empty list becomes the start
            // alone.
            if (points.empty() || points.front() != from) points.insert(points.begin(), from);
            // Smoothing comes before measuring, so the distances are those along the curve and not
            // along the straight lines between the given points.
            keys = KeysAlong(shape == PathShape::Smooth ? Smoothed(points) : points);
        }
        return Vec3(ValueAt(keys, share * keys.back().time));
    };
    return Follow(target, position, seconds, std::move(way));
}

Tween Hop(Transform& target, Placement position, Vec3 to, float height, int jumps, float seconds) {
    const auto way = [=](Vec3 from, float share) {
        // How far the current jump has come. With 2 jumps a share of 0.25 gives 0.5, the top,
        // where 4 * 0.5 * 0.5 = 1 times the height. At a share of 1 it is 0 again, so the last
        // jump lands exactly on `to`. A count below 1 is taken as one jump.
        const float arc = glm::fract(share * static_cast<float>(std::max(jumps, 1)));
        return Blend(from, to, share) + AxisUp * (height * 4 * arc * (1 - arc));
    };
    // Replaces the default OutQuad, under which the later jumps would take longer than the first
    // ones. A caller's own Ease comes after this one and wins.
    return Follow(target, position, seconds, way).Ease(Easing::Linear);
}

/// Goes through the offsets that `swing` gives for each number and its fading strength, and back to the start.
template <class Swing>
Tween Oscillate(Transform& target, Placement property, float seconds, int vibrato, Swing swing) {
    // Rounded down: 10 swings a second for 0.25 seconds make 2.
    const int count = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), MinSwings);
    std::vector<Key> keys(1);
    for (int i = 0; i < count; ++i) {
        // The last offset is zero whatever `swing` would say, which brings the value back to its
        // start. Five swings get the strengths 1, 0.8, 0.6 and 0.4, then the return.
        const Vec3 offset = i + 1 < count ? swing(i, 1 - float(i) / float(count)) : Vec3(0);
        // Key times are shares of the whole tween, the last one being exactly 1.
        keys.push_back({float(i + 1) / float(count), Vec4(offset, 0), Easing::OutQuad});
    }
    auto way = [keys = std::move(keys)](Vec3 from, float share) { return from + Vec3(ValueAt(keys, share)); };
    // The keys carry an easing for the single swings. Another one over the whole would stretch
    // them unevenly.
    return Follow(target, property, seconds, std::move(way)).Ease(Easing::Linear);
}

Tween Punch(Transform& target, Placement property, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // Oscillate calls this only while it builds the keys, so capturing the parameters by reference
    // is enough. A punch of 10 with elasticity 0.5 and five swings goes to 10, -4, 6, -2 and 0.
    return Oscillate(target, property, seconds, vibrato,
                     [&](int swing, float fade) { return punch * fade * (swing % 2 == 0 ? 1 : -Clamp01(elasticity)); });
}

Tween Shake(Transform& target, Placement property, Vec3 strength, float seconds, ShakeStyle style) {
    // All random numbers are drawn here, when the tween is made. Each loop therefore repeats the
    // same shake.
    RandomStream& random = PerRun<ShakeRandom>();
    float heading = random.Range(0.0f, 360.0f);
    return Oscillate(target, property, seconds, style.vibrato, [&](int swing, float fade) {
        // With a randomness of 0 the x and y swings go back and forth along one line; with 90 each
        // may point anywhere in the half circle opposite the last.
        heading += 180 + random.Range(-style.randomness, style.randomness);
        // At least half the strength on z, with the side changing at each swing.
        const float depth = random.Range(0.5f, 1.0f) * (swing % 2 == 0 ? 1.0f : -1.0f);
        const Vec3 direction(std::cos(heading * DegreesToRadians), std::sin(heading * DegreesToRadians), depth);
        // Each part of `direction` is within -1 and 1, which keeps every axis within `strength`.
        // Without fading the swings stay strong up to the last, which Oscillate still sets to
        // zero.
        return direction * strength * (style.fadeOut ? fade : 1);
    });
}

} // namespace

Tween Tween::Move(Transform& target, Vec3 to, float seconds) {
    return Change(target, WorldPosition, to, seconds);
}
Tween Tween::MoveX(Transform& target, float to, float seconds) {
    return ChangeAxis(target, WorldPosition, 0, to, seconds);
}
Tween Tween::MoveY(Transform& target, float to, float seconds) {
    return ChangeAxis(target, WorldPosition, 1, to, seconds);
}
Tween Tween::MoveZ(Transform& target, float to, float seconds) {
    return ChangeAxis(target, WorldPosition, 2, to, seconds);
}

Tween Tween::LocalMove(Transform& target, Vec3 to, float seconds) {
    return Change(target, LocalPosition, to, seconds);
}
Tween Tween::LocalMoveX(Transform& target, float to, float seconds) {
    return ChangeAxis(target, LocalPosition, 0, to, seconds);
}
Tween Tween::LocalMoveY(Transform& target, float to, float seconds) {
    return ChangeAxis(target, LocalPosition, 1, to, seconds);
}
Tween Tween::LocalMoveZ(Transform& target, float to, float seconds) {
    return ChangeAxis(target, LocalPosition, 2, to, seconds);
}

Tween Tween::AnchoredMove(UiRect& target, Vec2 to, float seconds) {
    return Change(target, AnchoredPosition, to, seconds);
}
Tween Tween::AnchoredMoveX(UiRect& target, float to, float seconds) {
    return ChangeAxis(target, AnchoredPosition, 0, to, seconds);
}
Tween Tween::AnchoredMoveY(UiRect& target, float to, float seconds) {
    return ChangeAxis(target, AnchoredPosition, 1, to, seconds);
}

Tween Tween::Scale(Transform& target, Vec3 to, float seconds) {
    return Change(target, LocalScale, to, seconds);
}
Tween Tween::ScaleX(Transform& target, float to, float seconds) {
    return ChangeAxis(target, LocalScale, 0, to, seconds);
}
Tween Tween::ScaleY(Transform& target, float to, float seconds) {
    return ChangeAxis(target, LocalScale, 1, to, seconds);
}
Tween Tween::ScaleZ(Transform& target, float to, float seconds) {
    return ChangeAxis(target, LocalScale, 2, to, seconds);
}

Tween Tween::SizeDelta(UiRect& target, Vec2 to, float seconds) {
    // The braces take no part in deducing the template's types. These come from `target` and `to`,
    // so `to` must have the very type that the accessors use.
    return Change(target, {&UiRect::SizeDelta, &UiRect::SetSizeDelta}, to, seconds);
}

Tween Tween::Rotate(Transform& target, Vec3 degrees, float seconds) {
    return Turn(target, WorldAngles, degrees, seconds);
}
Tween Tween::LocalRotate(Transform& target, Vec3 degrees, float seconds) {
    return Turn(target, LocalAngles, degrees, seconds);
}
Tween Tween::RotateBy(Transform& target, Vec3 degrees, float seconds) {
    // Not through Turn, which would shorten 720 degrees to nothing. Here the share scales the full
    // angle, and shares above 1 in incremental loops keep turning.
    return Follow(target, LocalAngles, seconds, [degrees](Vec3 from, float share) { return from + degrees * share; });
}

Tween Tween::Fade(Fadeable& target, float alpha, float seconds) {
    // Nothing is clamped here: an easing that overshoots hands SetAlpha values beyond `alpha`.
    return Change(target, {&Fadeable::Alpha, &Fadeable::SetAlpha}, alpha, seconds);
}
Tween Tween::Tint(Tintable& target, Color to, float seconds) {
    // Blends channels rather than colours, hence not Change. The share is clamped, so overshoots
    // are cut off and incremental loops stay at `to` after the first.
    return Follow(
        target, Property<Tintable, Color>{&Tintable::GetColor, &Tintable::SetColor}, seconds,
        [to](Color from, float share) { return ColorOf(Blend(ChannelsOf(from), ChannelsOf(to), Clamp01(share))); });
}
Tween Tween::Value(Owner target, float from, float to, float seconds, std::function<void(float)> set) {
    // The start is given, not read from a target. `set` is also called when a sequence rewinds
    // this tween, since rewinding silences only the callbacks.
    return TweenRunner::Start(target, seconds,
                              [from, to, set = std::move(set)](float share) { set(Blend(from, to, share)); });
}

Tween Tween::Path(Transform& target, std::vector<Vec3> points, float seconds, PathShape shape) {
    return Travel(target, WorldPosition, std::move(points), seconds, shape);
}
Tween Tween::Jump(Transform& target, Vec3 to, float height, int jumps, float seconds) {
    return Hop(target, WorldPosition, to, height, jumps, seconds);
}
Tween Tween::LocalPath(Transform& target, std::vector<Vec3> points, float seconds, PathShape shape) {
    return Travel(target, LocalPosition, std::move(points), seconds, shape);
}
Tween Tween::LocalJump(Transform& target, Vec3 to, float height, int jumps, float seconds) {
    return Hop(target, LocalPosition, to, height, jumps, seconds);
}

Tween Tween::PunchPosition(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, LocalPosition, punch, seconds, vibrato, elasticity);
}
Tween Tween::PunchRotation(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, LocalAngles, punch, seconds, vibrato, elasticity);
}
Tween Tween::PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // The punch is added to the scale, not multiplied: 0.2 on a scale of 1 peaks at 1.2.
    return Punch(target, LocalScale, punch, seconds, vibrato, elasticity);
}

Tween Tween::ShakePosition(Transform& target, Vec3 strength, float seconds, ShakeStyle style) {
    return Shake(target, LocalPosition, strength, seconds, style);
}
Tween Tween::ShakeRotation(Transform& target, Vec3 strength, float seconds, ShakeStyle style) {
    return Shake(target, LocalAngles, strength, seconds, style);
}
Tween Tween::ShakeScale(Transform& target, Vec3 strength, float seconds, ShakeStyle style) {
    // The axes swing apart from each other, so even an equal strength on all three distorts the
    // shape instead of pulsing it.
    return Shake(target, LocalScale, strength, seconds, style);
}

} // namespace kelp

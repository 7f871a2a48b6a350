#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/tween/Easing.h"

namespace kelp {

class Fadeable;
class Tintable;
class Transform;
class TweenState;
class UiRect;

/// How each further loop goes: from the start again, there and back, or on from where the last one ended.
KELP_ENUM(LoopKind, Restart, BackAndForth, Incremental);

/// Whether a path runs straight from point to point or curves through them.
enum class PathShape { Straight, Smooth };

/// The manner of a shake.
struct ShakeStyle {
    int vibrato = 10;      // swings a second
    float randomness = 90; // degrees by which a swing may miss the opposite of the last
    bool fadeOut = true;
};

/// Names a change over time: `Tween::Move(transform, to, 0.5f).Ease(Easing::OutBack).OnComplete(...)`.
///
/// A tween plays by itself, starting from the value its target has when it first runs. It goes on while the target is
/// inactive, and dies with it. Dropping the handle stops nothing; the handle of an ended tween does nothing.
class Tween {
public:
    static constexpr int Endless = -1;

    static Tween Move(Transform& target, Vec3 to, float seconds);
    static Tween MoveX(Transform& target, float to, float seconds);
    static Tween MoveY(Transform& target, float to, float seconds);
    static Tween MoveZ(Transform& target, float to, float seconds);
    static Tween LocalMove(Transform& target, Vec3 to, float seconds);
    static Tween LocalMoveX(Transform& target, float to, float seconds);
    static Tween LocalMoveY(Transform& target, float to, float seconds);
    static Tween LocalMoveZ(Transform& target, float to, float seconds);
    static Tween AnchoredMove(UiRect& target, Vec2 to, float seconds);
    static Tween AnchoredMoveX(UiRect& target, float to, float seconds);
    static Tween AnchoredMoveY(UiRect& target, float to, float seconds);
    static Tween SizeDelta(UiRect& target, Vec2 to, float seconds);

    /// The shortest way round.
    static Tween Rotate(Transform& target, Vec3 degrees, float seconds);
    static Tween LocalRotate(Transform& target, Vec3 degrees, float seconds);
    /// Adds to the local angles, whole turns included.
    static Tween RotateBy(Transform& target, Vec3 degrees, float seconds);

    static Tween Scale(Transform& target, Vec3 to, float seconds);
    static Tween Scale(Transform& target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
    static Tween ScaleX(Transform& target, float to, float seconds);
    static Tween ScaleY(Transform& target, float to, float seconds);
    static Tween ScaleZ(Transform& target, float to, float seconds);

    static Tween Fade(Fadeable& target, float alpha, float seconds);
    static Tween Tint(Tintable& target, Color to, float seconds);
    /// Hands each value on the way to `set`.
    static Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set);

    /// From where the target is through all the points, at an even pace before easing.
    static Tween Path(Transform& target, std::vector<Vec3> points, float seconds,
                      PathShape shape = PathShape::Straight);
    static Tween LocalPath(Transform& target, std::vector<Vec3> points, float seconds,
                           PathShape shape = PathShape::Straight);
    /// In arcs that rise `height` above the straight line. Linear unless told otherwise.
    static Tween Jump(Transform& target, Vec3 to, float height, int jumps, float seconds);
    static Tween LocalJump(Transform& target, Vec3 to, float height, int jumps, float seconds);

    // Swings out by `punch` and settles where it began, all in local terms. `vibrato` is swings a second;
    // `elasticity`, from 0 to 1, is how far it swings back past the start.
    static Tween PunchPosition(Transform& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Transform& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Transform& target, float punch, float seconds) {
        return PunchScale(target, Vec3(punch), seconds);
    }

    // Swings at random, by at most `strength` on each local axis, and ends where it began.
    static Tween ShakePosition(Transform& target, Vec3 strength, float seconds, ShakeStyle style = {});
    static Tween ShakeRotation(Transform& target, Vec3 strength, float seconds, ShakeStyle style = {});
    static Tween ShakeScale(Transform& target, Vec3 strength, float seconds, ShakeStyle style = {});

    /// An empty sequence. A tween put into it must be new, fully set up and not endless; from then on it is paused,
    /// completed and found by target only through the sequence.
    static Tween Sequence(Owner target);
    /// After everything so far.
    Tween Append(Tween tween) const;
    /// Together with what was appended last.
    Tween Join(Tween tween) const;
    Tween Insert(float atSeconds, Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;
    Tween InsertCallback(float atSeconds, Action callback) const;

    /// OutQuad unless set; Linear for a sequence.
    Tween Ease(Easing easing) const;
    Tween Delay(float seconds) const;
    /// How often it plays in all, or Endless. There and back is two.
    Tween Loops(int count, LoopKind kind = LoopKind::Restart) const;
    /// Ignores the time scale.
    Tween RealTime(bool isRealTime = true) const;
    /// A further name for KillAll and its like.
    Tween Id(Owner id) const;
    Tween Id(std::string id) const;
    /// It also dies with this owner: for callbacks that capture something other than the target.
    Tween OwnedBy(Owner owner) const;
    /// When the delay is over.
    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    /// Neither ended nor killed.
    bool IsAlive() const;
    bool IsPlaying() const;
    Tween Pause() const;
    Tween Play() const;
    /// Stops where it is; no callback follows.
    void Kill() const;
    /// Jumps to the end, with the callbacks on the way. An endless tween just stops.
    void Complete() const;

    // For every tween with this target or id. A transform's tweens have the transform as their target, not its object.
    static void KillAll(Owner targetOrId);
    static void KillAll(const std::string& id);
    static void CompleteAll(Owner targetOrId);
    static void CompleteAll(const std::string& id);
    static bool IsTweening(Owner targetOrId);
    static bool IsTweening(const std::string& id);
    /// A sequence counts as one. For finding leaks.
    static int CountAlive();

private:
    friend class TweenRunner;
    /// Null once the tween has ended.
    TweenState* State() const;

    Owner state;
};

} // namespace kelp

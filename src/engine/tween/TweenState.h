#pragma once

#include "engine/tween/Tween.h"

namespace kelp {

/// What a Tween names: a time line that can be put at any moment. A sequence is one that moves its parts' time lines.
class TweenState : public Tracked {
public:
    /// Shows a share of the change: 0 at the start and 1 at the end, beyond these in overshoots and incremental loops.
    using Show = std::function<void(float)>;

    bool IsAlive() const { return !ended && !target.IsGone() && !owner.IsGone() && (!sequence || sequence->IsAlive()); }
    void Advance(float seconds);
    void Complete();
    /// Makes `part` a part of this sequence.
    void Insert(float atSeconds, TweenState& part);

    Owner target;
    Owner owner;
    Owner id;
    std::string textId;
    float duration = 0; // seconds of one loop
    float delay = 0;    // seconds still to wait
    Easing easing = Easing::OutQuad;
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool realTime = false;
    bool paused = false;
    bool ended = false;
    Show show; // empty in a sequence; it reads the starting value in its first call
    Action onStart, onUpdate, onComplete;

    float lastAppendedAt = 0;
    TweenState* sequence = nullptr; // the one it is a part of
    std::weak_ptr<TweenState> self;

private:
    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };
    /// Rewinding for the next loop calls nobody back.
    enum class Callbacks { Call, Skip };

    static constexpr float BeforeStart = -1; // seconds

    double Length() const { return double(duration) * std::max(loops, 1); }
    void GoTo(double seconds, Callbacks callbacks);
    void ShowMoment(int loop, float share, Callbacks callbacks);
    void PlaceParts(float seconds, Callbacks callbacks);
    void RewindParts(float seconds);
    void Call(const Action& callback, Callbacks callbacks) const;

    std::vector<Part> parts; // by start
    double position = 0;     // seconds, over all loops
    int currentLoop = 0;
    bool begun = false;
    bool atEnd = false;
    bool completing = false;
};

/// Owns the run's tweens and advances them once a frame, oldest first.
class TweenRunner {
public:
    TweenRunner();

    static Tween Start(Owner target, float seconds, TweenState::Show show);
    /// The living tweens that are no part of a sequence and pass the test.
    static std::vector<Tween> Find(const std::function<bool(const TweenState&)>& matches);

private:
    void Run();

    std::vector<std::shared_ptr<TweenState>> tweens;
};

} // namespace kelp

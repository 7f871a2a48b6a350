/*
 * Moves tweens along their time lines. Once a frame the runner advances each living, unpaused
 * tween that is not part of a sequence; what is left after the delay goes to GoTo, which turns a
 * time over all loops into a loop and a share of it. ShowMoment eases that share and either calls
 * `show` or, in a sequence, places the parts by calling GoTo on them in turn. Parts thus get their
 * time only from their sequence. Dead tweens leave the runner's list after the pass.
 */
#include "engine/tween/TweenState.h"

#include <ranges>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace kelp {

void TweenState::Advance(float seconds) {
    // Stopped time moves nothing, but a tween with neither length nor delay must still get through
    // to complete.
    if (seconds <= 0 && Length() + delay > 0) return;
    // A step of 0.25 with 0.1 still to wait moves the tween on by 0.15.
    const float waited = std::min(delay, seconds);
    delay -= waited;
    if (delay <= 0) GoTo(position + seconds - waited, Callbacks::Call);
}

void TweenState::Complete() {
    // The flag stops a callback that completes the same tween again from starting over.
    if (sequence || std::exchange(completing, true)) return;
    if (loops != Tween::Endless) Guarded("tween", [this] { GoTo(Length(), Callbacks::Call); });
    ended = true;
}

void TweenState::Insert(float atSeconds, TweenState& part) {
    if (show || part.begun || part.sequence || &part == this || part.loops == Tween::Endless)
        throw std::logic_error("only a new tween with an end can be put into a sequence");
    // GoTo knows nothing of delays, so the part's delay is moved into its start: inserted at 1
    // with a delay of 0.5 it starts at 1.5.
    const float start = atSeconds + part.delay;
    part.sequence = this;
    // Equal starts keep the order of insertion. The sequence must share ownership, as the runner
    // drops tweens that have become parts.
    parts.insert(std::ranges::upper_bound(parts, start, {}, &Part::start), {start, part.self.lock()});
    duration = std::max(duration, start + static_cast<float>(part.Length()));
}

void TweenState::GoTo(double seconds, Callbacks callbacks) {
    if (!std::exchange(begun, true)) Call(onStart, callbacks);
    if (!IsAlive()) return;
    const bool isEnd = loops != Tween::Endless && seconds >= Length();
    // Remembered so that onComplete comes on reaching the end, not again while staying there.
    const bool wasAtEnd = std::exchange(atEnd, isEnd);
    position = isEnd ? Length() : seconds;
    const double passes = duration > 0 ? position / duration : 0;
    // At the end of 3 loops `passes` is 3, but the moment to show is the end of loop 2, counted
    // from 0.
    const int loop = isEnd ? std::max(loops, 1) - 1 : static_cast<int>(passes);

    // A sequence plays each loop to its end, so that no part or callback is skipped.
    while (!show && currentLoop < loop && IsAlive()) {
        ShowMoment(currentLoop++, 1, callbacks);
        if (loopKind != LoopKind::BackAndForth) RewindParts(BeforeStart);
    }
    currentLoop = loop;
    if (IsAlive()) ShowMoment(loop, isEnd ? 1 : static_cast<float>(passes - loop), callbacks);
    Call(onUpdate, callbacks);
    if (!isEnd || wasAtEnd || !IsAlive()) return;
    if (!sequence) ended = true; // before the callback, which may well ask
    if (callbacks == Callbacks::Call && onComplete) Guarded("tween callback", onComplete);
}

void TweenState::ShowMoment(int loop, float share, Callbacks callbacks) {
    const bool isWayBack = loopKind == LoopKind::BackAndForth && loop % 2 == 1;
    // Mirrored before easing, so the way back retraces the way out: 0.25 of it shows what 0.75 of
    // the way out did.
    const float eased = Eased(easing, isWayBack ? 1 - share : share);
    if (show)
        show(loopKind == LoopKind::Incremental ? static_cast<float>(loop) + eased : eased);
    else
        PlaceParts(eased * duration, callbacks);
}

void TweenState::PlaceParts(float seconds, Callbacks callbacks) {
    RewindParts(seconds);
    // By index: a callback may add parts.
    for (std::size_t i = 0; i < parts.size() && parts[i].start <= seconds && IsAlive(); ++i) {
        TweenState& part = *parts[i].tween;
        const bool isOver = seconds >= parts[i].start + static_cast<float>(part.Length());
        if (part.target.IsGone())
            ended = true; // the callbacks after it count on that target
        else if (part.IsAlive() && !(isOver && part.atEnd))
            part.GoTo(isOver ? part.Length() : seconds - parts[i].start, callbacks);
    }
}

// Latest first, so that of several parts that change one value the earliest has the last word.
void TweenState::RewindParts(float seconds) {
    for (const Part& part : std::views::reverse(parts)) {
        if (part.start <= seconds) break;
        TweenState& tween = *part.tween;
        // A part not yet reached must be left alone: showing it now would make it read its
        // starting value too early.
        if (!tween.IsAlive() || !(tween.atEnd || tween.position > 0)) continue;
        tween.GoTo(0, Callbacks::Skip);
        tween.RewindParts(BeforeStart);
        // For a part without length, GoTo(0) is also the end. Left set, the flag would make
        // PlaceParts skip it in the next loop.
        tween.atEnd = false;
    }
}

void TweenState::Call(const Action& callback, Callbacks callbacks) const {
    if (callbacks == Callbacks::Call && callback && IsAlive()) callback();
}

TweenRunner::TweenRunner() {
    Engine::Current().On(Phase::Tweens).Subscribe(Owner(), [this] { Run(); });
}

Tween TweenRunner::Start(Owner target, float seconds, TweenState::Show show) {
    const auto& state = PerRun<TweenRunner>().tweens.emplace_back(std::make_shared<TweenState>());
    state->self = state;
    state->target = target;
    state->duration = std::max(seconds, 0.0f);
    state->show = std::move(show);
    Tween tween;
    tween.state = *state;
    return tween;
}

std::vector<Tween> TweenRunner::Find(const std::function<bool(const TweenState&)>& matches) {
    std::vector<Tween> found;
    if (const TweenRunner* runner = FindPerRun<TweenRunner>())
        for (const auto& state : runner->tweens)
            if (matches(*state) && !state->sequence && state->IsAlive()) found.emplace_back().state = *state;
    return found;
}

void TweenRunner::Run() {
    const float delta = Time::Delta(), realDelta = Time::RealDelta();
    // Those that callbacks start wait for the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        // A reference to the state, not to its slot: a callback that starts a tween may make the
        // vector move its slots.
        TweenState& tween = *tweens[i];
        if (tween.sequence || tween.paused || !tween.IsAlive()) continue;
        try {
            tween.Advance(tween.realTime ? realDelta : delta);
        } catch (const std::exception& error) {
            // A tween that throws ends alone; the others still get their turn this frame.
            tween.ended = true;
            ReportFault(std::string("tween: ") + error.what());
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->sequence || !tween->IsAlive(); });
}

} // namespace kelp

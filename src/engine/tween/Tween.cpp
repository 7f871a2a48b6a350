/*
 * Implements the handle through which callers set up, group and stop tweens. A handle holds no
 * settings itself: each call looks up the live TweenState and does nothing to a tween that is
 * gone, so chained calls need no checks. Sequences are tweens of zero length that grow as others
 * are added, and the calls for many tweens collect handles from TweenRunner first and then act on
 * each.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace kelp {
namespace {

template <class T>
void Set(TweenState* state, T TweenState::*setting, T value) {
    if (state) state->*setting = std::move(value);
}

std::vector<Tween> Named(Owner name) {
    // Tweens without a target or id hold an empty Owner, so an empty name would match tweens that
    // have nothing in common.
    if (!name.Target()) return {};
    return TweenRunner::Find([name](const TweenState& state) { return state.target == name || state.id == name; });
}

std::vector<Tween> Named(const std::string& name) {
    if (name.empty()) return {};
    return TweenRunner::Find([&name](const TweenState& state) { return state.textId == name; });
}

// A sequence with nothing in it, whose completion is the callback. This lets callbacks be placed
// in a sequence by the same Insert as tweens.
Tween Moment(Action callback) {
    return Tween::Sequence(Owner()).OnComplete(std::move(callback));
}

} // namespace

TweenState* Tween::State() const {
    auto* found = static_cast<TweenState*>(state.Target());
    return found && found->IsAlive() ? found : nullptr;
}

Tween Tween::Sequence(Owner target) {
    return TweenRunner::Start(target, 0, nullptr).Ease(Easing::Linear);
}

// The empty interval moves `lastAppendedAt` to the present end, and Join then places the tween
// there. After 2 seconds of content it starts at 2, and so does a tween joined next.
Tween Tween::Append(Tween tween) const {
    return AppendInterval(0).Join(tween);
}

Tween Tween::Join(Tween tween) const {
    return Insert(State() ? State()->lastAppendedAt : 0, tween);
}

Tween Tween::Insert(float atSeconds, Tween tween) const {
    if (State() && tween.State())
        State()->Insert(atSeconds, *tween.State());
    else
        tween.Kill();
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (TweenState* sequence = State()) {
        sequence->lastAppendedAt = sequence->duration;
        sequence->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Tween Tween::AppendCallback(Action callback) const {
    return Append(Moment(std::move(callback)));
}

Tween Tween::InsertCallback(float atSeconds, Action callback) const {
    return Insert(atSeconds, Moment(std::move(callback)));
}

Tween Tween::Ease(Easing easing) const {
    Set(State(), &TweenState::easing, easing);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    Set(State(), &TweenState::delay, std::max(seconds, 0.0f));
    return *this;
}

Tween Tween::Loops(int count, LoopKind kind) const {
    Set(State(), &TweenState::loops, count < 0 ? Endless : count);
    Set(State(), &TweenState::loopKind, kind);
    return *this;
}

Tween Tween::RealTime(bool isRealTime) const {
    Set(State(), &TweenState::realTime, isRealTime);
    return *this;
}

Tween Tween::Id(Owner id) const {
    Set(State(), &TweenState::id, id);
    return *this;
}

Tween Tween::Id(std::string id) const {
    Set(State(), &TweenState::textId, std::move(id));
    return *this;
}

Tween Tween::OwnedBy(Owner owner) const {
    Set(State(), &TweenState::owner, owner);
    return *this;
}

Tween Tween::OnStart(Action callback) const {
    Set(State(), &TweenState::onStart, std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(Action callback) const {
    Set(State(), &TweenState::onUpdate, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    Set(State(), &TweenState::onComplete, std::move(callback));
    return *this;
}

bool Tween::IsAlive() const {
    return State() != nullptr;
}

bool Tween::IsPlaying() const {
    return IsAlive() && !State()->paused;
}

Tween Tween::Pause() const {
    Set(State(), &TweenState::paused, true);
    return *this;
}

Tween Tween::Play() const {
    Set(State(), &TweenState::paused, false);
    return *this;
}

void Tween::Kill() const {
    Set(State(), &TweenState::ended, true);
}

void Tween::Complete() const {
    if (TweenState* running = State()) running->Complete();
}

void Tween::KillAll(Owner targetOrId) {
    std::ranges::for_each(Named(targetOrId), &Tween::Kill);
}

void Tween::KillAll(const std::string& id) {
    std::ranges::for_each(Named(id), &Tween::Kill);
}

void Tween::CompleteAll(Owner targetOrId) {
    std::ranges::for_each(Named(targetOrId), &Tween::Complete);
}

void Tween::CompleteAll(const std::string& id) {
    std::ranges::for_each(Named(id), &Tween::Complete);
}

bool Tween::IsTweening(Owner targetOrId) {
    return !Named(targetOrId).empty();
}

bool Tween::IsTweening(const std::string& id) {
    return !Named(id).empty();
}

int Tween::CountAlive() {
    return static_cast<int>(TweenRunner::Find([](const TweenState&) { return true; }).size());
}

} // namespace kelp

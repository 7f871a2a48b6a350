/*
 * Plays the keyframed states of an animation on a tree of objects. Reading checks that each
 * channel leads to something that can be animated, and the first enabling binds the channels and
 * records their rest values. From then on a time step runs through Advance, RaiseEvents and
 * ShowPose, and at the end of a state through FollowTransitions, which changes state by way of
 * Enter. Event handlers and property writes can call back into the animator, so `entries` grows
 * with each entry and each disabling, and a method that finds it changed stops.
 */
#include "engine/tween/Animator.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tintable.h"
#include "engine/tween/Animation.h"

namespace kelp {

KELP_COMPONENT(Animator);

namespace {

/// Each name of the path finds the nearest descendant so named.
Transform* FindBelow(Transform& top, std::string_view path) {
    if (path.empty()) return &top;
    const std::size_t slash = path.find('/');
    std::vector<Transform*> queue = top.Children();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Transform& next = *queue[i];
        // The first match decides. For "Panel/Icon" the nearest Panel is taken, and if no Icon
        // lies below it the result is null, even when another Panel has one.
        if (next.Object().Name() == path.substr(0, slash))
            return slash == std::string_view::npos ? &next : FindBelow(next, path.substr(slash + 1));
        // Children go behind all that is already queued, so nearer levels are searched first.
        queue.insert(queue.end(), next.Children().begin(), next.Children().end());
    }
    return nullptr;
}

/// For alpha, a component that only fades (a group) goes before one that has a colour.
Fadeable* FindFadeable(const SceneObject& object, AnimatedProperty property) {
    if (property == AnimatedProperty::Alpha)
        for (const auto& component : object.Components())
            if (auto* fadeable = dynamic_cast<Fadeable*>(component.get());
                fadeable && !dynamic_cast<Tintable*>(fadeable))
                return fadeable;
    return object.Find<Tintable>();
}

// Packs any property into a Vec4, so that one kind of key serves them all. Bind tests the object
// before it calls this, because `fadeable` and the rect are used here without a check.
Vec4 ReadProperty(AnimatedProperty property, Transform& transform, Fadeable* fadeable) {
    switch (property) {
        case AnimatedProperty::Position: return {transform.LocalPosition(), 0};
        case AnimatedProperty::AnchoredPosition: return {transform.GetRect().AnchoredPosition(), 0, 0};
        case AnimatedProperty::Rotation: return {transform.LocalEuler(), 0};
        case AnimatedProperty::Scale: return {transform.LocalScale(), 0};
        case AnimatedProperty::Alpha: return Vec4(fadeable->Alpha());
        case AnimatedProperty::Color: return ChannelsOf(static_cast<Tintable*>(fadeable)->GetColor());
        case AnimatedProperty::Active: break;
    }
    return Vec4(transform.Object().IsActiveSelf() ? 1.0f : 0.0f);
}

void WriteProperty(AnimatedProperty property, Transform* transform, Fadeable* fadeable, Vec4 value) {
    if (!transform) return;
    switch (property) {
        case AnimatedProperty::Position: return transform->SetLocalPosition(value);
        case AnimatedProperty::AnchoredPosition: return transform->GetRect().SetAnchoredPosition(value);
        case AnimatedProperty::Rotation: return transform->SetLocalEuler(value);
        case AnimatedProperty::Scale: return transform->SetLocalScale(value);
        // Any value but 0 is active, so a blend from 0 to 1 switches the object on as soon as it
        // leaves 0.
        case AnimatedProperty::Active: return transform->Object().SetActive(value.x != 0);
        case AnimatedProperty::Alpha:
            // Eases can overshoot and relative tracks multiply, so the value may leave 0 to 1: a
            // rest alpha of 0.8 times 1.5 is 1.2, written as 1.
            if (fadeable) fadeable->SetAlpha(Clamp01(value.x));
            return;
        case AnimatedProperty::Color:
            if (fadeable) static_cast<Tintable*>(fadeable)->SetColor(ColorOf(glm::clamp(value, 0.0f, 1.0f)));
            return;
    }
}

// Offsets add and factors multiply: 5 on a rest position of 100 gives 105, and a scale of 1.5 on a
// rest of 2 gives 3. Active has nothing to combine with, so the track's value stands.
Vec4 OnTopOf(Vec4 rest, AnimatedProperty property, Vec4 value) {
    if (property == AnimatedProperty::Active) return value;
    return property == AnimatedProperty::Position || property == AnimatedProperty::AnchoredPosition ||
                   property == AnimatedProperty::Rotation
               ? rest + value
               : rest * value;
}

} // namespace

void AnimationSource::Read(const DataReader& reader) {
    if (reader.Value().IsString()) {
        data = Animation::Shared(reader.String());
        return;
    }
    Animation written;
    ReadValue(reader, written);
    data = std::make_shared<Animation>(std::move(written));
}

// Binds only to find mistakes while the reader can still report them. The result is dropped, and
// OnEnable binds again.
void Animator::AfterRead(const DataReader& reader) {
    try {
        Bind();
    } catch (const DataError& error) {
        animation.data.reset();
        reader.Fail(error.what());
    }
}

// Gives one entry for each channel, in the same order, because tracks look up their binding by
// channel index. A channel that cannot be bound throws, since skipping it would shift those after
// it.
std::vector<Animator::Binding> Animator::Bind() const {
    std::vector<Binding> bound;
    if (!animation.data) return bound;
    for (const auto& [path, property] : animation.data->channels) {
        Transform* transform = FindBelow(GetTransform(), path);
        if (!transform) throw DataError(Format("the track path \"{0}\" leads nowhere", path));
        const bool fades = property == AnimatedProperty::Alpha || property == AnimatedProperty::Color;
        Fadeable* fadeable = fades ? FindFadeable(transform->Object(), property) : nullptr;
        if ((fades && !fadeable) || (property == AnimatedProperty::AnchoredPosition && !transform->AsRect()))
            throw DataError(Format("\"{0}\" has no {1} to animate", transform->Object().Name(), property));
        bound.push_back({transform, fadeable, ReadProperty(property, *transform, fadeable)});
    }
    return bound;
}

void Animator::OnEnable() {
    if (!animation.data) return;
    // Kept through disabling, so the rest values are not taken again from a pose that the
    // animation itself left behind.
    if (bindings.empty()) bindings = Bind();
    WhileActive(Engine::Current().On(Phase::Animation), [this] {
        Guarded("animator", [this] { Advance((realTime ? Time::RealDelta() : Time::Delta()) * speed); });
    });
    // A state chosen by Play while the animator was inactive is waiting in `state` and goes before
    // the default one.
    Enter(state ? *state : *animation.data->Find(animation.data->start));
    FollowTransitions();
}

void Animator::OnDisable() {
    state = nullptr;
    // Stops an Advance or ShowPose that is still running, for instance when an event handler
    // disabled the animator; it would otherwise go on to use the null `state`. `posed` is kept, so
    // the next Enter can still undo the old pose.
    ++entries;
    parameters.clear();
    triggers.clear();
}

void Animator::Play(std::string_view stateName) {
    if (!HasState(stateName))
        return ReportFault(Format("the animator of {0} has no state \"{1}\"", Object().Path(), std::string(stateName)));
    state = animation.data->Find(stateName);
    if (IsActive()) Enter(*state);
}

bool Animator::HasState(std::string_view stateName) const {
    return animation.data && animation.data->Find(stateName);
}

std::string_view Animator::CurrentState() const {
    return state ? std::string_view(state->name) : std::string_view();
}

bool Animator::HasPlayedThrough() const {
    return state && reachedEnd && !state->loop;
}

bool Animator::HasParameter(const std::string& name) const {
    // Transitions without a trigger hold an empty name, which an empty `name` would match.
    if (!animation.data || name.empty()) return false;
    return animation.data->parameters.contains(name) ||
           std::ranges::count(animation.data->transitions, name, &AnimationTransition::trigger) > 0;
}

void Animator::SetTrigger(const std::string& name) {
    if (!HasParameter(name)) return;
    triggers.insert(name);
    FollowTransitions();
}

void Animator::SetFloat(const std::string& name, float value) {
    if (!HasParameter(name)) return;
    parameters[name] = value;
    FollowTransitions();
}

float Animator::GetFloat(const std::string& name) const {
    if (const auto set = parameters.find(name); set != parameters.end()) return set->second;
    if (!animation.data) return 0;
    const auto declared = animation.data->parameters.find(name);
    return declared == animation.data->parameters.end() ? 0 : Animation::NumberOf(declared->second);
}

void Animator::Advance(float seconds) {
    // A paused clock or a speed of 0 or less moves nothing, and a state that has ended without
    // looping rests.
    if (seconds <= 0 || (reachedEnd && !state->loop)) return;
    const unsigned entry = entries;
    time += seconds;
    const bool passedEnd = time >= state->length;
    // Raised before the time wraps, so events near the end are not lost. With a length of 1, a
    // step from 0.9 to 1.2 raises what is left of this pass, then wraps to 0.2; events up to 0.2
    // in the new pass follow on the next step.
    RaiseEvents();
    if (entry != entries) return;
    if (passedEnd && state->loop && state->length > 0) {
        time = std::fmod(time, state->length);
        nextEvent = 0;
    }
    // Set before FollowTransitions, where `atEnd` depends on it. In a looping state it is cleared
    // by the next step that does not pass the end.
    reachedEnd = passedEnd;
    ShowPose();
    if (passedEnd) FollowTransitions();
}

void Animator::Enter(const AnimationState& next) {
    const unsigned entry = ++entries;
    state = &next;
    time = 0;
    nextEvent = 0;
    reachedEnd = false;
    if (const AnimationState* last = std::exchange(posed, &next)) {
        for (const AnimationTrack& track : last->tracks.all) {
            // Only channels that the new state leaves alone go back to rest; ShowPose writes the
            // others.
            if (std::ranges::count(next.tracks.all, track.channel, &AnimationTrack::channel) > 0) continue;
            const Binding& binding = bindings.at(track.channel);
            WriteProperty(track.target.property, binding.transform.Get(), binding.fadeable.Get(), binding.rest);
        }
    }
    // Skipped if one of the writes above led to another entry, which has shown its own pose.
    if (entry == entries) ShowPose();
}

void Animator::ShowPose() {
    const unsigned entry = entries;
    for (const AnimationTrack& track : state->tracks.all) {
        const Binding& binding = bindings.at(track.channel);
        const AnimatedProperty property = track.target.property;
        const Vec4 value = ValueAt(track.keys, time);
        WriteProperty(property, binding.transform.Get(), binding.fadeable.Get(),
                      track.relative ? OnTopOf(binding.rest, property, value) : value);
        // A write such as SetActive can run code that changes the state, and the remaining tracks
        // would then overwrite the newer pose.
        if (entry != entries) return;
    }
}

void Animator::RaiseEvents() {
    const unsigned entry = entries;
    // `nextEvent` moves on before the handler runs, so a handler that calls Play leaves it at the
    // 0 that Enter set.
    while (entry == entries && nextEvent < state->events.size() && state->events[nextEvent].time <= time)
        OnEvent.Raise(state->events[nextEvent++].name);
}

void Animator::FollowTransitions() {
    if (!IsActive() || !state) return;
    const std::vector<AnimationTransition>& transitions = animation.data->transitions;
    // Bounded, since parameters can lead round in a circle.
    for (std::size_t hops = 0; hops < transitions.size() && state; ++hops) {
        // The list is searched from its start on every hop, so the earliest transition that is due
        // wins.
        const auto due =
            std::ranges::find_if(transitions, [this](const auto& transition) { return IsDue(transition); });
        if (due == transitions.end()) return;
        // Used up before Enter, so code called from there cannot follow the same trigger again.
        // Other triggers stay set.
        triggers.erase(due->trigger);
        Enter(*animation.data->Find(due->to));
    }
}

bool Animator::IsDue(const AnimationTransition& transition) const {
    if (!transition.from.empty() && transition.from != state->name) return false;
    if (transition.atEnd && !reachedEnd) return false;
    if (transition.trigger.empty()) {
        // Without a trigger, a transition to the current state would restart it at every check, so
        // it must wait for the end.
        if (transition.to == state->name && !transition.atEnd) return false;
    } else if (!triggers.contains(transition.trigger)) {
        return false;
    }
    if (transition.when.empty()) return true;
    const float value = GetFloat(transition.when);
    // `is` goes before the limits, and with neither the parameter only has to differ from 0.
    // Limits are strict: with `above` 0.1, a value of exactly 0.1 is not enough.
    if (!transition.is.IsNull()) return value == Animation::NumberOf(transition.is);
    if (!transition.above && !transition.below) return value != 0;
    return (!transition.above || value > *transition.above) && (!transition.below || value < *transition.below);
}

} // namespace kelp

/*
 * Reads animation files into states, tracks, events and transitions, and shares each loaded
 * animation within a run. Tracks and events are read first; a state's AfterRead then settles its
 * length, and the animation's AfterRead links the states, gives each track a channel and checks
 * the names. Shared loads an animation on first request and hands out the same read-only object
 * afterwards.
 */
#include "engine/tween/Animation.h"

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/RunState.h"

namespace kelp {
namespace {

struct SharedAnimations {
    std::map<std::string, std::shared_ptr<const Animation>> byName;
};

// Every property is stored as a Vec4, so that all tracks share one key type. A pair leaves out z,
// which becomes 1 for a scale and 0 otherwise; a single number for a rotation is a turn about z.
Vec4 ReadKeyValue(AnimatedProperty property, const DataReader& value) {
    const bool isPair = value.Value().Items().size() == 2;
    switch (property) {
        case AnimatedProperty::Active: return Vec4(value.Bool() ? 1.0f : 0.0f);
        case AnimatedProperty::Color: return ChannelsOf(value.Colour());
        case AnimatedProperty::Alpha: return Vec4(static_cast<float>(value.Number()));
        case AnimatedProperty::Rotation:
            return value.Value().IsNumber() ? Vec4(0, 0, value.Number(), 0) : value.Vector(3);
        case AnimatedProperty::Scale: return isPair ? Vec4(Vec2(value.Vector(2)), 1, 0) : value.Vector(3);
        default: return isPair ? Vec4(Vec2(value.Vector(2)), 0, 0) : value.Vector(3);
    }
}

void ReadTracksOfObject(const DataReader& reader, std::vector<AnimationTrack>& tracks) {
    // One track serves as the pattern for all properties of the object: path and relative carry
    // over to each copy, while property and keys are replaced every time round.
    AnimationTrack track;
    Easing usual = Easing::Linear;
    // These three are read ahead of the loop because they apply to all tracks, wherever they stand
    // in the object.
    if (reader.Value().Find("path")) ReadValue(reader.Member("path"), track.target.path);
    if (reader.Value().Find("relative")) ReadValue(reader.Member("relative"), track.relative);
    if (reader.Value().Find("ease")) ReadValue(reader.Member("ease"), usual);
    if (track.target.path == ".") track.target.path.clear();
    for (const Json::Member& member : reader.Members()) {
        if (member.key == "path" || member.key == "relative" || member.key == "ease") continue;
        const DataReader keys = reader.Member(member.key);
        std::string name = member.key;
        // Data spells properties with a small first letter, the enum with a capital: "alpha" is
        // looked up as "Alpha".
        if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        const std::optional<AnimatedProperty> property = ParseEnum<AnimatedProperty>(name);
        if (!property) keys.Fail("no such property can be animated");
        track.target.property = *property;
        // Being active is a yes or no, so its keys default to Step whatever "ease" says for the
        // object.
        track.keys = ReadKeys(keys, property == AnimatedProperty::Active ? Easing::Step : usual,
                              [&](const DataReader& value) { return ReadKeyValue(*property, value); });
        tracks.push_back(track);
    }
}

} // namespace

void AnimationTracks::Read(const DataReader& reader) {
    for (std::size_t i = 0; i < reader.ItemCount(); ++i) ReadTracksOfObject(reader.Item(i), all);
}

void AnimationEvent::Read(const DataReader& reader) {
    if (reader.ItemCount() != 2) reader.Fail("an event is [time, name]");
    ReadValue(reader.Item(0), time);
    ReadValue(reader.Item(1), name);
}

void AnimationState::AfterRead(const DataReader&) {
    // Stable, so events at the same time keep the order they have in the file.
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
    // The given length is only ever extended: a length of 1 with an event at 1.5 and a last key at
    // 2 becomes 2. The last event is the latest only because of the sort above.
    if (!events.empty()) length = std::max(length, events.back().time);
    for (const AnimationTrack& track : tracks.all) length = std::max(length, track.keys.back().time);
}

void Animation::AfterRead(const DataReader& reader) {
    if (states.empty()) reader.Fail("an animation needs at least one state");
    // Without a start, the first member listed under "states" is taken. The check above ensures
    // that there is one.
    if (start.empty()) start = reader.Value()["states"].Members().front().key;
    for (auto& [name, state] : states) {
        state.name = name;
        // "next" is shorthand for a transition taken at the end of the state. Adding it to the
        // list here lets CheckNames verify its target like any other.
        if (!state.next.empty()) transitions.push_back({.from = name, .to = state.next, .atEnd = true});
        for (AnimationTrack& track : state.tracks.all) {
            // A channel is an index into the list of distinct targets, so tracks in different
            // states that drive the same property of the same object share one. If the search
            // finds nothing it yields the list's size, which is exactly the index the new target
            // gets on the next line.
            track.channel = std::ranges::find(channels, track.target) - channels.begin();
            if (track.channel == channels.size()) channels.push_back(track.target);
        }
    }
    CheckNames(reader);
}

// Run last, once the default start and the transitions made from "next" are in place. A transition
// may leave "from" empty, but it needs at least one of a parameter, a trigger or the end of the
// state as its condition.
void Animation::CheckNames(const DataReader& reader) const {
    const auto checkState = [&](const std::string& name) {
        if (!states.contains(name)) reader.Fail(Format("there is no state \"{0}\"", name));
    };
    checkState(start);
    for (const AnimationTransition& transition : transitions) {
        checkState(transition.to);
        if (!transition.from.empty()) checkState(transition.from);
        if (!transition.when.empty() && !parameters.contains(transition.when))
            reader.Fail(Format("there is no parameter \"{0}\"", transition.when));
        if (transition.when.empty() && transition.trigger.empty() && !transition.atEnd)
            reader.Fail(Format("the transition to \"{0}\" has no condition", transition.to));
    }
}

const AnimationState* Animation::Find(std::string_view stateName) const {
    const auto found = states.find(std::string(stateName));
    return found == states.end() ? nullptr : &found->second;
}

std::shared_ptr<const Animation> Animation::Shared(const std::string& name) {
    // A reference to the map's own slot, so the assignment below fills the cache. If loading
    // throws, the slot stays null and the next call tries again.
    std::shared_ptr<const Animation>& shared = PerRun<SharedAnimations>().byName[name];
    if (!shared) {
        Animation animation;
        Resources::Load("animations/" + name + ".json", animation);
        shared = std::make_shared<Animation>(std::move(animation));
    }
    return shared;
}

KELP_CONTENT_CHECK(Animations) {
    for (const std::string& name : Resources::List("animations", ".json"))
        Guarded("content", [&] { Animation::Shared(name); });
}

} // namespace kelp

#pragma once

#include "engine/tween/Curve.h"

namespace kelp {

/// What a track can change. Data writes these names with a small first letter.
KELP_ENUM(AnimatedProperty, Position, AnchoredPosition, Rotation, Scale, Alpha, Color, Active);

/// One property of the object at a path.
struct AnimationChannel {
    bool operator==(const AnimationChannel&) const = default;

    std::string path; // empty for the animator's own object
    AnimatedProperty property = AnimatedProperty::Position;
};

/// The keys of one channel in one state.
struct AnimationTrack {
    AnimationChannel target;
    std::size_t channel = 0; // the target's place in the animation's channels
    bool relative = false;
    std::vector<Key> keys;
};

/// Data writes the tracks of one object together: {"path": "Panel", "scale": [...], "alpha": [...]}.
struct AnimationTracks {
    void Read(const DataReader& reader);

    std::vector<AnimationTrack> all;
};

/// Data writes it [time, name].
struct AnimationEvent {
    void Read(const DataReader& reader);

    float time = 0;
    std::string name;
};

/// One motion that an animator can be in.
struct AnimationState {
    KELP_FIELDS(tracks, events, length, loop, next)
    void AfterRead(const DataReader& reader);

    AnimationTracks tracks;
    std::vector<AnimationEvent> events;
    float length = 0; // seconds; at least up to the last key or event
    bool loop = false;
    std::string next; // the state that follows its end
    std::string name;
};

/// A change of state, made when all the conditions it names hold.
struct AnimationTransition {
    KELP_FIELDS(from, to, trigger, when, is, above, below, atEnd)

    std::string from; // empty for any state
    std::string to;
    std::string trigger;
    std::string when; // the parameter that is compared
    Json is;          // a number or a bool
    std::optional<float> above, below;
    bool atEnd = false;
};

/// The states and transitions that an Animator plays. Never changed once read, so any number of animators share one.
struct Animation {
    KELP_FIELDS(states, start, parameters, transitions)
    void AfterRead(const DataReader& reader);

    /// data/animations/NAME.json, read once in a run.
    static std::shared_ptr<const Animation> Shared(const std::string& name);
    /// A parameter's value as a number, a bool being 0 or 1.
    static float NumberOf(const Json& value) {
        return value.IsBool() ? float(value.AsBool()) : static_cast<float>(value.AsNumber());
    }

    const AnimationState* Find(std::string_view stateName) const;

    std::map<std::string, AnimationState> states;
    std::string start;                      // the default state; the first one written unless given
    std::map<std::string, Json> parameters; // with their starting values
    std::vector<AnimationTransition> transitions;
    std::vector<AnimationChannel> channels; // all that any state changes

private:
    void CheckNames(const DataReader& reader) const;
};

} // namespace kelp

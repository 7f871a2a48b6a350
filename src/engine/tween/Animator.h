#pragma once

#include <set>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace kelp {

struct Animation;
struct AnimationState;
struct AnimationTransition;
class Fadeable;

/// An animation as a field: the name of a file in data/animations/, or the animation itself.
struct AnimationSource {
    void Read(const DataReader& reader);

    std::shared_ptr<const Animation> data;
};

/// Plays the keyframed states of an animation on its object and those below it; docs/motion.md has the format.
///
/// A change of state shows inside the call that causes it. Disabling the animator forgets its state and parameters,
/// so it starts from the default state again. The *rest pose* is what the objects look like when it first plays.
class Animator : public Component {
public:
    KELP_FIELDS(animation, speed, realTime)
    void AfterRead(const DataReader& reader);

    /// Starts a state from its beginning. An unknown name is a fault.
    void Play(std::string_view stateName);
    bool HasState(std::string_view stateName) const;
    /// Empty while it plays nothing.
    std::string_view CurrentState() const;
    /// Whether the current state has played to its end and rests there; never for a looping one.
    bool HasPlayedThrough() const;

    /// Triggers count as parameters. Setting one that the animation does not have does nothing.
    bool HasParameter(const std::string& name) const;
    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& name);
    void SetFloat(const std::string& name, float value);
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    float GetFloat(const std::string& name) const;
    int GetInt(const std::string& name) const { return RoundToInt(GetFloat(name)); }
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }

    /// Raised with the name of each event key that is passed.
    Event<std::string> OnEvent;

    float speed = 1;
    bool realTime = false; // ignores the time scale

private:
    /// One animated property of one object.
    struct Binding {
        Ref<Transform> transform;
        Ref<Fadeable> fadeable;
        Vec4 rest{0};
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Binding> Bind() const;
    void Advance(float seconds);
    void Enter(const AnimationState& next);
    void ShowPose();
    void RaiseEvents();
    void FollowTransitions();
    bool IsDue(const AnimationTransition& transition) const;

    AnimationSource animation;
    std::vector<Binding> bindings; // parallel to the animation's channels
    std::map<std::string, float> parameters;
    std::set<std::string> triggers;
    const AnimationState* state = nullptr;
    const AnimationState* posed = nullptr; // the state whose pose the objects have
    float time = 0;                        // seconds into this pass of the state
    std::size_t nextEvent = 0;
    unsigned entries = 0; // tells whether a callback changed the state
    bool reachedEnd = false;
};

} // namespace kelp

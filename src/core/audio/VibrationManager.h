#pragma once

#include "core/app/ComponentSingleton.h"

namespace kelp {

enum class HapticImpact : int;

/// Sends haptic pulses while the player's saved vibration switch is on.
class VibrationManager : public ComponentSingleton<VibrationManager> {
public:
    bool IsOpen() const { return isOpen; }
    void SetIsOpen(bool open);

    void LightImpact() const;
    void MediumImpact() const;
    void HeavyImpact() const;

private:
    void HandleAwake() override;
    void Impact(HapticImpact impact) const;

    bool isOpen = true;
};

/// A stand-alone source of light pulses, with a switch of its own. It keeps the motor ready while it lives.
class VibrationController : public Component {
public:
    KELP_FIELDS(vibrate)

    /// The one that woke last, if it still lives.
    static Ref<VibrationController> instance();
    void Impact() const;

    bool vibrate = false;

private:
    void OnWake() override;
    void OnDestroy() override;
};

} // namespace kelp

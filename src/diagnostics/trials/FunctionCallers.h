#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class Button;

/// Binds a key, a button or both to one of the diagnostics' operations.
struct CallerInfo {
    KELP_FIELDS(Key, button, ClassName, MethodName)
    void AfterRead(const DataReader& reader) const;

    /// On the first active component of that class, if there is one.
    void Call() const;

    std::string Key = "Space"; // empty for none
    Ref<Button> button;        // optional
    std::string ClassName;
    std::string MethodName;
};

/// Runs operations as their keys and buttons are pressed.
class FunctionCallers : public Component {
public:
    KELP_FIELDS(All)

    std::vector<CallerInfo> All;

private:
    void OnEnable() override;
    void OnFrame() override;
};

} // namespace kelp

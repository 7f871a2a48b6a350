/*
 * Lets data name the operation that a key or button runs. The class and method names are joined
 * into a key of one fixed table, and names that the table lacks are reported as the data is read.
 * Buttons are bound on enabling and keys are polled each frame, and both end in CallerInfo::Call.
 */
#include "diagnostics/trials/FunctionCallers.h"

#include "diagnostics/panel/DebugConsole.h"
#include "diagnostics/trials/Trials.h"
#include "engine/canvas/Button.h"
#include "engine/debug/DebugWindows.h"
#include "engine/scene/Scene.h"

namespace kelp {

KELP_COMPONENT(FunctionCallers);

namespace {

// The component is looked up at each call, not when the table is built, so the table holds no
// pointer into a scene. Without such a component the call does nothing.
template <class T>
std::pair<std::string, Action> Operation(const std::string& name, void (T::*method)()) {
    return {TypeName<T>() + "." + name, [method] {
                if (T* component = Scene::Current().FindFirst<T>()) (component->*method)();
            }};
}

/// Empty when there is none.
Action FindOperation(const CallerInfo& caller) {
    // Built once, on first use. The class name in the key keeps the two Set operations apart, and
    // a new operation can be named in data only after it is added here.
    static const std::map<std::string, Action> operations{
        Operation("SwitchDebug", &DebugConsoleControl::SwitchDebug),
        Operation("OnDebugClick", &DebugConsoleControl::OnDebugClick),
        Operation("Pause", &DebugConsoleControl::Pause),
        Operation("Unpause", &DebugConsoleControl::Unpause),
        Operation("LogInit", &KelpProfileTest::LogInit),
        Operation("Set", &KelpProfileTest::Set),
        Operation("LogValue", &KelpProfileTest::LogValue),
        Operation("Add", &NumberDisplayerTest::Add),
        Operation("Set", &NumberDisplayerTest::Set),
        Operation("Recover", &NumberDisplayerTest::Recover),
    };
    const auto found = operations.find(caller.ClassName + "." + caller.MethodName);
    return found == operations.end() ? Action() : found->second;
}

} // namespace

void CallerInfo::AfterRead(const DataReader& reader) const {
    if (!FindOperation(*this)) reader.Fail(Format("no operation {0}.{1}", ClassName, MethodName));
}

void CallerInfo::Call() const {
    Invoke(FindOperation(*this));
}

// Each handler holds its own copy of the caller, so later changes to All reach the keys but not
// buttons already bound.
void FunctionCallers::OnEnable() {
    for (const CallerInfo& caller : All)
        if (caller.button) WhileActive(caller.button->OnClick, [caller] { caller.Call(); });
}

void FunctionCallers::OnFrame() {
    // Otherwise a key typed into a debug window's text field would also run its operation.
    if (DebugWindows::Current().IsTyping()) return;
    for (const CallerInfo& caller : All)
        if (!caller.Key.empty() && Input::Current().WasKeyPressed(caller.Key)) caller.Call();
}

} // namespace kelp

#pragma once

#include "drive/Script.h"
#include "meta/shop/offers/GiftPackDialog.h"
#include "support/EngineTest.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {

/// A scenario with steps in C++ between its lines, for what a script cannot say.
class PlayTest : public testing::Test {
protected:
    /// Presets a save of tests/scenarios/saves/.
    void Preset(const std::string& save) {
        script.RunFile(SourceFolder() / "tests/scenarios/saves" / (save + ".play"));
    }
    void Do(std::string_view lines) { script.Run(lines); }
    /// Starts the game, and plays until the home base has shown what it opens by itself. A gift pack is declined.
    void StartAtHome() {
        Do("start\nwait until scene Game\nwait 1");
        if (DialogManager::Instance().IsActive<GiftPackDialog>()) GetDialog<GiftPackDialog>().DeactivateDirectly();
    }

    Driver driver;
    Script script{driver};
};

} // namespace kelp

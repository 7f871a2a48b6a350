#pragma once

#include "core/app/App.h"
#include "drive/Script.h"
#include "pilots/QuickFight.h"
#include "shooter/stage/GameManager.h"
#include "shooter/stage/STGMain.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {

/// A test in the real fight scene, whose ads stay up until the test answers them.
class FightScreenTest : public testing::Test {
protected:
    void Fight(int level) {
        StartInFight(driver, level);
        ads = &RecordingAds::Install();
    }
    /// Lines of a play script.
    void Do(std::string_view lines) { Script(driver).Run(lines); }

    static GameState State() { return GameManager::Instance().gameState.Value(); }
    static STGMain& Stage() { return STGMain::Instance(); }
    static AppCurrencyModel& Wallet() { return App::Instance().CurrencyModel; }
    template <class Screen>
    static bool IsShown() {
        return DialogManager::Instance().IsActive<Screen>();
    }

    Driver driver;
    RecordingAds* ads = nullptr;
};

} // namespace kelp

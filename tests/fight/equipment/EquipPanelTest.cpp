#include "fight/talents/TalentTreeDialog.h"
#include "support/PlayTest.h"

namespace kelp {
namespace {

using EquipPanelTest = PlayTest;

// The tasks' Go button opens the equipment page before the Mecha Bay stands.
TEST_F(EquipPanelTest, OnlyTheLockIsShownUntilTheMechaBayStands) {
    Preset("returning");
    const struct {
        const char* bay;
        const char *locked, *unlocked;
    } cases[] = {{"", "visible", "hidden"},
                 {R"({"target":[{"type":108,"level":1,"levelMax":1}]})", "hidden", "visible"}};
    for (const auto& [bay, locked, unlocked] : cases) {
        Do(Format("preset string:BuildingModel_JJSD '{0}'", bay));
        StartAtHome();
        GetDialog<TalentTreeDialog>().Show({}, TalentPageType::Equip);
        Do(Format("wait 0.5\nexpect {0} EquipPanel/Locked\nexpect {1} EquipPanel/Unlocked\nquit", locked, unlocked));
    }
}

} // namespace
} // namespace kelp

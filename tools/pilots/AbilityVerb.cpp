#include "drive/Script.h"
#include "shooter/abilities/AbilityDataConfig.h"
#include "shooter/mecha/Player.h"
#include "shooter/stage/STGMain.h"

namespace kelp {

/// Gives the running fight's mecha every ability of its group whose id lies in a range.
KELP_VERB(abilities, "FIRST LAST") {
    const int first = RoundToInt(words.TakeNumber()), last = RoundToInt(words.TakeNumber());
    for (AbilityData& ability : AbilityDataConfig::Instance().GetAbilityGroup().datas)
        if (ability.id >= first && ability.id <= last) STGMain::Instance().currentPlayer->OnUpgrade(ability);
}

} // namespace kelp

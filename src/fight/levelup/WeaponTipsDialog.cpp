/*
 * Checks each weapon's lists as its row is read, and fills a guide row's cards from the table
 * whenever that row is enabled.
 */
#include "fight/levelup/WeaponTipsDialog.h"

#include "engine/canvas/Button.h"
#include "engine/tween/Animator.h"
#include "fight/levelup/UpgradeItem.h"

namespace kelp {

KELP_TABLE(WeaponTipDataConfig);
KELP_COMPONENT(WeaponTipItem);
KELP_COMPONENT(WeaponTipsDialog);

void WeaponTipData::AfterRead(const DataReader& reader) const {
    // The shortest list decides: sizes of 3, 3, 2 and 3 give 2, which is below 3, so the row
    // fails.
    if (std::min({nameTags.size(), describeTags.size(), starInfos.size(), icons.size()}) < StageCount)
        reader.Fail(Format("each list needs {0} entries", StageCount));
}

void WeaponTipItem::OnEnable() {
    const WeaponTipData* data = WeaponTipDataConfig::Instance().GetConfigByID(id);
    if (!data) throw DataError(Format("WeaponTipDataConfig has no row {0}", id));
    upgradeItem1->Initialize(*data, 0);
    upgradeItem2->Initialize(*data, 1);
    upgradeItem3->Initialize(*data, 2);
}

} // namespace kelp

#pragma once

#include "core/goods/RewardData.h"
#include "fight/display/StageDialog.h"

namespace kelp {

class AwardItem;
class Text;

/// What the win and the fail screen share: the stage's awards, more coins for an ad, the statistics and the way home.
class GameResultDialog : public StageDialog {
public:
    KELP_FIELDS_FROM(Dialog, awardItemTpl, moreCoinsText, staticButton, noAwardsObject)

protected:
    using StageDialog::StageDialog;

    void OnEnable() override;

    /// Enters the fight in the saved statistics.
    static void RecordFight(bool isWin);
    /// Builds the rows and the extra award, and locks the screen's ad button while an ad would earn nothing.
    void FreshAwardsUI(Button& adButton);
    void Leave();
    void LeaveWithMoreCoins(RewardPos pos);
    virtual void HandOver(const std::vector<RewardData>& awards) = 0;

private:
    void AwakeHandle() override;

    void CountingAwards();
    static RewardData CreateEmptyRewardData(GoodIDs goods) { return {goods, 0}; }
    static void OnStaticClicked();

    Ref<AwardItem> awardItemTpl;
    Ref<Text> moreCoinsText;
    Ref<Button> staticButton;
    Ref<SceneObject> noAwardsObject; // says why the list is empty

    std::vector<RewardData> gameAwards;
    RewardData moreRewardData;
};

} // namespace kelp

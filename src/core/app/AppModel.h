#pragma once

#include <map>

#include "core/save/PersistenceData.h"
#include "engine/base/Enum.h"

namespace kelp {

struct IAPItemData;

KELP_ENUM(GameActivityType, Normal, EndInvalid);

/// What is saved about the install as a whole: ad removal, purchases, its age and the fight levels reached.
class AppModel : public Tracked {
public:
    AppModel();

    /// The highest level that can be fought. Throws for any type but Normal.
    PersistenceData<int>& GetUnlockLevel(GameActivityType type = GameActivityType::Normal) {
        return unlockLevels.at(type);
    }
    /// The level chosen for the next fight. Throws for any type but Normal.
    PersistenceData<int>& GetCurrentLevel(GameActivityType type = GameActivityType::Normal) {
        return currentLevels.at(type);
    }

    /// Calendar days since the first start: 0 on that day, 1 on the next, whatever the hour.
    double GetNewPlayerDay() const;
    /// Days since the first start, with their fraction.
    double GetCurrentDay() const;

    /// The first catalogue row whose first reward is the removal of ads, or null.
    const IAPItemData* GetRemoveADProduct() const;
    /// Also hides the banner.
    void SetAdRemoved();
    void SetOtherPay() { IsOtherPay.SetValue(true); }

    PersistenceData<bool> IsAdRemoved{"AppModel_IsAdRemoved", false};
    PersistenceData<int> StarNum{"AppModel_StarNum", 0};
    PersistenceData<bool> IsOtherPay{"AppModel_IsOtherPay", false};
    PersistenceData<float> PaySum{"AppModel_PaySum", 0};                             // US dollars
    PersistenceData<int> NewPlayerOpenAppCount{"AppModel_NewPlayerOpenAppCount", 0}; // starts on the first day
    int FirstStartGameTimestamp;
    int DailyPassStage = 0;
    int DailyFailStage = 0;
    int BackHomeCount = 0;

private:
    void CountNewPlayerOpen();

    std::map<GameActivityType, PersistenceData<int>> unlockLevels;
    std::map<GameActivityType, PersistenceData<int>> currentLevels;
};

} // namespace kelp

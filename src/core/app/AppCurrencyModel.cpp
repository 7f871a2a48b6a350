#include "core/app/AppCurrencyModel.h"

#include "core/save/SavedRange.h"
#include "engine/base/Format.h"

namespace kelp {

// No spender takes more than a balance holds, so one below 0 comes from a damaged save.
AppCurrencyModel::AppCurrencyModel() {
    for (PersistenceData<int>* balance : {&Coin, &Gem, &Diamond, &ZhuangBeiMoney, &SilverKey, &GoldenKey})
        KeepWithin(*balance, 0);
}

std::string AppCurrencyModel::GetFormatStr(int value) {
    return value < 1000 ? ToText(value) : Format("{0}.{1}K", value / 1000, value % 1000 / 100);
}

} // namespace kelp

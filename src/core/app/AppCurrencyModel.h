#pragma once

#include "core/save/PersistenceData.h"

namespace kelp {

/// The wallet. Earners and spenders call Add on a cell; a spender tests the balance first.
class AppCurrencyModel : public Tracked {
public:
    /// A balance damaged below 0 in the save opens as 0.
    AppCurrencyModel();

    /// "999", "1.0K", "12.9K": cut off, never rounded up.
    static std::string GetFormatStr(int value);

    PersistenceData<int> Coin{"AppCurrencyModel_Coin", 0};
    PersistenceData<int> Gem{"AppCurrencyModel_Gem", 0};
    PersistenceData<int> Diamond{"AppCurrencyModel_Diamond", 0};
    PersistenceData<int> ZhuangBeiMoney{"AppCurrencyModel_ZhuangBeiMoney", 0}; // equipment money
    PersistenceData<int> SilverKey{"AppCurrencyModel_SilverKey", 0};
    PersistenceData<int> GoldenKey{"AppCurrencyModel_GoldenKey", 0};
};

} // namespace kelp

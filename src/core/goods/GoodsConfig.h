#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "core/goods/GoodIDs.h"
#include "engine/render/Sprite.h"

namespace kelp {

KELP_ENUM(GoodType, Coin, Prop, RemoveAD);

/// One kind of goods.
struct GoodsData {
    KELP_FIELDS(IntID, Name, NameTag, Type, UnlockCondition, Price, Remark, DescribeTag, Icon)

    int ID() const { return IntID; }

    int IntID = 0;    // a GoodIDs number
    std::string Name; // for designers
    TextTag NameTag;
    GoodType Type = GoodType::Coin;
    int UnlockCondition = 0;
    int Price = 0;      // coins for one block at a sell zone
    std::string Remark; // for designers
    TextTag DescribeTag;
    Sprite Icon;
};

/// The catalogue of goods.
class GoodsConfig : public ScriptableConfigGroup<GoodsData, GoodsConfig> {
public:
    /// Throws DataError for goods without a row.
    const GoodsData& Get(GoodIDs goods) const;
    int GetPrice(GoodIDs goods) const { return Get(goods).Price; }
    std::vector<const GoodsData*> FindAllPropDatas() const;
    const GoodsData* GetLifeData() const;
};

/// What the player holds of a catalogue row.
struct GoodsExtension {
    /// 1 or 0 for the removal of ads; -1 for goods that are not counted here; 0 for no row.
    static int GetGoodsNum(const GoodsData* origin);
};

} // namespace kelp

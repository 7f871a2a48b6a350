#pragma once

#include "core/app/ComponentSingleton.h"

namespace kelp {

KELP_ENUM(FlyObjType, Coin, Life, Diamond, Gem, DianChi, ZhuangBeiMoney);
KELP_ENUM(FlyItemType, Coin, Star);

/// Flies pooled icons across the screen: they burst from one point, hang a moment and leave for another, one by one.
/// Several flights can run at once.
template <class T>
class IconFlights : public ComponentSingleton<T> {
public:
    KELP_FIELDS(_flyDuration, _coinParent, _blastRange, _blastDuration)

protected:
    /// The points are screen pixels.
    void Fly(const std::string& objName, int num, Vec2 from, Vec2 to, Action onCompleted);

private:
    struct FlyAnimData {
        std::string objName; // the pool
        std::vector<Ref<UiRect>> flyCoinTransform;
        Vec2 flyTo;
        Action onCompleted;
    };

    Routine Run(FlyAnimData flight);

    float _flyDuration = 0.5f; // seconds
    Ref<UiRect> _coinParent;
    float _blastRange = 100;     // canvas units
    float _blastDuration = 0.5f; // seconds
};

/// Flies currency icons to a counter.
class CoinFlyAnim : public IconFlights<CoinFlyAnim> {
public:
    static constexpr const char* CoinFlyObjID = "CoinFlyObject";
    static constexpr const char* LifeFlyObjID = "LifeFlyObject";
    static constexpr const char* DiamondFlyObjID = "DiamondFlyObject";
    static constexpr const char* GemFlyObjID = "GemFlyObject";
    static constexpr const char* DianChiFlyObjID = "DianChiFlyObject";
    static constexpr const char* ZhuangBeiMoneyFlyObjID = "ZhuangBeiMoneyFlyObject";

    /// The flight outlives scenes: a callback that touches a scene object needs IfAlive.
    void Play(FlyObjType type, int num, Vec2 screenPointForm, Vec2 screenPointTo, Action onCompleted);
};

/// Flies the icons of any pool.
class ItemFlyAnim : public IconFlights<ItemFlyAnim> {
public:
    void Play(const std::string& flyObjName, int num, Vec2 screenPointForm, Vec2 screenPointTo, Action onCompleted);
};

/// The two ends of a flight. Without either, nothing flies and the flight completes at once.
class FlyUnit : public Component {
public:
    KELP_FIELDS(_form, _to)

protected:
    Ref<Transform> _form;
    Ref<Transform> _to;
};

class CoinFlyUnit : public FlyUnit {
public:
    void Play(FlyObjType type, int num, Action onCompleted) const;
};

class ItemFlyUnit : public FlyUnit {
public:
    KELP_FIELDS_FROM(FlyUnit, _itemType)

    void Play(int num, Action onCompleted) const;

private:
    FlyItemType _itemType = FlyItemType::Coin;
};

} // namespace kelp

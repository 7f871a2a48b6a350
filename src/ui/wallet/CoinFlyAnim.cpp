/*
 * Takes icons from a named pool, bursts them around one screen point, flies them to another, and
 * then returns them and reports completion. The units turn their two transforms into screen
 * points, Play picks the pool, Fly places the icons and Run animates them as a routine. Each
 * flight's data is moved into its own routine, so flights that overlap share only the settings and
 * the pools.
 */
#include "ui/wallet/CoinFlyAnim.h"

#include "core/helpers/EngineExtension.h"
#include "core/pools/PoolManager.h"
#include "engine/base/Random.h"
#include "engine/canvas/Pointer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace kelp {

KELP_COMPONENT(CoinFlyAnim);
KELP_COMPONENT(ItemFlyAnim);
KELP_COMPONENT(CoinFlyUnit);
KELP_COMPONENT(ItemFlyUnit);

namespace {

constexpr float HangTime = 0.3f;   // seconds between the burst and the flight
constexpr float IconDelay = 0.01f; // seconds between one icon's start and the next one's

const char* PoolOf(FlyObjType type) {
    switch (type) {
        case FlyObjType::Life: return CoinFlyAnim::LifeFlyObjID;
        case FlyObjType::Diamond: return CoinFlyAnim::DiamondFlyObjID;
        case FlyObjType::Gem: return CoinFlyAnim::GemFlyObjID;
        case FlyObjType::DianChi: return CoinFlyAnim::DianChiFlyObjID;
        case FlyObjType::ZhuangBeiMoney: return CoinFlyAnim::ZhuangBeiMoneyFlyObjID;
        // Coin has no case of its own and lands here.
        default: return CoinFlyAnim::CoinFlyObjID;
    }
}

} // namespace

template <class T>
void IconFlights<T>::Fly(const std::string& objName, int num, Vec2 from, Vec2 to, Action onCompleted) {
    // Both points are converted to the space of _coinParent, the parent under which the icons
    // move.
    FlyAnimData flight{objName, {}, ScreenToLocal(*_coinParent, to), std::move(onCompleted)};
    for (int i = 0; i < num; ++i) {
        // No timed free: it would fall before the end of a long flight, and the icon be handed out twice.
        SceneObject* icon = PoolManager::Instance().CreateObject(objName);
        // The throw comes before the routine starts, so onCompleted is not called for an unknown
        // pool.
        if (!icon) throw std::logic_error("no pool of flying icons is named " + objName);
        UiRect& rect = icon->GetRect();
        rect.SetParent(_coinParent.Get(), Keep::Local);
        // A reused icon still has the transform its last flight left. The reset comes before the
        // position is set, or it would undo it.
        TransformExtension::ResetLocal(rect);
        rect.SetLocalPosition(Vec3(ScreenToLocal(*_coinParent, from), 0));
        flight.flyCoinTransform.emplace_back(rect);
    }
    this->StartRoutine(Run(std::move(flight)));
}

template <class T>
Routine IconFlights<T>::Run(FlyAnimData flight) {
    for (const Ref<UiRect>& icon : flight.flyCoinTransform) {
        const float x = Random::Range(-_blastRange, _blastRange), y = Random::Range(-_blastRange, _blastRange);
        Tween::Sequence(*icon)
            .Append(
                Tween::AnchoredMove(*icon, icon->AnchoredPosition() + Vec2(x, y), _blastDuration).Ease(Easing::OutCirc))
            .AppendInterval(HangTime)
            .Append(Tween::LocalMove(*icon, Vec3(flight.flyTo, 0), _flyDuration));
        co_yield Wait::Seconds(IconDelay);
    }
    // Counted from the last icon's start, plus one IconDelay. With the default durations that is
    // 0.5 + 0.3 + 0.5 = 1.3 seconds, so 20 icons take nominally 20 * 0.01 + 1.3 = 1.5 seconds in
    // all.
    co_yield Wait::Seconds(_blastDuration + HangTime + _flyDuration);
    for (const Ref<UiRect>& icon : flight.flyCoinTransform) {
        // A tween still running would go on moving the icon after the pool has handed it to
        // another flight.
        Tween::KillAll(*icon);
        PoolManager::Instance().ReturnObject(flight.objName, icon->Object());
    }
    // By now the icons are back, so a callback that starts another flight can reuse them.
    Invoke(flight.onCompleted);
}

void CoinFlyAnim::Play(FlyObjType type, int num, Vec2 screenPointForm, Vec2 screenPointTo, Action onCompleted) {
    Fly(PoolOf(type), num, screenPointForm, screenPointTo, std::move(onCompleted));
}

void ItemFlyAnim::Play(const std::string& flyObjName, int num, Vec2 screenPointForm, Vec2 screenPointTo,
                       Action onCompleted) {
    Fly(flyObjName, num, screenPointForm, screenPointTo, std::move(onCompleted));
}

void CoinFlyUnit::Play(FlyObjType type, int num, Action onCompleted) const {
    // The callback still runs when no flight is possible, so a caller that waits for it is not
    // left hanging.
    if (!_form || !_to || !CoinFlyAnim::IsInited()) return Invoke(onCompleted);
    CoinFlyAnim::Instance().Play(type, num, LocalToScreen(*_form), LocalToScreen(*_to), std::move(onCompleted));
}

void ItemFlyUnit::Play(int num, Action onCompleted) const {
    if (!_form || !_to) return Invoke(onCompleted);
    ItemFlyAnim::Instance().Play(_itemType == FlyItemType::Star ? "StarFlyObject" : CoinFlyAnim::CoinFlyObjID, num,
                                 LocalToScreen(*_form), LocalToScreen(*_to), std::move(onCompleted));
}

} // namespace kelp

#pragma once

#include "engine/base/Math.h"
#include "engine/physics/ContactListener.h"
#include "home/buildings/GameItem.h"

namespace kelp {

class ActorBagController;
class BuildingBase;
class BuildingDeliveryArea;
class BuildingExchangeArea;
class BuildingStoreArea;
class BuildingStoreNotPutArea;
enum class EnterFightType : int;
enum class GoodIDs : int;

/// The actor picks up in any state, but hands over and opens screens only in Idle. Pause lasts until the joystick is
/// next released.
KELP_ENUM(ActorAnimState, Idle, Run, Fly, Pause);

/// In EndAnim the coins of a finished sale are flying to the wallet.
KELP_ENUM(ExchangeState, Null, Exchanging, EndAnim);

/// The player's vehicle, and all that it does to the stores, zones and gates in which it stands.
class GameActor : public GameItem, public ContactListener {
public:
    KELP_FIELDS_FROM(GameItem, bagController)

    /// Goes to the saved position and restores the bag.
    void InitActor();
    /// Starting to run ends a sale.
    void SetActorMoveState(ActorAnimState state);
    ActorBagController& GetBag() const { return *bagController; }
    /// The point of the home display that is seen over a point of the map.
    static Vec3 GamePosToUI(Vec3 worldPoint);
    /// Whether the vehicle counts as standing on the pad. Touching several, it stands on the one that its middle is
    /// over, or else on the nearest, so that two pads side by side never both take.
    bool IsOn(const BuildingBase& pad) const;

    ActorAnimState ActorState = ActorAnimState::Idle;

private:
    /// A pad that the vehicle touches.
    struct MetPad {
        Ref<Collider> shape;
        Ref<BuildingBase> pad;
        bool waitsForRelease; // it had its turn before the vehicle paused, or it was there when the vehicle appeared
    };

    void HandleOnEnable() override;
    void HandleOnDisable() override { metPads.clear(); }
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void PickResource(BuildingStoreArea& store);
    void PickZhuangBeiMoney(BuildingStoreArea& store);
    void PickDianChi(BuildingStoreArea& store);

    /// Null when it touches no pad that does anything.
    const MetPad* PadUnder() const;
    /// Stops handing over. The pads it stands on now, and the one that made it stop, wait until the stick is next
    /// released; a pad that appears under it later takes once the camera is back.
    void Pause(const BuildingBase* cause);
    /// Whether it stands still on the pad, and the pad may take from it.
    bool IsAtRestOn(const BuildingBase& pad) const;
    /// Whether the actor is at rest on the pad and its turn has come.
    bool MayHandOver(const BuildingBase& pad, DateTime& stamp) const;
    void SoundHandOver();
    void PutResourceToCostStore(BuildingStoreArea& store);
    void PutResourceToNotPutCostStore(BuildingStoreNotPutArea& store);
    void DeliveryResource(BuildingDeliveryArea& area);
    void HandleDeliveryOtherResource(BuildingDeliveryArea& area, GoodIDs good);

    void ExchangeResource(BuildingExchangeArea& area);
    /// Settles the sale in progress, if there is one.
    void CheckExchangeReward();
    void HandleAddExchangeReward();

    /// If a gate's screen may open now, pauses the actor and returns what must be called when the screen closes.
    Action PassGate(const BuildingBase& gate, bool GameActor::*isOpen);
    void HandleEnterFight(const BuildingBase& gate, EnterFightType type);
    void HandleEnterSelectLevel(const BuildingBase& gate);
    void HandleEnterJiJiaGrowArea(const BuildingBase& gate);

    Ref<ActorBagController> bagController;
    std::vector<MetPad> metPads;
    bool isJustPlaced = true; // from when it appears until the stick is first released

    DateTime lastPickResourceTime;
    DateTime lastPutResourceTime;
    DateTime lastDeliveryResourceTime; // and of the last block sold
    DateTime lastTriggerUITime;
    DateTime lastNoticeTime;
    bool hasShowEnterFightDialog = false; // or the level select
    bool hasShowJiJiaGrowDialog = false;
    int deliveryResourceIndex = 0; // blocks handed over in a row: each sounds higher than the last
    int pickDianChiCount = 0;      // batteries that are still flying to the display

    ExchangeState exchangeState = ExchangeState::Null;
    int exchageCoinValue = 0;
    Ref<BuildingExchangeArea> exchangeArea;
    Action payForSale;
};

} // namespace kelp

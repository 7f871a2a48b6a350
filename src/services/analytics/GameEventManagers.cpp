/*
 * Forwards events to the two game-event services, GameEventsService and LiveOpsService, with
 * little more than type conversions on the way. The classes hold no state of their own; each call
 * goes to the service that is current at that moment.
 */
#include "services/analytics/GameEventManagers.h"

#include "engine/base/Log.h"
#include "standins/GameEventServices.h"

namespace kelp {

void GameEventsManager::Init() {
    GameEventsService::Current().Initialize();
}

void GameEventsManager::NewBusinessEvent(Word currency, int amount, Word itemType, Word itemId, Word cartType,
                                         Word receipt, Word signature) {
    GameEventsService::Current().BusinessEvent(currency, amount, itemType, itemId, cartType, receipt, signature);
}

// The cast does not check flow, so it must be a number that ResourceFlow has. The amount becomes a
// float, which holds whole numbers exactly up to 16,777,216.
void GameEventsManager::NewResourceEvent(int flow, Word currency, int amount, Word itemType, Word itemId) {
    GameEventsService::Current().ResourceEvent(static_cast<ResourceFlow>(flow), currency, static_cast<float>(amount),
                                               itemType, itemId);
}

// The same holds for status and ProgressionStatus. The score is passed on even when it is 0.
void GameEventsManager::NewProgressionEvent(int status, Word progression, int score) {
    GameEventsService::Current().ProgressionEvent(static_cast<ProgressionStatus>(status), progression, score);
}

void GameEventsManager::NewCustomEvent(Word name) {
    GameEventsService::Current().DesignEvent(name, {});
}

void LiveOpsManager::Init() {
    Log::Info("Starting the live-ops service");
    LiveOpsService::Current().Initialize();
}

void LiveOpsManager::TrackGoogleInAppPurchaseEvent(Word store, Word currency, float amount, Word itemId, Word category,
                                                   Word receipt, Word signature) {
    LiveOpsService::Current().PurchaseEvent(store, currency, amount, itemId, category, receipt, signature);
}

void LiveOpsManager::TrackiOSInAppPurchaseEvent(Word store, Word currency, float amount, Word itemId, Word category,
                                                Word receipt) {
    // This path has no signature to pass, hence nullopt where the Google variant gives one.
    LiveOpsService::Current().PurchaseEvent(store, currency, amount, itemId, category, receipt, std::nullopt);
}

} // namespace kelp

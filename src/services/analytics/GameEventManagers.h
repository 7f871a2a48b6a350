#pragma once

#include <string>

namespace kelp {

/// Starts the first game-event service and hands it the events that do not come through the facade.
class GameEventsManager {
    using Word = const std::string&;

public:
    static void Init();
    static void NewBusinessEvent(Word currency, int amount, Word itemType, Word itemId, Word cartType, Word receipt,
                                 Word signature);
    /// `flow` is the number of a ResourceFlow, `status` that of a ProgressionStatus.
    static void NewResourceEvent(int flow, Word currency, int amount, Word itemType, Word itemId);
    static void NewProgressionEvent(int status, Word progression, int score);
    static void NewCustomEvent(Word name);
};

/// The same for the second game-event service.
class LiveOpsManager {
    using Word = const std::string&;

public:
    static void Init();
    static void TrackGoogleInAppPurchaseEvent(Word store, Word currency, float amount, Word itemId, Word category,
                                              Word receipt, Word signature);
    static void TrackiOSInAppPurchaseEvent(Word store, Word currency, float amount, Word itemId, Word category,
                                           Word receipt);
};

} // namespace kelp

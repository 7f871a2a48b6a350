#pragma once

#include <optional>

#include "engine/base/Enum.h"
#include "engine/base/Json.h"
#include "standins/OutsideService.h"

namespace kelp {

KELP_ENUM(ProgressionStatus, Start = 1, Complete, Fail);
KELP_ENUM(ResourceFlow, Source = 1, Sink);

/// The first game-event service: design, progression, resource and business events.
class GameEventsService : public OutsideService<GameEventsService> {
public:
    using Word = const std::string&;
    static std::unique_ptr<GameEventsService> MakeStandIn();

    virtual void Initialize() = 0;
    /// `customFields` is an object or null.
    virtual void DesignEvent(Word name, const Json& customFields) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, Word level, std::optional<int> score) = 0;
    virtual void ResourceEvent(ResourceFlow flow, Word currency, float amount, Word itemType, Word itemId) = 0;
    virtual void BusinessEvent(Word currency, int amount, Word itemType, Word itemId, Word cartType, Word receipt,
                               Word signature) = 0;
};

/// The second game-event service: custom, progression and purchase events.
class LiveOpsService : public OutsideService<LiveOpsService> {
public:
    using Word = const std::string&;
    static std::unique_ptr<LiveOpsService> MakeStandIn();

    virtual void Initialize() = 0;
    /// `value` is a whole number, a text or null.
    virtual void CustomEvent(Word name, const Json& value) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, Word environment, Word stage) = 0;
    /// Only one of the two mobile stores gives a signature.
    virtual void PurchaseEvent(Word store, Word currency, float amount, Word itemId, Word category, Word receipt,
                               const std::optional<std::string>& signature) = 0;
};

} // namespace kelp

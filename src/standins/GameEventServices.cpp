#include "standins/GameEventServices.h"

#include "standins/EventJournal.h"

namespace kelp {
namespace {

// Receipts and signatures prove a purchase, and stay out of the journal.

class LocalGameEvents : public GameEventsService {
    // Arguments carry no names in the journal, so their order in each call below is what
    // identifies them.
    static void Add(const char* call, std::vector<Json> arguments) {
        EventJournal::Current().Add("game events", call, std::move(arguments));
    }

    void Initialize() override { Add("start", {}); }
    void DesignEvent(Word name, const Json& customFields) override { Add("design", {name, customFields}); }
    void ProgressionEvent(ProgressionStatus status, Word level, std::optional<int> score) override {
        // A missing score is written as null, which keeps the list at three items. A score of 0
        // stays 0, because the test asks whether the optional holds a value, not what it is.
        Add("progression", {EnumName(status), level, score ? Json(*score) : Json()});
    }
    void ResourceEvent(ResourceFlow flow, Word currency, float amount, Word itemType, Word itemId) override {
        Add("resource", {EnumName(flow), currency, amount, itemType, itemId});
    }
    // The two unnamed parameters are the receipt and the signature; the entry ends with the cart
    // type.
    void BusinessEvent(Word currency, int amount, Word itemType, Word itemId, Word cartType, Word, Word) override {
        Add("business", {currency, amount, itemType, itemId, cartType});
    }
};

class LocalLiveOps : public LiveOpsService {
    static void Add(const char* call, std::vector<Json> arguments) {
        EventJournal::Current().Add("live ops", call, std::move(arguments));
    }

    void Initialize() override { Add("start", {}); }
    void CustomEvent(Word name, const Json& value) override { Add("custom", {name, value}); }
    void ProgressionEvent(ProgressionStatus status, Word environment, Word stage) override {
        Add("progression", {EnumName(status), environment, stage});
    }
    void PurchaseEvent(Word store, Word currency, float amount, Word itemId, Word category, Word,
                       const std::optional<std::string>&) override {
        Add("purchase", {store, currency, amount, itemId, category});
    }
};

} // namespace

std::unique_ptr<GameEventsService> GameEventsService::MakeStandIn() {
    return std::make_unique<LocalGameEvents>();
}
std::unique_ptr<LiveOpsService> LiveOpsService::MakeStandIn() {
    return std::make_unique<LocalLiveOps>();
}

} // namespace kelp

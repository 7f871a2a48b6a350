/*
 * Runs a pretend store whose records live in a JSON ledger in the data folder. InitiatePurchase
 * puts up a sheet; a yes leads to Sell, which writes the payment to the ledger before Deliver
 * hands it to the listener, and a further frame later the payment is struck off. Payments still
 * listed at the next start are delivered again by Initialize, which must come before any purchase
 * because it sets the products and the listener. The listener is called on a later frame, never
 * from inside a call.
 */
#include "standins/store/StoreService.h"

#include <fstream>

#include "engine/scene/Engine.h"
#include "engine/scene/Templates.h"
#include "standins/StandIns.h"
#include "standins/store/StoreSheet.h"

namespace kelp {
namespace {

constexpr const char* LedgerFileName = "test_store.json";

// The transaction takes part in equality, so finishing one payment leaves another for the same
// product in place.
struct Payment {
    KELP_FIELDS(product, transaction)
    bool operator==(const Payment&) const = default;

    std::string product;
    std::string transaction;
};

/// What the store remembers. It is kept apart from the save, as a real store's records are.
struct Ledger {
    KELP_FIELDS(owned, unfinished)

    std::vector<Payment> owned; // the non-consumables
    // Written before delivery and erased after it, so a run that ends in between delivers again.
    std::vector<Payment> unfinished;
};

std::string ReceiptOf(const Payment& payment) {
    Json payload;
    payload.Set("json", ToJsonText(payment));
    payload.Set("signature", "unsigned: test store");
    Json receipt;
    receipt.Set("Store", "stand-in");
    // Stored as text, not as a nested object: a reader parses the receipt, then Payload, then the
    // "json" inside it.
    receipt.Set("Payload", payload.Dump());
    return receipt.Dump();
}

class TestStore : public StoreService, public Tracked {
public:
    TestStore() {
        const std::filesystem::path& folder = Engine::Current().Options().dataFolder;
        if (!folder.empty()) file = folder / LedgerFileName;
        std::string text;
        try {
            // A missing or empty file fails getline and leaves the ledger empty. A parse error is
            // thrown before the assignment, with the same result.
            if (std::getline(std::ifstream(file), text, '\0')) ledger = FromJsonText<Ledger>(text);
        } catch (const DataError& error) {
            Log::Warning("{0} is unreadable, so the test store starts afresh: {1}", LedgerFileName, error.what());
        }
    }

private:
    void Initialize(std::vector<StoreProduct> offered, Ref<StoreListener> newListener) override {
        products = std::move(offered);
        listener = newListener;
        Later([this] {
            if (StandIns::Fails("store")) return listener->OnInitializeFailed(StoreStartFailure::PurchasingUnavailable);
            listener->OnInitialized(*this);
            // Deliver only queues work, so the list does not change under this loop.
            for (const Payment& payment : ledger.unfinished) Deliver(payment);
        });
    }

    void InitiatePurchase(const std::string& productId) override {
        const StoreProduct* product = Find(productId);
        if (!product) return Refuse(productId, PurchaseFailureReason::ProductUnavailable);
        if (sheet) return Refuse(productId, PurchaseFailureReason::ExistingPurchasePending);
        sheet = Instantiate(Templates::Get("standins/StoreSheet").Get<StoreSheet>());
        // The price is present because Find has just succeeded for this id. The product is
        // captured by copy, as `products` could be replaced while the sheet is up.
        sheet->Show(*product, *LocalizedPrice(productId), IfAlive(this, [this, chosen = *product](bool isBought) {
            sheet = nullptr;
            if (!isBought) return Refuse(chosen.id, PurchaseFailureReason::UserCancelled);
            if (StandIns::Fails("payment")) return Refuse(chosen.id, PurchaseFailureReason::PaymentDeclined);
            Sell(chosen);
        }));
    }

    std::optional<std::string> LocalizedPrice(const std::string& productId) const override {
        const StoreProduct* product = Find(productId);
        // A listPrice of 4.5 gives "$4.50".
        return product ? std::optional(Format("${0:0.00}", product->listPrice)) : std::nullopt;
    }

    void RestoreTransactions(std::function<void(bool)> onCompleted) override {
        Later([this, onCompleted] {
            if (StandIns::Fails("restore")) return onCompleted(false);
            for (const Payment& payment : ledger.owned)
                listener->ProcessPurchase({payment.product, payment.transaction, ReceiptOf(payment), true});
            onCompleted(true);
        });
    }

    void Sell(const StoreProduct& product) {
        const Payment payment{product.id, Format("test-{0}", Clock::SinceEpoch().microseconds)};
        // A non-consumable is listed as owned once, however often it is bought, while each payment
        // enters `unfinished`.
        const bool isOwned = std::ranges::count(ledger.owned, product.id, &Payment::product) > 0;
        if (product.type == StoreProductType::NonConsumable && !isOwned) ledger.owned.push_back(payment);
        ledger.unfinished.push_back(payment);
        WriteLedger();
        Deliver(payment);
    }

    void Deliver(const Payment& payment) {
        Later([this, payment] {
            listener->ProcessPurchase({payment.product, payment.transaction, ReceiptOf(payment)});
            Later([this, payment] { // by then the game has saved the goods
                std::erase(ledger.unfinished, payment);
                WriteLedger();
            });
        });
    }

    void Refuse(const std::string& productId, PurchaseFailureReason reason) {
        Later([this, productId, reason] { listener->OnPurchaseFailed(productId, reason); });
    }

    const StoreProduct* Find(const std::string& productId) const {
        const auto product = std::ranges::find(products, productId, &StoreProduct::id);
        return product == products.end() ? nullptr : &*product;
    }

    void WriteLedger() const {
        // Flushing inside the condition makes a write error show in the stream's state here,
        // rather than be lost in the destructor.
        if (!file.empty() && !(std::ofstream(file) << ToJsonText(ledger) << std::flush))
            Log::Warning("Could not write {0}", LedgerFileName);
    }

    void Later(Action answer) { StandIns::Later(IfAlive(this, std::move(answer))); }

    std::filesystem::path file; // empty when the run has no data folder
    Ledger ledger;
    std::vector<StoreProduct> products;
    Ref<StoreListener> listener;
    Ref<StoreSheet> sheet;
};

} // namespace

std::unique_ptr<StoreService> StoreService::MakeStandIn() {
    return std::make_unique<TestStore>();
}

} // namespace kelp

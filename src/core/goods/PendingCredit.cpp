/*
 * Holds credits in a numbered ledger until they are paid. Owe enters one and returns an action
 * that pays it by number; those left over are paid, lowest number first, when the scene unloads or
 * the game quits.
 */
#include "core/goods/PendingCredit.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace kelp {
namespace {

/// The credits not yet made, oldest first.
class Ledger : public Tracked {
public:
    Ledger() {
        Scene::Current().OnUnloading.Subscribe(this, [this] { PayAll(); });
        Engine::Current().OnQuit.Subscribe(this, [this] { PayAll(); });
    }

    int Enter(Action credit) {
        owed.emplace(++lastNumber, std::move(credit));
        return lastNumber;
    }

    void Pay(int number) {
        // The entry leaves the map before it runs, so a repeated or nested call finds nothing to
        // pay.
        if (const auto entry = owed.extract(number)) Guarded("a pending credit", [&entry] { Invoke(entry.mapped()); });
    }

private:
    void PayAll() {
        while (!owed.empty()) Pay(owed.begin()->first); // a credit may owe another
    }

    std::map<int, Action> owed;
    int lastNumber = 0;
};

} // namespace

Action PendingCredit::Owe(Action credit) {
    Ledger& ledger = PerRun<Ledger>();
    const int number = ledger.Enter(std::move(credit));
    // While quitting, the quit event may already have passed, so the credit is paid at once.
    if (Engine::Current().IsQuitting()) ledger.Pay(number);
    return IfAlive(ledger, [&ledger, number] { ledger.Pay(number); });
}

} // namespace kelp

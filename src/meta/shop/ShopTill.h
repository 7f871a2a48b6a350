#pragma once

#include "core/purchases/IAPItemData.h"
#include "engine/base/Event.h"

namespace kelp {

enum class UseCurrencyType : int;

/// The paying and granting that the shop's rows and the offers share. None of it needs a screen, so an answer of the
/// store that comes after its screen has gone still pays out. Rows are those of the catalogue, which last the run.
class ShopTill {
public:
    /// The store's price text, or else the row's in dollars.
    static std::string CashPriceText(const IAPItemData& row);
    /// A price in diamonds or keys.
    static std::string GoodsPriceText(const IAPPriceData& price);

    /// Takes the row's price in diamonds and reports it. False, with nothing taken, when the wallet falls short.
    static bool SpendDiamonds(const IAPItemData& row, UseCurrencyType reason);
    /// Sells a diamond pack or a gift pack at the store, and toasts the outcome. `onBought` may be empty.
    static void BuyPack(const IAPItemData& row, Action onBought);
    /// Grants a paid row and records it: a diamond pack is doubled the first time, a gift pack makes way for the next.
    static void Deliver(const IAPItemData& row);
    /// Only grants the row's rewards.
    static void GrantRewards(const IAPItemData& row, bool isDouble = false, bool showAnim = false);
    static void ToastOutcome(bool isSuccess);
};

} // namespace kelp

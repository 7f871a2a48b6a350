#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

class GiftPackEntry;
struct IAPItemData;

/// Offers the current gift pack on a screen of its own.
class GiftPackDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, giftPackEntry)

    /// Stays closed when there is no pack to offer.
    void Show();

private:
    void HandleBought(const IAPItemData& pack);

    Ref<GiftPackEntry> giftPackEntry;
};

/// Keeps the current gift pack on show in the shop, and hides itself when there is none.
class GiftPackPanel : public Component {
public:
    KELP_FIELDS(giftPackEntry)

private:
    void OnEnable() override;
    void Refresh();

    Ref<GiftPackEntry> giftPackEntry;
};

} // namespace kelp

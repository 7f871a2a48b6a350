/*
 * Shows the saved lives as a currency bar, and puts a word in place of the number while they are
 * full. CheckFull decides between the two, so it runs again after each event that may change the
 * text: enabling, a new number or another language.
 */
#include "fight/lives/DianChiDisplayBar.h"

#include "core/app/App.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "fight/lives/BuyLifeDialog.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/numbers/NumberDisplayer.h"

namespace kelp {

KELP_COMPONENT(DianChiDisplayBar);

PersistenceData<int>& DianChiDisplayBar::Cell() const {
    return GetSystem<JiJiaLifeSystem>().LifeCount;
}

void DianChiDisplayBar::OnEnable() {
    CurrencyDisplayBar::OnEnable();
    CheckFull();
    WhileActive(LocalizationEvent::OnLanguageChangedEvent(), [this] { CheckFull(); });
    // The displayer below is enabled after this, and writes its number over the word.
    After(this, Wait::Frame(), [this] { CheckFull(); });
}

void DianChiDisplayBar::OnClickAdd() {
    GetDialog<BuyLifeDialog>().Show();
}

void DianChiDisplayBar::ShowNumber(int value) {
    CurrencyDisplayBar::ShowNumber(value);
    // Has to follow the base call, so that the word is written last.
    CheckFull();
}

void DianChiDisplayBar::CheckFull() {
    const bool isFull = GetSystem<JiJiaLifeSystem>().LifeIsFull();
    _btnAdd->Object().SetActive(!isFull);
    // Below full only the add button comes back; the number is left to the displayer.
    if (!isFull) return;
    _displayer->HandleOldAnim();
    _textNum->SetText(LocalizationManager::GetTextByTag("full"));
}

} // namespace kelp

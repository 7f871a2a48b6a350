/*
 * Turns the damage counters of InGameStatistics into a list of rows, one per kind, from the most
 * damage to the least. Show clears the rows of an earlier showing, sorts the kind indices and
 * clones the hidden template once per index; each clone then works out its own share of the sum. A
 * kind is just an index into Counters, so the same number picks the counter, the icon state and
 * the name tag.
 */
#include "fight/results/InGameStaticsDialog.h"

#include <numeric>

#include "core/helpers/Utils.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "shooter/stage/InGameStatistics.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/toggles/Select.h"

namespace kelp {

KELP_COMPONENT(IGStaticItem);
KELP_COMPONENT(InGameStaticsDialog);

namespace {

/// By kind of weapon.
constexpr std::array Counters{
    &InGameStatistics::mainWeaponDamage, &InGameStatistics::aircraftADamage, &InGameStatistics::aircraftBDamage,
    &InGameStatistics::satelliteDamage,  &InGameStatistics::orientDamage,    &InGameStatistics::traneitDamage,
    &InGameStatistics::waterDamage,      &InGameStatistics::burningDamage,   &InGameStatistics::forceFieldDamage};
constexpr int KindCount = std::ssize(Counters);

} // namespace

void IGStaticItem::Initialize(int kind) {
    // GetProgress reads id, so it is set first. Kind 2 with 30 of 120 damage fills a quarter of
    // the bar, reads "25%" and is named by tag_hurt_static_3, as the tags count from 1.
    id = kind;
    iconSelect->SetState(id, false);
    sliderImage->SetFillAmount(GetProgress());
    progressText->SetText(Format("{0}%", RoundToInt(GetProgress() * 100)));
    nameText->SetText(LocalizationManager::GetTextByTag(Format("tag_hurt_static_{0}", id + 1)));
}

std::int64_t IGStaticItem::GetTotalHurt() {
    // Nine int counters can add up to more than an int holds.
    std::int64_t total = 0;
    for (int kind = 0; kind < KindCount; ++kind) total += InGameStaticsDialog::GetHurtCount(kind);
    return total;
}

float IGStaticItem::GetProgress() const {
    const std::int64_t total = GetTotalHurt();
    return total > 0 ? static_cast<float>(InGameStaticsDialog::GetHurtCount(id)) / static_cast<float>(total) : 0;
}

void InGameStaticsDialog::AwakeHandle() {
    iGStaticItemTpl->Object().SetActive(false);
}

void InGameStaticsDialog::Show() {
    Activate();
    Transform& list = *iGStaticItemTpl->GetTransform().Parent();
    // The template survives this because AwakeHandle made it inactive.
    Utils::DestroyActiveChildren(list);
    std::vector<int> ids(KindCount);
    std::iota(ids.begin(), ids.end(), 0);
    SortHurtItems(ids);
    for (const int id : ids) {
        IGStaticItem& row = Instantiate(*iGStaticItemTpl, &list);
        row.Object().SetActive(true);
        row.Initialize(id);
    }
}

int InGameStaticsDialog::GetHurtCount(int id) {
    return id >= 0 && id < KindCount ? (InGameStatistics::Instance().*Counters[id]).Value() : 0;
}

void InGameStaticsDialog::SortHurtItems(std::vector<int>& ids) {
    // Stable, so kinds with equal damage keep their index order: damages 5, 9, 5 list kinds 1, 0,
    // 2.
    std::ranges::stable_sort(ids, std::greater(), GetHurtCount);
}

} // namespace kelp

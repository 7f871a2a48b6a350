/*
 * Runs the home display's counters. Refresh switches the object by CanShow; when the object
 * becomes active, OnEnable writes the number and HandleOnEnable subscribes to its source. Derived
 * counters replace the source, the rule for showing, or both.
 */
#include "home/panels/ResourceInfoItem.h"

#include "core/app/App.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "home/actor/BagSystem.h"
#include "home/records/BuildingSystem.h"

namespace kelp {

KELP_COMPONENT(ResourceInfoItem);
KELP_COMPONENT(ResourceGemInfoItem);
KELP_COMPONENT(ResourceDianChiInfoItem);
KELP_COMPONENT(ResourcZhuangBeiMoneyInfoItem);

namespace {

constexpr int LastTutorialLevel = 3;

bool IsBuilt(BuildingType type) {
    return GetSystem<BuildingSystem>().IsBuilt(type);
}

AppCurrencyModel& Wallet() {
    return App::Instance().CurrencyModel;
}

} // namespace

void ResourceInfoItem::OnEnable() {
    // Written before subscribing, since changes made while the counter was inactive were not
    // heard.
    RefreshCount();
    HandleOnEnable();
}

void ResourceInfoItem::Refresh() {
    // The subscriptions update only the number, so a building finished later shows its counter
    // only after another Refresh.
    Object().SetActive(CanShow());
}

void ResourceInfoItem::ShowCount(std::string text) {
    if (textCount) textCount->SetText(std::move(text));
}

void ResourceInfoItem::HandleOnEnable() {
    WhileActive(GetSystem<BagSystem>().onBagChanged, [this] { RefreshCount(); });
}

void ResourceInfoItem::RefreshCount() {
    ShowCount(std::to_string(GetSystem<BagSystem>().GetResources(goodID).size()));
}

bool ResourceInfoItem::CanShow() const {
    // Just these two goods wait for a building; a counter of another good is shown at once.
    if (goodID == GoodIDs::GangCai) return IsBuilt(BuildingType::KuangJing);
    return goodID != GoodIDs::TaiKuai || IsBuilt(BuildingType::TaiChe);
}

void ResourceGemInfoItem::HandleOnEnable() {
    WhileActive(Wallet().Gem.OnValueChange, [this] { RefreshCount(); });
}

void ResourceGemInfoItem::RefreshCount() {
    ShowCount(std::to_string(Wallet().Gem.Value()));
}

bool ResourceGemInfoItem::CanShow() const {
    // Strictly greater: at unlock level 3 the counter is still hidden, at 4 it appears.
    return App::Instance().Model.GetUnlockLevel().Value() > LastTutorialLevel;
}

bool ResourceDianChiInfoItem::CanShow() const {
    return IsBuilt(BuildingType::NLFSQ);
}

void ResourcZhuangBeiMoneyInfoItem::HandleOnEnable() {
    WhileActive(Wallet().ZhuangBeiMoney.OnValueChange, [this] { RefreshCount(); });
}

void ResourcZhuangBeiMoneyInfoItem::RefreshCount() {
    ShowCount(AppCurrencyModel::GetFormatStr(Wallet().ZhuangBeiMoney.Value()));
}

bool ResourcZhuangBeiMoneyInfoItem::CanShow() const {
    return IsBuilt(BuildingType::JJSD);
}

} // namespace kelp

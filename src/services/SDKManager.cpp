#include "services/SDKManager.h"

#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "core/config/VDebug.h"
#include "core/save/Storage.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "services/SDKConst.h"
#include "services/account/LocalUserData.h"
#include "services/account/LocalUserSystem.h"
#include "services/ads/AdMediationManager.h"
#include "services/reach/AttributionManager.h"
#include "services/reach/SocialManager.h"
#include "services/store/IAPManager.h"
#include "services/suite/AppPlatformManager.h"
#include "standins/ShareSheet.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(AppTrackingTransparencyManager);

namespace {

constexpr const char* OrganicInstallKey = "AttributionOrganicInstall";
constexpr int ShareTextCount = 4;

struct ServiceState {
    Event<bool> onOrganicInstallValueChange;
    Ref<SceneObject> SDKManagerObj;
    bool setReferUserFlag = false;
};

Json RemoteConfigDefaults() {
    Json defaults;
    defaults.Set(SDKConst::REMOTE_CAN_SHOW_AUTO_AD, true);
    defaults.Set(SDKConst::REMOTE_CAN_RELIVE_FOR_FIGHTING, true);
    defaults.Set(SDKConst::REMOTE_AUTO_AD_TYPE, 1);
    defaults.Set(SDKConst::REMOTE_LEVEL_DATA_BRANCH, 1);
    defaults.Set(SDKConst::REMOTE_AUTO_AD_TYPE1_TIME_OFFSET, 120);
    defaults.Set(SDKConst::REMOTE_AUTO_AD_TYPE2_TIME_OFFSET, 180);
    return defaults;
}

} // namespace

void SDKManager::InitSDK() {
    Ref<SceneObject>& host = PerRun<ServiceState>().SDKManagerObj;
    if (!host) {
        host = SceneObject::Create("SDKManagerObj");
        host->Add<AdMediationManager>();
        host->Add<AttributionManager>();
        host->KeepAcrossScenes();
    }
    AppPlatformManager::Init(RemoteConfigDefaults());
    AdMediationManager::Instance().Init();
    IAPStoreManger::Init();
    SocialManager::InitSocial();
    InitAttributionCallBack();
    VDebug::Log("InitSDK...");
}

void SDKManager::InitAttributionCallBack() {
    AttributionManager::Instance().SetCallBack(AttributionConversionDataCallBack, AttributionLinkCallBack);
}

bool SDKManager::GetAttributionOrganicInstallStatus() {
    return Storage::Instance().GetInt(OrganicInstallKey, 1) == 1;
}
void SDKManager::SetAttributionOrganicInstallStatus(bool organic) {
    Storage::Instance().SetBool(OrganicInstallKey, organic);
}
Event<bool>& SDKManager::OnOrganicInstallValueChange() {
    return PerRun<ServiceState>().onOrganicInstallValueChange;
}

void SDKManager::SetAttributionNonOrganicInstall() {
    SetAttributionOrganicInstallStatus(false);
    OnOrganicInstallValueChange().Raise(false);
    Log::Info("Organic install:{0}", IsOrganicInstall());
}

void SDKManager::AttributionConversionDataCallBack(bool ret, const std::string& referrerId) {
    Log::Info("Conversion data known:{0},referrer:{1},organic:{2}", ret, referrerId, IsOrganicInstall());
    if (ret) return;
    if (IsOrganicInstall()) SetAttributionNonOrganicInstall();
    if (!referrerId.empty() && !std::exchange(PerRun<ServiceState>().setReferUserFlag, true))
        GetSystem<LocalUserSystem>().SetReferUser(referrerId);
}

void SDKManager::AttributionLinkCallBack(const std::string& link) {
    App::Instance().LocalUser->InviteShareLink = link;
    Log::Info("Invite link:{0}", link);
}

void SDKManager::AttributionGenerateInviteLink(const std::string& userName, const std::string& userId) {
    AttributionManager::Instance().GenerateInviteLink(userName, userId);
}

void SDKManager::NativeShare(Done callback) {
    NativeShare(App::Instance().LocalUser->InviteShareLink, std::move(callback));
}

void SDKManager::NativeShare(const std::string& shareLink, Done callback) {
    NativeShare(LocalizationManager::GetTextByTag(Format("share_text_{0}", Random::Range(1, ShareTextCount + 1))),
                shareLink, LocalizationManager::GetTextByTag("share_title"), std::move(callback));
}

void SDKManager::NativeShare(const std::string& shareText, const std::string& shareLink, const std::string& titleText,
                             Done callback) {
    Log::Info("Share text:{0},link:{1},title:{2}", shareText, shareLink, titleText);
    ShareSheet::Current().Share(shareText + shareLink, titleText,
                                [callback](ShareResult result, const std::string& target) {
                                    Log::Info("Share result:{0},target:{1}", result, target);
                                    if (result == ShareResult::Shared) StaticModule::ShareSuccess();
                                    Invoke(callback, result == ShareResult::Shared);
                                });
}

void SDKManager::GetSocialProfile(std::function<void(const Json&)> callback) {
    SocialManager::GetSocialProfile(std::move(callback));
}
void SDKManager::GetSocialPicture(std::function<void(const Sprite&)> callback) {
    SocialManager::GetSocialPicture(std::move(callback));
}

} // namespace kelp

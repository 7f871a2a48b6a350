/*
 * Starts the attribution service, receives its answers and passes them on to the two callbacks
 * from SetCallBack. Conversion data is parsed, sent to analytics and judged as known or unknown
 * before its callback runs. Answers are not stored, so one that comes before SetCallBack is not
 * repeated to a callback set later. The small button component counts clicks to override the
 * install's status.
 */
#include "services/reach/AttributionManager.h"

#include "core/analytics/StaticModule.h"
#include "core/config/Configs.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Button.h"
#include "engine/scene/SceneObject.h"
#include "services/SDKManager.h"
#include "services/backend/Models.h"

namespace kelp {

KELP_COMPONENT(AttributionManager);
KELP_COMPONENT(OrganicInstallExtra);

namespace {

constexpr int ClicksToSwitch = 8;

bool IsKnownSource(const AttributionData& install) {
    // Only the source is put in lower case, so the configured names must be lower case already. A
    // name may match anywhere in the source: "abc" fits "ABC_int". An empty name would match every
    // source.
    const auto isNamed = [source = ToLower(install.media_source)](const std::string& network) {
        return source.find(network) != std::string::npos;
    };
    return install.install_status == "Organic" || std::ranges::any_of(Configs::Instance().knownMediaSources, isNamed);
}

} // namespace

void AttributionManager::Init() {
    // The flag is set before the service starts, so it tells that Init has run, not that the
    // service has answered.
    if (std::exchange(InitSuccessFlag, true)) return;
    AttributionService::Current().Start(Configs::Instance().attributionDevKey, false, this);
    AttributionService::Current().SetInviteTemplate(Configs::Instance().inviteTemplateId);
}

void AttributionManager::SetCallBack(ConversionCallBack conversion, LinkCallBack inviteLink) {
    receiveConversionDataCallBack = std::move(conversion);
    inviteLinkCallBack = std::move(inviteLink);
}

void AttributionManager::GenerateInviteLink(const std::string& userName, const std::string& userId) {
    Note("GenerateInviteLink", userName + " " + userId);
    AttributionService::Current().GenerateInviteLink(
        {{"channel", "channel_name"}, {"referrersName", userName}, {"referrerUID", userId}}, this);
}

void AttributionManager::onConversionDataSuccess(const std::string& conversionData) {
    Note("onConversionDataSuccess", conversionData);
    const std::optional<AttributionData> install = Models::TryRead<AttributionData>(conversionData);
    if (!install)
        return Log::Info("onConversionDataSuccess conversionDataDictionary is null,conversionData:" + conversionData);
    // Data without a status ends here: neither analytics nor the callback hears of it.
    if (install->install_status.empty()) return;
    StaticModule::AttributionInstallStatus(install->install_status);
    Log::Info("Install status:{0},media source:{1}", install->install_status, install->media_source);
    StaticModule::AttributionMediaSource(install->media_source);
    const bool known = IsKnownSource(*install);
    const bool isInvited = install->media_source == Configs::Instance().inviteMediaSource;
    // A referrerUID that comes with any other media source is held back, and the callback gets an
    // empty text.
    Invoke(receiveConversionDataCallBack, known, isInvited ? install->referrerUID : "");
    if (install->is_first_launch) StaticModule::AttributionPlayerType(known ? "normal" : "money");
}

void AttributionManager::onInviteLinkGenerated(const std::string& link) {
    Note("onInviteLinkGenerated", link);
    Invoke(inviteLinkCallBack, link);
}

void OrganicInstallExtra::OnEnable() {
    // Counting starts afresh each time the component is enabled, so the eight clicks must fall
    // within one such stretch.
    clickCount = 0;
    WhileActive(Object().Get<Button>().OnClick, [this] {
        // The count is raised inside this log call; removing the line would stop the counting.
        Log::Info("OrganicInstallExtra clicks:{0}", ++clickCount);
        if (clickCount >= ClicksToSwitch) SDKManager::SetAttributionNonOrganicInstall();
    });
}

} // namespace kelp

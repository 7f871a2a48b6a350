#pragma once

#include "core/app/ComponentSingleton.h"
#include "standins/AttributionService.h"

namespace kelp {

/// An install's conversion data, as far as the attribution service gives it.
struct AttributionData {
    KELP_FIELDS(install_time, install_status, is_first_launch, referrer_customer_id, referrerUID, media_source)

    std::string install_time;
    std::string install_status; // "Organic" or not
    bool is_first_launch = false;
    std::string referrer_customer_id;
    std::string referrerUID;
    std::string media_source;
};

/// Learns where the install came from, and makes invite links.
class AttributionManager : public ComponentSingleton<AttributionManager>, public AttributionReceiver {
public:
    /// `known`: organic, or from a known ad network. `referrer` is empty unless a player invited this one.
    using ConversionCallBack = std::function<void(bool known, const std::string& referrer)>;
    using LinkCallBack = std::function<void(const std::string& link)>;

    void Init();
    void SetCallBack(ConversionCallBack conversion, LinkCallBack inviteLink);
    void GenerateInviteLink(const std::string& userName, const std::string& userId);

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override { Note("onConversionDataFail", error); }
    void onAppOpenAttribution(const std::string& attributionData) override {
        Note("onAppOpenAttribution", attributionData);
    }
    void onAppOpenAttributionFailure(const std::string& error) override { Note("onAppOpenAttributionFailure", error); }
    void onInviteLinkGenerated(const std::string& link) override;
    void onInviteLinkGeneratedFailure(const std::string& error) override {
        Note("onInviteLinkGeneratedFailure", error);
    }
    void onOpenStoreLinkGenerated(const std::string& link) override { Note("onOpenStoreLinkGenerated", link); }

    bool InitSuccessFlag = false;

private:
    static void Note(const char* label, const std::string& text) { Log::Info("{0} {1}", label, text); }

    ConversionCallBack receiveConversionDataCallBack;
    LinkCallBack inviteLinkCallBack;
};

/// A hidden switch for testers: from the eighth click on its button, the install counts as not organic.
class OrganicInstallExtra : public Component {
    void OnEnable() override;

    int clickCount = 0;
};

} // namespace kelp

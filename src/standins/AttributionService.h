#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "standins/OutsideService.h"

namespace kelp {

/// Who hears the attribution service's answers. Each gets a JSON text, a link or a reason.
class AttributionReceiver {
public:
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
    virtual void onInviteLinkGenerated(const std::string& link) = 0;
    virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
    virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;

protected:
    virtual ~AttributionReceiver() = default;
};

/// The service that tells where an install came from, and makes invite links.
class AttributionService : public OutsideService<AttributionService> {
public:
    using Values = std::map<std::string, std::string>;
    static std::unique_ptr<AttributionService> MakeStandIn();

    /// The install's conversion data follows, once.
    virtual void Start(const std::string& developerKey, bool debug, Ref<AttributionReceiver> receiver) = 0;
    virtual void SetInviteTemplate(const std::string& templateId) = 0;
    virtual void GenerateInviteLink(const Values& parameters, Ref<AttributionReceiver> receiver) = 0;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;
};

} // namespace kelp

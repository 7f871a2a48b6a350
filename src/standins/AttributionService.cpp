/*
 * Journals each start, invite link and event, and answers the receiver through StandIns::Later.
 * Start leads to conversion data and GenerateInviteLink to a made-up link, or both to the same
 * refusal when the service is told to fail. SetInviteTemplate has to come before
 * GenerateInviteLink, since the link contains the template.
 */
#include "standins/AttributionService.h"

#include "engine/base/Fields.h"
#include "engine/base/Format.h"
#include "standins/EventJournal.h"
#include "standins/StandIns.h"

namespace kelp {
namespace {

constexpr const char* Service = "attribution";
constexpr const char* Refusal = "the stand-in was told to fail";

/// Calls every install organic, unless its directions give other conversion data.
class LocalAttribution : public AttributionService {
    void Start(const std::string& /*developerKey*/, bool /*debug*/, Ref<AttributionReceiver> receiver) override {
        EventJournal::Current().Add(Service, "start");
        // The receiver may be destroyed before the later frame, so IfAlive ties the answer to its
        // life.
        StandIns::Later(IfAlive(receiver.Life(), [receiver] {
            if (StandIns::Fails(Service)) return receiver->onConversionDataFail(Refusal);
            const Json& given = StandIns::Direction("conversion");
            receiver->onConversionDataSuccess(given.IsNull() ? R"({"install_status":"Organic"})" : given.Dump());
        }));
    }

    void SetInviteTemplate(const std::string& templateId) override { inviteTemplate = templateId; }

    void GenerateInviteLink(const Values& parameters, Ref<AttributionReceiver> receiver) override {
        EventJournal::Current().Add(Service, "invite link", {WriteValue(parameters)});
        // The counter rises before use, so with the template "t1" the first two links end in t1/1
        // and t1/2. The link is built now, so a template set before the answer arrives does not
        // alter it.
        const std::string link = Format("https://stand-in.invalid/{0}/{1}", inviteTemplate, ++linksMade);
        StandIns::Later(IfAlive(receiver.Life(), [receiver, link] {
            if (StandIns::Fails(Service)) return receiver->onInviteLinkGeneratedFailure(Refusal);
            receiver->onInviteLinkGenerated(link);
        }));
    }

    void SendEvent(const std::string& name, const Values& values) override {
        EventJournal::Current().Add(Service, "event", {name, WriteValue(values)});
    }

    std::string inviteTemplate;
    int linksMade = 0;
};

} // namespace

std::unique_ptr<AttributionService> AttributionService::MakeStandIn() {
    return std::make_unique<LocalAttribution>();
}

} // namespace kelp

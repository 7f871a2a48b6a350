#pragma once

#include "core/config/ScriptableSingleton.h"

namespace kelp {

/// The deployment's settings for outside services. An empty address means that nothing is offered or sent.
class Configs : public ScriptableSingleton<Configs> {
public:
    KELP_FIELDS(apiHost, gameId, publishUrl, wordExplainHost, wordExplainHost2, socialPageUrl, homePageUrl,
                signInClientId, supportEmail, attributionDevKey, inviteTemplateId, inviteMediaSource, knownMediaSources,
                adUnitIds)

    std::string apiHost;    // the account backend; request paths are appended as they stand
    int gameId = 0;         // the game's number at the backend
    std::string publishUrl; // the game's store page
    std::string wordExplainHost;
    std::string wordExplainHost2;
    std::string socialPageUrl;
    std::string homePageUrl;
    std::string signInClientId;
    std::string supportEmail;
    std::string attributionDevKey;
    std::string inviteTemplateId;
    std::string inviteMediaSource;              // what the attribution service calls an install by invitation
    std::vector<std::string> knownMediaSources; // parts of ad networks' names, in lower case
    std::map<std::string, std::map<std::string, std::string>> adUnitIds; // by network and platform, then by unit
};

} // namespace kelp

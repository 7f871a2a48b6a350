#pragma once

#include "core/config/ScriptableSingleton.h"

namespace kelp {

/// The game's general settings. An empty address means that the thing is not offered.
class GameConfig : public ScriptableSingleton<GameConfig> {
public:
    KELP_FIELDS(RULPrivacyPolicy, SupportEmail, FeedbackSubject, FeedbackBody, BundleVersionCode, DebugUserString,
                BlockNumToCoin, PurchaseLiftPointCoinPrice, ADGetCoinCount, DebugObjectsOpen)

    static std::string GetVersionInfo();

    std::string RULPrivacyPolicy; // the address of the privacy policy
    std::string SupportEmail;
    std::string FeedbackSubject = "Kelpwood feedback";
    std::string FeedbackBody = "Hello Kelpwood team,\n";
    std::string BundleVersionCode;
    std::string DebugUserString = "+ab1"; // follows the device's identifier at the guest sign-in
    int BlockNumToCoin = 5;
    int PurchaseLiftPointCoinPrice = 100;
    int ADGetCoinCount = 100;
    bool DebugObjectsOpen = false;
};

} // namespace kelp

#pragma once

#include <array>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "standins/OutsideService.h"

namespace kelp {

/// The first two cover the screen. An MRec is a large rectangular banner.
KELP_ENUM(AdFormat, Interstitial, Rewarded, Banner, MRec);
KELP_ENUM(AdPosition, Centered, BottomCenter);
KELP_ENUM(AdError, NoFill, NotReady, DisplayFailed);

/// One place for ads in the mediation account.
struct AdUnit {
    AdFormat format;
    std::string id;
};

/// What is known of one ad.
struct AdInfo {
    std::string unitId;
    double revenue = 0; // US dollars
    std::string networkName;
    std::string adFormat;
};

/// What happens to the ads of one format. A full-screen show ends with OnHidden or OnDisplayFailed.
struct AdEvents {
    Event<AdInfo> OnLoaded, OnDisplayed, OnClicked, OnHidden, OnRevenuePaid, OnExpanded, OnCollapsed;
    Event<std::string, AdError> OnLoadFailed, OnDisplayFailed; // with the unit's id
    Event<std::string, int> OnRewardReceived;                  // its label and amount
};

/// The service that fetches ads from the ad networks and shows them. The stand-in shows test ads.
class AdMediation : public OutsideService<AdMediation> {
public:
    static std::unique_ptr<AdMediation> MakeStandIn();

    /// OnInitialized follows, once.
    virtual void Initialize(const std::string& sdkKey, const std::string& userId, bool verboseLogging) = 0;

    // Full-screen units. A loaded ad is good for one showing.
    virtual void Load(const AdUnit& unit) = 0;
    virtual bool IsReady(const AdUnit& unit) const = 0;
    virtual void Show(const AdUnit& unit) = 0;

    // Banners and MRecs, which the service loads and refreshes by itself. Pixels start at the bottom left.
    virtual void CreateView(const AdUnit& unit, AdPosition position) = 0;
    virtual void SetViewBackground(const AdUnit& unit, Color color) = 0;
    virtual void SetViewVisible(const AdUnit& unit, bool visible) = 0;
    virtual void MoveView(const AdUnit& unit, AdPosition position) = 0;
    virtual void MoveView(const AdUnit& unit, Vec2 pixels) = 0;
    /// In points; empty until the view has been created.
    virtual Rect ViewLayout(const AdUnit& unit) const = 0;
    /// Pixels to the point.
    virtual float ScreenDensity() const = 0;

    AdEvents& Events(AdFormat format) { return events[static_cast<std::size_t>(format)]; }
    Event<> OnInitialized;

private:
    std::array<AdEvents, static_cast<std::size_t>(AdFormat::MRec) + 1> events;
};

} // namespace kelp

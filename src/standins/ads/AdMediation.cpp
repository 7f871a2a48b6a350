/*
 * Simulates an ad service with templates for a full-screen card and for banner views. Load marks a
 * format as loaded, Show uses that mark up and puts up a card, and the card's closing raises the
 * reward, if the format has one, and then OnHidden. Views are created once per format, load
 * themselves and are shown or hidden by SetViewVisible. Events are raised through Later, a frame
 * after the call, except those that follow the card's closing.
 */
#include "standins/ads/AdMediation.h"

#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/scene/Templates.h"
#include "standins/StandIns.h"
#include "standins/ads/TestAdScreens.h"

namespace kelp {
namespace {

constexpr const char* NetworkName = "stand-in";
constexpr float PointsPerInch = 160;

/// A test ad earns nothing.
AdInfo InfoOf(const AdUnit& unit) {
    return {unit.id, 0, NetworkName, std::string(EnumName(unit.format))};
}

bool FailsToLoad(const AdUnit& unit) {
    // The name to put in the "fail" list is the format in lower case: AdFormat::MRec is "mrec".
    return StandIns::Fails(ToLower(EnumName(unit.format)));
}

class TestAds : public AdMediation, public Tracked {
    void Initialize(const std::string& /*sdkKey*/, const std::string& /*userId*/, bool /*verboseLogging*/) override {
        // The exchange marks the start even if "ads" is set to fail, so a second call does nothing
        // in either case.
        if (std::exchange(isStarted, true) || StandIns::Fails("ads")) return;
        Later([this] { OnInitialized.Raise(); });
    }

    void Load(const AdUnit& unit) override {
        Later([this, unit] {
            if (FailsToLoad(unit)) return Events(unit.format).OnLoadFailed.Raise(unit.id, AdError::NoFill);
            // Kept by format, not by id: two units of one format share a single loaded ad.
            loaded.insert(unit.format);
            Events(unit.format).OnLoaded.Raise(InfoOf(unit));
        });
    }

    bool IsReady(const AdUnit& unit) const override { return loaded.contains(unit.format) && !card; }

    void Show(const AdUnit& unit) override {
        if (!IsReady(unit)) return FailToDisplay(unit, AdError::NotReady);
        // Used up before the failure check, so a failed display also needs a new Load.
        loaded.erase(unit.format);
        if (StandIns::Fails("ad display")) return FailToDisplay(unit, AdError::DisplayFailed);
        card = Instantiate(Templates::Get("standins/TestAd").Get<TestAdCard>());
        card->Show(unit.format == AdFormat::Rewarded, IfAlive(this, [this, unit] { HandleClosed(unit); }));
        Later([this, unit] { Events(unit.format).OnDisplayed.Raise(InfoOf(unit)); });
    }

    void FailToDisplay(const AdUnit& unit, AdError error) {
        Later([this, unit, error] { Events(unit.format).OnDisplayFailed.Raise(unit.id, error); });
    }

    void HandleClosed(const AdUnit& unit) {
        // Cleared first, because IsReady answers false while a card is set and a handler of the
        // events below may want to show the next ad.
        card = nullptr;
        // The close button appears only after the countdown, so closing means the reward is
        // earned.
        if (unit.format == AdFormat::Rewarded) Events(unit.format).OnRewardReceived.Raise("test reward", 1);
        Events(unit.format).OnHidden.Raise(InfoOf(unit));
    }

    void CreateView(const AdUnit& unit, AdPosition position) override {
        Ref<TestAdView>& view = views[unit.format];
        if (view) return;
        view = Instantiate(Templates::Get(Format("standins/Test{0}", unit.format)).Get<TestAdView>());
        view->Object().KeepAcrossScenes();
        view->MoveTo(position);
        Load(unit);
    }

    void SetViewBackground(const AdUnit& unit, Color color) override {
        if (TestAdView* view = ViewOf(unit)) view->SetBackground(color);
    }

    void SetViewVisible(const AdUnit& unit, bool visible) override {
        TestAdView* view = ViewOf(unit);
        // Ignored until the load has succeeded. Skipping calls that change nothing keeps revenue
        // to one event per appearance.
        if (!view || !loaded.contains(unit.format) || view->Object().IsActiveSelf() == visible) return;
        view->Object().SetActive(visible);
        if (visible) Later([this, unit] { Events(unit.format).OnRevenuePaid.Raise(InfoOf(unit)); });
    }

    void MoveView(const AdUnit& unit, AdPosition position) override {
        if (TestAdView* view = ViewOf(unit)) view->MoveTo(position);
    }

    void MoveView(const AdUnit& unit, Vec2 pixels) override {
        if (TestAdView* view = ViewOf(unit)) view->MoveTo(pixels);
    }

    Rect ViewLayout(const AdUnit& unit) const override {
        const TestAdView* view = ViewOf(unit);
        if (!view) return {};
        return Rect::FromCorners(view->Layout().Min() / ScreenDensity(), view->Layout().Max() / ScreenDensity());
    }

    // At 320 dots per inch this is 2, so a box 640 pixels wide is 320 points in ViewLayout.
    float ScreenDensity() const override { return Device::Current().dotsPerInch / PointsPerInch; }

    TestAdView* ViewOf(const AdUnit& unit) const {
        return views.contains(unit.format) ? views.at(unit.format).Get() : nullptr;
    }
    void Later(Action answer) { StandIns::Later(IfAlive(this, std::move(answer))); }

    bool isStarted = false;
    std::set<AdFormat> loaded;
    Ref<TestAdCard> card;
    std::map<AdFormat, Ref<TestAdView>> views;
};

} // namespace

std::unique_ptr<AdMediation> AdMediation::MakeStandIn() {
    return std::make_unique<TestAds>();
}

} // namespace kelp

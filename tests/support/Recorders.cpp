/*
 * Stands in for the log's readers, the analytics sinks, the ad back-end and the store, and turns
 * the calls it gets into lines of text that a test can compare. The Record functions return a live
 * list that grows as the game runs. The ad and purchase back-ends also hold on to the game's
 * callback, which stays unanswered until the test calls Finish.
 */
#include "support/Recorders.h"

#include <utility>

#include "core/ads/IADDelegate.h"
#include "core/analytics/IStaticDelegate.h"
#include "core/purchases/IAPDelegate.h"
#include "core/purchases/IAPItemData.h"
#include "engine/base/Log.h"
#include "engine/base/RunState.h"

namespace kelp {
namespace {

using Word = const std::string&;

struct LogRecorder : Tracked {
    LogRecorder() {
        Log::OnMessage().Subscribe(this, [this](LogLevel, Word text) { lines.push_back(text); });
    }

    Lines lines;
};

// Writes one line for a call: the event or method name, then its values. A number sent as a
// parameter is marked with "#", so value 5 gives "value=#5" and the text "5" gives "value=5"; a
// test can thus tell the two apart.
struct AnalyticsRecorder : IStatic {
    void LogEvent(Word name) override { lines.push_back(name); }
    void LogEvent(Word name, Word parameter, int value) override { Note("{0} {1}=#{2}", name, parameter, value); }
    void LogEvent(Word name, Word parameter, Word value) override { Note("{0} {1}={2}", name, parameter, value); }
    void LogEvent(Word name, const std::vector<StaticParameter>& parameters) override {
        // The reference into the list stays valid because nothing else is added to it while the
        // parameters are appended.
        std::string& line = lines.emplace_back(name);
        for (const StaticParameter& parameter : parameters) {
            const char* mark = parameter.Type == StaticParameterType::String ? "" : "#";
            line += Format(" {0}={1}{2}", parameter.Name, mark, parameter.GetString());
        }
    }
    void BeginStage(Word stageId) override { Note("BeginStage {0}", stageId); }
    void CompletedStage(Word stageId) override { Note("CompletedStage {0}", stageId); }
    void FailedStage(Word stageId, Word cause) override { Note("FailedStage {0} {1}", stageId, cause); }
    void LevelUp(int level) override { Note("LevelUp {0}", level); }
    void SetAccount(Word accountId) override { Note("SetAccount {0}", accountId); }
    void SourceCurrency(Word currency, float amount, Word itemType, Word itemId) override {
        Note("SourceCurrency {0} {1} {2} {3}", currency, amount, itemType, itemId);
    }
    void SinkCurrency(Word currency, float amount, Word itemType, Word itemId) override {
        Note("SinkCurrency {0} {1} {2} {3}", currency, amount, itemType, itemId);
    }

    template <class... Args>
    void Note(std::string_view pattern, const Args&... args) {
        lines.push_back(Format(pattern, args...));
    }

    Lines lines;
};

// Hands the new back-end over to its holder and returns a reference to it. The reference is taken
// before the move, which empties the pointer, and is good for as long as the holder keeps the
// object.
template <class BackEnd, class Holder>
BackEnd& InstallIn() {
    auto backEnd = std::make_unique<BackEnd>();
    BackEnd& installed = *backEnd;
    Holder::Install(std::move(backEnd));
    return installed;
}

} // namespace

Lines& RecordLog() {
    Lines& lines = PerRun<LogRecorder>().lines;
    // A recorder that is already listening may hold earlier lines. Dropping them also empties the
    // list for a caller that kept the reference from before.
    lines.clear();
    return lines;
}

Lines& RecordAnalytics() {
    // Removes the real sinks and also a recorder from an earlier call, so after a second call use
    // the newly returned list.
    IStaticDelegate::Statics().clear();
    return static_cast<AnalyticsRecorder&>(*IStaticDelegate::Statics().emplace_back(new AnalyticsRecorder)).lines;
}

RecordingAds& RecordingAds::Install() {
    return InstallIn<RecordingAds, IADDelegate>();
}

void RecordingAds::Finish(bool success) {
    // Takes the callback out before calling it, so a callback that shows the next ad can store a
    // new one without it being wiped afterwards. An ad must be up.
    std::exchange(waiting, nullptr)(success);
}

void RecordingAds::ShowInterstitialAds(Word pos, ADCallback callBack) {
    shown.push_back("Interstitial " + pos);
    // There is room for one callback: an ad shown before Finish replaces the one that was waiting.
    waiting = std::move(callBack);
}

void RecordingAds::ShowRewardedAd(Word pos, ADCallback callBack) {
    shown.push_back("Rewarded " + pos);
    waiting = std::move(callBack);
}

RecordingStore& RecordingStore::Install() {
    return InstallIn<RecordingStore, IAPDelegate>();
}

void RecordingStore::Finish(bool success) {
    // Emptied before the call, as for ads, so the answer may itself open another purchase.
    std::exchange(waiting, nullptr)(success);
}

void RecordingStore::Purchase(const IAPItemData& data, PurchaseCallback onCompleted) {
    purchases.push_back(data.StoreId);
    waiting = std::move(onCompleted);
}

} // namespace kelp

/*
 * Translates the game's common analytics calls into the calls of five services. The shorter
 * LogEvent forms of AnalyticsSink end in the form with a parameter list, which each sink here
 * turns into what its service takes: typed JSON, text values or a single string. The first three
 * sinks get their stage events from NamedEventSink as ordinary named events, while
 * GameEventsStatic and LiveOpsStatic send stages as progression events.
 */
#include "services/analytics/Sinks.h"

#include "engine/base/Strings.h"
#include "services/suite/AppPlatformManager.h"
#include "standins/AttributionService.h"
#include "standins/GameEventServices.h"
#include "standins/SocialService.h"

namespace kelp {
namespace {

// Sent ahead of the stage id in each progression event of LiveOpsStatic.
constexpr const char* Environment = "Normal";

/// Null without parameters. A number goes as text unless its type is among `keptTypes`.
Json ToObject(const AnalyticsSink::Parameters& parameters, std::initializer_list<StaticParameterType> keptTypes) {
    Json object;
    for (const StaticParameter& parameter : parameters) {
        // A kept type that is not Long is read from DoubleValue, so keptTypes may name only the
        // two number types. With only Long kept, a Long of 3 stays a number and a Double goes as
        // text.
        if (std::ranges::count(keptTypes, parameter.Type) == 0)
            object.Set(parameter.Name, parameter.GetString());
        else
            object.Set(parameter.Name, parameter.Type == StaticParameterType::Long ? Json(parameter.LongValue)
                                                                                   : Json(parameter.DoubleValue));
    }
    return object;
}

} // namespace

void AppPlatformStatic::LogEvent(Word name, const Parameters& parameters) {
    AppPlatformManager::LogEvent(name, ToObject(parameters, {StaticParameterType::Long, StaticParameterType::Double}));
}

void SocialStatic::LogEvent(Word name, const Parameters& parameters) {
    SocialService& social = SocialService::Current();
    // Events that come before the service is initialized are dropped, not queued.
    if (social.IsInitialized()) social.LogAppEvent(name, ToObject(parameters, {StaticParameterType::Long}));
}

void SocialStatic::SetVeteranTag(bool isVeteran) {
    SocialService::Current().LogAppEvent(isVeteran ? "Tag_IsVeteran" : "Tag_IsNovice", {});
}

void AttributionStatic::LogEvent(Word name, const Parameters& parameters) {
    AttributionService::Values values;
    for (const StaticParameter& parameter : parameters) values[parameter.Name] = parameter.GetString();
    AttributionService::Current().SendEvent(name, values);
}

void GameEventsStatic::LogEvent(Word name, const Parameters& parameters) {
    // The empty list keeps no type, so numbers go as text too.
    GameEventsService::Current().DesignEvent(name, ToObject(parameters, {}));
}
void GameEventsStatic::BeginStage(Word stageId) {
    GameEventsService::Current().ProgressionEvent(ProgressionStatus::Start, stageId, std::nullopt);
}
void GameEventsStatic::CompletedStage(Word stageId) {
    GameEventsService::Current().ProgressionEvent(ProgressionStatus::Complete, stageId, std::nullopt);
}

void GameEventsStatic::FailedStage(Word stageId, Word cause) {
    // The cause travels in the place of the score, which is a number: "12" gives 12, and a cause
    // that is not a number gives 0.
    GameEventsService::Current().ProgressionEvent(ProgressionStatus::Fail, stageId, ParseInt(cause).value_or(0));
}

void GameEventsStatic::SourceCurrency(Word currency, float amount, Word itemType, Word itemId) {
    GameEventsService::Current().ResourceEvent(ResourceFlow::Source, currency, amount, itemType, itemId);
}

void GameEventsStatic::SinkCurrency(Word currency, float amount, Word itemType, Word itemId) {
    GameEventsService::Current().ResourceEvent(ResourceFlow::Sink, currency, amount, itemType, itemId);
}

void LiveOpsStatic::LogEvent(Word name) {
    LiveOpsService::Current().CustomEvent(name, {});
}
// The service takes a bare value, so the parameter's name is lost; the event name has to tell what
// the value means.
void LiveOpsStatic::LogEvent(Word name, Word /*parameterName*/, int value) {
    LiveOpsService::Current().CustomEvent(name, value);
}
void LiveOpsStatic::LogEvent(Word name, Word /*parameterName*/, Word value) {
    LiveOpsService::Current().CustomEvent(name, value);
}

void LiveOpsStatic::LogEvent(Word name, const Parameters& parameters) {
    std::string pairs;
    // The whole list is folded into one text, as the event has room for one value. Here the name
    // is kept: a text parameter "mode" of "easy" gives "mode=easy".
    for (const StaticParameter& parameter : parameters) pairs += parameter.Name + "=" + parameter.GetString();
    LiveOpsService::Current().CustomEvent(name, pairs);
}

void LiveOpsStatic::BeginStage(Word stageId) {
    LiveOpsService::Current().ProgressionEvent(ProgressionStatus::Start, Environment, stageId);
}
void LiveOpsStatic::CompletedStage(Word stageId) {
    LiveOpsService::Current().ProgressionEvent(ProgressionStatus::Complete, Environment, stageId);
}
// The cause is not sent, unlike in GameEventsStatic.
void LiveOpsStatic::FailedStage(Word stageId, Word /*cause*/) {
    LiveOpsService::Current().ProgressionEvent(ProgressionStatus::Fail, Environment, stageId);
}

} // namespace kelp

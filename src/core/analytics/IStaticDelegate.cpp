/*
 * Fans each analytics call out to the run's sinks. Every event operation wraps its arguments in a
 * lambda and gives it to ToAll, which tests the switch and then runs the lambda on one sink after
 * another. The switch and the sink list are separate per-run objects, so reading or setting the
 * switch does not make the sinks.
 */
#include "core/analytics/IStaticDelegate.h"

namespace kelp {
namespace {

// Open by default: events flow until SetIsOpen(false) is called.
struct Switch {
    bool isOpen = true;
};

// Made on first use. Where the need is empty its making throws and nothing is kept, so every event of the run throws.
struct Sinks {
    AnalyticsSinks _statics = Needs<AnalyticsNeeds>().sinks();
};

// The lambdas capture their arguments by reference, which holds because each one has finished
// before ToAll returns.
template <class Call>
void ToAll(Call call) {
    // Tested before Statics(), so an event sent with the switch off does not make the sinks. Such
    // an event is dropped, not queued for later.
    if (!IStaticDelegate::IsOpen()) return;
    // Walks the live list, so a sink must not add or remove sinks from inside a call.
    for (const auto& sink : IStaticDelegate::Statics()) call(*sink);
}

} // namespace

KELP_NEEDS(AnalyticsNeeds);

bool IStaticDelegate::IsOpen() {
    return PerRun<Switch>().isOpen;
}
void IStaticDelegate::SetIsOpen(bool isOpen) {
    PerRun<Switch>().isOpen = isOpen;
}
// Does not look at the switch: a direct call makes the sinks even when it is off.
AnalyticsSinks& IStaticDelegate::Statics() {
    return PerRun<Sinks>()._statics;
}

void IStaticDelegate::LogEvent(const std::string& name) {
    ToAll([&](IStatic& sink) { sink.LogEvent(name); });
}

void IStaticDelegate::LogEvent(const std::string& name, const std::string& parameterName, int value) {
    ToAll([&](IStatic& sink) { sink.LogEvent(name, parameterName, value); });
}

void IStaticDelegate::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
    ToAll([&](IStatic& sink) { sink.LogEvent(name, parameterName, value); });
}

void IStaticDelegate::LogEvent(const std::string& name, const std::vector<StaticParameter>& parameters) {
    ToAll([&](IStatic& sink) { sink.LogEvent(name, parameters); });
}

void IStaticDelegate::BeginStage(const std::string& stageId) {
    ToAll([&](IStatic& sink) { sink.BeginStage(stageId); });
}

void IStaticDelegate::CompletedStage(const std::string& stageId) {
    ToAll([&](IStatic& sink) { sink.CompletedStage(stageId); });
}

void IStaticDelegate::FailedStage(const std::string& stageId, const std::string& cause) {
    ToAll([&](IStatic& sink) { sink.FailedStage(stageId, cause); });
}

void IStaticDelegate::LevelUp(int level) {
    ToAll([&](IStatic& sink) { sink.LevelUp(level); });
}

void IStaticDelegate::SetAccount(const std::string& accountId) {
    ToAll([&](IStatic& sink) { sink.SetAccount(accountId); });
}

void IStaticDelegate::SourceCurrency(const std::string& currency, float amount, const std::string& itemType,
                                     const std::string& itemId) {
    ToAll([&](IStatic& sink) { sink.SourceCurrency(currency, amount, itemType, itemId); });
}

void IStaticDelegate::SinkCurrency(const std::string& currency, float amount, const std::string& itemType,
                                   const std::string& itemId) {
    ToAll([&](IStatic& sink) { sink.SinkCurrency(currency, amount, itemType, itemId); });
}

} // namespace kelp

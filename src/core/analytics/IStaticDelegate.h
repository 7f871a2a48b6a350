#pragma once

#include <memory>

#include "core/analytics/IStatic.h"
#include "core/app/Needs.h"

namespace kelp {

using AnalyticsSinks = std::vector<std::unique_ptr<IStatic>>;

/// What the analytics ask of the services.
struct AnalyticsNeeds {
    /// The game's sinks, in the order that every event goes to them; made on first use.
    Need<AnalyticsSinks()> sinks{"AnalyticsNeeds.sinks"};
};

/// Hands each analytics call to every sink, in order, while its switch is on.
class IStaticDelegate {
public:
    static bool IsOpen();
    static void SetIsOpen(bool isOpen);
    /// The run's sinks, made on first use. Tests put their own here.
    static AnalyticsSinks& Statics();

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameterName, int value);
    static void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
    static void LogEvent(const std::string& name, const std::vector<StaticParameter>& parameters);
    static void BeginStage(const std::string& stageId);
    static void CompletedStage(const std::string& stageId);
    static void FailedStage(const std::string& stageId, const std::string& cause);
    static void LevelUp(int level);
    static void SetAccount(const std::string& accountId);
    static void SourceCurrency(const std::string& currency, float amount, const std::string& itemType,
                               const std::string& itemId);
    static void SinkCurrency(const std::string& currency, float amount, const std::string& itemType,
                             const std::string& itemId);
};

} // namespace kelp

/*
 * Implements the whole IStatic interface, so IStaticDelegate can hold it in its list and call it
 * like a sink that reports to a service. Currency movements are the exception to the logging,
 * since their two bodies are empty.
 */
#pragma once

#include "core/analytics/IStatic.h"

namespace kelp {

/// A sink for development that logs each call instead of sending it.
class EditorStatic : public IStatic {
public:
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName, int value) override;
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<StaticParameter>& parameters) override;
    void BeginStage(const std::string& stageId) override;
    void CompletedStage(const std::string& stageId) override;
    void FailedStage(const std::string& stageId, const std::string& cause) override;
    void LevelUp(int level) override;
    void SetAccount(const std::string& accountId) override;
    // Leaves no line of its own; the event that StaticModule::SendIncome sends beside it still
    // arrives through LogEvent.
    void SourceCurrency(const std::string&, float, const std::string&, const std::string&) override {}
    void SinkCurrency(const std::string&, float, const std::string&, const std::string&) override {}
};

} // namespace kelp

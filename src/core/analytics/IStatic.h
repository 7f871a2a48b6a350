/*
 * Defines what an analytics sink must accept: plain events, events with typed parameters, stage
 * progress, player state and currency flow. StaticModule produces the calls, IStaticDelegate
 * passes them on and an IStatic implementation receives them. Text and lists come by reference, so
 * a sink that works on them after the call has returned must copy them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Enum.h"

namespace kelp {

KELP_ENUM(StaticParameterType, Long, Double, String);

/// One named, typed value of an analytics event.
struct StaticParameter {
    // A plain int converts equally well to this type and to double, so passing one does not
    // compile; cast it first, or pass text.
    StaticParameter(std::string name, std::int64_t value);
    StaticParameter(std::string name, double value);
    StaticParameter(std::string name, std::string value);

    /// The value as text, whatever its type.
    std::string GetString() const;

    std::string Name;
    std::string StringValue;
    std::int64_t LongValue = 0;
    double DoubleValue = 0;
    // Has no default, so a new constructor must set it, or GetString would read an indeterminate
    // value.
    StaticParameterType Type;
};

/// An analytics sink: translates the game's events for one service.
class IStatic {
public:
    // Sinks are held as std::unique_ptr<IStatic> and so are destroyed through this base.
    virtual ~IStatic() = default;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, int value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<StaticParameter>& parameters) = 0;
    virtual void BeginStage(const std::string& stageId) = 0;
    virtual void CompletedStage(const std::string& stageId) = 0;
    virtual void FailedStage(const std::string& stageId, const std::string& cause) = 0;
    virtual void LevelUp(int level) = 0;
    virtual void SetAccount(const std::string& accountId) = 0;
    virtual void SourceCurrency(const std::string& currency, float amount, const std::string& itemType,
                                const std::string& itemId) = 0;
    virtual void SinkCurrency(const std::string& currency, float amount, const std::string& itemType,
                              const std::string& itemId) = 0;
};

} // namespace kelp

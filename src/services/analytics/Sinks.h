#pragma once

#include "core/analytics/IStatic.h"

namespace kelp {

/// What the five sinks share: each form of event as a list of parameters, and nothing for what few services know.
class AnalyticsSink : public IStatic {
public:
    using Word = const std::string&;
    using Parameters = std::vector<StaticParameter>;
    using IStatic::LogEvent;

    void LogEvent(Word name) override { LogEvent(name, Parameters()); }
    void LogEvent(Word name, Word parameterName, int value) override {
        LogEvent(name, Parameters{{parameterName, std::int64_t{value}}});
    }
    void LogEvent(Word name, Word parameterName, Word value) override {
        LogEvent(name, Parameters{{parameterName, value}});
    }
    void LevelUp(int) override {}
    void SetAccount(Word) override {}
    void SourceCurrency(Word, float, Word, Word) override {}
    void SinkCurrency(Word, float, Word, Word) override {}
};

/// A sink whose service takes stages and levels as ordinary events, under these names.
class NamedEventSink : public AnalyticsSink {
public:
    struct Names {
        const char *begin, *completed, *failed, *levelUp;
    };
    explicit NamedEventSink(Names names) : names(names) {}

    void BeginStage(Word stageId) override { LogEvent(names.begin, "stageId", stageId); }
    void CompletedStage(Word stageId) override { LogEvent(names.completed, "stageId", stageId); }
    void FailedStage(Word stageId, Word cause) override {
        LogEvent(names.failed, Parameters{{"stageId", stageId}, {"cause", cause}});
    }
    void LevelUp(int level) override { LogEvent(names.levelUp, "level", level); }

private:
    Names names;
};

/// The app suite: parameters keep their types.
class AppPlatformStatic : public NamedEventSink {
public:
    AppPlatformStatic() : NamedEventSink({"Stage_Begin", "Stage_Completed", "Stage_Failed", "level_up"}) {}
    using NamedEventSink::LogEvent;
    void LogEvent(Word name, const Parameters& parameters) override;
};

/// The social service: reals go as text.
class SocialStatic : public NamedEventSink {
public:
    SocialStatic() : NamedEventSink({"Stage_Begin", "Stage_Completed", "Stage_Failed", "Level_Up"}) {}
    using NamedEventSink::LogEvent;
    void LogEvent(Word name, const Parameters& parameters) override;
    void SetVeteranTag(bool isVeteran);
};

/// The attribution service: everything goes as text.
class AttributionStatic : public NamedEventSink {
public:
    AttributionStatic() : NamedEventSink({"BeginStage", "CompletedStage", "FailedStage", "LevelUp"}) {}
    using NamedEventSink::LogEvent;
    void LogEvent(Word name, const Parameters& parameters) override;
};

/// The first game-event service, the only one that follows currencies.
class GameEventsStatic : public AnalyticsSink {
public:
    using AnalyticsSink::LogEvent;
    void LogEvent(Word name, Word, int) override { LogEvent(name); }
    void LogEvent(Word name, const Parameters& parameters) override;
    void BeginStage(Word stageId) override;
    void CompletedStage(Word stageId) override;
    void FailedStage(Word stageId, Word cause) override;
    void SourceCurrency(Word currency, float amount, Word itemType, Word itemId) override;
    void SinkCurrency(Word currency, float amount, Word itemType, Word itemId) override;
};

/// The second game-event service: an event has at most one value.
class LiveOpsStatic : public AnalyticsSink {
public:
    void LogEvent(Word name) override;
    void LogEvent(Word name, Word parameterName, int value) override;
    void LogEvent(Word name, Word parameterName, Word value) override;
    void LogEvent(Word name, const Parameters& parameters) override;
    void BeginStage(Word stageId) override;
    void CompletedStage(Word stageId) override;
    void FailedStage(Word stageId, Word cause) override;
};

} // namespace kelp

/*
 * Writes each analytics event as a line of text to VDebug's log instead of sending it anywhere.
 * Every method builds its text and passes it to Write, which adds the shared "IStatic" tag.
 */
#include "core/analytics/EditorStatic.h"

#include "core/config/VDebug.h"
#include "engine/base/Format.h"

namespace kelp {
namespace {

void Write(const std::string& text) {
    VDebug::Log("IStatic", text);
}

} // namespace

void EditorStatic::LogEvent(const std::string& name) {
    Write(name);
}

void EditorStatic::LogEvent(const std::string& name, const std::string& parameterName, int value) {
    Write(Format("name:{0} parameter:{1} int value:{2}", name, parameterName, value));
}

void EditorStatic::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
    Write("name:" + name + " parameter:" + parameterName + " string value:" + value);
}

void EditorStatic::LogEvent(const std::string& name, const std::vector<StaticParameter>& parameters) {
    // Only the number of parameters is written, not their names or values: three of them on "shop"
    // give "name:shop parameter length:3 ".
    Write(Format("name:{0} parameter length:{1} ", name, parameters.size()));
}

void EditorStatic::BeginStage(const std::string& stageId) {
    Write("BeginStage " + stageId);
}

void EditorStatic::CompletedStage(const std::string& stageId) {
    Write("CompletedStage " + stageId);
}

// The cause is left out of the line, so failures of one stage look alike in the log.
void EditorStatic::FailedStage(const std::string& stageId, const std::string& /*cause*/) {
    Write("FailedStage " + stageId);
}

void EditorStatic::LevelUp(int level) {
    Write(Format("LevelUp {0}", level));
}

void EditorStatic::SetAccount(const std::string& accountId) {
    Write("SetAccount " + accountId);
}

} // namespace kelp

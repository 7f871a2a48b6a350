/*
 * Names tag numbers and puts the name before a log line.
 */
#include "diagnostics/logconsole/LogTag.h"

#include "engine/base/Clock.h"
#include "engine/base/Format.h"

namespace kelp {

std::string LogTag::GetTag(int tagInt) {
    const auto subject = static_cast<LogSubject>(tagInt);
    return IsEnumMember(subject) ? EnumName(subject) : "";
}

std::string VexolinCheckTagDelegate::GetTagFormatString(int tagInt, const std::string& value) const {
    // The frame is the third argument but comes second: Save, done and frame 120 give Save(120):
    // done.
    return Format("{0}({2}): {1}", LogTag::GetTag(tagInt), value, Time::FrameCount());
}

} // namespace kelp

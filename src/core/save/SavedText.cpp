/*
 * Parses saved dates and copies a text that cannot be read to a side key, so that the owner's next
 * write does not destroy it.
 */
#include "core/save/SavedText.h"

#include "core/save/Storage.h"
#include "engine/base/Log.h"

namespace kelp {

std::optional<DateTime> SavedText::ReadDate(const std::string& key, const std::string& text) {
    const std::optional<DateTime> date = DateTime::Parse(text);
    // An empty text means that no date was saved, so it is not reported.
    if (!date && !text.empty()) SetAside(key, text, "not a date");
    return date;
}

void SavedText::SetAside(const std::string& key, const std::string& text, const std::string& problem) {
    Log::Error("The saved value {0} cannot be read and was set aside: {1}", key, problem);
    Storage::Instance().SetString(key + UnreadableSuffix, text);
}

} // namespace kelp

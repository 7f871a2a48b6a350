/*
 * Builds the title and the growing description of a guide step.
 */
#include "home/guide/BuildGuideConfig.h"

#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_TABLE(BuildGuideConfig);

std::string BuildGuideData::GetTitleStr() const {
    return LocalizationManager::GetTextByTag(titleTag);
}

std::string BuildGuideData::GetDesSumByIndex(int index) const {
    const bool isTagged = !allDesTags.empty();
    // Index 1 joins the first two texts, an index past the end takes them all, and -1 gives an
    // empty string.
    const int count = std::min(index + 1, static_cast<int>(isTagged ? allDesTags.size() : allDes.size()));
    std::string sum;
    for (int i = 0; i < count; ++i) sum += isTagged ? LocalizationManager::GetTextByTag(allDesTags[i]) : allDes[i];
    return sum;
}

} // namespace kelp

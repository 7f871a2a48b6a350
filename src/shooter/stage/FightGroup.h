#pragma once

#include "core/app/App.h"
#include "core/helpers/Utils.h"
#include "shooter/stage/GameManager.h"

namespace kelp {

/// The row of a table of groups that the coming fight uses: during the tutorial the one in the level's place,
/// afterwards any that is not `isForTutor`. Null when none fits.
template <class Group>
Group* ChooseFightGroup(std::vector<Group>& groups) {
    if (!GameManager::HasFinishLevelTutor()) {
        const int place = App::Instance().Model.GetCurrentLevel().Value() - 1;
        return place >= 0 && place < std::ssize(groups) ? &groups[place] : nullptr;
    }
    std::vector<Group*> regular;
    for (Group& group : groups)
        if (!group.isForTutor) regular.push_back(&group);
    return regular.size() == 1 ? regular.front() : Utils::ListRandom(regular);
}

} // namespace kelp

/*
 * Registers the pictures of the home base itself and of the building guide, offline reward and
 * level dialogs that open over it. The figures and guide steps are passed in directly, so apart
 * from the first guide picture they do not have to be earned or reached in play.
 */
#include "gallery/Gallery.h"
#include "home/guide/BuildGuideConfig.h"
#include "home/guide/BuildGuideDialog.h"
#include "home/level/LevelUpDialog.h"
#include "home/offline/OfflineRewardDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

// The id has to be one that the config holds, because the pointer found is dereferenced at once.
const BuildGuideData& GuideStep(int id) {
    return *BuildGuideConfig::Instance().GetConfigByID(id);
}

} // namespace

// Needs no body: Stage has already reached the home base and closed its dialogs, and that is the
// picture.
KELP_GALLERY(Home_Start, "returning") {}

KELP_GALLERY(Home_Finished, "finished") {}

KELP_GALLERY(BuildGuideDialog, "returning") {
    // Stage closes a guide that opens by itself, so the game is quit, set to guide 1 and started
    // again. The preset has to stand before start for the new run to begin with it.
    script.Run("quit\npreset int:BuildGuideSystem_GuideID 1\nstart\nwait until visible BuildGuideDialog/Ok");
}

KELP_GALLERY(BuildGuideDialog_Burrow, "returning") {
    GetDialog<BuildGuideDialog>().Show(GuideStep(6), nullptr);
    script.Run("wait until visible BuildGuideDialog/Ok");
}

KELP_GALLERY(BuildGuideSimpleDialog, "returning") {
    GetDialog<BuildGuideSimpleDialog>().Show(GuideStep(2), nullptr);
}

KELP_GALLERY(BuildGuideSimpleDialog_Longest, "mid") {
    GetDialog<BuildGuideSimpleDialog>().Show(GuideStep(8), nullptr);
}

KELP_GALLERY(OfflineRewardDialog, "mid") {
    GetDialog<OfflineRewardDialog>().Show(35640, 14880, nullptr);
}

KELP_GALLERY(OfflineRewardNoticeDialog, "mid") {
    GetDialog<OfflineRewardNoticeDialog>().Activate();
}

KELP_GALLERY(LevelUpDialog, "mid") {
    GetDialog<LevelUpDialog>().Show(20, nullptr);
}

} // namespace kelp

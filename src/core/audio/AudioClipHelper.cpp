/*
 * Chooses clips where the choice depends on an argument, and hands them to AudioManager. One-shot
 * sounds go through Play with a time limit; the building music goes to the music source instead
 * and runs until it is closed or replaced.
 */
#include "core/audio/AudioClipHelper.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/goods/BuildingType.h"

namespace kelp {

KELP_COMPONENT(AudioClipHelper);

void AudioClipHelper::PlaySubmitResource(int index) {
    if (_clipSubmitResource.empty()) return;
    // With five clips, index 7 plays clip 4 and index -1 plays clip 0. The empty test above is
    // needed because clamp must not get an upper bound below its lower one.
    Play(_clipSubmitResource[std::clamp(index, 0, static_cast<int>(_clipSubmitResource.size()) - 1)]);
}

// The number beside a clip is its limit in seconds, in place of the usual 2.5. A type without a
// case is silent.
void AudioClipHelper::PlayCreateBuilding(BuildingType type) {
    switch (type) {
        case BuildingType::MuBao: return Play(_clipBuildMuBao, 6);
        case BuildingType::JiLiShangDian: return Play(_clipBuildJLSD, 1);
        case BuildingType::KeJing: return Play(_clipBuildKeJing, 4);
        case BuildingType::KuangJing: return Play(_clipBuildKuangJing, 3);
        case BuildingType::TaiChe: return Play(_clipBuildTaiChe, 3);
        case BuildingType::KeYanSuo: return Play(_clipBuildKeYanSuo, 4);
        case BuildingType::TYNBan: return Play(_clipBuildTYNB, 2);
        case BuildingType::JBFYD: return Play(_clipBuildJBFYD, 3);
        case BuildingType::JJSD: return Play(_clipBuildJJSD, 5);
        case BuildingType::WeiQiang: return Play(_clipBuildWeiQiang, 9);
        case BuildingType::ChuangSongMen: return Play(_clipBuildCSM, 5);
        case BuildingType::NLFSQ: return Play(_clipBuildNLFSQ, 3);
        case BuildingType::ZBGC: return Play(_clipBuildZBGC, 3);
        default: return;
    }
}

void AudioClipHelper::PlayBuildBGM() {
    AudioManager::Instance().PlayBGM(_clipBuildBGM, 1);
}

void AudioClipHelper::CloseBuildBGM() {
    AudioManager::Instance().CloseBGM();
}

void AudioClipHelper::Play(const Sound& clip, float duration) {
    // The clip is tested first, so an empty one does not make Instance search for a manager or
    // create one.
    if (clip) AudioManager::Instance().PlaySoundEffect(clip, duration);
}

} // namespace kelp

/*
 * Gives callers one method for a game event and keeps the choice of clip and its time limit in
 * here. Most methods pass a clip to the private Play, which forwards it to AudioManager, where the
 * player's sound switch decides whether it is heard. The building music takes another path,
 * through the music source and the music switch. The clips are plain data that the methods read
 * and do not change.
 */
#pragma once

#include <vector>

#include "core/app/ComponentSingleton.h"
#include "engine/audio/Sound.h"

namespace kelp {

// Declared without its values, which the fixed underlying type allows, so this header need not
// include the building types. The `int` must match the full definition.
enum class BuildingType : int;

/// Holds the game's clips and plays each by name, so that the rules never handle clips. An empty clip is silent.
class AudioClipHelper : public ComponentSingleton<AudioClipHelper> {
public:
    // Repeats the Sound members below by exact name and in the same order; keep the two in step
    // when a clip is added or renamed.
    KELP_FIELDS(_clipShowDialog, _clipButtonTap, _clipClickUI, _clipVictory, _clipFail, _clipCoin, _clipMech1Shoot,
                _clipOrientShoot, _clipAircraftShoot, _clipSkillUpgrade, _clipSkillSelect, _clipPickMagnentBuff,
                _clipPickExpBuff, _clipPickLifeBuff, _clipDropBoxBuff, _clipLotEnemyWarning, _clipEnemyDeath,
                _clipBossFireBallSkill, _clipBossBarrageSkill, _clipBossRadialSkill, _clipTraneit, _clipBuildBGM,
                _clipBuildWeiQiang, _clipBuildMuBao, _clipBuildKeYanSuo, _clipBuildKeJing, _clipBuildTYNB,
                _clipBuildKuangJing, _clipBuildJLSD, _clipBuildJJSD, _clipBuildJBFYD, _clipBuildCSM, _clipBuildTaiChe,
                _clipBuildNLFSQ, _clipBuildZBGC, _clipBuildingLevelUp, _clipTechSuccess, _clipRobotBorn,
                _clipCreateYeKe, _clipCreateGangCai, _clipCreateTaiKuai, _clipSubmitResource, _clipPickResource,
                _clipFlyShop, _clipChongDongWarning, _clipChongDongAnim, _clipTalentUpgrade, _playerLevelUp)

    // Screens
    void PlayShowDialogClip() { Play(_clipShowDialog); }
    void PlayButtonTap() { Play(_clipButtonTap); }
    void PlayClickUI() { Play(_clipClickUI); }
    // Shares the clip of PlayClickUI, so replacing that clip changes both sounds.
    void PlayLineCreate() { Play(_clipClickUI); }
    void PlayVictory() { Play(_clipVictory); }
    void PlayFail() { Play(_clipFail); }
    void PlayCoin() { Play(_clipCoin); }
    void PlayTalentUpgrade() { Play(_clipTalentUpgrade); }
    void PlayPlayerLevelUpClip() { Play(_playerLevelUp); }

    // The fight
    void PlayOrientShoot() { Play(_clipOrientShoot); }
    void PlaySkillUpgrade() { Play(_clipSkillUpgrade); }
    void PlaySkillSelect() { Play(_clipSkillSelect); }
    void PlayPickMagnentBuff() { Play(_clipPickMagnentBuff); }
    void PlayPickExpBuff() { Play(_clipPickExpBuff); }
    void PlayPickLifeBuff() { Play(_clipPickLifeBuff); }
    void PlayDropBoxBuff() { Play(_clipDropBoxBuff); }
    // Takes the longer warning limit, as the usual one would cut the sound off half a second
    // sooner.
    void PlayLotEnemyWarning() { Play(_clipLotEnemyWarning, WarningDuration); }
    void PlayBossFireBallSkill() { Play(_clipBossFireBallSkill); }
    void PlayBossBarrageSkill() { Play(_clipBossBarrageSkill); }
    // May run for 8 seconds; under the usual limit it would stop after 2.5.
    void PlayBossRadialSkill() { Play(_clipBossRadialSkill, BeamDuration); }
    void PlayTraneit() { Play(_clipTraneit); }
    /// Enemies die silently: there are too many of them.
    void PlayEnemyDeath() {}

    // The home
    void PlayBuildingLevelUp() { Play(_clipBuildingLevelUp); }
    void PlayTechSuccess() { Play(_clipTechSuccess); }
    void PlayRobotBorn() { Play(_clipRobotBorn); }
    void PlayPickResource() { Play(_clipPickResource); }
    void PlayFlyShop() { Play(_clipFlyShop); }
    void PlayChongDongWarning() { Play(_clipChongDongWarning, WarningDuration); }
    void PlayChongDongAnim() { Play(_clipChongDongAnim); }
    /// `index` counts the blocks handed over in a row; past the last clip it stays on that one.
    void PlaySubmitResource(int index);
    // The limit depends on the type, from 1 second to 9.
    void PlayCreateBuilding(BuildingType type);
    // Calling it again while this music is current does not restart it, because AudioManager
    // ignores a clip that it already holds.
    void PlayBuildBGM();
    // Clears whatever music is current, not just the building music, and does not bring back what
    // played before.
    void CloseBuildBGM();

    Sound _clipShowDialog;
    Sound _clipButtonTap;
    Sound _clipClickUI;
    Sound _clipVictory;
    Sound _clipFail;
    Sound _clipCoin;
    Sound _clipMech1Shoot;
    Sound _clipOrientShoot;
    Sound _clipAircraftShoot;
    Sound _clipSkillUpgrade;
    Sound _clipSkillSelect;
    Sound _clipPickMagnentBuff;
    Sound _clipPickExpBuff;
    Sound _clipPickLifeBuff;
    Sound _clipDropBoxBuff;
    Sound _clipLotEnemyWarning;
    Sound _clipEnemyDeath;
    Sound _clipBossFireBallSkill;
    Sound _clipBossBarrageSkill;
    Sound _clipBossRadialSkill;
    Sound _clipTraneit;
    Sound _clipBuildBGM;
    // From here to _clipBuildZBGC, PlayCreateBuilding picks the clip by type. Another building
    // sound needs a field here, an entry in KELP_FIELDS and a case in that switch.
    Sound _clipBuildWeiQiang;
    Sound _clipBuildMuBao;
    Sound _clipBuildKeYanSuo;
    Sound _clipBuildKeJing;
    Sound _clipBuildTYNB;
    Sound _clipBuildKuangJing;
    Sound _clipBuildJLSD;
    Sound _clipBuildJJSD;
    Sound _clipBuildJBFYD;
    Sound _clipBuildCSM;
    Sound _clipBuildTaiChe;
    Sound _clipBuildNLFSQ;
    Sound _clipBuildZBGC;
    Sound _clipBuildingLevelUp;
    Sound _clipTechSuccess;
    Sound _clipRobotBorn;
    Sound _clipCreateYeKe;
    Sound _clipCreateGangCai;
    Sound _clipCreateTaiKuai;
    // The position in the list is the index that PlaySubmitResource takes, so the order matters.
    // The list may be empty.
    std::vector<Sound> _clipSubmitResource; // a rising scale
    Sound _clipPickResource;
    Sound _clipFlyShop;
    Sound _clipChongDongWarning;
    Sound _clipChongDongAnim;
    Sound _clipTalentUpgrade;
    Sound _playerLevelUp;

private:
    // The seconds for which a sound may play.
    static constexpr float UsualDuration = 2.5f;
    static constexpr float WarningDuration = 3;
    static constexpr float BeamDuration = 8;

    // The duration is a cut-off, not a length: a clip of 4 seconds stops after 2.5 by default, so
    // a longer sound needs its own figure.
    static void Play(const Sound& clip, float duration = UsualDuration);
};

} // namespace kelp

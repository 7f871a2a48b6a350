#pragma once

#include <any>

#include "core/app/ComponentSingleton.h"
#include "core/save/PersistenceData.h"
#include "shooter/stage/Variate.h"

namespace kelp {

struct MechaData;

/// Only Playing runs the stage, its physics and its timers. Between fights the state rests at BeReady.
KELP_ENUM(GameState, Invalid, BeReady, Playing, Pausing, Finished, Failure, Success);

/// A one-shot timer. A Ref to it tests false once it has fired or been removed.
class Trigger : public Tracked {
public:
    using Callback = std::function<void(const std::any& data)>;

    Trigger(Callback cb, float time, std::any data) : data(std::move(data)), callback(std::move(cb)), totalTime(time) {}

    /// True when it fired.
    bool Update(float delta);
    void Reset() { timeFlow = 0; }

private:
    std::any data;
    Callback callback;
    float timeFlow = 0; // seconds
    float totalTime;
};

/// The shooter's manager, alive in every scene. It fills the pools, ticks each second, and holds the game state, the
/// shooter's saved records and the fight's timers.
class GameManager : public ComponentSingleton<GameManager> {
public:
    static std::string MakeUKey(std::string_view n) { return Format("GameManager.{0}", n); }

    bool IsPlaying() const { return gameState.Value() == GameState::Playing; }
    bool IsResourceLoadDown() const { return IsReourcesLoaded; }
    /// Among the templates in GameManager/.
    bool TryGetTemplate(const std::string& nm, SceneObject*& obj) const;

    /// Calls `cb` after `time` seconds of Playing, unless the stage ends first.
    Ref<Trigger> AddTrigger(Trigger::Callback cb, float time, std::any data = {});
    void RemoveTrigger(Ref<Trigger> val);
    void ClearTriggers() { triggers.clear(); }

    /// The mecha of the coming fight: a tutorial level's own, else the loaded weapon's. Null without such a row.
    static const MechaData* GetChoosedMechaData();
    static bool HasFinishLevelTutor();
    void StartGame();

    Variate<GameState> gameState{GameState::Invalid};
    int relivedTimes = 0; // the mecha's deaths in this stage, while relives are allowed
    PersistenceData<bool> hasFinishedTouchTutor;
    PersistenceData<bool> hasFinishedExpTutor;
    PersistenceData<int> lastLevelOfRecord;      // the level last started
    PersistenceData<int> currentLevelTimeRecord; // the most seconds survived in that level

private:
    void HandleAwake() override;
    void OnFrame() override;
    /// At the end of the run: the last commit of the save waits for the disk.
    void OnDestroy() override;

    void Initialize();
    Routine LoadGameRes();
    void LoadTemplates();
    void UpdateTimer1S(float delta);
    void UpdateGameTimer(float delta);

    bool IsReourcesLoaded = false;
    std::map<std::string, Ref<SceneObject>> templates;
    float milsecondTimeFlow = 0; // seconds towards the next tick
    std::vector<std::shared_ptr<Trigger>> triggers;
};

} // namespace kelp

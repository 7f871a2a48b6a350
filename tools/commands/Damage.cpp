#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <limits>
#include <regex>

#include "Command.h"
#include "autoplay/AutoPlayer.h"
#include "drive/Script.h"
#include "engine/base/Log.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Scene.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "home/display/BuildMainUIPanel.h"
#include "pilots/FightPilot.h"
#include "robustness/Monkey.h"
#include "robustness/Situation.h"

namespace kelp {
namespace {

constexpr int MonkeyFrames = 20'000; // enough to make the game write what a script of presets leaves out
constexpr double DaysAway = 1.25;    // so that offline income and the daily resets read the damaged value too
constexpr double GlanceSeconds = 0.5;
constexpr double FightSeconds = 2;
constexpr rlim_t LongestCase = 20; // seconds of processor time
constexpr int PlentyOfLives = 50;
constexpr int Negative = -7, Huge = std::numeric_limits<int>::max();
constexpr const char* Garbage = "{\"\xFF\x01 ]%s{0}";

struct Damage {
    std::string Name() const {
        return Format("{0}: {1}", values.size() == 1 ? values.begin()->first : Format("{0} values", values.size()),
                      kind);
    }

    std::string kind;
    SaveValues values;      // in place of the sound ones
    bool isReadable = true; // otherwise the game sees only a default, and reaching the base is proof enough
};

struct LateSave {
    SaveValues values;
    DateTime time;
};

void DriveToTeleporter(Driver& driver) {
    for (const SceneObject* entry : Target::Path("Teleporter/Entry").Objects())
        RoverPilot(driver).TryDriveTo(BaseSurvey::PlaceOf(entry->GetTransform()));
}

LateSave MakeLateSave(const std::string& script) {
    Driver driver;
    Script(driver).RunFile(script);
    Monkey(driver, 1).Play(MonkeyFrames);
    driver.Quit();
    Situation::StartAtHome(driver);
    DriveToTeleporter(driver);
    GetSystem<JiJiaLifeSystem>().LifeCount.SetValue(PlentyOfLives);
    driver.Quit();
    LateSave save{.time = Clock::Now() + TimeSpan::FromDays(DaysAway)};
    for (const std::string& key : SaveStore::Current().Keys()) save.values[key] = *SaveStore::Current().Find(key);
    return save;
}

/// A text that is still sound JSON gets past the reader, so each of its numeric fields is damaged too.
void AddDamagedFields(const std::string& key, const std::string& text, std::vector<Damage>& damages) {
    const std::string number = "-?[0-9][0-9.eE+-]*";
    const std::regex numericField("(\"\\w+\":\\[?)" + number);
    std::set<std::string> fields;
    for (std::sregex_iterator match(text.begin(), text.end(), numericField), end; match != end; ++match)
        fields.insert((*match)[1]);
    for (const std::string& field : fields) {
        const std::regex value(std::regex_replace(field, std::regex("\\["), "\\[") + number);
        for (const int wrong : {Negative, Huge})
            damages.push_back({field + ToText(wrong), {{key, std::regex_replace(text, value, field + ToText(wrong))}}});
    }
}

std::vector<Damage> ListDamages(const SaveValues& values) {
    std::vector<Damage> damages;
    for (const auto& [key, value] : values) {
        const std::string* text = std::get_if<std::string>(&value);
        const auto ofItsKind = [&, isWhole = std::holds_alternative<int>(value)](int number) {
            return text      ? SaveValue(ToText(number))
                   : isWhole ? SaveValue(number)
                             : SaveValue(static_cast<float>(number));
        };
        damages.push_back({"garbage", {{key, Garbage}}, false});
        damages.push_back({"empty", {{key, ""}}, false});
        damages.push_back({"negative", {{key, ofItsKind(Negative)}}});
        damages.push_back({"huge", {{key, ofItsKind(Huge)}}});
        if (text) AddDamagedFields(key, *text, damages);
    }
    return damages;
}

/// One case for each kind of damage, done to every value at once.
std::vector<Damage> JoinByKind(const std::vector<Damage>& damages) {
    std::vector<Damage> joined;
    for (const Damage& damage : damages) {
        if (const auto same = std::ranges::find(joined, damage.kind, &Damage::kind); same != joined.end())
            same->values.insert(damage.values.begin(), damage.values.end());
        else
            joined.push_back(damage);
    }
    return joined;
}

/// Opens the screens of the home display, and begins a fight. False if there was no way into one.
bool LookAround(Driver& driver) {
    Hand hand(driver);
    std::vector<Ref<SceneObject>> buttons;
    for (const Button* button : Scene::Current().FindFirst<BuildMainUIPanel>()->Object().FindAllInChildren<Button>())
        buttons.emplace_back(&button->Object());
    for (const Ref<SceneObject>& button : buttons)
        if (button && Target::Of(*button).TakeAim().position && hand.Tap(*button) && !hand.ReturnToBase())
            throw std::runtime_error("no way out: " + Situation::Describe());
    DriveToTeleporter(driver);
    driver.Play(GlanceSeconds);
    if (hand.Tap("SelectLevelDialog/Start")) FightPilot(driver).Play(FightSeconds);
    return Situation::IsFighting() || Situation::IsChoosingCard();
}

void PlayDamaged(const LateSave& save, const Damage& damage) {
    Driver driver({.startTime = save.time});
    for (const auto& [key, value] : save.values) SaveStore::Current().Set(key, value);
    for (const auto& [key, value] : damage.values) SaveStore::Current().Set(key, value);
    Situation::StartAtHome(driver);
    const bool hasFought = damage.isReadable && LookAround(driver);
    // Damage may rightly close the way, so the sound save shows that the way is tried at all.
    if (damage.values.empty() && !hasFought) throw std::runtime_error("no fight began: " + Situation::Describe());
    driver.Quit();
}

/// Plays in a process of its own, so that a crash or an endless loop fails only this one case.
bool Survives(const LateSave& save, const Damage& damage) {
    const pid_t process = fork();
    if (process == 0) {
        const rlimit limit{LongestCase, LongestCase};
        setrlimit(RLIMIT_CPU, &limit);
        Guarded("playing", [&] { PlayDamaged(save, damage); });
        std::exit(TakeFaults().empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    const bool survived = process > 0 && waitpid(process, &status, 0) == process && status == 0;
    const char* verdict = survived ? "ok" : WIFSIGNALED(status) ? "FAILED, by a crash or a hang" : "FAILED";
    std::cout << damage.Name() << ": " << verdict << std::endl;
    return survived;
}

} // namespace

KELP_COMMAND(damage, "[--together] [--every N] [--first N] [--only PATTERN] SAVE_SCRIPT",
             "Starts the game with each value of a late save damaged in turn (docs/robustness.md).") {
    const std::size_t every = std::max(1, line.TakeInt("--every").value_or(1));
    const std::size_t first = line.TakeInt("--first").value_or(0);
    const bool together = line.TakeFlag("--together");
    const std::regex only(line.TakeOption("--only").value_or(""));
    const std::optional<std::string> script = line.TakeWord();
    line.ExpectEnd();
    if (!script) throw std::invalid_argument("a script that presets the save is needed");

    const LateSave save = MakeLateSave(*script);
    std::vector<Damage> damages = ListDamages(save.values);
    std::erase_if(damages, [&](const Damage& each) { return !regex_search(each.Name(), only); });
    if (together) damages = JoinByKind(damages);
    int tried = 0, failures = !Survives(save, {"no damage"});
    for (std::size_t i = first; i < damages.size(); i += every, ++tried) failures += !Survives(save, damages[i]);
    std::cout << Format("{0} of {1} damages tried, to a save of {2} values\n", tried, damages.size(),
                        save.values.size());
    if (failures > 0) throw std::runtime_error(Format("{0} damage(s) broke the game", failures));
}

} // namespace kelp

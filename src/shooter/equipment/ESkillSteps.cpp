// Which steps of ESkillUtils are active, and what their arguments must hold.
#include "engine/base/Format.h"
#include "fight/equipment/EquipDataConfig.h"
#include "fight/equipment/EquipSystem.h"
#include "shooter/equipment/ESkillUtils.h"

namespace kelp {
namespace {

/// What some steps of one kind of equipment read.
struct SkillNeeds {
    int id;
    std::vector<int> steps;
    std::size_t argumentCount;
    bool firstIsDivisor = false; // "every n-th kill"
};

// A row covers steps that share one argument count, so an equipment may have several: step 3 of
// equipment 5 needs one argument, its step 4 needs two.
const SkillNeeds AllSkills[] = {
    {1, {3, 6}, 2},        {1, {4}, 1},     {2, {3, 4, 6}, 1}, {3, {3, 4, 6}, 1}, {4, {3, 4, 6}, 1},
    {5, {3, 6}, 1},        {5, {4}, 2},     {14, {4, 5}, 2},   {15, {4, 5}, 2},   {16, {4, 5}, 1},
    {17, {4}, 1},          {17, {5}, 2},    {18, {4}, 1},      {18, {5}, 2},      {19, {4, 5}, 3, true},
    {20, {4, 5}, 3, true}, {21, {4, 5}, 1}, {22, {4}, 3},      {22, {5}, 1},      {23, {4, 5}, 2, true},
    {39, {4, 5}, 2},       {40, {4, 5}, 2}, {41, {4, 5}, 1},   {42, {4, 5}, 3},   {43, {4, 5}, 1},
};

} // namespace

bool ESkillUtils::IsEquipSkillEnable(int id, int step) {
    EquipQuality quality;
    // The output is read only after a successful lookup. Steps are cumulative: quality 5 enables
    // steps 3, 4 and 5, but not 6.
    return GetSystem<EquipSystem>().TryGetEquipQuality(id, quality) && static_cast<int>(quality) >= step;
}

const std::vector<float>* ESkillUtils::GetActiveParams(int id, int step) {
    if (!IsEquipSkillEnable(id, step)) return nullptr;
    return &EquipDataConfig::Instance().GetEquipDataById(id).GetSkillParams(step);
}

std::string ESkillUtils::FindArgumentProblem(int id, int step, const std::vector<float>& arguments) {
    for (const SkillNeeds& skill : AllSkills) {
        // A step without a row passes with an empty answer.
        if (skill.id != id || std::ranges::count(skill.steps, step) == 0) continue;
        // The count is checked first, so that arguments[0] below exists.
        if (arguments.size() < skill.argumentCount)
            return Format("this skill reads {0} arguments", skill.argumentCount);
        // A value such as 0.5 would be cut to 0 as a whole number of kills.
        if (skill.firstIsDivisor && arguments[0] < 1) return "this skill divides by its first argument: give 1 or more";
    }
    return "";
}

} // namespace kelp

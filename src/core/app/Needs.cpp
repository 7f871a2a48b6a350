/*
 * Finds the needs that have no function and refuses the start if there are some. Tables add a
 * maker function through KELP_NEEDS; the check runs the makers, each new need enters itself in the
 * run's list, and that list is then filtered.
 */
#include "core/app/Needs.h"

#include <stdexcept>

#include "engine/base/Format.h"

namespace kelp {
namespace {

struct RunNeeds {
    std::vector<const detail::NeedBase*> needs; // in the order they were made
};

// A local static, because tables are added during static initialisation, whose order across source
// files is not fixed: the vector must exist at the first call.
std::vector<void (*)()>& Tables() {
    static std::vector<void (*)()> tables;
    return tables;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

detail::NeedBase::NeedBase(const char* name) : name(name) {
    PerRun<RunNeeds>().needs.push_back(this);
}

void detail::NeedBase::ThrowUnfilled() const {
    throw std::logic_error(Format("Nothing fills the need {0}: app/Links.cpp fills every need", name));
}

bool detail::AddNeedsTable(void (*make)()) {
    Tables().push_back(make);
    return true;
}

std::vector<std::string> UnfilledNeeds() {
    // Making a table also runs its filler, so this has to come before the list is read. A table
    // that the run already has is not made again.
    for (void (*make)() : Tables()) make();
    std::vector<std::string> names;
    for (const detail::NeedBase* need : PerRun<RunNeeds>().needs)
        if (!need->IsFilled()) names.emplace_back(need->Name());
    return names;
}

void CheckNeeds() {
    const std::vector<std::string> unfilled = UnfilledNeeds();
    if (!unfilled.empty())
        throw std::logic_error(Format("The app starts with needs that nothing fills: {0}", Joined(unfilled)));
}

} // namespace kelp

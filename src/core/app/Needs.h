#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/RunState.h"

namespace kelp {

namespace detail {
/// What every Need shares: its name, and a place in the run's list of needs.
class NeedBase {
public:
    NeedBase(const NeedBase&) = delete;
    NeedBase& operator=(const NeedBase&) = delete;

    /// "Table.member", as the start-up error names it.
    const char* Name() const { return name; }
    virtual bool IsFilled() const = 0;

protected:
    explicit NeedBase(const char* name);
    ~NeedBase() = default;
    [[noreturn]] void ThrowUnfilled() const;

private:
    const char* name;
};

/// Adds a table to those that the start-up check makes and reads; KELP_NEEDS calls it.
bool AddNeedsTable(void (*make)());

/// What fills table T, set by KELP_FILLS.
template <class T>
inline void (*fillerOf)(T&) = nullptr;

template <class T>
struct FilledNeeds {
    FilledNeeds() {
        if (fillerOf<T>) fillerOf<T>(table);
    }
    T table;
};
} // namespace detail

/// Something that core or ui needs from a layer above it: a function that the app fills in (app/Links.cpp). Needs
/// stand as the members of a table, a struct named with KELP_NEEDS where it is declared and with KELP_FILLS where it
/// is filled.
template <class Signature>
class Need;

template <class R, class... Args>
class Need<R(Args...)> final : public detail::NeedBase {
public:
    explicit Need(const char* name) : NeedBase(name) {}

    void Fill(std::function<R(Args...)> answer) { this->answer = std::move(answer); }
    bool IsFilled() const override { return bool(answer); }

    /// Throws, naming the need, if nothing has filled it.
    R operator()(Args... args) const {
        if (!answer) ThrowUnfilled();
        return answer(std::forward<Args>(args)...);
    }

private:
    std::function<R(Args...)> answer;
};

/// The run's table of needs T, filled as the run first reaches it.
template <class T>
T& Needs() {
    return PerRun<detail::FilledNeeds<T>>().table;
}

/// The names of the needs of every table that are not filled in this run, in the order that the run made them.
std::vector<std::string> UnfilledNeeds();
/// Throws std::logic_error naming each need left unfilled. The app runs it as it starts.
void CheckNeeds();

} // namespace kelp

/// Names a table of needs, in its .cpp file, so that the start-up check reads it even when nothing fills it.
#define KELP_NEEDS(Table) \
    [[maybe_unused]] static const bool kelpNeeds##Table = ::kelp::detail::AddNeedsTable([] { ::kelp::Needs<Table>(); })
/// Has `function`, a void(Table&), fill each run's table. One for each table.
#define KELP_FILLS(Table, function) \
    [[maybe_unused]] static const bool kelpFills##Table = (::kelp::detail::fillerOf<Table> = function, true)

#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace kelp {

/// Asks for the memory of an object to be brought into the caches, without waiting for it.
template <class T>
void Prefetch(const T* object) {
    constexpr std::size_t Line = 64; // bytes
    const char* start = reinterpret_cast<const char*>(object);
    for (std::size_t offset = 0; offset < sizeof(T); offset += Line) __builtin_prefetch(start + offset);
}

/// Visits each member of a list, having asked some members ahead for the memory that the visit will read: first for
/// the member itself, then, once it has arrived, for what `fetch(member)` names by calling Prefetch. The members of a
/// crowd lie scattered in memory, and a pass that only visits has to wait for each one before it can ask for the
/// next. `visit` must not change the list.
template <class T, class Fetch, class Visit>
void VisitAhead(const std::vector<T*>& list, Fetch fetch, Visit visit) {
    constexpr std::size_t Distance = 4; // members between asking for one and visiting it, at each of the two stages
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 * Distance < count) Prefetch(list[i + 2 * Distance]);
        if (i + Distance < count) std::invoke(fetch, *list[i + Distance]);
        std::invoke(visit, *list[i]);
    }
}

} // namespace kelp

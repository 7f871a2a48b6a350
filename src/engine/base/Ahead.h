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

/// Visits each member of a list, having asked some members ahead for the member itself and then, in `Rounds - 1`
/// further rounds, for what `fetch(member, round)` names by calling Prefetch, from round 1 on: each round may read what
/// the one before has asked for. `visit` must not change the list.
template <int Rounds = 2, class T, class Fetch, class Visit>
void VisitAhead(const std::vector<T*>& list, Fetch fetch, Visit visit) {
    // The members of a crowd lie scattered in memory, and a pass that only visits has to wait for each one, and for
    // each thing that it points to, before it can ask for the next. Round 0 asks for the farthest member ahead, and
    // each later round, nearer, for what the round before has brought.
    constexpr std::size_t Reach = 8; // members between asking for one and visiting it
    constexpr std::size_t Distance = Reach / Rounds;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        for (int round = 0; round < Rounds; ++round) {
            const std::size_t ahead = i + (Rounds - round) * Distance;
            if (ahead >= count) continue;
            if (round == 0)
                Prefetch(list[ahead]);
            else
                std::invoke(fetch, *list[ahead], round);
        }
        std::invoke(visit, *list[i]);
    }
}

} // namespace kelp

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

namespace kelp {

/// The cache lines, of `CacheLine` bytes, that `bytes` bytes from `address` touch: `count` lines from `first`.
struct CacheLines {
    static constexpr std::uintptr_t CacheLine = 64; // bytes

    constexpr CacheLines(std::uintptr_t address, std::size_t bytes)
        : first(address & ~(CacheLine - 1)),
          count(bytes == 0 ? 0 : (address + bytes - 1) / CacheLine - address / CacheLine + 1) {}

    std::uintptr_t first; // the address of the first line
    std::size_t count;
};

/// Asks for every cache line of `bytes` bytes from `start` to be brought into the caches, without waiting for it.
inline void PrefetchBytes(const void* start, std::size_t bytes) {
    const CacheLines lines(reinterpret_cast<std::uintptr_t>(start), bytes);
    for (std::size_t i = 0; i < lines.count; ++i)
        __builtin_prefetch(reinterpret_cast<const void*>(lines.first + i * CacheLines::CacheLine));
}

/// Asks for the memory of an object to be brought into the caches, without waiting for it.
template <class T>
void Prefetch(const T* object) {
    static_assert(!std::is_pointer_v<T>, "give a list of pointers as a span: its own memory is what is fetched");
    PrefetchBytes(object, sizeof(T));
}

/// Asks for the memory of a list of pointers, not for what they point to.
template <class T>
void Prefetch(std::span<T* const> pointers) {
    PrefetchBytes(pointers.data(), pointers.size_bytes());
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

#pragma once

#include "engine/physics/Collider.h"

namespace kelp {

/// Remembers which colliders touch, and tells their listeners what changed from one step to the next.
class Contacts {
public:
    /// What a search knows of a collider: enough to renew a contact that nobody hears staying without reading either.
    struct Side {
        Collider* collider;
        unsigned serial;
        bool hearsStay; // a contact of the kind being added
    };

    /// Notes that two active colliders touch in this step.
    void Add(Collider& a, Collider& b, bool isTrigger);
    void Add(const Side& a, const Side& b, bool isTrigger);
    /// Compares what was added with the step before, and tells the listeners.
    void Deliver();
    /// Tells the exits of colliders that were disabled since the step; they must hear of them before they are freed.
    void EndLost();
    void NoteDisabled(unsigned serial) { disabled.push_back(serial); }

private:
    struct Contact {
        /// Both colliders are still in the life in which they met.
        bool IsIntact() const;

        std::uint64_t key; // the two serials, lower first
        Ref<Collider> first, second;
        bool isTrigger;
        bool isNew = true;
    };

    /// Where each contact is in the list, by key, and of which kind: open addressing, so that a look-up reads one or
    /// two neighbours.
    class Index {
    public:
        struct Entry {
            std::uint64_t key = 0; // 0 where empty
            std::uint32_t at = 0;
            bool isTrigger = false;
        };

        /// Null when there is no such key.
        Entry* Find(std::uint64_t key);
        void Insert(const Entry& entry);
        void Erase(std::uint64_t key);

    private:
        std::size_t Home(std::uint64_t key) const;
        void Grow();

        std::vector<Entry> entries;
        std::size_t count = 0;
        int shift = 64;
    };

    /// Forgets the contacts that pass the test, and tells their exits.
    template <class Test>
    void EndIf(Test hasEnded);
    void Erase(std::size_t at);
    static void TellExit(const Contact& contact);
    static void TellTouch(const Contact& contact, bool isNew);

    // Listeners are told in the order of the keys. Most contacts of a crowd go on unheard, and are never sorted.
    std::vector<Contact> touching;      // in no order
    std::vector<std::uint32_t> foundIn; // the step in which each of them was last found, apart: it is read the most
    Index index;
    std::vector<std::uint64_t> heard; // this step's contacts that are new, or whose staying someone listens for
    std::vector<Contact> ended;
    std::vector<unsigned> disabled; // the serials of the colliders disabled since the contacts were last looked at
    std::uint32_t step = 1;
    bool delivering = false;
};

} // namespace kelp

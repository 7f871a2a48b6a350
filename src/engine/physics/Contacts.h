#pragma once

#include <unordered_map>

#include "engine/physics/Collider.h"

namespace kelp {

/// Remembers which colliders touch, and tells their listeners what changed from one step to the next.
class Contacts {
public:
    /// Notes that two active colliders touch in this step.
    void Add(Collider& a, Collider& b, bool isTrigger);
    /// Compares what was added with the step before, and tells the listeners.
    void Deliver();
    /// Tells the exits of colliders that were disabled since the step; they must hear of them before they are freed.
    void EndLost();
    void NoteDisabled() { anyDisabled = true; }

private:
    struct Contact {
        /// Both colliders are still in the life in which they met.
        bool IsIntact() const;

        std::uint64_t key; // the two serials, lower first
        Ref<Collider> first, second;
        bool isTrigger;
        bool isNew = true;
        bool isFound = true; // in this step
    };

    /// Forgets the contacts that pass the test, and tells their exits.
    template <class Test>
    void EndIf(Test hasEnded);
    static void TellExit(const Contact& contact);
    static void TellTouch(const Contact& contact, bool isNew);

    // Listeners are told in the order of the keys. Most contacts of a crowd go on unheard, and are never sorted.
    std::unordered_map<std::uint64_t, Contact> touching;
    std::vector<Contact*> heard; // those of this step that are new, or whose staying someone listens for
    std::vector<Contact> ended;
    bool delivering = false;
    bool anyDisabled = false;
};

} // namespace kelp

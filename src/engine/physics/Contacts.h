#pragma once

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
    };

    static void TellExit(const Contact& contact);
    static void TellTouch(const Contact& contact, bool isNew);

    std::vector<Contact> touching; // sorted by key
    std::vector<Contact> found;    // in this step
    std::vector<Contact> before;   // kept for its memory
    bool delivering = false;
    bool anyDisabled = false;
};

} // namespace kelp

/*
 * Keeps the pairs of touching colliders from one step to the next and turns the differences into
 * enter, stay and exit calls. The searches call Add for the pairs they find, which stamps each
 * with the current step, and Deliver then ends the pairs whose stamp is old. Only pairs noted in
 * `heard` are sorted and told, so the rest cost a look-up and a stamp. EndLost ends the pairs of
 * disabled colliders by their serials, and waits while a delivery is under way.
 */
#include "engine/physics/Contacts.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace kelp {
namespace {

constexpr std::uint64_t Scatter = 0x9E3779B97F4A7C15u; // the golden ratio in 64 bits: neighbouring keys fall apart
constexpr std::size_t FirstEntries = 64;

// Serials 3 and 7 give 3 << 32 | 7, so sorting by key sorts by the lower serial, then by the
// higher. An enabled collider's serial is not 0, which leaves key 0 free to mark an empty entry.
std::uint64_t KeyOf(unsigned lowerSerial, unsigned higherSerial) {
    return std::uint64_t{lowerSerial} << 32 | higherSerial;
}

} // namespace

bool Contacts::Contact::IsIntact() const {
    // A serial turns 0 on disabling and is new on enabling, so a collider that was switched off
    // and on again no longer matches the key.
    return first && second && KeyOf(first->serial, second->serial) == key;
}

std::size_t Contacts::Index::Home(std::uint64_t key) const {
    // Keeps the top bits of the product: with 64 entries the shift is 58, which leaves 0 to 63.
    return static_cast<std::size_t>((key * Scatter) >> shift);
}

Contacts::Index::Entry* Contacts::Index::Find(std::uint64_t key) {
    if (entries.empty()) return nullptr;
    const std::size_t mask = entries.size() - 1;
    // Ends at an empty entry, of which there is always one, as Insert keeps at least half the
    // table empty.
    for (std::size_t slot = Home(key);; slot = (slot + 1) & mask) {
        if (entries[slot].key == key) return &entries[slot];
        if (entries[slot].key == 0) return nullptr;
    }
}

void Contacts::Index::Insert(const Entry& entry) {
    // With 64 entries the 33rd insertion doubles the table, since 2 * 33 > 64. The key must not be
    // in the table yet, as nothing here looks for it.
    if (2 * (count + 1) > entries.size()) Grow();
    const std::size_t mask = entries.size() - 1;
    std::size_t slot = Home(entry.key);
    while (entries[slot].key != 0) slot = (slot + 1) & mask;
    entries[slot] = entry;
    ++count;
}

// Moves back whatever the gap would cut off from its home, so that no entry ever needs a marker.
void Contacts::Index::Erase(std::uint64_t key) {
    const std::size_t mask = entries.size() - 1;
    std::size_t gap = Home(key);
    while (entries[gap].key != key) gap = (gap + 1) & mask;
    for (std::size_t next = (gap + 1) & mask; entries[next].key != 0; next = (next + 1) & mask) {
        const std::size_t home = Home(entries[next].key);
        // An entry may fill the gap only if its home does not lie after the gap, up to its own
        // place. With the gap at 5 and the entry at 7, home 6 stays and home 5 moves. The second
        // case is for a run that wraps round the table's end.
        const bool isCutOff = gap <= next ? (home <= gap || home > next) : (home <= gap && home > next);
        if (!isCutOff) continue;
        entries[gap] = entries[next];
        gap = next;
    }
    entries[gap] = {};
    --count;
}

void Contacts::Index::Grow() {
    std::vector<Entry> old = std::exchange(entries, std::vector<Entry>(std::max(FirstEntries, 2 * entries.size())));
    // The size stays a power of two, which both this shift and the masks rely on.
    shift = 64 - std::countr_zero(entries.size());
    count = 0;
    for (const Entry& entry : old)
        if (entry.key != 0) Insert(entry);
}

void Contacts::Add(Collider& a, Collider& b, bool isTrigger) {
    const unsigned stay = 1u << (isTrigger ? ContactListener::TriggerStay : ContactListener::CollisionStay);
    Add(Side{&a, a.serial, a.MayHear(stay)}, Side{&b, b.serial, b.MayHear(stay)}, isTrigger);
}

void Contacts::Add(const Side& a, const Side& b, bool isTrigger) {
    const auto [first, second] = a.serial < b.serial ? std::pair(&a, &b) : std::pair(&b, &a);
    const std::uint64_t key = KeyOf(first->serial, second->serial);
    if (Index::Entry* known = index.Find(key)) {
        // The stamp is renewed even when the function returns here, and a repeat within the step
        // adds nothing to `heard`.
        if (std::exchange(foundIn[known->at], step) == step && known->isTrigger == isTrigger)
            return; // a chain touches piece by piece
        if (known->isTrigger == isTrigger) {
            if (a.hearsStay || b.hearsStay) heard.push_back(key);
            return;
        }
        // The old kind's exit waits in `ended` for the next EndIf, while the replacement starts as
        // new and so gets an enter.
        ended.push_back(touching[known->at]); // it has become a contact of the other kind
        touching[known->at] = {key, first->collider, second->collider, isTrigger};
        known->isTrigger = isTrigger;
    } else {
        // The index takes the list's size as the position, so this must come before the push.
        index.Insert({key, static_cast<std::uint32_t>(touching.size()), isTrigger});
        touching.push_back({key, first->collider, second->collider, isTrigger});
        foundIn.push_back(step);
    }
    heard.push_back(key);
}

void Contacts::Erase(std::size_t at) {
    index.Erase(touching[at].key);
    // The last contact fills the hole, and its index entry must follow it.
    if (at + 1 != touching.size()) {
        touching[at] = touching.back();
        foundIn[at] = foundIn.back();
        index.Find(touching[at].key)->at = static_cast<std::uint32_t>(at);
    }
    touching.pop_back();
    foundIn.pop_back();
}

template <class Test>
void Contacts::EndIf(Test hasEnded) {
    for (std::size_t at = 0; at < touching.size();) {
        if (!hasEnded(at)) {
            ++at;
            continue;
        }
        // Erase puts the last contact in this place, so `at` stays to test that one too.
        ended.push_back(touching[at]);
        Erase(at);
    }
    std::ranges::sort(ended, {}, &Contact::key);
    for (const Contact& contact : ended) TellExit(contact);
    ended.clear();
}

void Contacts::Deliver() {
    delivering = true;
    disabled.clear(); // what was disabled before this step has not been found in it
    EndIf([this](std::size_t at) { return foundIn[at] != step; });
    std::ranges::sort(heard);
    for (const std::uint64_t key : heard) {
        const Index::Entry* known = index.Find(key);
        if (!known) continue;
        Contact& contact = touching[known->at];
        // A listener told earlier in this delivery may have disabled a side. A new contact is then
        // dropped without an exit, as nobody heard its enter; an older one is left for EndLost,
        // which tells its exit.
        if (contact.IsIntact())
            TellTouch(contact, std::exchange(contact.isNew, false));
        else if (contact.isNew)
            Erase(known->at);
    }
    heard.clear();
    ++step;
    delivering = false;
    // Must follow the reset of `delivering`, or it would return at once.
    EndLost();
}

void Contacts::EndLost() {
    if (delivering || Engine::Current().IsQuitting()) return;
    delivering = true;
    // An exit hook may disable further colliders, whose serials gather in the emptied list for
    // another round.
    while (!disabled.empty()) {
        std::vector<unsigned> lost = std::exchange(disabled, {});
        std::ranges::sort(lost);
        // The cast drops the upper half, so the whole key stands for its higher serial and `key >>
        // 32` for the lower.
        const auto isLost = [&lost](std::uint64_t serial) {
            return std::ranges::binary_search(lost, static_cast<unsigned>(serial));
        };
        EndIf([&](std::size_t at) { return isLost(touching[at].key >> 32) || isLost(touching[at].key); });
    }
    delivering = false;
}

void Contacts::TellExit(const Contact& contact) {
    if (!contact.first || !contact.second) return;
    const auto hook = contact.isTrigger ? ContactListener::TriggerExit : ContactListener::CollisionExit;
    // The side that was enabled first hears first. One on a doomed object hears only while it is
    // still active.
    for (const auto& [side, other] :
         {std::pair(contact.first, contact.second), std::pair(contact.second, contact.first)})
        if (!side->Object().IsDoomed() || side->IsActive()) side->Tell(hook, *other);
}

void Contacts::TellTouch(const Contact& contact, bool isNew) {
    const auto enter = contact.isTrigger ? ContactListener::TriggerEnter : ContactListener::CollisionEnter;
    const auto stay = contact.isTrigger ? ContactListener::TriggerStay : ContactListener::CollisionStay;
    // The contact may be in `heard` for the other side's sake, so each side is asked about the
    // stay on its own.
    if (isNew || contact.first->MayHear(1u << stay)) contact.first->Tell(isNew ? enter : stay, *contact.second);
    if (isNew || contact.second->MayHear(1u << stay)) contact.second->Tell(isNew ? enter : stay, *contact.first);
}

} // namespace kelp

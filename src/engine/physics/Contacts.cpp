#include "engine/physics/Contacts.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace kelp {
namespace {

std::uint64_t KeyOf(unsigned lowerSerial, unsigned higherSerial) {
    return std::uint64_t{lowerSerial} << 32 | higherSerial;
}

/// Walks a list that is sorted by key, answering for ever greater keys whether it holds the same contact.
template <class Contact>
auto Seeker(const std::vector<Contact>& list) {
    return [next = list.begin(), end = list.end()](const Contact& wanted) mutable {
        while (next != end && next->key < wanted.key) ++next;
        return next != end && next->key == wanted.key && next->isTrigger == wanted.isTrigger;
    };
}

} // namespace

bool Contacts::Contact::IsIntact() const {
    return first && second && KeyOf(first->serial, second->serial) == key;
}

void Contacts::Add(Collider& a, Collider& b, bool isTrigger) {
    const auto [first, second] = a.serial < b.serial ? std::pair(&a, &b) : std::pair(&b, &a);
    found.push_back({KeyOf(first->serial, second->serial), first, second, isTrigger});
}

void Contacts::Deliver() {
    std::ranges::sort(found, {}, &Contact::key);
    found.erase(std::ranges::unique(found, {}, &Contact::key).begin(), found.end()); // a chain touches piece by piece
    before.swap(touching);
    touching.clear();

    delivering = true;
    auto goesOn = Seeker(found);
    for (const Contact& contact : before)
        if (!goesOn(contact)) TellExit(contact);
    auto wasTouching = Seeker(before);
    for (const Contact& contact : found) {
        const bool isNew = !wasTouching(contact), isIntact = contact.IsIntact();
        if (isIntact || !isNew) touching.push_back(contact);
        if (isIntact) TellTouch(contact, isNew);
    }
    found.clear();
    delivering = false;
    EndLost();
}

void Contacts::EndLost() {
    if (delivering || Engine::Current().IsQuitting()) return;
    delivering = true;
    while (std::exchange(anyDisabled, false)) {
        std::erase_if(touching, [](const Contact& contact) {
            if (contact.IsIntact()) return false;
            TellExit(contact);
            return true;
        });
    }
    delivering = false;
}

void Contacts::TellExit(const Contact& contact) {
    if (!contact.first || !contact.second) return;
    const auto hook = contact.isTrigger ? ContactListener::TriggerExit : ContactListener::CollisionExit;
    for (const auto& [side, other] :
         {std::pair(contact.first, contact.second), std::pair(contact.second, contact.first)})
        if (!side->Object().IsDoomed() || side->IsActive()) side->Tell(hook, *other);
}

void Contacts::TellTouch(const Contact& contact, bool isNew) {
    const auto enter = contact.isTrigger ? ContactListener::TriggerEnter : ContactListener::CollisionEnter;
    const auto stay = contact.isTrigger ? ContactListener::TriggerStay : ContactListener::CollisionStay;
    if (isNew || contact.first->MayHear(1u << stay)) contact.first->Tell(isNew ? enter : stay, *contact.second);
    if (isNew || contact.second->MayHear(1u << stay)) contact.second->Tell(isNew ? enter : stay, *contact.first);
}

} // namespace kelp

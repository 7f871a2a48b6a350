#include "engine/physics/Contacts.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace kelp {
namespace {

std::uint64_t KeyOf(unsigned lowerSerial, unsigned higherSerial) {
    return std::uint64_t{lowerSerial} << 32 | higherSerial;
}

} // namespace

bool Contacts::Contact::IsIntact() const {
    return first && second && KeyOf(first->serial, second->serial) == key;
}

void Contacts::Add(Collider& a, Collider& b, bool isTrigger) {
    const auto [first, second] = a.serial < b.serial ? std::pair(&a, &b) : std::pair(&b, &a);
    const std::uint64_t key = KeyOf(first->serial, second->serial);
    auto known = touching.find(key);
    if (known != touching.end() && known->second.isTrigger == isTrigger) {
        if (std::exchange(known->second.isFound, true)) return; // a chain touches piece by piece
        const unsigned stay = 1u << (isTrigger ? ContactListener::TriggerStay : ContactListener::CollisionStay);
        if (!a.MayHear(stay) && !b.MayHear(stay)) return;
    } else {
        if (known != touching.end()) ended.push_back(known->second); // it has become a contact of the other kind
        known = touching.insert_or_assign(key, Contact{key, first, second, isTrigger}).first;
    }
    heard.push_back(&known->second);
}

template <class Test>
void Contacts::EndIf(Test hasEnded) {
    for (auto entry = touching.begin(); entry != touching.end();) {
        const bool ends = hasEnded(entry->second);
        if (ends) ended.push_back(entry->second);
        entry = ends ? touching.erase(entry) : std::next(entry);
    }
    std::ranges::sort(ended, {}, &Contact::key);
    for (const Contact& contact : ended) TellExit(contact);
    ended.clear();
}

void Contacts::Deliver() {
    delivering = true;
    anyDisabled = false; // what was disabled before this step has not been found in it
    EndIf([](Contact& contact) { return !std::exchange(contact.isFound, false); });
    std::ranges::sort(heard, {}, &Contact::key);
    for (Contact* contact : heard) {
        if (contact->IsIntact())
            TellTouch(*contact, std::exchange(contact->isNew, false));
        else if (contact->isNew)
            touching.erase(std::uint64_t{contact->key});
    }
    heard.clear();
    delivering = false;
    EndLost();
}

void Contacts::EndLost() {
    if (delivering || Engine::Current().IsQuitting()) return;
    delivering = true;
    while (std::exchange(anyDisabled, false)) EndIf([](const Contact& contact) { return !contact.IsIntact(); });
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

#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace kelp {

class Tracked;

namespace detail {
/// Outlives the objects that use it in turn; the generation says which of them a reference meant.
struct LifeSlot {
    Tracked* target = nullptr;
    std::uint32_t generation = 0;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType, bool wasSet);
} // namespace detail

/// Base of everything that a Ref can point at or that can own a callback. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

private:
    friend class Owner;
    detail::LifeSlot* slot;
};

/// Thrown by the use of an empty Ref or of one whose object is gone.
class DeadRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Whom a tween, routine, delay or subscription belongs to: it is dropped once its owner is gone.
/// `Owner()` is nobody, for what lasts as long as the run.
class Owner {
public:
    Owner() = default;
    Owner(const Tracked* owner) : slot(owner ? owner->slot : nullptr), generation(slot ? slot->generation : 0) {}
    Owner(const Tracked& owner) : Owner(&owner) {}

    bool IsGone() const { return slot && slot->generation != generation; }
    /// Null for nobody and for an owner that is gone.
    Tracked* Target() const { return slot && slot->generation == generation ? slot->target : nullptr; }
    bool operator==(const Owner&) const = default;

private:
    detail::LifeSlot* slot = nullptr;
    std::uint32_t generation = 0;
};

/// A pointer that tests false once its object is destroyed, and throws if it is used then.
/// Whatever outlives the current call holds one of these. T may be incomplete where a Ref is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer(object), life(AsTracked(object)) {}
    Ref(T& object) : Ref(&object) {}
    template <class U, std::enable_if_t<!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const Ref<U>& other) : pointer(other.Get()), life(other.Life()) {}

    /// Null when empty or gone.
    T* Get() const { return life.IsGone() ? nullptr : pointer; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) [[unlikely]]
            detail::ThrowDeadRef(typeid(T*), pointer != nullptr);
        return *object;
    }

    Owner Life() const { return life; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static const Tracked* AsTracked(T* object) {
        if constexpr (std::is_base_of_v<Tracked, T>)
            return object;
        else
            return dynamic_cast<const Tracked*>(object); // an interface of a tracked class
    }

    T* pointer = nullptr;
    Owner life;
};

/// Wraps a callback that is handed to someone else, so that it does nothing once `owner` is gone.
template <class Callback>
auto IfAlive(Owner owner, Callback callback) {
    return [owner, callback = std::move(callback)]<class... Args>(
               Args&&... args) mutable -> std::void_t<std::invoke_result_t<Callback&, Args...>> {
        if (!owner.IsGone()) callback(std::forward<Args>(args)...);
    };
}

} // namespace kelp

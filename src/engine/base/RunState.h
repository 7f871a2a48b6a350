#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace kelp {

/// Holds everything that would otherwise be static: one object of each type asked for, made on first use and
/// destroyed in reverse order with the run. The Engine is the RunState of a game; only one exists at a time.
class RunState {
public:
    RunState();
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;
    ~RunState();

    static bool Exists() { return current != nullptr; }
    /// Throws when no run exists.
    static RunState& Current() {
        if (!current) [[unlikely]]
            ThrowNoRun();
        return *current;
    }

    template <class T>
    T& Get() {
        if (T* object = Find<T>()) [[likely]]
            return *object;
        T* object = new T();
        Keep(IndexOf<T>(), object, [](void* kept) { delete static_cast<T*>(kept); });
        return *object;
    }

    /// Null when nobody has asked for a T yet.
    template <class T>
    T* Find() const {
        const std::size_t index = IndexOf<T>();
        return index < byType.size() ? static_cast<T*>(byType[index]) : nullptr;
    }

protected:
    void DestroyAll();

private:
    struct Kept {
        std::size_t index;
        void (*destroy)(void*);
    };

    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }
    static std::size_t NextIndex();
    [[noreturn]] static void ThrowNoRun();
    void Keep(std::size_t index, void* object, void (*destroy)(void*));

    static RunState* current;
    std::vector<void*> byType;
    std::vector<Kept> inOrder;
};

/// This run's one T. Its constructor may ask for other types, but not for T itself.
template <class T>
T& PerRun() {
    return RunState::Current().Get<T>();
}

/// This run's T if it has been made; never makes one, so destructors can use it.
template <class T>
T* FindPerRun() {
    return RunState::Exists() ? RunState::Current().Find<T>() : nullptr;
}

} // namespace kelp

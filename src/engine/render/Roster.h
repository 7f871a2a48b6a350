#pragma once

namespace kelp {

/// The things of one kind that are to be drawn, in the order they joined. Joining and leaving take constant time,
/// and the roster and its members may end in any order.
template <class T>
class Roster {
public:
    /// A member's place in a roster; it leaves when it ends.
    class Seat {
    public:
        Seat() = default;
        Seat(const Seat&) = delete;
        ~Seat() { Leave(); }

        void Leave() {
            previous->next = next;
            next->previous = previous;
            previous = next = this;
        }

    private:
        friend Roster;
        Seat* previous = this;
        Seat* next = this;
        T* member = nullptr;
    };

    void Join(Seat& seat, T& member) {
        seat.Leave();
        seat.member = &member;
        seat.previous = ends.previous;
        seat.next = &ends;
        ends.previous = ends.previous->next = &seat;
    }

    bool IsEmpty() const { return ends.next == &ends; }

    /// `visit` must not make anything join or leave.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Seat* seat = ends.next; seat != &ends; seat = seat->next) visit(*seat->member);
    }

private:
    Seat ends;
};

} // namespace kelp

#pragma once

#include <memory>

#include "core/app/ComponentSingleton.h"

namespace kelp {

/// A saved countdown, which also runs while the game is closed.
class TimeItem {
public:
    /// Starts a new one, of that many seconds.
    static std::shared_ptr<TimeItem> Create(const std::string& id, int maxTime);
    /// Resumes a saved one; null if there is none. One that has run out meanwhile never raises OnExpire.
    static std::shared_ptr<TimeItem> Create(const std::string& id);

    void SaveState() const;
    void ReadState();
    bool IsExpire() const { return RemainTime <= 0; }
    /// For this run only.
    void AddRemainTime(int value) { RemainTime += value; }

    Event<> OnExpire;
    std::string ID;
    int MaxTime = 0;    // seconds
    int RemainTime = 0; // seconds
    int StartDate = 0;  // a stamp
};

/// Counts the running TimeItems down, once a second.
class TimeManager : public ComponentSingleton<TimeManager> {
public:
    void Add(std::shared_ptr<TimeItem> item) { _items.push_back(std::move(item)); }

private:
    void OnFrame() override;

    std::vector<std::shared_ptr<TimeItem>> _items;
    float _tick = 0; // seconds
};

} // namespace kelp

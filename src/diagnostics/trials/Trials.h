#pragma once

#include "engine/scene/Component.h"

// Testers' shortcuts into other parts of the game. They stand on the bench of base/Diagnostics.
namespace kelp {

class IntNumberDisplayer;
class RecycleScrollRect;

/// M logs the player's level and E adds experience, once a tester has shown its object again.
class TestInEditor : public Component {
private:
    void OnWake() override;
    void OnFrame() override;
};

/// Reads and writes the player's profile.
class KelpProfileTest : public Component {
public:
    KELP_FIELDS(Key)

    void LogInit();
    void Set();
    void LogValue();

    std::string Key;
};

/// Fills a recycling list with samples.
class Demo : public Component {
public:
    KELP_FIELDS(_scrollRect)

private:
    void OnStart() override;

    Ref<RecycleScrollRect> _scrollRect;
};

/// Dates the last daily refresh a year back, so that the next is due.
class DailyRefreshManagerTest : public Component {
private:
    void OnStart() override;
};

/// Works a counter.
class NumberDisplayerTest : public Component {
public:
    KELP_FIELDS(_setValue, _displayer2)

    void Add();
    void Set();
    void Recover();

private:
    int _setValue = 10;
    Ref<IntNumberDisplayer> _displayer2;
};

} // namespace kelp

#pragma once

#include "core/app/KelpSystem.h"
#include "engine/base/Event.h"

namespace kelp {

/// The stars chosen in the prompt, and when it last showed. Not saved.
class RatingModel {
public:
    /// 0 while none is chosen.
    int CurrentRatingStar() const { return _curRatingStar; }
    void SetCurrentRatingStar(int star);
    /// Seconds since the last prompt.
    int GetToLastShowTime() const;

    Event<int> OnRatingStarChanged;
    int ShowRatingNum = 0;
    int LastShowTimestamp = 0; // Unix seconds

private:
    int _curRatingStar = 0;
};

/// Asks a player who has come some way to rate the game: once a day, until they have gone to the store.
class RatingSystem : public KelpSystem {
public:
    void Init() override { Model = {}; }

    bool CanShowRatingNow() const;
    void CheckAndShowRating();

    bool HasGotoTheMarket() const;
    void SetHasGotoTheMarket();
    void CompletedRating() { SetHasGotoTheMarket(); }

    /// How many prompts have shown today.
    int GetTodayShowDialogTime() const;
    void PlusShowRatingDialogTime();
    int GetDailyPassLevels() const;
    void AddDailyPassLevel();

    RatingModel Model;
};

} // namespace kelp

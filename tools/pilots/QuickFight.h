#pragma once

namespace kelp {

class Driver;

/// Starts the game straight in a fight, as for a player who has come that far and knows the controls. It returns once
/// the stage is being played.
void StartInFight(Driver& driver, int level);

} // namespace kelp

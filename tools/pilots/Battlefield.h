#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace kelp {

/// What a player sees of the stage at one moment, and where that makes it wise to walk.
class Battlefield {
public:
    /// Looks at the running stage.
    Battlefield();

    /// A unit vector, or zero to stand. `heading` is the last choice, which it is a little slow to give up.
    Vec2 BestDirection(Vec2 heading) const;

private:
    /// Something that hurts within a radius, moving in a straight line.
    struct Threat {
        Vec2 position, velocity;
        float radius;
        float margin; // how far beyond its touch it is feared
    };

    void SeeEnemies();
    void SeeBullets();
    void SeeHazards();
    void SeePickups();
    /// Makes a place the goal if it is the most tempting so far.
    void Want(Vec2 place, float worth);
    /// How far inside the fence a place is; negative outside.
    float DepthInArena(Vec2 place) const;
    float DangerAt(Vec2 place, float seconds) const;
    float ScoreOf(Vec2 direction) const;

    Vec2 mecha;
    float speed; // units a second
    std::vector<Threat> threats;
    std::vector<Vec2> arena; // its corners, anticlockwise; empty without one
    Vec2 goal{0};
    float temptation = 0;
};

} // namespace kelp

#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/goods/GoodsConfig.h"
#include "engine/base/Math.h"

namespace kelp {

class Component;

using Load = std::map<GoodIDs, int>;

/// A pad that wants goods. Places are x, z of the map.
struct Order {
    /// In coins.
    int Worth() const;

    Vec2 place;
    Load wants;
};

/// A stack of one kind of goods.
struct Stack {
    Vec2 place;
    int count;
    int room;
};

/// What a player sees of the home base at one moment.
struct BaseSurvey {
    BaseSurvey();

    static Vec2 PlaceOf(const Component& component);
    static int Carried(GoodIDs goods);
    static int RoomInBag();

    /// The building, raising and research that the base can supply the goods for.
    std::vector<Order> projects;
    /// By what each makes; the fullest, where there are several.
    std::map<GoodIDs, Stack> outputs;
    /// The mine's and the cart's, by what each takes.
    std::map<GoodIDs, Stack> inputs;
    /// The room in the Energy Cell and in the Gear Factory, by what each makes; only those that are running low.
    std::map<GoodIDs, Order> refills;
    std::optional<Vec2> nearestMarket;
    std::optional<Vec2> burrow;

private:
    void SeeStacks();
    void SeeProjects();
    void SeeRefills();
};

} // namespace kelp

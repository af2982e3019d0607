#pragma once
// A dish of the food mode and the lists the scene deals them from. A dish is plain data: the disk
// that serves it keeps its own copy, so the health a dish gives is the one worked out for the song
// that disk played, whatever stage was loaded since. A stage may name a dish of its own: a data
// file such as "foods/kite-cookie.json" = {"foodImage": "sprites/foods/kite_cookie.png",
// "weight": 1, "color": {"r": 0.4, "g": 0.8, "b": 1, "a": 1}} (its health is always worked out).

#include "engine/core/Math.h"
#include "engine/res/Fields.h"

#include <string>
#include <vector>

namespace game {

/// One dish.
struct Food {
    /// Packaged picture of the dish.
    std::string foodImage;
    /// Health eating it gives.
    int health = 0;
    float weight = 1.0f;
    /// Matched against the opponent's health-bar colour.
    engine::Color color;

    static void describe(engine::res::Fields<Food>& f) {
        f.Field("foodImage", &Food::foodImage)
            .Field("health", &Food::health)
            .Field("weight", &Food::weight)
            .Field("color", &Food::color);
    }
};

/// The dishes a stage may be served.
struct FoodList {
    std::vector<Food> list;
};

} // namespace game

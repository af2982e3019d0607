#pragma once
// The guns the game ships: the packaged list "guns/GunsConfig" names each gun, its body's rest
// place and its weapon placement (the values its model's WeaponProperty carries), in the order the
// gun picker offers them. A gun's resource is "Prefabs/Guns/<id>".

#include "engine/core/Math.h"
#include "engine/res/Template.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The list of guns.
class GunsConfig {
public:
    /// One gun as the list gives it.
    struct Entry {
        std::string gunID;
        engine::Vec3 restPosition{0.5f, -1.15f, -8.0f};
        /// The weapon panel's coin price (0: opened by an ad).
        int coin = 0;
        /// The weapon model's placement ("weapon" in the list), as WeaponProperty holds it.
        float scale = 1.0f;
        engine::Vec3 offsetPosition{};
        engine::Vec3 offsetRotation{};
        engine::Vec3 offsetScale{1, 1, 1};
        std::string description;
    };
    std::vector<Entry> entries;
    /// The gun resources, in list order; only the ones that load.
    std::vector<std::shared_ptr<engine::res::Template>> listGuns;

    /// The entries of a list's JSON text; none (logged) when it cannot be read.
    static std::vector<Entry> Parse(std::string_view json);
    /// The packaged list's entries.
    static std::vector<Entry> PackagedEntries();
    /// The packaged list with its gun resources loaded.
    static GunsConfig LoadPackaged();
};

} // namespace game

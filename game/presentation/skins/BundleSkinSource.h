#pragma once
// Skins published as content bundles at an address: the bundle is downloaded once (then kept
// while its copy is fresh) and the skin is the first entry whose name holds the skin's id.

#include "game/presentation/skins/SkinLoad.h"

namespace game {

/// Skin data read from downloaded content bundles.
class BundleSkinSource : public ISkinObjectSource {
public:
    /// True when the bundle at `url` is kept and fresh (no download needed).
    bool IsAvailable(const std::string& url, const std::string& name) const override;
    /// Downloads (or reuses) the bundle and reads the first entry matching `name`.
    engine::Routine Load(std::string url, std::string name, SkinLoad& out) override;
    /// Deletes the kept copy of the bundle.
    void Delete(const std::string& url) override;
};

} // namespace game

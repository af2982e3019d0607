#pragma once
// Asset packs kept in a folder: the pack named after an item's id is a sub-folder holding the
// item's template as "<bundle file path>.json". Names and paths come from data, so any that would
// lead outside the folder are refused.

#include "game/presentation/skins/SkinLoad.h"

#include <filesystem>

namespace game {

/// Skin data read from an asset-pack folder.
class FolderSkinSource : public ISkinObjectSource {
public:
    explicit FolderSkinSource(std::filesystem::path root) : root_(std::move(root)) {}

    /// `url` is the bundle path inside the pack, `name` the pack (the item id).
    bool IsAvailable(const std::string& url, const std::string& name) const override;
    engine::Routine Load(std::string url, std::string name, SkinLoad& out) override;
    /// Packs are installed by the store; nothing to forget here.
    void Delete(const std::string&) override {}

private:
    std::optional<std::filesystem::path> FileOf(const std::string& url, const std::string& name) const;
    std::filesystem::path root_;
};

} // namespace game

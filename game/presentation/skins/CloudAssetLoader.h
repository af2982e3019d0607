#pragma once
// Downloads of skin collections: the collection is the first entry of the content bundle at its
// address whose name holds the collection's name, read through the downloaded-bundle object
// source (a fresh kept copy of the bundle will do). Skin items load through the object loader.

#include "game/presentation/skins/SkinLoad.h"

#include <functional>
#include <string>

namespace game {

/// Skin collection downloads.
class CloudAssetLoader {
public:
    /// Loads `assetName` from the bundle at `url` into `out`. An empty url ends at once and leaves
    /// `out` untouched; a failed download marks it failed and calls `onFailed`.
    static engine::Routine Download(std::string assetName, std::string url, SkinLoad& out,
                                    std::function<void()> onFailed = {});
    /// Forgets the locally kept file of `url` (nothing for an empty url).
    static void DeleteDownloadedFile(const std::string& url);
};

} // namespace game

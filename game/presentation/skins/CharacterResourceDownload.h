#pragma once
// A skin item as the download queue sees it. There is one of these per item (its id and bundle
// address) while anyone holds it, so that asking the queue about an item, or queueing it again
// from a cell that was recycled or pressed twice, finds the entry already queued.

#include "game/online/delivery/DownloadManager.h"
#include "game/presentation/skins/CharacterResource.h"

#include <memory>
#include <string>

namespace game {

/// The queue's handle on one skin item's download.
class CharacterResourceDownload : public DownloadableCharacter {
public:
    explicit CharacterResourceDownload(std::shared_ptr<const CharacterResource> resource);

    /// The handle of this item: the live one when there is one, else a new one.
    static std::shared_ptr<CharacterResourceDownload> For(std::shared_ptr<const CharacterResource> resource);
    /// The live handle of this item, or null when none is held.
    static std::shared_ptr<CharacterResourceDownload> Find(const CharacterResource& resource);

    /// Loads the item (downloading its bundle); reports RequestProgress while it downloads, then
    /// LoadedObjectResult or LoadObjectFailed.
    engine::Routine LoadAsset(engine::Component* host) override;
    std::string Name() const override;

    const CharacterResource& Resource() const { return *resource_; }
    /// Share of the download done so far (0 to 1).
    float Progress() const { return progress_; }

private:
    std::shared_ptr<const CharacterResource> resource_;
    float progress_ = 0;
};

} // namespace game

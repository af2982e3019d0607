#pragma once
// The disc picture of a song card: the first picture whose id fragment the song id contains.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace game {

/// Disc pictures by id fragment (one per scene).
class SongDiscAvatar : public engine::Component {
public:
    ENGINE_COMPONENT(SongDiscAvatar)

    /// The scene's instance, set when it wakes.
    static inline engine::Ref<SongDiscAvatar> ins;

    /// Id fragments, matched by index to listAvatar.
    std::vector<std::string> listId;
    /// Sprite paths.
    std::vector<std::string> listAvatar;

    /// The picture of the first fragment the id contains; the first picture when none matches
    /// (empty when there are none).
    std::string getAvatar(const std::string& songId) const;

    void Awake() override { ins = this; }
};

} // namespace game

#pragma once
// The two-way switch on a song card: sing the song's usual part (side 1) or the opponent's
// (side 2). Side 2 opens per song after one rewarded ad, unless the remote switch turns the lock
// off or the song is one of the always-open songs.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/records/Song.h"

#include <string>
#include <vector>

namespace engine::ui {
class Image;
}

namespace game {

/// A swap switch.
class SwapCharacterSelect : public engine::Component {
public:
    ENGINE_COMPONENT(SwapCharacterSelect)

    engine::Ref<engine::ui::Image> char1Image, char2Image;
    engine::Ref<engine::GameObject> gSelect1, gSelect2, gLockChar2;
    Song song;
    bool isSwapCharacter = false;
    /// Songs whose swap is always open.
    static const std::vector<std::string>& defaultUnlockSongIds();

    /// Shows the song's switch on side 1.
    void Init(const Song& value);
    void SelectChar1();
    void SelectChar2();
    void SwapCharacter();
    /// Swapping is open for the song.
    bool IsUnlocked() const;
};

} // namespace game

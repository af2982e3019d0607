#pragma once
// One test character in the character-test grid: its icon, a lock until a rewarded ad unlocks it,
// and the button that opens its songs.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/presentation/characters/CharacterConfig.h"

namespace game {

/// A test character's grid item.
class CharacterItemUI : public engine::Component {
public:
    ENGINE_COMPONENT(CharacterItemUI)

    /// The character's index in the configuration.
    int id = -1;
    engine::Ref<engine::ui::Image> icon;
    CharacterData data;
    engine::Ref<engine::GameObject> iconLock, btnDetail;

    void SetInfo(int index, const CharacterData& record);
    /// The detail button: makes it the level controller's test character and lists its songs.
    void ShowCharacterDetail();
    /// The lock button: a rewarded ad unlocks the character and its first song.
    void UnlockCharacter();
    /// True while its ad is open.
    bool IsAdPending() const { return adPending_; }

    /// Unlocks a test character and its starter song (both saved at once).
    static void UnlockWithFirstSong(const CharacterData& record);

private:
    void ShowLock(bool locked);
    bool adPending_ = false;
};

} // namespace game

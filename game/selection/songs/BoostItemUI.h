#pragma once
// The song options' row of shortcuts to the skin pickers. The pickers live on a screen of their
// own here, so a shortcut on a screen without them opens that screen on the picker asked for, and
// its Back leads to the free-play list on the song the options were for.

#include "engine/core/Component.h"

namespace game {

class SelectCharacterViewUI;

/// Shortcut buttons to the pickers (hidden in the character-test modes).
class BoostItemUI : public engine::Component {
public:
    ENGINE_COMPONENT(BoostItemUI)

    void Start() override;

    void OnClickListHeroes();
    void OnClickListSongs();
    void OnClickListMaps();
    void OnClickListNotes();
    void OnClickListHealthBars();
    void OnClickTouchEffectButton();
    void OnClickComboTextButton();

private:
    void Open(void (SelectCharacterViewUI::*open)());
};

} // namespace game

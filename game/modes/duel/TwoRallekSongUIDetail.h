#pragma once
// The duel's song detail: the players decide who plays which of the song's two characters, by
// hand or by a random draw, and start the duel. The choice is the level controller's
// isSelectPlayer1 (Player 1, at the bottom edge, takes the chart's player side), kept for the run.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Image;
}

namespace game {

class SongUI;

/// The duel's character choice panel.
class TwoRallekSongUIDetail : public engine::Component {
public:
    ENGINE_COMPONENT(TwoRallekSongUIDetail)

    /// The panel, the two characters' images and their selection marks.
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::ui::Image> character1, character2;
    engine::Ref<engine::GameObject> selectCharacter1, selectCharacter2;
    /// The card that opened the panel.
    engine::Ref<SongUI> currentSongUI;
    /// A random draw is running: the controls wait for it.
    bool isRandomPicking = false;
    /// The panel of the current scene.
    static inline engine::Ref<TwoRallekSongUIDetail> ins;

    /// The number of changes a random draw makes for a draw of `r`: r itself; an odd count ends on
    /// the first character.
    static bool DrawEndsOnFirst(int changes) { return changes % 2 == 1; }

    void Awake() override;
    void OnDestroy() override;
    /// Opens the panel for a card.
    void Show(SongUI* card);
    void Hide();
    void SelectCharacter1();
    void SelectCharacter2();
    void SelectRandomCharacter();
    /// Starts the duel of the card.
    void PlaySong();

private:
    void Refresh();
    void Choose(bool first);
    engine::Routine RandomPickCor(int changes);
};

} // namespace game

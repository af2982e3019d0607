#pragma once
// The panel with the songs of the chosen test character. It rebuilds its cards only when another
// character is shown; the scene's panel is the shared instance.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/presentation/characters/CharacterConfig.h"

namespace game {

class CharacterTestSongUI;

/// The test character's song panel.
class CharacterDetailUI : public engine::Component {
public:
    ENGINE_COMPONENT(CharacterDetailUI)

    static inline engine::Ref<CharacterDetailUI> instance;

    /// Index of the character whose songs are listed; -1 for none.
    int charId = -1;
    engine::Ref<engine::ui::Image> icon;
    /// The panel object.
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> listSongContainer;
    engine::Ref<CharacterTestSongUI> songUIPrefab;

    /// Lists the character's songs (when another one than shown) and opens the panel.
    void Show(int index, const CharacterData& data);
    /// Closes the panel.
    void Hide();
    /// The ads still to watch: the ads needed less those watched, never below 0.
    static int AdsLeft(int adsNeeded, int watched);

    void Start() override;
};

} // namespace game

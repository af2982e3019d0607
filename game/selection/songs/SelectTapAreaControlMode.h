#pragma once
// The chooser a landscape song card opens before play: which of the two receptor sets the player
// controls. The choice is the level controller's isSelectTapArea1, kept for the run (not stored).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
} // namespace engine::ui

namespace game {

class SongUI;

/// A song card that plays its song once a tap area is chosen.
class ITapAreaSongCard {
public:
    virtual ~ITapAreaSongCard() = default;
    /// Starts the card's song with the chosen tap area.
    virtual void StartPlaySong() = 0;
};

/// The tap-area picker (one per scene).
class SelectTapAreaControlMode : public engine::Component {
public:
    ENGINE_COMPONENT(SelectTapAreaControlMode)

    /// The one of the scene.
    static inline engine::Ref<SelectTapAreaControlMode> ins;

    engine::Ref<engine::GameObject> container;
    /// The four lanes of layout 1 and of layout 2.
    engine::Ref<engine::ui::Image> left1, down1, up1, right1;
    engine::Ref<engine::ui::Image> left2, down2, up2, right2;
    /// The two choice buttons' images.
    engine::Ref<engine::ui::Image> imageButtonControl1, imageButtonControl2;
    /// The card that opened the picker.
    engine::Ref<SongUI> songCard;
    engine::Color unselectedColor{82.0f / 255.0f, 80.0f / 255.0f, 80.0f / 255.0f, 1.0f};

    /// Opens the picker for `card`.
    void Show(SongUI* card);
    void Hide();
    void OnSelectControlMode1();
    void OnSelectControlMode2();
    /// Plays the remembered card's song.
    void OnPlaySong();

    void Awake() override;
    void Start() override;
    /// Leaving the song list closes the picker with it.
    void OnDisable() override { Hide(); }
    void OnDestroy() override;

private:
    void ApplyControlMode(bool isTapArea1);
};

} // namespace game

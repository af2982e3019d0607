/*
 * Lets the player pick one of two lane layouts and tints the lanes and buttons to match. The
 * choice lives in the level controller, so Start and Show read it from there and the two select
 * handlers write it back before redrawing. Show also remembers the card, which OnPlaySong later
 * starts.
 */
#include "game/selection/songs/SelectTapAreaControlMode.h"

#include "engine/ui/Image.h"
#include "game/selection/songs/SongUI.h"
#include "game/songs/LevelController.h"

namespace game {

namespace {
const engine::Color SELECTED_LANE{1, 1, 1, 1};
const engine::Color SELECTED_BUTTON{0, 1, 28.0f / 255.0f, 1};
const engine::Color OTHER_BUTTON{1, 1, 1, 1};

void Tint(const engine::Ref<engine::ui::Image>& image, engine::Color color) {
    if (image) image->color = color;
}
} // namespace

void SelectTapAreaControlMode::Awake() {
    ins = engine::Ref<SelectTapAreaControlMode>(this);
}

void SelectTapAreaControlMode::OnDestroy() {
    // Cleared if it still points here, so another picker that registered itself later keeps its
    // place.
    if (ins.Get() == this) ins = {};
}

void SelectTapAreaControlMode::Start() {
    ApplyControlMode(LevelController::Instance()->isSelectTapArea1);
}

void SelectTapAreaControlMode::Show(SongUI* card) {
    songCard = engine::Ref<SongUI>(card);
    if (container) container->SetActive(true);
    ApplyControlMode(LevelController::Instance()->isSelectTapArea1);
}

void SelectTapAreaControlMode::Hide() {
    if (container) container->SetActive(false);
}

void SelectTapAreaControlMode::OnSelectControlMode1() {
    LevelController* level = LevelController::Instance();
    // Pressing the layout already chosen changes nothing, so the redraw is skipped.
    if (level->isSelectTapArea1) return;
    level->isSelectTapArea1 = true;
    ApplyControlMode(true);
}

void SelectTapAreaControlMode::OnSelectControlMode2() {
    LevelController* level = LevelController::Instance();
    if (!level->isSelectTapArea1) return;
    level->isSelectTapArea1 = false;
    ApplyControlMode(false);
}

void SelectTapAreaControlMode::OnPlaySong() {
    // The cast crosses from SongUI to the separate interface; no card, or a card that does not
    // implement it, does nothing.
    if (auto* card = dynamic_cast<ITapAreaSongCard*>(songCard.Get())) card->StartPlaySong();
}

void SelectTapAreaControlMode::ApplyControlMode(bool isTapArea1) {
    // For layout 1, its lanes turn white, those of layout 2 take unselectedColor, and button 1
    // turns green.
    const engine::Color layout1 = isTapArea1 ? SELECTED_LANE : unselectedColor;
    const engine::Color layout2 = isTapArea1 ? unselectedColor : SELECTED_LANE;
    for (const auto* lane : {&left1, &down1, &up1, &right1}) Tint(*lane, layout1);
    for (const auto* lane : {&left2, &down2, &up2, &right2}) Tint(*lane, layout2);
    Tint(imageButtonControl1, isTapArea1 ? SELECTED_BUTTON : OTHER_BUTTON);
    Tint(imageButtonControl2, isTapArea1 ? OTHER_BUTTON : SELECTED_BUTTON);
}

} // namespace game

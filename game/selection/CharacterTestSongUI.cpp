#include "game/selection/CharacterTestSongUI.h"

namespace game {

void CharacterTestSongUI::SetInfo(const std::string& position, const Song& s, int stars, int adsLeftValue,
                                  int, bool isUnlocked, int) {
    song = s;
    adsLeft = adsLeftValue;
    unlocked = isUnlocked;
    if (engine::ui::Text* t = txtPosition.Get()) t->SetText(position);
    if (engine::ui::Text* t = txtName.Get()) t->SetText(s.songName.empty() ? s.id : s.songName);
    if (engine::ui::Text* t = txtInfo.Get()) t->SetText(InfoText(stars));
    if (engine::GameObject* g = gLock.Get()) g->SetActive(!isUnlocked);
}

std::string CharacterTestSongUI::InfoText(int stars) const {
    if (unlocked) return std::to_string(stars) + " stars";
    return "x" + std::to_string(adsLeft);
}

} // namespace game

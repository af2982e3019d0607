#include "game/selection/CharacterSelectCell.h"

#include "game/selection/CharacterSelect.h"
#include "game/selection/IconSprite.h"

namespace game {

void CharacterSelectCell::Show(CharacterSelect& list, int i) {
    BGSelect = &list;
    index = i;
    const PickerItem& item = list.cells[static_cast<std::size_t>(i)];
    if (engine::ui::Text* t = text.Get()) t->SetText(item.text.empty() ? item.characterName : item.text);
    if (engine::ui::Image* img = image.Get()) {
        img->sprite = IconSprite(item.icon);
        img->gameObject()->SetActive(img->sprite.texture != nullptr);
    }
    list.UpdateStateCell(i);
    UpdateStatus(item.isLock, item.isSelect, item.isInUse);
}

void CharacterSelectCell::UpdateStatus(bool isLock, bool isSelect, bool isInUse) {
    if (engine::GameObject* g = gLock.Get()) g->SetActive(isLock);
    if (engine::GameObject* g = gSelect.Get()) g->SetActive(isSelect);
    if (engine::GameObject* g = gInUse.Get()) g->SetActive(isInUse);
}

void CharacterSelectCell::OnClick() {
    if (CharacterSelect* list = BGSelect.Get()) list->OnCellClick(index);
}

void CharacterSelectCell::RefreshCellView() {
    if (CharacterSelect* list = BGSelect.Get()) list->UpdateStateCell(index);
}

} // namespace game

/*
 * Offers the note themes as picker cells and lets a colour picker tint the one on screen. Showing
 * a cell clears theme_, and OnPreviewCreated sets it again together with themeId_, so the two name
 * the previewed theme that a slider change is stored for. The default theme hides the sliders, and
 * the other themes start them at their stored colour.
 */
#include "game/selection/ListNoteSelect.h"

#include "engine/gfx/SpriteRenderer.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/BoxBase.h"
#include "game/presentation/skins/SelectedSkinResources.h"
#include "game/songs/NoteThemeData.h"

namespace game {

void ListNoteSelect::Start() {
    engine::Ref<ListNoteSelect> self(this);
    if (ColorPicker* picker = colorPicker.Get())
        picker->onColorChanged = [self](engine::Color c) {
            if (ListNoteSelect* list = self.Get()) list->OnNoteColorChanged(c);
        };
}

void ListNoteSelect::OnDestroy() {
    if (ColorPicker* picker = colorPicker.Get()) picker->onColorChanged = nullptr;
}

void ListNoteSelect::InitList() {
    isInitialized = true;
    // The cells are built from the collection once; InitListSteps runs on every call.
    if (!built_) {
        cells.clear();
        if (const ListNoteResourceCollection* notes = SelectedNoteResource::Instance()->Collection())
            for (const NoteThemeDataResource& theme : notes->Collection()) {
                PickerItem item;
                item.characterModel = theme.Id();
                item.characterName = theme.DisplayName();
                item.icon = theme.Icon();
                item.canUnlockByAds = theme.CanUnlockByAds();
                cells.push_back(std::move(item));
            }
        built_ = true;
    }
    InitListSteps();
}

engine::Routine ListNoteSelect::ShowCellRoutine(int index) {
    // Cleared before the wait: until a new preview exists, OnNoteColorChanged drops slider changes
    // instead of storing them under the previous theme's id.
    theme_ = nullptr;
    co_await CharacterSelect::ShowCellRoutine(index);
    const PickerItem& item = cells[static_cast<std::size_t>(index)];
    if (engine::ui::Text* t = guideText.Get())
        t->SetText(item.canUnlockByAds ? "" : Translate("This note theme is received from event only!"));
    if (ColorPicker* picker = colorPicker.Get()) {
        const bool isDefault = item.characterModel == DEFAULT_NOTE;
        picker->gameObject()->SetActive(!isDefault);
        // SetStartingColor does not notify, so showing the stored tint does not write it back.
        if (!isDefault) picker->SetStartingColor(PlayerDataStore::GetNoteColor(item.characterModel));
    }
}

void ListNoteSelect::OnPreviewCreated(engine::GameObject* go) {
    theme_ = go->GetComponent<NoteThemeData>();
    NoteThemeData* theme = theme_.Get();
    if (!theme || currentCell < 0) return;
    themeId_ = cells[static_cast<std::size_t>(currentCell)].characterModel;
    // A row of the theme's four arrows stands for the theme on screen.
    if (auto templ = theme->shortNote.Load())
        for (int lane = 0; lane < 4; ++lane) {
            engine::GameObject* note = templ->Instantiate(go->transform(), false);
            if (!note) continue;
            // Lanes 0 to 3 land at x = -2.4, -0.8, 0.8 and 2.4: lane 0 gives (0 - 1.5) * 1.6, and
            // the row is centred on the preview.
            note->transform()->SetLocalPosition({(static_cast<float>(lane) - 1.5f) * 1.6f, 0, 0});
            auto* box = note->GetComponent<BoxBase>();
            if (box && box->icon && lane < static_cast<int>(box->iconSpriteList.size()))
                box->icon->sprite = box->iconSpriteList[static_cast<std::size_t>(lane)];
            for (auto* r : note->GetComponentsInChildren<engine::gfx::SpriteRenderer>(true))
                r->sortingOrder += 150;
            note->SetActive(true);
        }
    // Runs after the row is built, so the new notes are tinted along with the theme's own sprites.
    Tint(PlayerDataStore::GetNoteColor(themeId_));
}

void ListNoteSelect::OnNoteColorChanged(engine::Color color) {
    if (!theme_) return;
    PlayerDataStore::SetNoteColor(themeId_, color);
    Tint(color);
}

void ListNoteSelect::Tint(engine::Color color) {
    NoteThemeData* theme = theme_.Get();
    if (!theme) return;
    // Each sprite keeps its own alpha, so the picker's alpha slider does not change the tint.
    for (auto* r : theme->gameObject()->GetComponentsInChildren<engine::gfx::SpriteRenderer>(true))
        r->color = {color.r, color.g, color.b, r->color.a};
}

} // namespace game

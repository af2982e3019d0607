#pragma once
// The picker of a non-character skin collection (health bars, touch effects, combo texts): one
// item per resource, previewed through the resource's own loader; a locked item can show its flat
// avatar instead. A concrete list only says where its collection comes from.

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/presentation/widgets/ShowAnimation.h"
#include "game/selection/CharacterSelect.h"
#include "game/selection/PreviewAvatar.h"

#include <memory>
#include <string>

namespace game {

/// A skin collection's picker; TCollection lists TObject resources.
template <class TCollection, class TObject>
class BaseObjectListController : public CharacterSelect {
public:
    /// Kept with the list; not read here.
    std::string collectionResourcePath;
    engine::Ref<engine::ui::Image> imgCharacterAvatar;
    bool isShowAvatarWhenLocked = true;
    /// The collection listed, taken when the list is built.
    const TCollection* collection = nullptr;

    /// Lets the engine drop the assets of skins no longer shown.
    void ClearCollection() { engine::res::Resources::UnloadUnusedAssets(); }

    void OnDisable() override {
        CharacterSelect::OnDisable();
        if (engine::ui::Image* image = imgCharacterAvatar.Get()) image->gameObject()->SetActive(false);
    }

protected:
    /// The collection to list; null when the list has none.
    virtual const TCollection* GetListCollection() = 0;

    void InitList() override {
        isInitialized = true;
        collection = GetListCollection();
        cells.clear();
        if (collection) {
            for (const TObject& resource : collection->Collection()) {
                PickerItem item;
                item.characterModel = resource.Id();
                item.characterName = resource.DisplayName();
                item.icon = resource.Icon();
                item.canUnlockByAds = resource.canUnlockByAds;
                item.resource = std::make_shared<TObject>(resource);
                cells.push_back(std::move(item));
            }
        }
        GameLog::Log(selectId + " list: " + std::to_string(cells.size()) + " items");
        InitListSteps();
    }

    engine::Routine ShowCellRoutine(int index) override {
        co_await CharacterSelect::ShowCellRoutine(index);
        if (engine::ui::Text* t = guideText.Get())
            t->SetText(cells[static_cast<std::size_t>(index)].canUnlockByAds
                           ? ""
                           : Translate("This item is received from event only!"));
    }

    engine::Routine LoadPreviewObject(int index, engine::Ref<engine::GameObject>& out) override {
        const PickerItem& item = cells[static_cast<std::size_t>(index)];
        const bool showAvatar = item.isLock && isShowAvatarWhenLocked;
        if (showAvatar) {
            ShowPreviewAvatar(imgCharacterAvatar, tCharacterShow, item.icon);
            co_return;
        }
        HidePreviewAvatar(imgCharacterAvatar, tCharacterShow);
        auto resource = item.Resource();
        SkinObjectLoad load;
        co_await resource->LoadAsset(load);
        if (!load.object) co_return;
        engine::GameObject* go = InstantiatePreview(*load.object);
        if (!go) co_return;
        // The preview should stand still, not play its entrance.
        if (auto* show = go->GetComponent<ShowAnimation>()) engine::DestroyImmediate(show);
        out = go;
    }

    void UnlockCurrentCell() override {
        if (currentCell < 0) return;
        const std::string id = cells[static_cast<std::size_t>(currentCell)].characterModel;
        PlayerDataStore::UnlockCharacter(selectId, id, 1);
        UseCell(currentCell);
        LogDesign("Game:" + selectId + "CharacterUnlock:" + id);
    }
};

} // namespace game

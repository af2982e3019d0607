/*
 * Lists one character collection in the shared picker and carries a choice into the current
 * selection. BuildItems turns the resources held under CollectionName into cells, and Update
 * rebuilds them when the held collection is no longer listed_. A click runs ShowCellRoutine: the
 * base fills in the details and awaits LoadPreviewObject, which delivers an instance or falls back
 * to the flat avatar, and then the skills appear. UseCell stores the choice through the base and
 * then, by object name, in the hero, partner or opponent slot.
 */
#include "game/selection/CharacterResourceCollectionController.h"

#include "engine/debug/Log.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/skills/SkillFactory.h"
#include "game/presentation/Character.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/selection/CharacterCoinPrice.h"
#include "game/selection/PreviewAvatar.h"

#include <filesystem>

namespace game {

std::string CharacterResourceCollectionController::CollectionName() const {
    // "Characters/Heroes" gives "Heroes"; an extension would stay part of the name.
    return std::filesystem::path(collectionResourcePath).filename().string();
}

void CharacterResourceCollectionController::BuildItems() {
    listed_ = SelectedCharacterResource::Instance()->GetCollection(CollectionName());
    cells.clear();
    // The list is then empty, and listed_ stays null until Update sees a collection arrive.
    if (!listed_) return;
    int i = 0;
    for (const CharacterResource& resource : listed_->Resources()) {
        PickerItem item;
        item.characterModel = resource.Id();
        item.characterName = resource.DisplayName();
        item.icon = resource.Icon();
        item.canUnlockByAds = resource.CanUnlockByAds();
        // The position counts event-only characters too, so adding or removing one shifts the
        // prices of the cells behind it.
        item.coin = CharacterCoinPrice(i++, resource.CanUnlockByAds());
        item.resource = std::make_shared<CharacterResource>(resource);
        cells.push_back(std::move(item));
    }
}

void CharacterResourceCollectionController::InitList() {
    // Nothing here has to wait, so the steps run directly instead of through the base's build
    // routine.
    isInitialized = true;
    BuildItems();
    InitListSteps();
}

void CharacterResourceCollectionController::Update() {
    // Compares the pointers, not the contents: a new collection object triggers the rebuild, a
    // change inside the same object would not.
    if (!isInitialized || SelectedCharacterResource::Instance()->GetCollection(CollectionName()) == listed_)
        return;
    // A downloaded copy replaced the collection listed: its items are shown, and the item whose
    // details are up stays current.
    auto idAt = [this](int index) {
        return index >= 0 && index < static_cast<int>(cells.size())
                   ? cells[static_cast<std::size_t>(index)].characterModel
                   : std::string();
    };
    // The ids are read before BuildItems clears the cells, because an index may mean another
    // character afterwards: an id that moves from 2 to 4 makes currentCell 4.
    const std::string current = idAt(currentCell), last = idAt(lastCellSelected);
    const int shownAt = currentCell;
    BuildItems();
    // An old index could lie past the new cells, which UpdateState reads by currentCell. An id
    // that is gone leaves -1, and UpdateState then makes the cell in use current, if there is one.
    currentCell = lastCellSelected = -1;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        if (cells[static_cast<std::size_t>(i)].characterModel == current) currentCell = i;
        if (cells[static_cast<std::size_t>(i)].characterModel == last) lastCellSelected = i;
    }
    ENGINE_LOG_INFO("picker '{}': {} items from the new collection", selectId, cells.size());
    if (engine::ui::RecyclingList* list = scroller.Get()) list->ReloadData();
    UpdateState();
    // The details on screen were read by index: shown again where that item now is.
    if (currentCell >= 0 && currentCell != shownAt) OnCellClick(currentCell);
}

engine::Routine CharacterResourceCollectionController::ShowCellRoutine(int index) {
    // Cleared before the wait, so the previous character's skills do not stand beside the new one
    // while it loads.
    if (SkillContainerController* bar = skillContainer.Get()) bar->Clear();
    co_await CharacterSelect::ShowCellRoutine(index);
    ShowSkills(index);
    if (engine::ui::Text* t = guideText.Get())
        t->SetText(cells[static_cast<std::size_t>(index)].canUnlockByAds
                       ? ""
                       : Translate("This character is received from event only!"));
}

void CharacterResourceCollectionController::ShowAvatar(int index) {
    ShowPreviewAvatar(imgCharacterAvatar, tCharacterShow, cells[static_cast<std::size_t>(index)].icon);
}

engine::Routine
CharacterResourceCollectionController::LoadPreviewObject(int index, engine::Ref<engine::GameObject>& out) {
    const PickerItem& item = cells[static_cast<std::size_t>(index)];
    auto resource = item.Resource();
    // A locked character gets its animated preview only with the setting at 1 or more and its
    // asset available; an unlocked one goes on to the load in any case.
    if (item.isLock && (GameConfig::ENABLE_DOWNLOAD_CHARACTER_BUTTON < 1 || !resource->IsAssetAvailable())) {
        ShowAvatar(index);
        co_return;
    }
    SkinObjectLoad load;
    co_await resource->LoadAsset(load);
    if (!load.object) {
        GameLog::Log("picker: could not load the character " + item.characterModel);
        ShowAvatar(index);
        co_return;
    }
    HidePreviewAvatar(imgCharacterAvatar, tCharacterShow);
    out = InstantiatePreview(*load.object);
}

void CharacterResourceCollectionController::OnPreviewCreated(engine::GameObject* go) {
    // By its feet, at the preview's origin.
    engine::GameObject* show = tCharacterShow.Get();
    // PreviewRoutine calls this after its own placing and scaling, so this position is the one
    // that stays.
    if (auto* character = go->GetComponent<Character>())
        character->SetPosition(show ? show->transform()->position() : engine::Vec3{});
}

void CharacterResourceCollectionController::UseCell(int index) {
    CharacterSelect::UseCell(index);
    if (index < 0 || index >= static_cast<int>(cells.size())) return;
    auto resource = cells[static_cast<std::size_t>(index)].Resource();
    SelectedCharacterResource* selection = SelectedCharacterResource::Instance();
    const std::string& name = gameObject()->name;
    // The object's name alone picks the slot; under any other name the use is saved but no slot
    // changes.
    if (name == HERO_LIST)
        selection->SetHero(SelectedCharacter::CreateHero(resource));
    else if (name == PARTNER_LIST)
        selection->SetPartner(SelectedCharacter::CreatePartner(resource));
    else if (name == OPPONENT_LIST)
        selection->SetOpponent(SelectedCharacter::CreateOpponent(resource));
}

void CharacterResourceCollectionController::UnlockCurrentCell() {
    if (currentCell < 0) return;
    const std::string id = cells[static_cast<std::size_t>(currentCell)].characterModel;
    // Saved first, so that the refreshes in UseCell and in the click below see the cell as
    // unlocked and LoadPreviewObject passes its locked branch by.
    PlayerDataStore::UnlockCharacter(selectId, id, 1);
    UseCell(currentCell);
    LogDesign("Game:" + selectId + "CharacterUnlock:" + id);
    // The animated character replaces the avatar without another touch.
    OnCellClick(currentCell);
}

void CharacterResourceCollectionController::ShowSkills(int index) {
    SkillContainerController* bar = skillContainer.Get();
    if (!bar || index < 0 || index >= static_cast<int>(cells.size())) return;
    const PickerItem& cell = cells[static_cast<std::size_t>(index)];
    std::vector<std::shared_ptr<ISkill>> skills = MakeSkills(cell.Resource()->Skills());
    ENGINE_LOG_INFO("picker: {} skills of '{}'", skills.size(), cell.characterModel);
    bar->Show(skills, false, [](ISkill& skill) {
        if (CommonPopup* popup = CommonPopup::ins.Get()) popup->Show(skill.Name(), skill.Information(), true);
    });
}

void CharacterResourceCollectionController::OnDisable() {
    CharacterSelect::OnDisable();
    if (SkillContainerController* bar = skillContainer.Get()) bar->Clear();
    if (engine::ui::Image* image = imgCharacterAvatar.Get()) image->gameObject()->SetActive(false);
}

} // namespace game

#pragma once
// The picker of one character collection (heroes, partners or opponents). Its role follows from
// its object's name ("ListIconCharacter", "ListIconPartner", "ListIconOP"); a use also puts the
// chosen skin in the role's slot of SelectedCharacterResource. Some cells cost coins
// (CharacterCoinPrice); a locked character shows its flat avatar unless it may preview.

#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "game/gameplay/skills/SkillContainerController.h"
#include "game/presentation/skins/CharacterResource.h"
#include "game/selection/CharacterSelect.h"

#include <memory>
#include <string>

namespace game {

/// A character collection's picker.
class CharacterResourceCollectionController : public CharacterSelect {
public:
    ENGINE_COMPONENT(CharacterResourceCollectionController)

    static constexpr const char* HERO_LIST = "ListIconCharacter";
    static constexpr const char* PARTNER_LIST = "ListIconPartner";
    static constexpr const char* OPPONENT_LIST = "ListIconOP";

    /// Its file name is the name of the collection listed.
    std::string collectionResourcePath;
    engine::Ref<engine::ui::Image> imgCharacterAvatar;
    /// The shown character's skills (display only; a tap explains the skill); may be none.
    engine::Ref<SkillContainerController> skillContainer;

    /// Lets the engine drop the assets of characters no longer shown.
    void ClearCollection() { engine::res::Resources::UnloadUnusedAssets(); }

    void UseCell(int index) override;
    void OnDisable() override;
    /// Lists the items again once the collection listed has been replaced by a download.
    void Update() override;

protected:
    void InitList() override;
    engine::Routine ShowCellRoutine(int index) override;
    engine::Routine LoadPreviewObject(int index, engine::Ref<engine::GameObject>& out) override;
    void OnPreviewCreated(engine::GameObject* go) override;
    void UnlockCurrentCell() override;

private:
    /// The name of the collection listed.
    std::string CollectionName() const;
    /// The items of the role's collection as it is held now.
    void BuildItems();
    void ShowAvatar(int index);
    /// The skills of the cell's character in the skill bar.
    void ShowSkills(int index);
    std::shared_ptr<const CharacterResourceCollection> listed_;
};

} // namespace game

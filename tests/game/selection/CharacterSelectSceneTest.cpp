// The character select scene as the player meets it: the pickers open from their tabs, list their
// items in recycled rows, and the choices made there are the ones the game reads.

#include "game/scenes/CharacterSelectScene.h"

#include "PickerFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/selection/CharacterResourceCollectionController.h"
#include "game/selection/CharacterSelectCell.h"
#include "game/selection/SelectCharacterViewUI.h"

using namespace engine;
using game::PlayerDataStore;

namespace {
class CharacterSelectSceneTest : public testsupport::PickerTest {
protected:
    game::SelectCharacterViewUI* Open() {
        game::RegisterCharacterSelectScene();
        SceneManager::LoadScene("CharacterSelect");
        Frames(3);
        return FindObjectOfType<game::SelectCharacterViewUI>();
    }
};

TEST_F(CharacterSelectSceneTest, TheHeroPickerOpensWithItsRowsAndTheDefaultHeroInUse) {
    game::SelectCharacterViewUI* view = Open();
    ASSERT_NE(view, nullptr);
    game::CharacterSelect* heroes = view->Shown();
    ASSERT_EQ(heroes, view->listHeroes.Get());
    ASSERT_EQ(heroes->cells.size(), 2u);
    EXPECT_EQ(heroes->cells[0].characterModel, "default-hero");
    EXPECT_TRUE(heroes->cells[0].isInUse);
    EXPECT_TRUE(heroes->cells[1].isLock);
    EXPECT_EQ(Prefs().GetString("InUseCharacter"), "default-hero");
    EXPECT_TRUE(PlayerDataStore::IsCharacterUnlocked("", "default-hero"));
    EXPECT_EQ(heroes->scroller->firstVisibleRow(), 0);
    EXPECT_EQ(heroes->scroller->lastVisibleRow(), 1);
    auto* row = dynamic_cast<game::CharacterSelectCell*>(heroes->scroller->GetCellAtRow(1));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->gameObject()->activeInHierarchy());
    EXPECT_TRUE(row->gLock->activeSelf());
    EXPECT_EQ(row->text->text(), "hero-night");
}
} // namespace

/*
 * Builds the leaderboard scene and, separately, the leaderboard parts of a result canvas. The
 * scene's canvas carries a LeaderboardController, which receives a list container, a hidden row
 * template, an error text and a way to ask for the player's name. The rows themselves are not made
 * here. The result canvas instead gets a LeaderboardScorePoster and a button that opens the
 * leaderboard through its own controller.
 */
#include "game/scenes/LeaderboardScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/modes/SceneNames.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/progression/leaderboards/LeaderboardController.h"
#include "game/scenes/BannerAreaBuilding.h"
#include "game/scenes/PlayerNamePopupBuilding.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/MenuSceneController.h"
#include "game/screens/RunServices.h"
#include "game/selection/pickers/PlayerName.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;

engine::ui::Button* TextButton(Transform* parent, const char* caption, engine::Vec2 anchor, engine::Vec2 size,
                               engine::Vec2 offset) {
    GameObject* go = GameObject::Create(caption, parent);
    PlaceRect(go, anchor, size, offset);
    go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    auto* button = go->AddComponent<engine::ui::Button>();
    MakeCaption(go->transform(), caption, size, 28);
    return button;
}

// Makes the one row that serves as the template. Order and name hang on the left edge and the
// score on the right one; the texts start empty and are reached through the item's fields, so a
// new column needs a field there as well.
LeaderboardItemController* BuildRow(Transform* parent) {
    GameObject* row = GameObject::Create("LeaderboardRow", parent);
    PlaceRect(row, {0.5f, 1.0f}, {580, 60});
    auto* item = row->AddComponent<LeaderboardItemController>();
    auto* background = row->AddComponent<engine::ui::Image>();
    background->sprite = LoadSprite("sprites/ui/panel.png");
    background->type = engine::ui::ImageType::SLICED;
    background->border = {40, 40, 40, 40};
    background->pixelsPerUnitMultiplier = 2;
    item->background = background;
    Transform* t = row->transform();
    item->txtOrder = MakeLabel(t, "Order", "", {0.0f, 0.5f}, {60, 50}, {45, 0}, 28);
    item->txtPlayerName = MakeLabel(t, "Name", "", {0.0f, 0.5f}, {300, 50}, {240, 0}, 26);
    item->textPlayerScore = MakeLabel(t, "Score", "", {1.0f, 0.5f}, {160, 50}, {-95, 0}, 26);
    return item;
}

void BuildLeaderboard(engine::Scene&) {
    EnsureRunServices();
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<MenuSceneController>();
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    Transform* t = root->transform();
    GameObject* backdrop = GameObject::Create("Background", t);
    // The zero size becomes a margin of zero once the anchors are moved to opposite corners, so
    // the backdrop fills the canvas. It is created before the other children and therefore lies
    // behind them.
    auto* rect = PlaceRect(backdrop, {0.5f, 0.5f}, {0, 0});
    rect->SetAnchors({0, 0}, {1, 1});
    auto* image = backdrop->AddComponent<engine::ui::Image>();
    image->raycastTarget = false;
    MakeLabel(t, "Title", "Leaderboard", {0.5f, 1.0f}, {600, 80}, {0, -60}, 52);
    auto* controller = root->AddComponent<LeaderboardController>();
    controller->background = image;
    GameObject* list = GameObject::Create("List", t);
    // The rows and Back below them keep clear of the banner's strip.
    PlaceRect(list, {0.5f, 1.0f}, {600, 760}, {0, -510});
    auto* grid = list->AddComponent<engine::ui::GridLayoutGroup>();
    // Each row takes 60 + 6 = 66 units. Eleven rows need 11 * 60 + 10 * 6 = 720 and fit the
    // 760-high list; a twelfth would need 786.
    grid->cellSize = {580, 60};
    grid->spacing = {0, 6};
    grid->constraint = engine::ui::GridConstraint::FIXED_COLUMN_COUNT;
    grid->constraintCount = 1;
    grid->childAlignment = engine::ui::TextAnchor::UPPER_CENTER;
    controller->leaderboardContainer = list;
    GameObject* templates = GameObject::Create("Templates", t);
    // The parent is switched off, not the row. The row's own active flag stays on, so a copy
    // placed under the list shows without being switched on first.
    templates->SetActive(false);
    controller->leaderboardPlayerPrefab = BuildRow(templates->transform());
    auto* warning =
        MakeLabel(t, "SomethingWentWrong", "Could not load the leaderboard, please try again later!",
                  {0.5f, 0.5f}, {600, 80}, {0, 0}, 26);
    warning->gameObject()->SetActive(false);
    controller->somethingWentWrong = warning->gameObject();
    auto* back = TextButton(t, "Back", {0.5f, 0.0f}, {240, 80}, {0, BottomOffsetAboveBanner(80, 12)});
    // The button may still hold its listener when the controller is gone, hence the tested Ref.
    engine::Ref<LeaderboardController> self(controller);
    back->onClick.AddListener([self] {
        if (self) self->OnBackButtonClicked();
    });
    engine::ui::KeyShortcut::Mark(back->gameObject(), engine::ui::KeyShortcut::Role::BACK);
    engine::Ref<PlayerNamePopup> popup(BuildPlayerNamePopup(t));
    // Without a popup the question counts as answered at once, so the caller's onDone still runs.
    // Otherwise a changed name and a closed popup both lead to onDone, and the new name itself is
    // not passed on. Each call replaces the handlers of the one before, and they are set before
    // the popup is shown.
    controller->askPlayerName = [popup](std::function<void()> onDone) {
        if (!popup) return onDone();
        popup->onPlayerNameChanged = [onDone](const std::string&) { onDone(); };
        popup->onClose = onDone;
        popup->gameObject()->SetActive(true);
    };
}
} // namespace

void RegisterLeaderboardScene() {
    engine::SceneManager::Register(SceneNames::SCENE_LEADERBOARD, BuildLeaderboard);
}

void AddResultLeaderboard(Transform* canvas) {
    // The poster sits on the canvas object itself, so it does not depend on whether the button is
    // shown.
    canvas->gameObject()->AddComponent<LeaderboardScorePoster>();
    auto* button = TextButton(canvas, "Leaderboard", {1.0f, 0.0f}, {200, 70}, {-120, 60});
    auto* opener = button->gameObject()->AddComponent<LeaderboardButtonController>();
    engine::Ref<LeaderboardButtonController> self(opener);
    button->onClick.AddListener([self] {
        if (self) self->OnClicked();
    });
}

} // namespace game

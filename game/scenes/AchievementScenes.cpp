/*
 * Builds two achievement screens out of plain game objects: a hidden notification panel for a
 * canvas that the caller supplies, and a full scene with a scrolling list. Small helpers make the
 * framed rows, left-aligned labels and one-column grids that both use. Each screen gets one row as
 * an inactive template, handed to a controller together with the container meant for the rows, so
 * this code sets the look and the links while the controllers handle the content. The links have
 * to be in place before a controller is asked to show anything.
 */
#include "game/scenes/AchievementScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/modes/SceneNames.h"
#include "game/presentation/widgets/PlaySoundOnShow.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/progression/achievements/AchievementEventHandler.h"
#include "game/progression/achievements/AchievementListController.h"
#include "game/progression/achievements/AchievementNotificationController.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/MenuSceneController.h"
#include "game/screens/RunServices.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;

// Adds the framed background to an object. Sliced drawing keeps the 40-unit edges from being
// stretched, so the same picture serves the 600 by 130 list rows and the 580 by 100 notification
// rows; only the tint differs.
engine::ui::Image* Panel(GameObject* go, engine::Color tint) {
    auto* image = go->AddComponent<engine::ui::Image>();
    image->sprite = LoadSprite("sprites/ui/panel.png");
    image->type = engine::ui::ImageType::SLICED;
    image->border = {40, 40, 40, 40};
    image->color = tint;
    return image;
}

// Makes an empty label whose text is set later. It hangs from the parent's top left corner, so a
// negative y offset moves it down, and left alignment makes texts of different lengths begin at
// the same x.
engine::ui::Text* LeftLabel(Transform* parent, const char* name, engine::Vec2 size, engine::Vec2 offset,
                            int font) {
    auto* label = MakeLabel(parent, name, "", {0.0f, 1.0f}, size, offset, font);
    label->alignment = engine::ui::TextAnchor::MIDDLE_LEFT;
    return label;
}

// Turns a grid into a vertical list by fixing it at one column, which is why only the vertical
// spacing is set. The grid is returned so that a caller can adjust it further, as the achievement
// list does with fitHeight.
engine::ui::GridLayoutGroup* Column(GameObject* go, engine::Vec2 cell, float spacing) {
    auto* grid = go->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {0, spacing};
    grid->constraint = engine::ui::GridConstraint::FIXED_COLUMN_COUNT;
    grid->constraintCount = 1;
    grid->childAlignment = engine::ui::TextAnchor::UPPER_CENTER;
    return grid;
}

// The caption doubles as the object's name. The button comes back without a click listener; the
// caller has to add one.
engine::ui::Button* TextButton(Transform* parent, const char* caption, engine::Vec2 anchor, engine::Vec2 size,
                               engine::Vec2 offset) {
    GameObject* go = GameObject::Create(caption, parent);
    PlaceRect(go, anchor, size, offset);
    go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    auto* button = go->AddComponent<engine::ui::Button>();
    MakeCaption(go->transform(), caption, size, 30);
    return button;
}

// Builds the list's row template and links each part to its item controller. The texts stay empty
// here, so the row means nothing until the controller fills it. The size matches the 600 by 130
// cell of the list's grid; change both together.
AchievementItemController* BuildListRow(Transform* parent) {
    GameObject* row = GameObject::Create("AchievementRow", parent);
    PlaceRect(row, {0.5f, 1.0f}, {600, 130});
    Panel(row, {0.85f, 0.9f, 1.0f, 1.0f});
    auto* item = row->AddComponent<AchievementItemController>();
    Transform* t = row->transform();
    item->icon = MakePicture(t, "Icon", {0.0f, 0.5f}, {90, 90}, {58, 0});
    item->secondaryIcon = MakePicture(t, "SecondaryIcon", {1.0f, 0.5f}, {44, 44}, {-50, 4});
    item->txtTitle = LeftLabel(t, "Title", {330, 36}, {280, -24}, 28);
    item->txtContent = LeftLabel(t, "Content", {330, 32}, {280, -58}, 20);
    item->txtReward = LeftLabel(t, "Reward", {330, 44}, {280, -100}, 18);
    GameObject* progressBox = GameObject::Create("Progress", t);
    PlaceRect(progressBox, {1.0f, 0.0f}, {120, 32}, {-72, 26});
    // The controller gets the whole box, not just the bar, so background, fill and detail text can
    // be shown or hidden as one.
    item->progressContainer = progressBox;
    auto* back = progressBox->AddComponent<engine::ui::Image>();
    back->color = {0.2f, 0.2f, 0.3f, 1.0f};
    GameObject* fill = GameObject::Create("Fill", progressBox->transform());
    // The fill has the same 120 by 32 size as its box, so a full bar covers the dark background
    // exactly. Progress is shown by how much of the FILLED image is drawn, not by resizing this
    // rect.
    PlaceRect(fill, {0.5f, 0.5f}, {120, 32});
    auto* bar = fill->AddComponent<engine::ui::Image>();
    bar->type = engine::ui::ImageType::FILLED;
    bar->color = {0.3f, 0.85f, 0.4f, 1.0f};
    item->progress = bar;
    item->txtProgressDetail =
        MakeLabel(progressBox->transform(), "Detail", "", {0.5f, 0.5f}, {120, 32}, {0, 0}, 20);
    GameObject* lock = GameObject::Create("Locked", t);
    PlaceRect(lock, {1.0f, 1.0f}, {110, 26}, {-62, -18});
    engine::ui::Text* lockCaption =
        MakeLabel(lock->transform(), "Caption", "LOCKED", {0.5f, 0.5f}, {110, 30}, {0, 0}, 20);
    ShrinkToFit(*lockCaption);
    lockCaption->color = {0.8f, 0.2f, 0.2f, 1.0f};
    item->locked = lock;
    GameObject* blur = GameObject::Create("Blur", t);
    // Same anchor, size and offset as the icon, so the half-transparent veil dims exactly the
    // picture and leaves the texts readable. If the icon moves or grows, this has to follow.
    PlaceRect(blur, {0.0f, 0.5f}, {90, 90}, {58, 0});
    auto* veil = blur->AddComponent<engine::ui::Image>();
    veil->color = {0.1f, 0.1f, 0.15f, 0.55f};
    // The veil must not catch presses, or the icon's area would stop them from reaching the row's
    // button.
    veil->raycastTarget = false;
    item->blur = blur;
    auto* button = row->AddComponent<engine::ui::Button>();
    engine::Ref<AchievementItemController> self(item);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    return item;
}

// Builds the notification's row template. Unlike the list row it has no button, progress bar or
// lock mark. Its 580 by 100 size matches the cell of the panel's grid.
AchievementNotificationItemController* BuildNotificationRow(Transform* parent) {
    GameObject* row = GameObject::Create("NotificationRow", parent);
    PlaceRect(row, {0.5f, 1.0f}, {580, 100});
    Panel(row, {1.0f, 0.95f, 0.6f, 1.0f});
    auto* item = row->AddComponent<AchievementNotificationItemController>();
    Transform* t = row->transform();
    item->icon = MakePicture(t, "Icon", {0.0f, 0.5f}, {76, 76}, {52, 0});
    item->secondaryIcon = MakePicture(t, "SecondaryIcon", {1.0f, 0.5f}, {60, 60}, {-45, 0});
    item->txtTitle = LeftLabel(t, "Title", {400, 36}, {300, -30}, 28);
    item->txtContent = LeftLabel(t, "Content", {400, 32}, {300, -68}, 20);
    return item;
}
} // namespace

// The panel is assembled under the given canvas and returned inactive, so the caller has to go
// through the controller to bring it up. The objects belong to the canvas's hierarchy; the
// returned pointer is no handover of ownership.
AchievementNotificationController* BuildAchievementNotificationPanel(Transform* canvas) {
    GameObject* panel = GameObject::Create("AchievementNotifications", canvas);
    PlaceRect(panel, {0.5f, 1.0f}, {620, 400}, {0, -220});
    auto* controller = panel->AddComponent<AchievementNotificationController>();
    MakeLabel(panel->transform(), "Heading", "Achievement unlocked!", {0.5f, 1.0f}, {520, 44}, {0, -24}, 30)
        ->color = {1.0f, 0.9f, 0.3f, 1.0f};
    GameObject* rows = GameObject::Create("Rows", panel->transform());
    PlaceRect(rows, {0.5f, 1.0f}, {600, 330}, {0, -215});
    // Three rows take 3 * 100 + 2 * 6 = 312 units and fit the 330 high container. A fourth would
    // need 418 and run past its lower edge.
    Column(rows, {580, 100}, 6);
    controller->collectedAchievementContainer = rows;
    // The template hangs under the panel and not under the rows container, so the grid never gives
    // it a cell. It is switched off because it serves only as a model for real rows.
    AchievementNotificationItemController* prefab = BuildNotificationRow(panel->transform());
    prefab->gameObject()->SetActive(false);
    controller->collectedAchievementPrefab = prefab;
    auto* close = TextButton(panel->transform(), "X", {1.0f, 1.0f}, {56, 56}, {-30, -24});
    // The listener keeps a Ref instead of the raw pointer and tests it on each press, so a press
    // after the controller is gone does nothing.
    engine::Ref<AchievementNotificationController> self(controller);
    close->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    // A short cheer each time the panel comes up with newly collected achievements.
    if (auto clip = LoadEffectClip("cheeringppl"))
        panel->AddComponent<PlaySoundOnEnable>()->listAudioClip.push_back(std::move(clip));
    // Its close mark has no button sound of its own: the panel is heard going away instead.
    if (auto clip = LoadEffectClip("se_bt_cancel"))
        panel->AddComponent<PlaySoundOnDisable>()->listAudioClip.push_back(std::move(clip));
    panel->SetActive(false);
    return controller;
}

namespace {
// Builds the achievement scene from the outside in: services, canvas, list area, row template,
// then the links between the controllers. Filling the list is the final step because it depends on
// those links.
void BuildAchievements(engine::Scene&) {
    EnsureRunServices();
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<MenuSceneController>();
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    Transform* t = root->transform();
    MakeLabel(t, "Title", "Achievements", {0.5f, 1.0f}, {440, 80}, {50, -60}, 52);

    GameObject* center = GameObject::Create("AchievementCenter", t);
    // With its centre 560 below the top edge and a height of 860, the area reaches from 130 to
    // 990. On the 640 by 1138 layout that leaves about 148 units at the bottom, more than the 118
    // kept for the banner.
    PlaceRect(center, {0.5f, 1.0f}, {620, 860}, {0, -560});
    auto* centerController = center->AddComponent<AchievementCenterController>();
    // Sixteen rows do not fit: the list scrolls, and ends above the bottom banner.
    GameObject* list = GameObject::Create("List", center->transform());
    PlaceRect(list, {0.5f, 1.0f}, {620, 860}, {0, -430});
    list->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 0}; // catches the drags between rows
    // Rows go into the scroll view's content object, which moves, while the list object stays put
    // as the window and carries the controller.
    GameObject* content = MakeVerticalScroll(list, {0, 0})->content.Get()->gameObject();
    auto* listController = list->AddComponent<AchievementListController>();
    // The content has to grow with its rows for the scroll range to be right: sixteen rows need 16
    // * 130 + 15 * 8 = 2200 units, seen through a window of 860.
    Column(content, {600, 130}, 8)->fitHeight = true;
    listController->achievementContainer = content;
    // Kept outside the scrolled content, so the inactive template takes no part in the grid or the
    // scroll height.
    AchievementItemController* prefab = BuildListRow(center->transform());
    prefab->gameObject()->SetActive(false);
    listController->achievementItemPrefab = prefab;
    centerController->achievementListController = listController;

    auto* back = TextButton(t, "Back", {0.0f, 1.0f}, {120, 64}, {80, -60});
    back->onClick.AddListener([] { engine::SceneManager::LoadScene(SceneNames::SCENE_HOME); });
    engine::ui::KeyShortcut::Mark(back->gameObject(), engine::ui::KeyShortcut::Role::BACK);
    // Has to stay behind the assignments above: by now the centre knows its list controller, and
    // that one has its container and row template.
    centerController->ShowAchievementList();
}
} // namespace

// Only ties the name to the builder. The objects are created when the scene is loaded, so this has
// to run before the first load by that name.
void RegisterAchievementsScene() {
    engine::SceneManager::Register(SCENE_ACHIEVEMENTS, BuildAchievements);
}

} // namespace game

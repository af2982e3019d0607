/*
 * Builds the event screen: a scrolling road of week and reward rows, quit and next buttons, and a
 * panel for received rewards. No real rows are made here. The builder prepares one week row and
 * one reward row under an inactive parent and hands them, with the empty list, to the event
 * controller as patterns. The received panel is made by the same function as the reward row and
 * then restyled as an overlay. The scene is registered under the packaged event's id, so without
 * an id there is no scene.
 */
#include "game/scenes/EventScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/progression/events/EventController.h"
#include "game/progression/events/WeekEventItem.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/RunServices.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vec2;

const Vec2 CENTRE{0.5f, 0.5f};
// Used for both kinds of row and for the list's grid cells, so a change here keeps them the same
// size. The glow follows it too: 568 by 158 around a row of 560 by 150.
const Vec2 ROW{560, 150};

// Returns the object and not the label, because the row items keep these marks as objects to
// switch on and off.
GameObject* Mark(Transform* parent, const char* name, const char* text, Vec2 anchor, Vec2 offset,
                 engine::Color colour) {
    auto* label = MakeLabel(parent, name, text, anchor, {160, 32}, offset, 22);
    label->color = colour;
    return label->gameObject();
}

// The row parts both kinds share: the lit frame, the finished mark and the arrow to the next row.
void Decorate(WeekEventItem* item) {
    Transform* t = item->transform();
    auto* glow = MakeTintedPanel(t, "Glow", CENTRE, {ROW.x + 8, ROW.y + 8}, {0, 0}, {1, 0.8f, 0.2f, 0.45f});
    glow->raycastTarget = false;
    // Moved to the front of the child order, so it is drawn before the row's texts and does not
    // tint them.
    glow->transform()->SetAsFirstSibling();
    item->gGlow = Ref<GameObject>(glow->gameObject());
    // Anchored to the top edge and pointing up, since the next row lies above this one in the
    // list.
    item->gNext = Ref<GameObject>(Mark(t, "Next", "^", {0.5f, 1}, {0, 6}, {1, 1, 1, 0.8f}));
}

WeekEventItem* BuildWeekRow(Transform* parent) {
    auto* panel = MakeTintedPanel(parent, "WeekRow", CENTRE, ROW, {0, 0}, {0.2f, 0.25f, 0.42f, 1});
    // The row lets the pointer through, so a drag that begins on it can reach the scroll view's
    // own image behind.
    panel->raycastTarget = false;
    auto* item = panel->gameObject()->AddComponent<WeekEventItem>();
    item->type = WeekEventItemType::week;
    Transform* t = panel->transform();
    Decorate(item);
    item->txtName = Ref<engine::ui::Text>(MakeLabel(t, "Name", "", {0, 1}, {300, 40}, {170, -30}, 30));
    item->txtHardMode =
        Ref<engine::ui::Text>(MakeLabel(t, "HardMode", "", {1, 1}, {160, 36}, {-90, -30}, 24));
    item->gFinished = Ref<GameObject>(Mark(t, "Finished", "CLEARED", {1, 0}, {-90, 26}, {0.4f, 1, 0.5f, 1}));
    for (int i = 0; i < 2; ++i)
        item->listTxtTrackName.emplace_back(MakeLabel(t, "Track" + std::to_string(i), "", {0, 0}, {340, 32},
                                                      {190, 60.0f - 34.0f * static_cast<float>(i)}, 24));
    return item;
}

// A reward row or the received-rewards panel: a caption over a strip of reward icons.
WeekEventItem* BuildRewardRow(Transform* parent, const char* name, const char* caption, Vec2 size,
                              engine::Color tint) {
    auto* panel = MakeTintedPanel(parent, name, CENTRE, size, {0, 0}, tint);
    auto* item = panel->gameObject()->AddComponent<WeekEventItem>();
    item->type = WeekEventItemType::reward;
    Transform* t = panel->transform();
    Decorate(item);
    MakeLabel(t, "Caption", caption, {0.5f, 1}, {400, 36}, {0, -26}, 26);
    item->gFinished =
        Ref<GameObject>(Mark(t, "Finished", "RECEIVED", {1, 1}, {-90, -26}, {0.4f, 1, 0.5f, 1}));
    GameObject* holder = GameObject::Create("RewardHolder", t);
    PlaceRect(holder, {0.5f, 0}, {size.x - 40, 90}, {0, 58});
    auto* grid = holder->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = {120, 90};
    grid->spacing = {16, 0};
    grid->childAlignment = engine::ui::TextAnchor::MIDDLE_CENTER;
    item->tRewardHolder = Ref<GameObject>(holder);
    // The reward's picture above, its kind in a strip of its own below, so the two never meet.
    GameObject* icon = GameObject::Create("RewardIcon", t);
    PlaceRect(icon, CENTRE, {120, 90});
    GameObject* picture = GameObject::Create("Picture", icon->transform());
    // The picture takes the top 62 of the icon's 90 units and the label the bottom 26, which
    // leaves 2 between them.
    PlaceRect(picture, {0.5f, 1}, {120, 62}, {0, -31});
    auto* image = picture->AddComponent<engine::ui::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    MakeLabel(icon->transform(), "Label", "", {0.5f, 0}, {120, 26}, {0, 13}, 20);
    // The pattern stays hidden and is a child of the row, not of the holder, so the grid there
    // does not give it a cell.
    icon->SetActive(false);
    item->gPrefabRewardItem = Ref<GameObject>(icon);
    return item;
}

void BuildEvent(engine::Scene&) {
    EnsureRunServices();
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    auto* controller = root->AddComponent<EventController>();
    Transform* t = root->transform();
    controller->txtName =
        Ref<engine::ui::Text>(MakeLabel(t, "EventName", "", {0.5f, 1}, {600, 70}, {0, -60}, 44));

    GameObject* view = GameObject::Create("WeekList", t);
    PlaceRect(view, {0.5f, 1}, {600, 800}, {0, -530});
    view->AddComponent<engine::ui::Image>()->color = {0.05f, 0.05f, 0.1f, 1};
    engine::ui::ScrollView* scroll = MakeVerticalScroll(view, {0, 800});
    GameObject* content = scroll->content->gameObject();
    auto* grid = content->AddComponent<engine::ui::GridLayoutGroup>();
    // With the padding, n rows need 40 + 150n + 24(n - 1) units. Four rows take 712 and fit the
    // view of 800; five take 886 and have to scroll.
    grid->cellSize = ROW;
    grid->spacing = {0, 24};
    grid->padding.top = 20;
    grid->padding.bottom = 20;
    grid->constraint = engine::ui::GridConstraint::FIXED_COLUMN_COUNT;
    grid->constraintCount = 1;
    // The first week sits at the bottom: the road goes up, as the scroll position counts.
    grid->startCorner = engine::ui::GridCorner::LOWER_LEFT;
    // A list shorter than the view rests at the bottom, in line with the corner the rows start
    // from.
    grid->childAlignment = engine::ui::TextAnchor::LOWER_CENTER;
    controller->scrollbar = Ref<engine::ui::ScrollView>(scroll);
    controller->tListHolder = Ref<GameObject>(content);

    GameObject* templates = GameObject::Create("Templates", t);
    // The parent is switched off before the rows are built, so they neither show nor wake. The
    // rows themselves stay active, so a copy placed in the list appears without further switching.
    templates->SetActive(false);
    controller->gWeekItem = Ref<WeekEventItem>(BuildWeekRow(templates->transform()));
    controller->gRewardItem = Ref<WeekEventItem>(
        BuildRewardRow(templates->transform(), "RewardRow", "REWARDS", ROW, {0.35f, 0.22f, 0.4f, 1}));

    controller->btnQuit =
        Ref<engine::ui::Button>(MakeTextButton(t, "EventQuitButton", "Back", {0, 0}, {200, 80}, {130, 220}));
    engine::ui::KeyShortcut::Mark(controller->btnQuit->gameObject(), engine::ui::KeyShortcut::Role::BACK);
    controller->btnNext = Ref<engine::ui::Button>(
        MakeTextButton(t, "EventNextButton", "Next", {1, 0}, {240, 80}, {-150, 220}, 34));

    // Made after the list and the buttons under the same canvas, so it is drawn over them when it
    // is shown.
    WeekEventItem* received =
        BuildRewardRow(t, "RewardReceive", "REWARDS RECEIVED", {560, 220}, {0.15f, 0.35f, 0.2f, 0.98f});
    // The panel covers the list: a shade over the screen and a solid ground under the icons.
    Transform* r = received->transform();
    // The panel's own image is drawn before its children, so the shade would darken it. It is made
    // fully transparent, and the ground added below takes its place.
    received->GetComponent<engine::ui::Image>()->color = {0, 0, 0, 0};
    auto* ground = MakeTintedPanel(r, "Ground", CENTRE, {560, 220}, {0, 0}, {0.3f, 0.75f, 0.4f, 1});
    ground->transform()->SetAsFirstSibling();
    GameObject* shade = GameObject::Create("Shade", r);
    PlaceRect(shade, CENTRE, {640, 1138});
    shade->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 0.85f};
    // The second move to the front puts the shade before the ground, giving the order shade,
    // ground, then the caption and icons. Moving them the other way round would leave the ground
    // under the shade.
    shade->transform()->SetAsFirstSibling();
    // The glow was sized for a list row and does not fit this panel of 220. Clearing the field as
    // well keeps later code from lighting it through the item.
    if (GameObject* glow = received->gGlow.Get()) glow->SetActive(false);
    received->gGlow = {};
    received->gameObject()->SetActive(false);
    controller->gRewardReceive = Ref<WeekEventItem>(received);
    CommonPopup::AddToScene();
}
} // namespace

void RegisterEventScenes() {
    const std::string& eventId = EventData::Packaged().eventId;
    // The event id doubles as the scene's name, so whoever opens the event has to load the scene
    // by that id.
    if (!eventId.empty()) engine::SceneManager::Register(eventId, BuildEvent);
}

} // namespace game

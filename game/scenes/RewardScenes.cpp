/*
 * Builds the gacha, login-bonus and reward-received popups and attaches the controllers that open
 * them. Each builder creates the objects, stores their components in the popup's fields and
 * connects the buttons to the popup's own methods. The home entry makes the login popup at once
 * but gives the gacha controller a factory, so the wheel is made when that factory is called.
 * Reward popups are placed after the other panels, since hierarchy order decides what is drawn on
 * top. The mode-select entry uses the same gacha builder without a button.
 */
#include "game/scenes/RewardScenes.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/rewards/GachaController.h"
#include "game/progression/rewards/GachaPopup.h"
#include "game/progression/rewards/LoginBonusController.h"
#include "game/progression/rewards/LoginBonusPopup.h"
#include "game/progression/rewards/RewardReceivedPopup.h"
#include "game/progression/rewards/RewardSystem.h"
#include "game/scenes/SceneBuilding.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;

// A popup is a canvas of its own, as the screens' other overlays: it is drawn with the screen's
// canvas, in hierarchy order, so the screen places these popups above its own content.
GameObject* PopupPanel(Transform* parent, const std::string& name, engine::Vec2 size) {
    GameObject* panel = MakePanel(parent, name, size);
    panel->AddComponent<engine::ui::Canvas>();
    return panel;
}

// The caption serves twice: "Draw" names the object "DrawButton" and is also the text shown. The
// Image and the click component sit on the returned object itself, which callers rely on when they
// fetch its Image.
GameObject* Button(Transform* parent, const std::string& caption, engine::Vec2 anchor, engine::Vec2 size,
                   engine::Vec2 offset, std::function<void()> onClick) {
    GameObject* go = GameObject::Create(caption + "Button", parent);
    PlaceRect(go, anchor, size, offset);
    go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    go->AddComponent<engine::ui::Button>()->onClick.AddListener(std::move(onClick));
    MakeCaption(go->transform(), caption, size, 28);
    return go;
}

GachaPopup* BuildGachaPopup(Transform* parent) {
    GameObject* panel = PopupPanel(parent, "GachaPopup", {620, 860});
    // The panel is switched off before the popup component is added, and it stays hidden while the
    // rest is built.
    panel->SetActive(false);
    auto* popup = panel->AddComponent<GachaPopup>();
    Transform* p = panel->transform();
    MakeLabel(p, "Title", "Gacha", {0.5f, 1.0f}, {600, 80}, {0, -60}, 56);
    // Room for the two lines a description may hold, between the title and the ring.
    popup->descriptionText = MakeLabel(p, "Description", "", {0.5f, 1.0f}, {600, 76}, {0, -140}, 26);
    // The ring: eight slots on a circle.
    constexpr int SLOTS = 8;
    for (int i = 0; i < SLOTS; ++i) {
        // Slot 0 is at the top and the index runs clockwise, because sine drives x and cosine
        // drives y. Slot 2 has an angle of a quarter turn, so it sits at (200, -20); slot 0 sits
        // at (0, 180). The -20 shifts the whole ring down from the panel's centre.
        const float angle = static_cast<float>(i) / SLOTS * 2.0f * std::numbers::pi_v<float>;
        GameObject* slot = GameObject::Create("Slot" + std::to_string(i), p);
        PlaceRect(slot, {0.5f, 0.5f}, {120, 120},
                  {std::sin(angle) * 200.0f, std::cos(angle) * 200.0f - 20.0f});
        auto* back = slot->AddComponent<engine::ui::Image>();
        back->sprite = LoadSprite("sprites/ui/panel.png");
        back->type = engine::ui::ImageType::SLICED;
        back->border = {20, 20, 20, 20};
        auto* ui = slot->AddComponent<GachaRewardItemUI>();
        ui->backgroundImg = back;
        // The glow is 128 wide against the slot's 120, so it shows as a rim. It is created before
        // the icon and number so that those are drawn over it.
        GameObject* selected = GameObject::Create("Selected", slot->transform());
        PlaceRect(selected, {0.5f, 0.5f}, {128, 128});
        auto* glow = selected->AddComponent<engine::ui::Image>();
        glow->sprite = LoadSprite("sprites/ui/button.png");
        // Alpha 0 keeps the glow invisible until something raises it.
        glow->color = {1, 0.95f, 0.3f, 0};
        glow->raycastTarget = false;
        ui->selected = glow;
        GameObject* icon = GameObject::Create("Icon", slot->transform());
        PlaceRect(icon, {0.5f, 0.5f}, {64, 64}, {0, 10});
        ui->icon = icon->AddComponent<engine::ui::Image>();
        ui->numText = MakeLabel(slot->transform(), "Num", "", {0.5f, 0.0f}, {110, 36}, {0, 20}, 24);
        // Slots are added in ring order, so the list index matches the position on the circle.
        popup->listRewardUI.emplace_back(ui);
    }
    GameObject* item = GameObject::Create("Item", p);
    PlaceRect(item, {0.5f, 0.5f}, {56, 56}, {-30, -20});
    popup->iconItemInfo = item->AddComponent<engine::ui::Image>();
    popup->numPlayerItemText = MakeLabel(p, "Count", "0", {0.5f, 0.5f}, {120, 56}, {40, -20}, 40);
    // Both button handlers capture this Ref and test it first, so a click has no effect once the
    // popup is gone.
    engine::Ref<GachaPopup> self(popup);
    GameObject* draw = Button(p, "Draw", {0.5f, 0.0f}, {260, 100}, {-140, 90}, [self] {
        if (self) self->DrawGacha();
    });
    // This works because the Button helper puts the Image on the object it returns.
    popup->buttonDrawImg = draw->GetComponent<engine::ui::Image>();
    popup->numItemPerRoundText =
        MakeLabel(draw->transform(), "Cost", "", {1.0f, 0.5f}, {70, 40}, {-36, 0}, 24);
    GameObject* effect = GameObject::Create("DrawEffect", draw->transform());
    PlaceRect(effect, {0.5f, 1.0f}, {260, 8}, {0, 6});
    auto* line = effect->AddComponent<engine::ui::Image>();
    line->sprite = LoadSprite("sprites/ui/button.png");
    line->color = {1, 0.9f, 0.2f, 1};
    // The strip is decoration and must not take pointer hits meant for the button.
    line->raycastTarget = false;
    popup->buttonDrawEffect = effect;
    Button(p, "Close", {0.5f, 0.0f}, {220, 100}, {150, 90}, [self] {
        if (self) self->Close();
    });
    return popup;
}

// Makes the next day cell, using the number of children already in `parent` as its index. The
// container must therefore hold nothing but day cells, or the numbering and the grid would skip
// places.
LoginBonusItem* BuildLoginDay(Transform* parent) {
    // Read before the new cell is created, since the cell would otherwise count itself.
    const int index = static_cast<int>(parent->childCount());
    GameObject* cell = GameObject::Create("Day" + std::to_string(index + 1), parent);
    // Four cells per row, 150 apart, with rows 160 apart. Index 5 is column 1 of row 1, so it sits
    // at x = (1 - 1.5) * 150 = -75 and y = -80 - 160 = -240.
    PlaceRect(
        cell, {0.5f, 1.0f}, {140, 140},
        {(static_cast<float>(index % 4) - 1.5f) * 150.0f, -80.0f - static_cast<float>(index / 4) * 160.0f});
    auto* tint = cell->AddComponent<engine::ui::Image>();
    tint->sprite = LoadSprite("sprites/ui/button.png");
    auto* item = cell->AddComponent<LoginBonusItem>();
    // The cell's own background doubles as the day icon, so changing that image changes the whole
    // cell.
    item->iconDay = tint;
    item->txtDay = MakeLabel(cell->transform(), "Day", "", {0.5f, 1.0f}, {140, 40}, {0, -24}, 26);
    GameObject* icon = GameObject::Create("Icon", cell->transform());
    PlaceRect(icon, {0.5f, 0.5f}, {56, 56}, {0, -14});
    item->iconReward = icon->AddComponent<engine::ui::Image>();
    item->iconReward->sprite = LoadSprite("sprites/ui/icon_coin.png");
    GameObject* claimed = GameObject::Create("Claimed", cell->transform());
    PlaceRect(claimed, {0.5f, 0.5f}, {80, 80});
    auto* mark = claimed->AddComponent<engine::ui::Image>();
    mark->sprite = LoadSprite("sprites/ui/icon_play.png");
    // The mark is created last, so it covers the reward icon when switched on.
    claimed->SetActive(false);
    item->iconRewardClaimed = claimed;
    return item;
}

LoginBonusPopup* BuildLoginBonusPopup(Transform* parent) {
    GameObject* panel = PopupPanel(parent, "LoginBonusPopup", {620, 700});
    panel->SetActive(false);
    auto* popup = panel->AddComponent<LoginBonusPopup>();
    Transform* p = panel->transform();
    MakeLabel(p, "Title", "Login Bonus", {0.5f, 1.0f}, {600, 80}, {0, -60}, 56);
    popup->loginDayTxt = MakeLabel(p, "LoginDay", "", {0.5f, 1.0f}, {600, 50}, {0, -120}, 30);
    GameObject* days = GameObject::Create("Days", p);
    PlaceRect(days, {0.5f, 1.0f}, {620, 340}, {0, -330});
    popup->container = days;
    // The popup receives the cell builder as a function and fills `container` through it; no day
    // cells exist yet at this point.
    popup->makeItem = BuildLoginDay;
    engine::Ref<LoginBonusPopup> self(popup);
    popup->btnClaim = Button(p, "Claim", {0.5f, 0.0f}, {240, 100}, {-140, 80}, [self] {
        if (self) self->Claim();
    });
    Button(p, "Close", {0.5f, 0.0f}, {220, 100}, {140, 80}, [self] {
        if (self) self->Hide();
    });
    return popup;
}
} // namespace

// Puts the RewardSystem on the object of the transform passed in, which need not be the canvas
// root: the home screen passes its popup layer. The popup is a child of that same transform.
RewardSystem* AddRewardSystem(Transform* canvas) {
    GameObject* panel = PopupPanel(canvas, "RewardReceivedPopup", {520, 480});
    auto* popup = panel->AddComponent<RewardReceivedPopup>();
    Transform* p = panel->transform();
    MakeLabel(p, "Title", "Reward!", {0.5f, 1.0f}, {480, 80}, {0, -60}, 52);
    // Icon, number and guide share this group so that they can be shown or hidden together. The
    // message label covers the same area but hangs from the panel, so switching the group off
    // leaves it visible.
    GameObject* group = GameObject::Create("Container", p);
    PlaceRect(group, {0.5f, 0.5f}, {480, 200}, {0, 20});
    GameObject* icon = GameObject::Create("Icon", group->transform());
    PlaceRect(icon, {0.5f, 0.5f}, {110, 110}, {-90, 20});
    popup->rewardIcon = icon->AddComponent<engine::ui::Image>();
    popup->numText = MakeLabel(group->transform(), "Num", "", {0.5f, 0.5f}, {160, 70}, {80, 20}, 44);
    popup->guideText = MakeLabel(group->transform(), "Guide", "", {0.5f, 0.5f}, {460, 50}, {0, -70}, 26);
    popup->container = group;
    popup->rewardText = MakeLabel(p, "Message", "", {0.5f, 0.5f}, {460, 160}, {0, 20}, 30);
    engine::Ref<RewardReceivedPopup> self(popup);
    Button(p, "OK", {0.5f, 0.0f}, {220, 90}, {0, 70}, [self] {
        if (self) self->Hide();
    });
    auto* system = canvas->gameObject()->AddComponent<RewardSystem>();
    system->rewardReceivedPopup = popup;
    // Hidden last, once all the fields and the system's reference to the popup are set.
    panel->SetActive(false);
    return system;
}

void AddHomeRewardEntries(Transform* canvas) {
    GameObject* holder = GameObject::Create("RewardEntries", canvas);
    // Anchors from 0 to 1 with a zero size delta stretch the holder over its parent, so the
    // buttons' {0, 1} anchor means the canvas's top left corner.
    auto* rect = engine::ui::RectTransform::Ensure(holder);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* login = holder->AddComponent<LoginBonusController>();
    auto* gacha = holder->AddComponent<GachaController>();
    engine::Ref<LoginBonusController> l(login);
    engine::Ref<GachaController> g(gacha);
    login->btnLoginBonus =
        // Left of the title, under the language and support buttons of the top row.
        Button(holder->transform(), "Login Bonus", {0.0f, 1.0f}, {135, 64}, {72, -122}, [l] {
            if (l) l->ShowLoginBonusPopup();
        });
    gacha->gachaButton = Button(holder->transform(), "Gacha", {0.0f, 1.0f}, {135, 64}, {72, -198}, [g] {
        if (g) g->OnClickGachaButton();
    });
    // The popups open above the whole screen; the reward a popup grants shows above that popup,
    // also above a gacha wheel made only when it is first opened.
    Transform* layer = PopupLayer(canvas);
    // This holder reserves a place in the hierarchy ahead of the reward popup, which is added to
    // the same layer at the end. A wheel created later goes inside the holder and so stays beneath
    // that popup.
    GameObject* panels = GameObject::Create("RewardPanels", layer);
    auto* panelsRect = engine::ui::RectTransform::Ensure(panels);
    panelsRect->SetAnchors({0, 0}, {1, 1});
    panelsRect->SetSizeDelta({0, 0});
    engine::Ref<GameObject> wheelParent(panels);
    // The transform the controller passes is ignored in favour of the holder. If the holder no
    // longer exists the factory returns null, so the caller has to expect that.
    gacha->makePopup = [wheelParent](Transform*) -> GachaPopup* {
        GameObject* parent = wheelParent.Get();
        return parent ? BuildGachaPopup(parent->transform()) : nullptr;
    };
    login->loginBonusPopup = BuildLoginBonusPopup(panels->transform());
    AddRewardSystem(layer);
}

// Here the factory is the gacha builder itself, so the popup's parent is whatever transform the
// controller passes to it.
void AddModeSelectGachaEntry(Transform* canvas) {
    GameObject* holder = GameObject::Create("GachaEntry", canvas);
    auto* rect = engine::ui::RectTransform::Ensure(holder);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    // No button here: the home screen keeps it; this screen only opens an affordable gacha once.
    holder->AddComponent<GachaController>()->makePopup = BuildGachaPopup;
    AddRewardSystem(canvas);
}

} // namespace game

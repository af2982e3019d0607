/*
 * Builds the lucky-star item kind under a LuckyItemManager: a controller with its settings and a
 * switched-off star that serves as its template. The finished controller is added to the manager's
 * list, so each call adds one more.
 */
#include "game/scenes/LuckyStarBoostBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "game/progression/rewards/LuckyStarBoostItem.h"
#include "game/scenes/SceneBuilding.h"

namespace game {

namespace {
// An image 125 pixels wide comes out one world unit wide; a larger number makes the star smaller.
constexpr float STAR_PIXELS_PER_UNIT = 125.0f;
constexpr int STAR_ORDER = 150;

// Makes one sprite child of the star. The lit and unlit looks use the same picture and differ only
// in tint.
engine::GameObject* Look(engine::Transform* parent, const char* name, const char* path, engine::Color tint,
                         int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* sprite = go->AddComponent<engine::gfx::SpriteRenderer>();
    sprite->sprite = LoadSprite(path, {0.5f, 0.5f}, STAR_PIXELS_PER_UNIT);
    sprite->color = tint;
    sprite->sortingOrder = order;
    return go;
}
} // namespace

void BuildLuckyStarBoost(LuckyItemManager* manager) {
    if (!manager) return;
    engine::GameObject* controllerObject =
        engine::GameObject::Create("LuckyStarBoosts", manager->transform());
    auto* boosts = controllerObject->AddComponent<LuckyItemController>();
    engine::GameObject* star = engine::GameObject::Create("LuckyStarBoost", controllerObject->transform());
    // Switched off before its parts are added, so the half-built template does not show in the
    // game.
    star->SetActive(false);
    auto* item = star->AddComponent<LuckyStarBoostItem>();
    item->activateSoundEff = "luckyStar";
    item->iconOff =
        Look(star->transform(), "IconOff", "sprites/ui/icon_star.png", {0.55f, 0.55f, 0.6f, 1}, STAR_ORDER);
    item->iconOn =
        Look(star->transform(), "IconOn", "sprites/ui/icon_star.png", {1, 0.9f, 0.3f, 1}, STAR_ORDER);
    // One order above both looks, 151 against 150, so the hand is drawn over the star.
    engine::GameObject* hand = Look(star->transform(), "IconHand", "sprites/ui/icon_next.png",
                                    engine::Color::White(), STAR_ORDER + 1);
    hand->transform()->SetLocalRotation(90.0f);
    item->iconHand = hand;
    boosts->itemInfo.type = LuckyItemType::LuckyStarItemBoost;
    // Requested once per boost; it always comes.
    boosts->itemInfo.numberItemMax = 1;
    boosts->itemInfo.probabilityActive = 100;
    boosts->itemInfo.timeActivating = 10.0f;
    boosts->itemInfo.scoreBoostRate = 1.0f;
    boosts->itemInfo.isNotLoseHpWhenTouchWrong = true;
    boosts->itemInfo.isNotLoseHPWhenMissNote = true;
    // The template belongs to the controller's object as its child; the settings only point to it.
    boosts->itemInfo.itemPrefab = star;
    manager->luckyItemsController.emplace_back(boosts);
}

} // namespace game

/*
 * Spawns, recycles, activates and expires timed pick-ups, and adds up what the running ones give.
 * A spawn request goes to the first controller of its type, which checks its limit and chance,
 * then re-arms an idle item or makes a new one. A touch opens one item's real-time window. The
 * bonus queries test that window against the clock on every call, while Update only drops the flag
 * and calls the finish hook.
 */
#include "game/gameplay/lucky/LuckyItem.h"

#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "game/core/math/RandomPick.h"

#include <algorithm>

namespace game {

// ---------------------------------------------------------------------------------------------
// Item

void LuckyItem::Init(const LuckyItemInfo& settings) {
    // The item keeps its own copy, so later edits to the controller's settings reach it only at
    // its next Init.
    info = settings;
    isStarted = true;
    isActivated = false;
}

void LuckyItem::OnActivate() {
    // A repeated call while the flag is up must not restart the window.
    if (isActivated) return;
    isActivated = true;
    activateTime = engine::Time::realtimeSinceStartup();
}

bool LuckyItem::IsActivating() const {
    // Real time: a pause does not lengthen the effect.
    return isActivated && engine::Time::realtimeSinceStartup() < activateTime + info.timeActivating;
}

// Clearing isStarted lets GenerateItem reuse the item. isActivated is left alone, so an effect
// still running counts until its time is up and delays the reuse.
void LuckyItem::End() {
    isStarted = false;
    gameObject()->SetActive(false);
}

void LuckyItem::Update() {
    // Flag up but window over is true for one Update per activation, so the hook runs once.
    // Activated at 100 s with 5 s to run, it ends in the first Update at 105 s or later.
    if (isActivated && !IsActivating()) {
        isActivated = false;
        OnFinishActivating();
    }
}

bool LuckyItem::IsTouched(engine::Vec2 point) const {
    // The offsets are half sizes and the edges count: an item at x 1 with offset 2 takes touches
    // from -1 to 3.
    const engine::Vec3 at = transform()->position();
    return point.x >= at.x - offsetTouchX && point.x <= at.x + offsetTouchX &&
           point.y >= at.y - offsetTouchY && point.y <= at.y + offsetTouchY;
}

// ---------------------------------------------------------------------------------------------
// Controller

bool LuckyItemController::CanGenerateItem() const {
    // Tested first, so a controller at its limit draws no random number.
    if (itemInfo.numberItemMax != -1 && generatedCount >= itemInfo.numberItemMax) return false;
    return RandomPick::Shared().Range(0, 100) < ProbabilityActive();
}

void LuckyItemController::GenerateItem() {
    LuckyItem* item = nullptr;
    // An item is free only after End and once its effect has run out; reusing it earlier would cut
    // a running bonus short.
    for (const auto& r : items)
        if (LuckyItem* candidate = r.Get();
            candidate && !candidate->isStarted && !candidate->IsActivating()) {
            item = candidate;
            break;
        }
    if (!item) {
        engine::GameObject* made = itemInfo.itemPrefab
                                       ? engine::Instantiate(itemInfo.itemPrefab.Get(), transform())
                                       : engine::GameObject::Create("LuckyItem", transform());
        // A prefab without the component, or the bare object made when no prefab is set, gets one
        // here.
        item = made->GetComponent<LuckyItem>();
        if (!item) item = made->AddComponent<LuckyItem>();
        items.emplace_back(item);
    }
    // End switched a recycled object off. Reuse also raises generatedCount, so numberItemMax
    // limits spawns, not objects.
    item->gameObject()->SetActive(true);
    item->Init(itemInfo);
    ++generatedCount;
}

std::vector<LuckyItem*> LuckyItemController::GetLuckyItemActivating() const {
    std::vector<LuckyItem*> out;
    for (const auto& r : items)
        if (LuckyItem* item = r.Get(); item && item->IsActivating()) out.push_back(item);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Manager

void LuckyItemManager::Awake() {
    ins = engine::Ref<LuckyItemManager>(this);
}

void LuckyItemManager::OnDestroy() {
    // An older manager destroyed after a newer one woke must not clear the newer one's reference.
    if (ins.Get() == this) ins = {};
}

LuckyItemController* LuckyItemManager::GetListLuckyItemsByType(LuckyItemType type) const {
    for (const auto& r : luckyItemsController)
        if (LuckyItemController* c = r.Get(); c && c->ItemType() == type) return c;
    return nullptr;
}

void LuckyItemManager::GenerateLuckyItem(LuckyItemType type) {
    if (LuckyItemController* c = GetListLuckyItemsByType(type); c && c->CanGenerateItem()) c->GenerateItem();
}

bool LuckyItemManager::HandleTouch(engine::Vec2 point, bool isNoteDownToUp) {
    // Candidates from all controllers are gathered first, so one touch activates one item even
    // where items of different types overlap.
    std::vector<LuckyItem*> touched;
    for (const auto& rc : luckyItemsController)
        if (LuckyItemController* c = rc.Get())
            for (const auto& ri : c->items)
                if (LuckyItem* item = ri.Get();
                    item && item->isStarted && !item->IsActivating() && item->IsTouched(point))
                    touched.push_back(item);
    if (touched.empty()) return false;
    // For items at y 1 and 3 the front is 1, or 3 when isNoteDownToUp. Items at equal height keep
    // controller order, then item order.
    std::stable_sort(touched.begin(), touched.end(), [isNoteDownToUp](LuckyItem* a, LuckyItem* b) {
        const float ya = a->transform()->position().y, yb = b->transform()->position().y;
        return isNoteDownToUp ? ya > yb : ya < yb;
    });
    touched.front()->OnActivate();
    return true;
}

float LuckyItemManager::GetScoreBoost() const {
    // Rates add up rather than multiply: 0.5 and 0.2 give 1.7.
    float boost = 1.0f;
    for (const auto& r : luckyItemsController)
        if (LuckyItemController* c = r.Get())
            for (LuckyItem* item : c->GetLuckyItemActivating()) boost += item->ScoreBoostRate();
    return boost;
}

bool LuckyItemManager::IsNotLoseHpWhenTouchWrong() const {
    for (const auto& r : luckyItemsController)
        if (LuckyItemController* c = r.Get())
            for (LuckyItem* item : c->GetLuckyItemActivating())
                if (item->IsNotLoseHpWhenTouchWrong()) return true;
    return false;
}

bool LuckyItemManager::IsNotLoseHpWhenMissNote() const {
    for (const auto& r : luckyItemsController)
        if (LuckyItemController* c = r.Get())
            for (LuckyItem* item : c->GetLuckyItemActivating())
                if (item->IsNoteLoseHpWhenMissNote()) return true;
    return false;
}

} // namespace game

#pragma once
// Lucky items: pick-ups shown during play. A tap on the press line activates one; while active it
// raises the score of every hit and may shield the player from the health loss of misses and
// wrong presses. The manager holds one controller per item type; each controller spawns and
// recycles the items of its type.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

enum class LuckyItemType { LuckyStar = 0, LuckyStarItemBoost = 1 };

/// Settings of one item type.
struct LuckyItemInfo {
    LuckyItemType type = LuckyItemType::LuckyStar;
    /// Most items per game; -1 = no limit.
    int numberItemMax = -1;
    /// Percent chance (0..100) that a spawn request succeeds.
    int probabilityActive = 0;
    /// Real seconds an item stays active after its tap.
    float timeActivating = 5.0f;
    /// What a new item is made from.
    engine::Ref<engine::GameObject> itemPrefab;
    /// Added to the score factor while an item is active.
    float scoreBoostRate = 0.0f;
    bool isNotLoseHpWhenTouchWrong = false;
    bool isNotLoseHPWhenMissNote = false;
};

class LuckyItem : public engine::Component {
public:
    ENGINE_COMPONENT(LuckyItem)

    float offsetTouchX = 2.0f, offsetTouchY = 2.0f;
    LuckyItemInfo info;
    bool isStarted = false;
    bool isActivated = false;
    double activateTime = 0.0;

    virtual bool CanActivate() const { return true; }
    virtual void Init(const LuckyItemInfo& settings);
    void Update() override;
    virtual void OnActivate();
    virtual bool IsActivating() const;
    virtual void End();
    virtual void OnFinishActivating() {}

    bool IsTouched(engine::Vec2 point) const;
    float ScoreBoostRate() const { return info.scoreBoostRate; }
    bool IsNotLoseHpWhenTouchWrong() const { return info.isNotLoseHpWhenTouchWrong; }
    bool IsNoteLoseHpWhenMissNote() const { return info.isNotLoseHPWhenMissNote; }
    bool IsStarted() const { return isStarted; }
};

class LuckyItemController : public engine::Component {
public:
    ENGINE_COMPONENT(LuckyItemController)

    LuckyItemInfo itemInfo;
    std::vector<engine::Ref<LuckyItem>> items;
    int generatedCount = 0;

    LuckyItemType ItemType() const { return itemInfo.type; }
    virtual int ProbabilityActive() const { return itemInfo.probabilityActive; }
    bool CanGenerateItem() const;
    void GenerateItem();
    std::vector<LuckyItem*> GetLuckyItemActivating() const;
    const std::vector<engine::Ref<LuckyItem>>& AllLuckyItems() const { return items; }
};

class LuckyItemManager : public engine::Component {
public:
    ENGINE_COMPONENT(LuckyItemManager)

    static inline engine::Ref<LuckyItemManager> ins;
    std::vector<engine::Ref<LuckyItemController>> luckyItemsController;

    void Awake() override;
    void OnDestroy() override;

    LuckyItemController* GetListLuckyItemsByType(LuckyItemType type) const;
    void GenerateLuckyItem(LuckyItemType type);
    /// Offers a touch to the waiting items: the lowest (highest for rising notes) one touched
    /// activates. True when one took it.
    bool HandleTouch(engine::Vec2 point, bool isNoteDownToUp);
    /// 1 + the rates of every active item.
    float GetScoreBoost() const;
    bool IsNotLoseHpWhenTouchWrong() const;
    bool IsNotLoseHpWhenMissNote() const;
};

} // namespace game

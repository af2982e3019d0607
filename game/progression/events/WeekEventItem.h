#pragma once
// One row of the week-event screen: a week (its name, difficulty and tracks, lit while current,
// marked once finished) or the rewards between two weeks (their icons, lit while claimable, marked
// once received). A claimable reward row is pressed to claim it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/progression/events/EventData.h"

#include <cstdint>
#include <vector>

namespace game {

/// What a row shows.
enum class WeekEventItemType : std::int32_t { week = 0, reward = 1 };

/// A week row or a reward row.
class WeekEventItem : public engine::Component {
public:
    ENGINE_COMPONENT(WeekEventItem)

    WeekEventItemType type = WeekEventItemType::week;
    engine::Ref<engine::ui::Text> txtName, txtHardMode;
    engine::Ref<engine::GameObject> gGlow, gFinished, gNext;
    std::vector<engine::Ref<engine::ui::Text>> listTxtTrackName;
    engine::Ref<engine::GameObject> tRewardHolder;
    /// One reward icon: an image, with a child text "Label".
    engine::Ref<engine::GameObject> gPrefabRewardItem;

    EventWeekSetting weekSetting;
    std::vector<EventReward> rewards;

    /// Fills a week row from its setting.
    void SetData(const EventWeekSetting& setting);
    /// Fills a reward row from the rewards of one week.
    void SetData(const std::vector<EventReward>& list);
    /// The row can be pressed to claim its rewards (set by SetData).
    bool IsClaimable() const { return claimable_; }

    /// The untranslated week difficulty name in upper case.
    static const char* HardModeName(GameDifficulty difficulty);

private:
    void Show(engine::GameObject* object, bool on);
    bool claimable_ = false;
};

} // namespace game

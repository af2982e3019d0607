/*
 * Fills one row of the week-event list, either from a week's setting or from a week's rewards, and
 * the controller's received-rewards panel through the same reward path. What is lit or marked
 * comes from comparing the row's week with LevelController's current week, plus the stored
 * received flag for rewards. A row does not follow later progress; it shows the state at the time
 * SetData ran. Claiming is handed back to EventController, which grants the rewards.
 */
#include "game/progression/events/WeekEventItem.h"

#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/text/TextUtil.h"
#include "game/progression/achievements/AchievementNotificationController.h"
#include "game/progression/events/EventController.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Without a level controller both helpers answer 0, so a row can still be filled.
int CurrentWeek() {
    const LevelController* level = LevelController::ins();
    return level ? level->currentWeek : 0;
}

int MaxWeek() {
    const LevelController* level = LevelController::ins();
    return level ? level->GetMaxWeekLocal() : 0;
}
} // namespace

const char* WeekEventItem::HardModeName(GameDifficulty difficulty) {
    switch (difficulty) {
    case GameDifficulty::easy:
        return "EASY";
    case GameDifficulty::hard:
        return "HARD";
    case GameDifficulty::hell:
        return "HELL";
    default:
        return "NORMAL";
    }
}

// Accepts null, so a prefab may leave out the glow, finished or next object.
void WeekEventItem::Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void WeekEventItem::SetData(const EventWeekSetting& setting) {
    weekSetting = setting;
    const int current = CurrentWeek();
    if (auto* t = txtName.Get()) t->SetText(Upper(setting.weekName));
    if (auto* t = txtHardMode.Get()) t->SetText(HardModeName(setting.hardMode));
    // With current week 2, week 1 is finished, week 2 glows and week 3 shows neither.
    Show(gGlow.Get(), setting.index == current);
    Show(gFinished.Get(), setting.index < current);
    Show(gNext.Get(), type == WeekEventItemType::week || setting.index == MaxWeek() - 1);
    std::vector<Song> songs;
    if (const LevelController* level = LevelController::ins()) songs = level->GetWeekSong(setting.index);
    // The labels are fixed by the prefab. With three labels and two songs the third is hidden;
    // songs beyond the last label are not shown.
    for (std::size_t i = 0; i < listTxtTrackName.size(); ++i) {
        engine::ui::Text* label = listTxtTrackName[i].Get();
        if (!label) continue;
        label->gameObject()->SetActive(i < songs.size());
        if (i < songs.size()) label->SetText(songs[i].songName);
    }
}

void WeekEventItem::SetData(const std::vector<EventReward>& list) {
    rewards = list;
    claimable_ = false;
    // The code below reads rewards.front(), so an empty list stops here, with claimable_ already
    // false.
    if (rewards.empty()) return;
    const LevelController* level = LevelController::ins();
    const std::string eventId = level ? level->eventId : std::string();
    // The first reward speaks for the whole list, so all entries must belong to the same week.
    const int week = rewards.front().weekIndex;
    const bool received = rewards.front().IsReceived(eventId);
    // A week counts as cleared only once the current week has moved past it: at current week 3,
    // the rewards of week 2 can be claimed and those of week 3 cannot.
    claimable_ = week < CurrentWeek() && !received;
    if (claimable_) {
        auto* button = gameObject()->GetComponent<engine::ui::Button>();
        if (!button) button = gameObject()->AddComponent<engine::ui::Button>();
        std::vector<EventReward> claimed = rewards;
        // The listener owns copies of the list and the week instead of pointing at this row, and
        // it looks up the controller at the moment of the click, doing nothing if there is none.
        button->onClick.AddListener([claimed, week] {
            if (EventController* controller = EventController::ins.Get())
                controller->ReceiveReward(claimed, week);
        });
    }
    Show(gGlow.Get(), claimable_);
    Show(gFinished.Get(), received);
    // The list ends after the last week's rewards, so a reward row there has no following row to
    // lead to.
    Show(gNext.Get(), type == WeekEventItemType::week || week != MaxWeek());
    engine::GameObject* holder = tRewardHolder.Get();
    engine::GameObject* prefab = gPrefabRewardItem.Get();
    // The claim button and the marks are set by now, so a row lacking the holder or prefab only
    // goes without icons.
    if (!holder || !prefab) return;
    // Removes the icons of an earlier fill, which would otherwise stay beside the new ones.
    TextUtil::DestroyAllChildren(holder);
    for (const EventReward& reward : rewards) {
        engine::GameObject* icon = engine::Instantiate(prefab, holder->transform());
        icon->SetActive(true);
        TextUtil::AttachWithUnitScale(icon->transform(), holder->transform());
        // The picture may sit on the cell itself or on a child of it.
        ShowPicture(icon->GetComponentInChildren<engine::ui::Image>(true), reward.rewardIcon);
        // The label is optional; a prefab without that child simply shows the picture.
        if (engine::Transform* label = icon->transform()->Find("Label"))
            if (auto* text = label->gameObject()->GetComponent<engine::ui::Text>())
                text->SetText(EventReward::KindLabel(reward.rewardType));
    }
}

} // namespace game

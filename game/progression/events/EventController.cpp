/*
 * Runs the week-event screen: checks that the event has data, builds a scrolling list of week and
 * reward rows, and answers the next and quit buttons. Rows come from the event data, while
 * progress is read from LevelController, whose current week is also what the next button acts on.
 * A press goes through DecideEventNextStep, which picks between claiming, starting over and
 * playing. A claim stores its flags at once, shows a panel and then loads the scene again, so the
 * rows are rebuilt from the stored state instead of being patched in place.
 */
#include "game/progression/events/EventController.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/analytics/AnalyticsEventNames.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/text/TextTranslator.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/progression/events/WeekEventItem.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {
// Goes through unsigned char because std::toupper is undefined for negative values, which a plain
// char can hold for non-ASCII bytes.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A grid holder grows to hold its rows, so the scroll view can reach every one.
void FitHolder(engine::GameObject* holder, std::size_t rows) {
    auto* grid = holder->GetComponent<engine::ui::GridLayoutGroup>();
    auto* rect = holder->GetComponent<engine::ui::RectTransform>();
    if (!grid || !rect) return;
    // Seven rows with cells 100 high, spacing 10 and padding 20 + 20 give 7 * 110 + 40 = 810. The
    // formula counts a full grid line for each row, so it fits a single-column grid.
    const float height = static_cast<float>(rows) * (grid->cellSize.y + grid->spacing.y) +
                         static_cast<float>(grid->padding.top + grid->padding.bottom);
    rect->SetSizeDelta({rect->sizeDelta().x, height});
    grid->ApplyLayout();
}
} // namespace

void EventController::Awake() {
    SceneController::Awake();
    ins = engine::Ref<EventController>(this);
}

void EventController::OnDestroy() {
    // Cleared only while it still points here: a newer controller may have set ins in its own
    // Awake before this one is destroyed.
    if (ins.Get() == this) ins = {};
}

// The reference is borrowed: whoever sets eventData must keep it alive as long as the controller
// uses it. The packaged event lives until the program ends.
const EventData& EventController::Event() const {
    return eventData ? *eventData : EventData::Packaged();
}

void EventController::Start() {
    SceneController::Start();
    LevelController* level = LevelController::Instance();
    // The id is needed as well as the songs: it names the scene to reload after a claim and starts
    // the keys of the received flags. Leaving here skips the event mode and the button listeners.
    if (!level->eventSongData || Event().eventId.empty()) {
        ENGINE_LOG_ERROR("Event data null error");
        ToStoryWeeks();
        return;
    }
    SceneLoading::Instance()->EndLoading();
    level->EnterEventMode();
    if (auto* t = txtName.Get()) t->SetText(Upper(Event().eventName));
    BuildWeekList();
    // The listeners keep a Ref and test it on each click, so a click that arrives after the
    // controller is gone does nothing.
    engine::Ref<EventController> self(this);
    if (auto* b = btnNext.Get())
        b->onClick.AddListener([self] {
            if (self) self->PlayNextWeek();
        });
    if (auto* b = btnQuit.Get())
        b->onClick.AddListener([self] {
            if (self) self->QuitEvent();
        });
}

void EventController::BuildWeekList() {
    engine::GameObject* holder = tListHolder.Get();
    if (!holder || !gWeekItem || !gRewardItem) return;
    // Rows of an earlier build go first; without this a second call would append a duplicate list
    // below the old one.
    for (const auto& row : rows_)
        if (row) engine::Destroy(row->gameObject());
    rows_.clear();
    const LevelController* level = LevelController::Instance();
    const int max = level->GetMaxWeekLocal();
    const EventData& event = Event();
    auto add = [&](const WeekEventItem* prefab) {
        WeekEventItem* row = engine::Instantiate(prefab, holder->transform());
        row->gameObject()->SetActive(true);
        rows_.emplace_back(row);
        return row;
    };
    // The last week is included: a max of 4 gives five week rows, 0 to 4. If weeks 1 and 3 have
    // rewards, each gets one more row right after its week, making seven.
    for (int week = 0; week <= max; ++week) {
        add(gWeekItem.Get())->SetData(event.GetWeekSetting(week));
        if (std::vector<EventReward> rewards = event.GetWeekRewards(week); !rewards.empty())
            add(gRewardItem.Get())->SetData(rewards);
    }
    // Has to follow the loop, since the height depends on how many reward rows were added.
    FitHolder(holder, rows_.size());
    const float target = EventScrollPosition(level->currentWeek, max);
    ENGINE_LOG_INFO("event {}: {} rows, week {} of {}", event.eventId, rows_.size(), level->currentWeek, max);
    if (engine::ui::ScrollView* view = scrollbar.Get()) {
        // The tween goes on after this method returns, so both lambdas test the Ref in case the
        // scroll view is destroyed meanwhile.
        engine::Ref<engine::ui::ScrollView> ref(view);
        engine::tween::To([ref] { return ref ? ref->verticalNormalizedPosition() : 0.0f; },
                          [ref](float v) {
                              if (ref) ref->SetVerticalNormalizedPosition(v);
                          },
                          target, 2.0f)
            .SetTarget(gameObject());
    }
}

void EventController::PlayNextWeek() {
    // A press is ignored while a claim waits for its reload or a scene change is under way, so
    // neither can be started twice.
    if (receiving_ || isSceneChanging) return;
    LevelController* level = LevelController::Instance();
    const EventData& event = Event();
    const EventNextStep step = DecideEventNextStep(event, level->currentWeek, level->GetMaxWeekLocal());
    // Claiming uses up the press. The current week stays the same, so once the flag is stored the
    // next press gets past this branch and plays.
    if (step.claimWeek >= 0) {
        ReceiveReward(event.GetWeekRewards(step.claimWeek), step.claimWeek);
        return;
    }
    // Both the current week and the stored unlock go back to 0 before the week is read below. The
    // received flags stay, so rewards claimed in an earlier round are not offered again.
    if (step.restart) {
        level->currentWeek = 0;
        LevelController::SetCurrentWeekUnlock(0);
    }
    const int week = level->currentWeek;
    level->gameDifficultMode = event.GetWeekSetting(week).hardMode;
    const std::vector<Song> songs = level->GetWeekSong(week);
    // Must come before songs.front(), which is undefined on an empty list.
    if (songs.empty()) {
        // Data with a hole in its weeks: nothing to play, the screen stays usable.
        ENGINE_LOG_ERROR("event {}: week {} has no songs", event.eventId, week);
        ShowToast(
            TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault("This week has no songs"));
        return;
    }
    ENGINE_LOG_INFO("event {}: playing week {} ({})", event.eventId, week, songs.front().id);
    StartCoroutine(StartSongCor(songs.front(), GameMode::EventMode, level->gameDifficultMode, false, true));
    AnalyticsHub::Instance().GameEvents().LogDesignEvent(
        AnalyticsEventNames::EventPlayWeek(event.eventId, week));
}

// Reached from the next button and from a press on a claimable row. The receiving_ flag lets only
// the first of them through, and it stays set through the wait until the scene is loaded again.
void EventController::ReceiveReward(const std::vector<EventReward>& rewards, int weekIndex) {
    if (receiving_ || rewards.empty()) return;
    receiving_ = true;
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    if (WeekEventItem* panel = gRewardReceive.Get()) {
        panel->SetData(rewards);
        // Hidden after SetData, because SetData sets the visibility of gNext itself and would undo
        // an earlier change.
        if (auto* next = panel->gNext.Get()) next->SetActive(false);
        panel->gameObject()->SetActive(true);
    }
    const EventData& event = Event();
    // Grants by week index from the event data; the list passed in only fills the panel. It runs
    // before the delay, so leaving during the wait does not lose the rewards.
    event.GrantWeekRewards(weekIndex);
    ENGINE_LOG_INFO("event {}: rewards of week {} received", event.eventId, weekIndex);
    StartCoroutine(ReloadEventSceneCor());
    AnalyticsHub::Instance().GameEvents().LogDesignEvent(
        AnalyticsEventNames::EventReceiveRewardWeek(event.eventId, weekIndex));
}

engine::Routine EventController::ReloadEventSceneCor() {
    co_await engine::Seconds{reloadDelay};
    if (WeekEventItem* panel = gRewardReceive.Get()) panel->gameObject()->SetActive(false);
    // The event id doubles as the scene name. Loading it again runs Start afresh, and the claimed
    // row then finds its flag set.
    engine::SceneManager::LoadScene(Event().eventId);
}

void EventController::QuitEvent() {
    LevelController::Instance()->QuitEventMode();
    ToStoryWeeks();
}

void EventController::ToStoryWeeks() {
    // The story weeks are a sub-screen of mode select, opened from its remembered sub-screen.
    engine::store::PreferenceStore::Default().SetString(SCENE_MODE_SELECT() + "subScene", "StoryMode");
    // Comes after the write above, so the sub-screen is already stored when mode select opens.
    LoadScene(SCENE_MODE_SELECT());
}

} // namespace game

/*
 * Turns the level controller's currentWeek into what the panel shows. Start, re-enabling, stepping
 * and selecting all lead to RefreshWeek, which either hands the page to the banner slot or fills
 * title, lock state and tracks at once and starts a coroutine that swaps the decoration later.
 * FillTracks can therefore run twice for one refresh: first on the item already on screen, then on
 * the one the coroutine settles on. decorationGeneration_ ties the two halves together, because a
 * coroutine whose number is outdated stops before it changes the panel.
 */
#include "game/selection/songs/WeekSelect.h"

#include "engine/core/Transform.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/LanguageEvents.h"
#include "game/core/text/TextTranslator.h"
#include "game/presentation/flow/BannerAds.h"
#include "game/selection/songs/WeekProgressionUI.h"
#include "game/songs/BPMTick.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {
std::string Upper(std::string text) {
    // std::toupper is undefined for negative values other than EOF, so each byte passes through
    // unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
} // namespace

void WeekItemBounce::Tick(int) {
    ++ticks;
    left_ = bounceSeconds;
    transform()->SetLocalScale({bounceScale, bounceScale, 1});
}

void WeekItemBounce::Update() {
    if (left_ <= 0) return;
    left_ -= engine::Time::deltaTime();
    // The scale falls linearly: with the default 1.08 over 0.2 s, 0.1 s left gives 1 + 0.08 * 0.1
    // / 0.2 = 1.04. The last step sets exactly 1, so no rest of the bounce stays in the scale.
    const float s = left_ > 0 ? 1.0f + (bounceScale - 1.0f) * left_ / bounceSeconds : 1.0f;
    transform()->SetLocalScale({s, s, 1});
}

void WeekSelect::ReleaseItem(WeekSelectItem* item) {
    if (item && item->character && bPMTick) bPMTick->Remove(item->character.Get());
}

void WeekSelect::Awake() {
    ins = engine::Ref<WeekSelect>(this);
    // The stage preload plays a week's music only while this panel is up.
    LevelController::isWeekSelectionActive = [] {
        WeekSelect* panel = ins.Get();
        return panel && panel->gameObject()->activeInHierarchy();
    };
}

void WeekSelect::OnDestroy() {
    if (languageConnection_) onLanguageChanged.Disconnect(languageConnection_);
    // Only the panel that ins still points to clears the shared state; one already replaced by a
    // later Awake leaves the newer panel's reference and hook in place.
    if (ins.Get() != this) return;
    ins = {};
    LevelController::isWeekSelectionActive = {};
}

void WeekSelect::Start() {
    started_ = true;
    LevelController* level = LevelController::Instance();
    // Below 1 counts as no week chosen yet: the furthest unlocked week is taken, capped at
    // GetMaxWeek.
    if (level->currentWeek < 1) {
        level->currentWeek = std::min(level->GetMaxWeekUnlocked(level->gameMode), level->GetMaxWeek());
        RefreshWeek();
    }
    if (tryWeekText) {
        TranslateTryWeekText();
        // The callback tests a Ref instead of using a bare this, so a language change after the
        // panel is gone does nothing.
        engine::Ref<WeekSelect> self(this);
        languageConnection_ = onLanguageChanged.Connect([self] {
            if (self) self->TranslateTryWeekText();
        });
    }
    RefreshWeek();
}

void WeekSelect::TranslateTryWeekText() {
    if (tryWeekText)
        tryWeekText->SetText(TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault(
            GameConfig::UNLOCK_WEEK_WITH_ADS > 0 ? "UNLOCK" : "TRY_WEEK"));
}

void WeekSelect::OnEnable() {
    // An enable that comes before Start is skipped, since Start first settles currentWeek and then
    // refreshes by itself.
    if (started_) RefreshWeek();
}

bool WeekSelect::ShowWeekBanner() {
    LevelController* level = LevelController::Instance();
    BannerAds* slot = weekBanner.Get();
    const bool bannerPage = level->currentWeek > level->GetMaxWeekLocal();
    // The banner index counts from 1: a result of 1 picks entry 0, while 0 becomes -1 and fails
    // the range test below.
    const int index = level->GetWeekBannerIndex() - 1;
    const bool shown =
        slot && bannerPage && index >= 0 && index < static_cast<int>(BannerAds::listWeekBanner.size());
    // Set in both directions, so stepping back to a week of the game also hides the banner.
    if (slot)
        if (engine::GameObject* g = slot->gShow.Get()) g->SetActive(shown);
    if (!shown) return false;
    const BannerData banner = BannerAds::listWeekBanner[static_cast<std::size_t>(index)];
    slot->SetData(banner);
    if (currentWeek) currentWeek->SetText(Upper(banner.week));
    // RefreshWeek sets these three again when it shows a week: the holder on, and lock or start
    // button according to the unlock state.
    for (const auto& hidden : {gLockWeek, gStartGame, tWeekItemHolder})
        if (engine::GameObject* g = hidden.Get()) g->SetActive(false);
    if (highScore) highScore->gameObject()->SetActive(false);
    ENGINE_LOG_INFO("week select: page {} promotes week {}", level->currentWeek, banner.week);
    return true;
}

bool WeekSelect::RefreshWeek() {
    if (ShowWeekBanner()) return true;
    LevelController* level = LevelController::Instance();
    const int w = level->currentWeek;
    if (tWeekItemHolder) tWeekItemHolder->SetActive(true);
    const std::vector<Song> songs = level->GetWeekSong(w);
    // A week without songs has nothing to show: stepping goes on to the next.
    if (songs.empty()) return false;
    const bool unlocked = level->IsWeekUnlocked(level->gameMode, w);
    std::vector<std::string> names;
    for (const Song& s : songs) names.push_back(s.songName);
    FillTracks(names);
    // Raised before the routine starts, so the new routine carries the latest number and one still
    // loading or waiting finds its own outdated.
    const std::uint64_t generation = ++decorationGeneration_;
    if (tWeekItemHolder) StartCoroutine(WeekItemRoutine(songs.front().weekId, names, generation));
    // The score key joins three parts: eventId "e1-" and weekId "w2" give "e1-week-w2".
    if (HighScore* best = highScore.Get())
        best->RefreshInfo(level->gameMode, level->eventId + "week-" + songs.front().weekId);
    if (currentWeek) currentWeek->SetText(Upper(songs.front().singer));
    if (gLockWeek) gLockWeek->SetActive(!unlocked);
    if (gStartGame) gStartGame->SetActive(unlocked);
    if (WeekProgressionUI* map = WeekProgressionUI::ins.Get()) map->ScrollToWeek(w, 0.5f);
    ENGINE_LOG_INFO("week select: week {} ({}) {}", w, songs.front().weekId,
                    unlocked ? "unlocked" : "locked");
    return true;
}

void WeekSelect::FillTracks(const std::vector<std::string>& names) {
    WeekSelectItem* item = shownItem ? shownItem.Get() : defaultItem.Get();
    if (!item) return;
    // While no decoration is shown, the default item is adopted as the shown one. With neither
    // present the names are dropped here, and the routine passes them in again once it has an
    // item.
    if (!shownItem) shownItem = engine::Ref<WeekSelectItem>(item);
    // Add ignores an object already listed, so filling the same item again does not make its
    // character tick twice per beat.
    if (item->character && bPMTick) bPMTick->Add(item->character.Get());
    for (std::size_t i = 0; i < item->listTrack.size(); ++i) {
        engine::ui::Text* text = item->listTrack[i].Get();
        if (!text) continue;
        // With three songs and five texts, the first three are filled and the other two hidden;
        // names beyond the last text are not shown.
        text->gameObject()->SetActive(i < names.size());
        if (i < names.size()) text->SetText(names[i]);
    }
    item->gameObject()->SetActive(true);
}

engine::Routine WeekSelect::WeekItemRoutine(std::string weekId, std::vector<std::string> names,
                                            std::uint64_t generation) {
    // A week without art of its own shows the default item: looked for first, so that its absence
    // is no warning.
    const std::string path = "weekselect/" + weekId;
    auto request = engine::res::Resources::HasTemplate(path)
                       ? engine::res::Resources::LoadAsync<engine::res::Template>(path)
                       : nullptr;
    co_await engine::Wait(request);
    co_await engine::Seconds{decorationDelay};
    // The player has stepped on meanwhile: this week's art must not cover the newer week.
    if (generation != decorationGeneration_) co_return;
    std::shared_ptr<engine::res::Template> weekTemplate = request ? request->asset() : nullptr;
    // The default art is loaded only when a week needs it, then kept in defaultItem so that later
    // weeks without art reuse the copy.
    if (!weekTemplate && !defaultItem) {
        auto fallback = engine::res::Resources::LoadAsync<engine::res::Template>("weekselect/Default");
        co_await engine::Wait(fallback);
        if (generation != decorationGeneration_) co_return;
        if (auto t = fallback ? fallback->asset() : nullptr)
            if (engine::GameObject* copy = t->Instantiate(tWeekItemHolder->transform(), false))
                defaultItem = engine::Ref<WeekSelectItem>(copy->GetComponent<WeekSelectItem>());
    }
    if (WeekSelectItem* old = shownItem.Get()) {
        ReleaseItem(old);
        // Default items are hidden rather than destroyed because defaultItem may be shown again;
        // the art of a single week is destroyed and instantiated anew next time.
        if (old->gameObject()->name.find("Default") != std::string::npos)
            old->gameObject()->SetActive(false);
        else if (old != defaultItem.Get())
            engine::Destroy(old->gameObject());
    }
    shownItem = {};
    if (weekTemplate) {
        if (engine::GameObject* copy = weekTemplate->Instantiate(tWeekItemHolder->transform(), false))
            shownItem = engine::Ref<WeekSelectItem>(copy->GetComponent<WeekSelectItem>());
    }
    // This also covers a template whose copy carries no WeekSelectItem.
    if (!shownItem) shownItem = defaultItem;
    FillTracks(names);
}

void WeekSelect::NextWeek() {
    LevelController* level = LevelController::Instance();
    // Steps until a page has something to show. With a maximum of 5, week 4 goes to 5, and 5 wraps
    // to 0. The wrap returns whatever RefreshWeek reports, which ends the loop even if no week has
    // songs.
    for (;;) {
        if (level->currentWeek >= level->GetMaxWeek()) {
            level->currentWeek = 0;
            RefreshWeek();
            return;
        }
        ++level->currentWeek;
        if (RefreshWeek()) return;
    }
}

void WeekSelect::PrevWeek() {
    LevelController* level = LevelController::Instance();
    for (;;) {
        // From 1 the step still goes down to 0; only from 0 does it wrap to the last page.
        if (level->currentWeek < 1) {
            level->currentWeek = level->GetMaxWeek();
            RefreshWeek();
            return;
        }
        --level->currentWeek;
        if (RefreshWeek()) return;
    }
}

void WeekSelect::SelectWeek(int week) {
    LevelController* level = LevelController::Instance();
    if (week == level->currentWeek) return;
    level->currentWeek = week;
    RefreshWeek();
}

} // namespace game

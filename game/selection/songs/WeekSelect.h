#pragma once
// The story mode's week panel: one week at a time with its title, track list, decoration, best
// week score and either the start button or the lock. Next and previous step through the weeks
// that have songs, wrapping round at both ends.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "game/core/modes/GameMode.h"
#include "game/presentation/widgets/HighScore.h"
#include "game/songs/ITickable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

namespace game {

class BannerAds;

class BPMTick;

/// A week decoration: the track texts of its art and, optionally, a character on the beat.
class WeekSelectItem : public engine::Component {
public:
    ENGINE_COMPONENT(WeekSelectItem)
    std::vector<engine::Ref<engine::ui::Text>> listTrack;
    /// An object with a tickable component (it bounces on the beat), or none.
    engine::Ref<engine::GameObject> character;
};

/// A decoration's character that bounces on each beat.
class WeekItemBounce : public engine::Component, public ITickable {
public:
    ENGINE_COMPONENT(WeekItemBounce)
    float bounceScale = 1.08f;
    float bounceSeconds = 0.2f;
    void Tick(int bpm) override;
    void Update() override;
    int ticks = 0;

private:
    float left_ = 0;
};

/// The week panel (one per scene).
class WeekSelect : public engine::Component {
public:
    ENGINE_COMPONENT(WeekSelect)

    static inline engine::Ref<WeekSelect> ins;

    engine::Ref<HighScore> highScore;
    engine::Ref<engine::ui::Text> currentWeek;
    engine::Ref<engine::ui::Text> tryWeekText;
    engine::Ref<engine::GameObject> gLockWeek, gStartGame;
    engine::Ref<engine::GameObject> tWeekItemHolder;
    engine::Ref<WeekSelectItem> shownItem, defaultItem;
    /// The beat the decorations' characters bounce to, or none.
    engine::Ref<BPMTick> bPMTick;
    /// The slot that shows a week banner of another game on the pages after the last week; may be
    /// none.
    engine::Ref<BannerAds> weekBanner;
    /// Seconds a decoration waits after loading before it shows.
    float decorationDelay = 1.0f;

    void NextWeek();
    void PrevWeek();
    void SelectWeek(int week);
    /// Shows the level controller's current week; false when it has nothing to show.
    bool RefreshWeek();
    /// Decorations started so far; a routine applies its result only while it is the last one.
    std::uint64_t decorationGeneration() const { return decorationGeneration_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    /// The try button's label in the language now chosen.
    void TranslateTryWeekText();
    void FillTracks(const std::vector<std::string>& names);
    /// On a page after the last week: shows that page's week banner; false on a week of the game.
    bool ShowWeekBanner();
    /// Takes the item's character off the beat before the item is hidden or destroyed.
    void ReleaseItem(WeekSelectItem* item);
    engine::Routine WeekItemRoutine(std::string weekId, std::vector<std::string> names,
                                    std::uint64_t generation);
    std::uint64_t decorationGeneration_ = 0;
    bool started_ = false;
    engine::SignalConnection languageConnection_ = 0;
};

} // namespace game

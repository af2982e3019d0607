#pragma once
// The result scene's panel that closes a story week: it marks the week complete, reveals the
// week's total and best, shows the week-clear coin bonus (credited by the continue button), and
// announces the next week when this clear opens one.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/records/Song.h"

#include <string>
#include <vector>

namespace game {

class CoinRewardInfo;
class WeekProgressionUI;

/// The week-clear panel.
class QivWeekClear : public engine::Component {
public:
    ENGINE_COMPONENT(QivWeekClear)

    /// Receives the revealed lines.
    engine::Ref<engine::ui::Text> txtResult;
    /// Announces the next week (hidden until used), with its name and songs.
    engine::Ref<engine::GameObject> gUnlockWeek;
    engine::Ref<engine::ui::Text> txtResult2;
    /// The reveal has finished; it runs once per panel.
    bool isResultShown = false;
    /// The story map (optional), scrolled to the cleared week and animated.
    engine::Ref<WeekProgressionUI> weekProgressionUI;
    /// The coin reward panel (optional).
    engine::Ref<CoinRewardInfo> coinRewardInfo;
    /// Seconds of the reveal's steps scale (1; tests shorten it).
    float timeScale = 1.0f;

    /// The announcement of a week: the first song's singer in upper case, a line break, then the
    /// song names joined by " - ".
    static std::string NextWeekText(const std::vector<Song>& songs);

    void Start() override;
    void OnEnable() override;

private:
    engine::Routine ShowResultCor();
    bool started_ = false;
    bool revealStarted_ = false;
};

} // namespace game

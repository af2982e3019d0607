#pragma once
// The coin counter of the menu screens: the balance and a button that grants coins for a
// rewarded ad a limited number of times a day. PlayerInfoController knows every counter on
// screen, so whatever changes the balance refreshes them all at once.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/objects/Singleton.h"

#include <vector>

namespace game {

/// One coin counter.
class PlayerInfo : public engine::Component {
public:
    ENGINE_COMPONENT(PlayerInfo)

    engine::Ref<engine::ui::Text> coinText;            ///< the balance
    engine::Ref<engine::GameObject> getMoreCoinButton; ///< coins for an ad

    /// Refreshes this counter.
    void UpdateInfo();
    void UpdateCoinInfo();
    /// The get-more-coins button: the offer in the scene's popup.
    void OnAddMoreCoin();
    /// Zeroes today's ad count once a day has passed since the last reset (or the last reset lies
    /// in the future, the clock having been set back); true when it reset.
    static bool DailyReset();

    void Start() override;
    void OnDestroy() override;
};

/// Every coin counter on screen.
class PlayerInfoController : public Singleton<PlayerInfoController> {
public:
    ENGINE_COMPONENT(PlayerInfoController)

    /// The registered counters, without duplicates.
    std::vector<engine::Ref<PlayerInfo>> counters;

    /// Adds a counter once; destroyed ones are dropped.
    void Register(PlayerInfo* counter);
    /// Removes a counter (and every destroyed one).
    void Unregister(PlayerInfo* counter);
    /// Refreshes every registered counter.
    void UpdatePlayerCoin();
    void UpdatePlayerInfo() { UpdatePlayerCoin(); }
};

} // namespace game

#pragma once
// Small notices placed in scenes: the new-version offer before replaying a song whose week has a
// new version, the force-update notice for players who finished the story, the notice shown only
// in configured countries, the privacy-policy link and the version label. Each reads its
// configuration values (which the remote configuration may overwrite) when it starts.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/records/Song.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

/// True when `list` (comma-separated) holds `entry` exactly (letter case counts).
bool IsInCommaList(std::string_view list, std::string_view entry);

/// The new-version offer.
class NoticeNewVersionController : public engine::Component {
public:
    ENGINE_COMPONENT(NoticeNewVersionController)
    static inline engine::Ref<NoticeNewVersionController> ins;

    static bool HasNewVersionOfWeek(std::string_view weekId);
    static bool HasNewVersionOfSong(const Song& song);
    /// The offer's message for `song`.
    static std::string Message(const Song& song);
    /// Offers the new version of `song` (the common popup), or calls `cb` at once.
    void CheckAndShowNewGameVersionPopup(const Song* song, const std::string& newGameUrl,
                                         std::function<void()> cb);

    void Awake() override;
};

/// The force-update notice.
class NoticeForceUpdateController : public engine::Component {
public:
    ENGINE_COMPONENT(NoticeForceUpdateController)
    engine::Ref<engine::GameObject> container;

    /// How many story weeks must be complete: NWEEKCWSFU + 1 (all weeks for -1), never more than
    /// the weeks there are.
    static int WeeksToComplete(int configured, int weekCount);
    /// The notice is due: switched on and the first WeeksToComplete story weeks complete.
    static bool IsDue();
    void Start() override;
    /// Bound to the notice's button.
    void OnUpdateNow();
};

/// The country notice.
class NoticeContactAdmin : public engine::Component {
public:
    ENGINE_COMPONENT(NoticeContactAdmin)
    engine::Ref<engine::GameObject> bg;
    void Start() override;
    /// The answer of the country look-up.
    void OnCountry(bool success, const std::string& code);
};

/// The privacy-policy link: shown only with an address.
class PrivacyPolicyUI : public engine::Component {
public:
    ENGINE_COMPONENT(PrivacyPolicyUI)
    void Start() override;
    void OnClick();
};

/// "version " + the game's version.
class GameVersionInfo : public engine::Component {
public:
    ENGINE_COMPONENT(GameVersionInfo)
    engine::Ref<engine::ui::Text> gameVersionText;
    void Start() override;
};

} // namespace game

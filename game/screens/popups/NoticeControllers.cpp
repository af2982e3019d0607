/*
 * Decides from GameConfig values whether a notice appears, and opens the configured or given
 * address when its button is pressed. Comma-separated settings go through IsInCommaList, which
 * serves both the week ids and the country codes. The new-version offer sits in front of an action
 * passed as a callback, so each path that shows no popup must run that callback itself. The
 * force-update check also needs LevelController's weeks and the stored story progress.
 */
#include "game/screens/popups/NoticeControllers.h"

#include "game/core/config/GameConfig.h"
#include "game/core/modes/GameMode.h"
#include "game/core/services/GeoCountry.h"
#include "game/core/services/UrlOpener.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/TextTranslator.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/songs/LevelController.h"

#include <algorithm>

namespace game {
namespace {
// The search resumes behind the inserted text, so a replacement that contains the token is not
// expanded again and the loop ends. The token must not be empty.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
} // namespace

// Items are compared whole and untrimmed: in "w1,w12" the entry "w1" matches the first item only,
// and a space after a comma belongs to the item. Empty items, as left by a trailing comma, match
// nothing, so an empty entry is never found.
bool IsInCommaList(std::string_view list, std::string_view entry) {
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::string_view item =
            list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (item == entry && !item.empty()) return true;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// New version

void NoticeNewVersionController::Awake() {
    ins = engine::Ref<NoticeNewVersionController>(this);
}

bool NoticeNewVersionController::HasNewVersionOfWeek(std::string_view weekId) {
    return IsInCommaList(GameConfig::WEEK_IDS_HAVE_NEW_VERSION, weekId);
}

bool NoticeNewVersionController::HasNewVersionOfSong(const Song& song) {
    return HasNewVersionOfWeek(song.weekId);
}

std::string NoticeNewVersionController::Message(const Song& song) {
    // Works on a copy, so the configured template keeps its tokens for the next song.
    std::string message = GameConfig::NEW_VERSION_GAME_MESSAGE;
    ReplaceAll(message, "{song_name}", "<color=#FF8000>" + song.songName + "</color>");
    ReplaceAll(message, "{week_name}", "<color=#FF8000>" + song.singer + "</color>");
    return message;
}

void NoticeNewVersionController::CheckAndShowNewGameVersionPopup(const Song* song,
                                                                 const std::string& newGameUrl,
                                                                 std::function<void()> cb) {
    CommonPopup* popup = CommonPopup::ins.Get();
    // A null song, a week that is not listed or an absent popup must not block the caller, so cb
    // runs immediately.
    if (!song || !HasNewVersionOfSong(*song) || !popup) {
        if (cb) cb();
        return;
    }
    TextTranslator* texts = TextTranslator::Instance();
    engine::Ref<CommonPopup> shown(popup);
    // The message is built now and the lambdas copy what they need, so the song has to live only
    // for this call. Once the popup is up, cb runs from the No answer; Yes just opens the address.
    popup->Show(
        "New Version", Message(*song), texts->GetCurrentLanguageText("text_3012", "Yes"),
        [newGameUrl] { OpenUrl(newGameUrl); }, texts->GetCurrentLanguageText("text_3013", "No"),
        [shown, cb] {
            if (shown) shown->Hide();
            if (cb) cb();
        },
        false);
}

// ---------------------------------------------------------------------------------------------
// Force update

int NoticeForceUpdateController::WeeksToComplete(int configured, int weekCount) {
    // With 6 weeks, -1 gives 6, 2 gives 3 and 9 gives 10, cut to 6. A setting below -1 ends at 0,
    // which IsDue takes as not due.
    const int wanted = configured == -1 ? weekCount : configured + 1;
    // A setting beyond the story would ask for weeks that do not exist: the whole story is enough.
    return std::clamp(wanted, 0, weekCount);
}

bool NoticeForceUpdateController::IsDue() {
    if (GameConfig::IS_SHOW_FORCE_UPDATE == 0) return false;
    LevelController* level = LevelController::ins();
    if (!level) return false;
    const int weeks = static_cast<int>(level->weeksInfo.size());
    const int needed = WeeksToComplete(GameConfig::FORCE_UPDATE_WEEK, weeks);
    // With no weeks listed the loop below would check nothing and report the notice as due.
    if (needed <= 0) return false;
    for (int i = 0; i < needed; ++i)
        if (!PlayerDataStore::IsWeekComplete(GameMode::StoryMode,
                                             level->weeksInfo[static_cast<std::size_t>(i)].weekId))
            return false;
    return true;
}

void NoticeForceUpdateController::Start() {
    if (engine::GameObject* notice = container.Get()) notice->SetActive(IsDue());
}

void NoticeForceUpdateController::OnUpdateNow() {
    OpenUrl(GameConfig::NEW_VERSION_FORCE_UPDATE_URL);
}

// ---------------------------------------------------------------------------------------------
// Country notice, privacy link, version label

void NoticeContactAdmin::Start() {
    // Hidden until the look-up answers; a failed look-up or an unlisted country leaves it so.
    if (engine::GameObject* notice = bg.Get()) notice->SetActive(false);
    engine::Ref<NoticeContactAdmin> self(this);
    StartCoroutine(GeoCountry::GetCurrentGeoCountry([self](bool success, const std::string& code) {
        if (self) self->OnCountry(success, code);
    }));
}

void NoticeContactAdmin::OnCountry(bool success, const std::string& code) {
    if (success && IsInCommaList(GameConfig::COUNTRY_NOT_CONTACT_ADMIN, code))
        if (engine::GameObject* notice = bg.Get()) notice->SetActive(true);
}

void PrivacyPolicyUI::Start() {
    gameObject()->SetActive(!GameConfig::PRIVACY_POLICY_URL.empty());
}

void PrivacyPolicyUI::OnClick() {
    OpenUrl(GameConfig::PRIVACY_POLICY_URL);
}

void GameVersionInfo::Start() {
    if (engine::ui::Text* text = gameVersionText.Get()) text->SetText("version " + GameConfig::GAME_VERSION);
}

} // namespace game

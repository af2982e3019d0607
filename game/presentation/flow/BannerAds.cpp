/*
 * Polls until the shared banner list can be asked for, then fills the slot from it once. Update
 * runs RequestList and then FillSlot; a list from either source lands in StoreList, in a static
 * the slots share, so a slot can fill from a list another one asked for. SetData starts the
 * picture downloads, whose results may find the slot gone. A tap opens the address first and
 * leaves the counting to a detached routine.
 */
#include "game/presentation/flow/BannerAds.h"

#include "engine/debug/Log.h"
#include "engine/net/UrlEscape.h"
#include "engine/net/WebRequest.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/RemoteConfig.h"
#include "game/core/services/UrlOpener.h"
#include "game/online/ads/CloudAdsBanner.h"
#include "game/online/ads/ImageDownloader.h"
#include "game/online/backend/BackendSettings.h"
#include "game/online/backend/GSRestAPI.h"
#include "game/online/delivery/RoutineDelay.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/songs/LevelController.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

namespace game {
namespace {
// Where the click counter asks for today's date and counts the click: settings of the
// deployment. Without them the device's date is used and no click is counted.
std::string Setting(const char* name) {
    // getenv gives null for an unset name, so that is tested before the host check. An unset or
    // refused address comes back as empty text, which CountClick takes as "no service".
    const char* value = std::getenv(name);
    return value && BackendSettings::IsAllowedHost(value) ? value : "";
}
} // namespace

void BannerAds::ResetForTests() {
    listBanner.reset();
    listWeekBanner.clear();
    isRequested = false;
    isFullscreenShown = false;
}

void BannerAds::StoreList(const std::string& json) {
    // A text that does not parse returns before the assignment, so a list stored earlier stays as
    // it was.
    auto parsed = BannerDataList::Parse(json);
    if (!parsed) {
        ENGINE_LOG_WARN("banner list: no \"list\" in the answer; nothing shown");
        return;
    }
    ENGINE_LOG_INFO("banner list: {} banners", parsed->list.size());
    listBanner = std::move(parsed->list);
}

void BannerAds::Awake() {
    // Every slot matches by it, also those that did not ask for the list themselves.
    gameKey = std::string(GameConfig::APPLICATION_ID) + ".Android";
    // Captures no slot and reads the static list when called, so it stays valid after this slot is
    // destroyed and follows later changes of the list.
    LevelController::weekBannerCount = [] { return static_cast<int>(listWeekBanner.size()); };
}

void BannerAds::OnDestroy() {
    const engine::GameObject* shown = gShow.Get();
    // With gShow already inactive the promotion counts as seen: the flag stays set and it is not
    // shown again in this run.
    if (id != HOME_FULLSCREEN || !isDataSet || !shown || !shown->activeSelf()) return;
    isFullscreenShown = false;
    AdsManager::Instance().showBannerView(false);
}

void BannerAds::Update() {
    // The configuration path stores its list at once, so asking first lets the slot fill in the
    // same frame.
    RequestList();
    FillSlot();
}

void BannerAds::RequestList() {
    if (GameConfig::USE_NEW_ADS_BANNER == 0 || isRequested || !isLoadFromServer ||
        GameConfig::IS_SHOW_ADS_POPUP <= 0)
        return;
    const RemoteConfig* remote = RemoteConfig::ins.Get();
    // Returns without setting isRequested, so the next frame tries again until the configuration
    // has loaded.
    if (!remote || !remote->isLoad) return;
    if (GameConfig::IS_GET_BANNER_FROM_SERVER > 0 && GameConfig::IS_CALL_API_REQUEST > 0) {
        // The configuration has been fetched by now: its values are read as a fetch completion.
        OnRemoteFetched();
    } else {
        // The callback touches only static state, so the reply may come after this slot has gone.
        // An empty reply leaves the list alone.
        GSHelper::RQGetAdsData(gameKey, id, [](const std::optional<std::string>& reply) {
            if (reply) StoreList(*reply);
        });
    }
    // Set whatever the outcome; otherwise Update would start another request in the next frame.
    isRequested = true;
}

void BannerAds::OnRemoteFetched() {
    if (!RemoteConfig::IsRemoteConfigsReady()) {
        GameLog::Log("banner: the configuration came from the cache or the defaults; no banner list");
        return;
    }
    const std::string json = RemoteConfig::GetRemoteConfigsValueAsString("banner", "{}");
    GameLog::Log("banner: " + json);
    StoreList(json);
}

void BannerAds::FillSlot() {
    if (isDataSet || !listBanner) return;
    // Set before the search, so a slot that finds no banner, or is inactive now, is not tried
    // again on later frames.
    isDataSet = true;
    LevelController* level = LevelController::ins();
    // Worked out before the checks below, so the story week list gets its banners even when this
    // slot shows nothing.
    listWeekBanner = WeekBanners(*listBanner, level ? level->GetListWeekName() : std::vector<std::string>{});
    if (!gameObject()->activeInHierarchy() || listBanner->empty()) return;
    const BannerData* banner = PickBanner(*listBanner, gameKey, id);
    if (!banner) {
        if (engine::GameObject* shown = gShow.Get()) shown->SetActive(false);
        return;
    }
    if (id == HOME_FULLSCREEN) {
        if (isFullscreenShown) return;
        // Paired with showBannerView in Close and OnDestroy, which ask the ad banner back.
        AdsManager::Instance().hideBannerView(true);
        isFullscreenShown = true;
    }
    if (engine::GameObject* shown = gShow.Get()) shown->SetActive(true);
    ENGINE_LOG_INFO("cross-promotion banner: slot {} shows {}", id, banner->url);
    SetData(*banner);
}

void BannerAds::SetData(const BannerData& banner) {
    url = banner.url;
    // The slot id names the kept pictures; an id that is no plain file name keeps none.
    const std::string file = CloudAdsBanner::SafeFolderName(id);
    // The downloads can outlast the slot: the callbacks hold this reference and a copy of the file
    // name, and stop when the reference yields null. A failed download leaves the picture
    // untouched.
    engine::Ref<BannerAds> self(this);
    if (!banner.imageUrl.empty() && !file.empty())
        ImageDownloader::download(
            banner.imageUrl, file, "image",
            [self, file](bool ok) {
                BannerAds* slot = self.Get();
                if (!ok || !slot) return;
                if (engine::ui::Image* picture = slot->image.Get()) {
                    picture->sprite = ImageDownloader::loadSprite(file);
                    picture->SetEnabled(true);
                }
            },
            0);
    // The background gets its own name, the slot's file name plus "bg", so the two pictures do not
    // overwrite each other.
    if (!banner.bgUrl.empty() && !file.empty())
        ImageDownloader::download(
            banner.bgUrl, file + "bg", "image",
            [self, file](bool ok) {
                BannerAds* slot = self.Get();
                if (!ok || !slot) return;
                if (engine::ui::Image* picture = slot->imageBg.Get()) {
                    picture->sprite = ImageDownloader::loadSprite(file + "bg");
                    picture->SetEnabled(true);
                    picture->gameObject()->SetActive(true);
                }
            },
            0);
    if (engine::ui::Text* caption = text.Get()) caption->SetText(banner.text);
    // Needed when the week list calls SetData directly: FillSlot then skips this slot instead of
    // replacing its banner.
    isDataSet = true;
}

void BannerAds::OnClick() {
    ENGINE_LOG_INFO("cross-promotion banner: {} clicked", id);
    OpenUrl(url);
    AnalyticsHub::Instance().HouseBanners().LogBannerClick(id);
    // The routine takes the id by value, so it can go on after the slot and its screen are
    // destroyed.
    DetachedRoutineRunner::StartDetached(CountClick(id));
}

void BannerAds::Close() {
    if (isDataSet && id == HOME_FULLSCREEN) AdsManager::Instance().showBannerView(false);
}

engine::Routine BannerAds::CountClick(std::string slotId) {
    if (GameConfig::IS_CALL_API_REQUEST <= 0) co_return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0: 126 and 2 become year 2026, month 3. This device
    // date stands unless the time service answers with a usable one.
    int year = local.tm_year + 1900, month = local.tm_mon + 1, day = local.tm_mday;
    if (const std::string timeHost = Setting("OSTREBAY_TIME_SERVICE_URL"); !timeHost.empty()) {
        auto request =
            engine::net::WebRequest::Get(timeHost + "/api/Time/current/zone?timeZone=Europe/Amsterdam");
        request->Send();
        while (!request->isDone()) co_await engine::NextFrame{};
        const long status = request->responseCode();
        if (request->result() == engine::net::WebRequestResult::Success && status >= 200 && status < 300) {
            // Exceptions are off here: a body that is not JSON gives a discarded value,
            // is_object() is false and the device's date is kept.
            const nlohmann::json reply = nlohmann::json::parse(request->text(), nullptr, false);
            // A missing or zero year rejects the whole answer; a missing month or day alone falls
            // back to the device's value.
            if (reply.is_object() && reply.value("year", 0) > 0) {
                year = reply.value("year", year);
                month = reply.value("month", month);
                day = reply.value("day", day);
            }
        }
    }
    const std::string counter = Setting("OSTREBAY_HIT_COUNTER_URL");
    if (counter.empty()) co_return;
    // Numbers are not padded: slot "result-3" on 5 March 2026 gives "result-3-2026-3-5".
    const std::string event =
        slotId + "-" + std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
    auto hit = engine::net::WebRequest::Get(counter + "/hit/vondrel/" + engine::net::UrlEscape(event));
    hit->Send();
    // The answer is not read; the request is kept until it ends.
    while (!hit->isDone()) co_await engine::NextFrame{};
}

} // namespace game

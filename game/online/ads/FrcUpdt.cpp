/*
 * Sends one query for this game and slot, then builds the whole notice in code if the answer calls
 * for it. Control runs from Update through Ask and GetRequest, and returns by callback to OnAnswer
 * and SetData. The list of banners is static, so instances share it and each answer that parses
 * replaces it.
 */
#include "game/online/ads/FrcUpdt.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/RemoteConfig.h"
#include "game/core/services/UrlOpener.h"
#include "game/online/backend/GSRestAPI.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {
// Both anchors sit at the middle of the parent, so the given size is the rectangle's own and does
// not stretch with the parent.
engine::ui::RectTransform* Centred(engine::GameObject* go, engine::Vec2 size) {
    auto* rect = engine::ui::RectTransform::Ensure(go);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0, 0});
    return rect;
}
} // namespace

void FrcUpdt::Update() {
    // Asked once the remote configuration is in (when one can come): it says whether backend
    // calls are on.
    if (asked_) return;
    // With no source, a configuration can never arrive, and waiting for isLoad would hold the
    // question back forever.
    const bool canArrive = !engine::services::RemoteConfigService::Instance().Source().empty();
    if (const RemoteConfig* remote = RemoteConfig::ins.Get(); canArrive && remote && !remote->isLoad) return;
    // Set before asking, so a request that fails or is switched off is not repeated on the next
    // frame.
    asked_ = true;
    Ask();
}

void FrcUpdt::Ask() {
    // A key set beforehand is kept. Otherwise an application id of "com.example.game" becomes
    // "com.example.game.Android", and OnAnswer later compares banners with this same value.
    if (gameId.empty()) gameId = std::string(GameConfig::APPLICATION_ID) + ".Android";
    // The ordered JSON type keeps the keys in the order written here; the plain one would sort
    // them.
    nlohmann::ordered_json body = {{"get_banner_ads", true}, {"gameId", gameId}, {"adsId", adsId}};
    engine::Ref<FrcUpdt> self(this);
    GetRequest(
        body.dump(),
        [self](const std::string& answer) {
            if (FrcUpdt* notice = self.Get()) notice->OnAnswer(answer);
        },
        {}, "ads_master.json");
}

void FrcUpdt::GetRequest(std::string json, std::function<void(const std::string&)> successCallback,
                         std::function<void()> failCallback, std::string backupObject) {
    // Returns without running either callback, so a caller cannot count on hearing back.
    if (GameConfig::IS_CALL_API_REQUEST < 1) return;
    GSRestAPI* api = GSRestAPI::EnsureInstance();
    // Taken from the configuration on every call and passed to the API object before the request,
    // overwriting whatever the field held.
    useBackupServer = GameConfig::IS_USE_BACKUP_SERVER > 0;
    api->isUseBackupServer = useBackupServer;
    api->GetRequest(std::move(json), std::move(successCallback), std::move(failCallback),
                    std::move(backupObject));
}

void FrcUpdt::OnAnswer(const std::string& body) {
    // These answers mean there is nothing to show; they leave the previous banner list in place.
    if (body.empty() || body == "{}" || body.find("No have function") != std::string::npos) return;
    std::optional<BannerDataList> parsed = BannerDataList::Parse(body);
    if (!parsed) return;
    listBanner = parsed->list;
    // Only a banner meant for this game's notice slot puts it up; a default one does not.
    for (const BannerData& banner : listBanner)
        if (banner.gameId == gameId && banner.adsId == adsId && !banner.url.empty()) {
            // The first match wins, and game, slot and a non-empty address must all agree.
            SetData(banner);
            return;
        }
}

void FrcUpdt::SetData(const BannerData& data) {
    ENGINE_LOG_INFO(
        "Force update {}",
        nlohmann::json{{"gameId", data.gameId}, {"adsId", data.adsId}, {"url", data.url}, {"text", data.text}}
            .dump());
    engine::GameObject* layer = gameObject();
    // An existing canvas or scaler on this object is reused and only a missing one is added; the
    // render mode and order are set in both cases.
    auto* canvas = layer->GetComponent<engine::ui::Canvas>();
    if (!canvas) canvas = layer->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::SCREEN_SPACE_OVERLAY;
    canvas->sortingOrder = 100;
    if (!layer->GetComponent<engine::ui::CanvasScaler>())
        layer->AddComponent<engine::ui::CanvasScaler>()->uiScaleMode =
            engine::ui::ScaleMode::SCALE_WITH_SCREEN_SIZE;

    engine::GameObject* panel = engine::GameObject::Create("ForceUpdatePanel", layer->transform());
    Centred(panel, {2000, 2000});
    panel->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 1};
    // Copied for the listener, because data can refer to an element of the static list, which a
    // later answer replaces while the panel is still up.
    const std::string url = data.url, slot = data.adsId;
    panel->AddComponent<engine::ui::Button>()->onClick.AddListener([url, slot] {
        OpenUrl(url);
        AnalyticsHub::Instance().GameEvents().LogDesignEvent("BannerAds:Click-" + slot);
    });

    engine::GameObject* message = engine::GameObject::Create("Text", panel->transform());
    Centred(message, {500, 100});
    auto* text = message->AddComponent<engine::ui::Text>();
    text->SetText("Please download new version!!!");
    text->alignment = engine::ui::TextAnchor::MIDDLE_CENTER;
    text->bestFit = true;
    // Lets touches on the words reach the panel's button behind them instead of stopping at the
    // text.
    text->raycastTarget = false;
    isShown = true;
}

} // namespace game

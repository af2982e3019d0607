#include "game/presentation/flow/AdsManager.h"

#include "engine/debug/Log.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/presentation/flow/AlphaLoading.h"

#include <utility>

namespace game {

AdsManager& AdsManager::Instance() {
    static AdsManager instance;
    return instance;
}

engine::services::AdsSdk& AdsManager::Sdk() const {
    if (sdk_) return *sdk_;
    return engine::services::PlaceholderAdsSdk::Instance();
}

void AdsManager::ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose) {
    engine::services::AdsSdk& sdk = Sdk();
    if (!isAdsInitialised || !sdk.IsInterstitialReady()) {
        if (cb) cb(false);
        return;
    }
    ENGINE_LOG_INFO("[AdsManager] interstitial ({} placement)", isMain ? "main" : "secondary");
    AlphaLoading::Instance()->StartLoading(OVERLAY_FADE_SECONDS);
    sdk.ShowInterstitial(
        [cb = std::move(cb)](bool shown) {
            if (!shown && AlphaLoading::Exists()) AlphaLoading::Instance()->EndLoading(0);
            if (cb) cb(shown);
        },
        [cbClose = std::move(cbClose)] {
            if (AlphaLoading::Exists()) AlphaLoading::Instance()->EndLoading(OVERLAY_FADE_SECONDS);
            if (cbClose) cbClose();
        });
}

void AdsManager::ShowRewardedAd(std::function<void()> successCb, std::function<void()> failCb,
                                std::function<void()> skipCb, bool isHideLoading) {
    auto hide = [isHideLoading] {
        if (isHideLoading && AlphaLoading::Exists())
            AlphaLoading::Instance()->EndLoading(OVERLAY_FADE_SECONDS);
    };
    Sdk().ShowRewarded(
        [hide, successCb = std::move(successCb)] {
            hide();
            if (successCb) successCb();
        },
        [hide, failCb = std::move(failCb)] {
            AnalyticsHub::Instance().GameEvents().LogDesignEvent("Ads:FailedShow:RewardedVideo");
            hide();
            if (failCb) failCb();
        },
        [hide, skipCb = std::move(skipCb)] {
            hide();
            if (skipCb) skipCb();
        });
}

bool AdsManager::IsRewardedInterstitialAdReady() const {
    return Sdk().IsRewardedReady();
}

} // namespace game

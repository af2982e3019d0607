#pragma once
// One cross-promotion banner slot (home's full-screen promotion, a result screen's "result-" +
// week slot, or any slot named by the banners' "adsId"). The banner list is fetched once per run,
// from the remote configuration's "banner" value or from the banner-data service, and shared by
// every slot; each slot fills itself once from it, with its pictures kept in the data folder. A
// tap opens the banner's address (http and https only) and counts the click.
//
// Runs only while "UNAB" is not 0 and "ISSHADSPU" is above 0 (the house banners run otherwise).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/ads/BannerData.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// A cross-promotion banner slot.
class BannerAds : public engine::Component {
public:
    ENGINE_COMPONENT(BannerAds)

    /// The slot id of home's full-screen promotion.
    static constexpr const char* HOME_FULLSCREEN = "home-fullscreen";

    // --- Shared by every slot for the run ---------------------------------------------------
    /// The banners; none until a list has arrived.
    static inline std::optional<std::vector<BannerData>> listBanner;
    /// Banners of weeks of other games, read by the story week list.
    static inline std::vector<BannerData> listWeekBanner;
    /// The list has been asked for (a failed request is not repeated in the run).
    static inline bool isRequested = false;
    /// The full-screen promotion has been shown in this run.
    static inline bool isFullscreenShown = false;

    // --- Set in the scene -------------------------------------------------------------------
    engine::Ref<engine::GameObject> gShow;
    std::string id;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Image> imageBg;
    engine::Ref<engine::ui::Text> text;
    bool isLoadFromServer = true;

    // --- Kept at run time -------------------------------------------------------------------
    std::string url;
    std::string gameKey;
    bool isDataSet = false;

    /// Makes the week banners count as story pages after the last week.
    void Awake() override;
    void Update() override;
    /// A full-screen promotion still up when its screen goes (the home screen is built again once
    /// the cloud catalogue arrives) was not seen to its end: the next home screen shows it again,
    /// and the ad banner it hid is asked back.
    void OnDestroy() override;
    /// Fills the slot with one banner (the week list calls it too).
    void SetData(const BannerData& banner);
    /// The banner was tapped.
    void OnClick();
    /// The full-screen promotion's close button: the ad banner comes back.
    void Close();

    /// Stores the list of a banner-list text (none kept when it has no "list").
    static void StoreList(const std::string& json);
    /// Back to the state of a new run (tests).
    static void ResetForTests();

private:
    void RequestList();
    void FillSlot();
    static void OnRemoteFetched();
    static engine::Routine CountClick(std::string slotId);
};

} // namespace game

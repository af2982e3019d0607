/*
 * Asks the owners of downloaded content to delete their files one after another, then resets the
 * stored dates, removes the banner folder and tells the player. The level controller, translator
 * and toast manager are checked for null, so a missing one costs its own step or a translation and
 * the rest still runs.
 */
#include "game/screens/settings/ClearCachedData.h"

#include "engine/debug/Log.h"
#include "game/core/stores/FileStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/stores/PlayerProfileStore.h"
#include "game/core/text/TextTranslator.h"
#include "game/online/ads/CloudAdsBannerItemController.h"
#include "game/presentation/flow/ToastManager.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/presentation/skins/SelectedSkinResources.h"
#include "game/songs/LevelController.h"

namespace game {

void ClearCachedData() {
    if (LevelController* level = LevelController::ins()) level->ClearAllCachedSongAssets();
    // Each kind of skin has its own singleton and its own files, so a new kind needs its own line
    // here.
    SelectedCharacterResource::Instance()->DeleteAllDownloadedAssetFiles();
    SelectedHealthBarResource::Instance()->DeleteAllDownloadedAssetFiles();
    SelectedNoteResource::Instance()->DeleteAllDownloadedAssetFiles();
    SelectedComboTextResource::Instance()->DeleteAllDownloadedAssetFiles();
    SelectedTouchEffectResource::Instance()->DeleteAllDownloadedAssetFiles();
    // The clock's own epoch: the earliest date a system time point holds on every platform, and
    // long enough ago that both catalogues count as expired.
    PlayerDataSections& sections = PlayerDataSections::Instance();
    sections.GetProfileData().SetSongDataCacheTime(PlayerProfileStore::TimePoint{});
    sections.GetProfileData().SetSongDataAdsCacheTime(PlayerProfileStore::TimePoint{});
    // The folder name comes from the banner controller, which keeps the path in one place.
    sections.GetFileDataSection().DeleteDirectory(CloudAdsBannerItemController::CacheImageFolder);
    ENGINE_LOG_INFO("settings: downloaded data cleared");
    TextTranslator* translator = TextTranslator::Instance();
    // Without a translator the toast uses the English word.
    const std::string done = translator ? translator->GetCurrentLanguageText("text_3007", "Successfully")
                                        : std::string("Successfully");
    if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(done);
}

} // namespace game

// Texts kept in the preference store and read back by the game: dates, stored JSON (song info,
// the coin-purchase log, the banner cache) and comma lists. The store is a real SQLite file.
#include "FuzzInput.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/stores/AdsBannerStore.h"
#include "game/core/stores/GameStatic.h"
#include "game/core/stores/StoredDate.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
// Global because the exit handler captures nothing. It is constructed before that handler is
// registered, so it is still alive when the handler runs.
std::filesystem::path gFolder;

// Puts the raw text under the banner key through the store's own SetValue.
struct BannerReader : game::AdsBannerStore {
    static void Store(std::string_view text) { SetValue("AdsBannersCacheKey", text); }
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    // On Linux /dev/shm is held in memory, which spares the disk the constant writes.
    const char* shm = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    // The process id keeps fuzzers running side by side out of each other's database.
    gFolder = std::filesystem::path(shm) / ("ostrebay-fuzz-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(gFolder);
    if (!engine::store::PreferenceStore::OpenDefault(gFolder / "prefs.db")) std::abort();
    std::atexit([] {
        // Closed first, so the database is no longer open when its folder is deleted.
        engine::store::PreferenceStore::CloseDefault();
        std::filesystem::remove_all(gFolder);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    game::StoredDate::FromText(text);
    game::StoredDate::FromCacheText(text, game::StoredDate::Zone::Utc);
    game::StoredDate::FromCacheText(text, game::StoredDate::Zone::Local);

    auto& prefs = engine::store::PreferenceStore::Default();
    // All the writes come before the reads. The suffix of this key matches the id passed to
    // getSongInfo below.
    prefs.SetString("song_info_fuzz", text);
    prefs.SetString("log_buy_coin_data", text);
    prefs.SetString("list_song_extra_id", text);
    prefs.SetString("last_songs_unlock", text);
    BannerReader::Store(text);
    game::GameStatic::getSongInfo("fuzz");
    game::GameStatic::getLogBuyCoinData();
    game::GameStatic::getListSongsExtra();
    game::GameStatic::getListLastSongsUnlock();
    BannerReader reader;
    reader.LoadBanners();
    return 0;
}

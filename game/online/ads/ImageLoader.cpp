/*
 * Chooses between a saved copy and a download, and runs the choice as a routine on this component.
 * Both routes decode the bytes and finish in Put, which shows the picture, or else hide the
 * object. The saved copy and its download time live in two separate stores that have to agree: the
 * file is found by path, its age by address.
 */
#include "game/online/ads/ImageLoader.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "engine/time/WallClock.h"
#include "game/core/stores/AssetCacheTimeData.h"
#include "game/core/stores/FileStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/online/ads/FetchAnswer.h"

namespace game {

void ImageLoader::LoadFromUrl(const std::string& url, const std::string& localFilePath, int cacheHours) {
    FileStore& files = PlayerDataSections::Instance().GetFileDataSection();
    if (url.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    // Routines run only on an active object; a loader hidden by an earlier failure tries again.
    gameObject()->SetActive(true);
    // Below one hour the age is not looked up at all. The age belongs to the address, so a new
    // address does not inherit the time of the old one.
    const bool expired =
        cacheHours < 1 || PlayerDataSections::Instance().GetAssetCacheSection().IsExpired(url);
    if (!localFilePath.empty() && files.FileExists(localFilePath) && !expired) {
        StartCoroutine(Local(localFilePath));
    } else {
        StartCoroutine(Download(url, localFilePath));
    }
}

void ImageLoader::LoadFromUrlWithoutCache(const std::string& url) {
    // The empty path is what keeps Download from saving a copy.
    StartCoroutine(Download(url, ""));
}

void ImageLoader::SetBackgroundColor(engine::Color color) {
    if (rawImage) rawImage->color = color;
}

void ImageLoader::Put(std::shared_ptr<engine::gfx::Texture> texture) {
    // Makes the object visible again if something hid it while the picture was loading.
    gameObject()->SetActive(true);
    if (!rawImage) return;
    rawImage->sprite = engine::gfx::Sprite::FromTexture(std::move(texture));
    rawImage->SetEnabled(true);
}

engine::Routine ImageLoader::Download(std::string url, std::string localFilePath) {
    std::optional<RawResponse> answer;
    co_await FetchAnswer(url, answer);
    auto texture = answer && !answer->bytes.empty()
                       ? engine::gfx::Texture::FromMemory(answer->bytes.data(), answer->bytes.size(), url)
                       : nullptr;
    if (!texture) {
        // An error page or a broken picture would show as garbage and stay cached for days.
        gameObject()->SetActive(false);
        co_return;
    }
    ENGINE_LOG_INFO("Download {} succes", url);
    Put(std::move(texture));
    // The time is recorded only after the file was written; otherwise a missing or outdated copy
    // would pass as fresh. The answer can be read here because a texture exists only when there
    // was one.
    if (!localFilePath.empty() &&
        !PlayerDataSections::Instance().GetFileDataSection().WriteFile(localFilePath, answer->bytes).empty())
        PlayerDataSections::Instance().GetAssetCacheSection().SetCacheTime(engine::WallClock::Now(), url);
}

engine::Routine ImageLoader::Local(std::string localFilePath) {
    ENGINE_LOG_INFO("LOAD FROM LOCAL: {}", localFilePath);
    const auto bytes = PlayerDataSections::Instance().GetFileDataSection().ReadFile(localFilePath);
    auto texture = bytes && !bytes->empty()
                       ? engine::gfx::Texture::FromMemory(bytes->data(), bytes->size(), localFilePath)
                       : nullptr;
    if (texture) {
        Put(std::move(texture));
    } else {
        gameObject()->SetActive(false);
    }
    // All the work is done in the first step; this wait is what makes the function a routine, as
    // it has no other co_await or co_return.
    co_await engine::NextFrame{};
}

} // namespace game

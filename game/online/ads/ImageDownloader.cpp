/*
 * Moves files between the network, the data folder and the screen. Both download overloads run
 * Save on a detached routine, which awaits FetchAnswer and passes the body to SaveBody;
 * LoadImgFromURL takes the same fetch but skips the disk. Each read and write turns its name into
 * a path through InFolder first, so the folder boundary is applied in one place. No state is held
 * between calls.
 */
#include "game/online/ads/ImageDownloader.h"

#include "engine/debug/Log.h"
#include "engine/gfx/Capture.h"
#include "engine/store/DataFolder.h"
#include "engine/ui/Image.h"
#include "game/core/stores/FileStore.h"
#include "game/online/ads/FetchAnswer.h"
#include "game/online/delivery/RoutineDelay.h"

namespace game {
namespace {
// Names are joined to the data folder with "/" between them, so "/a.json" and "a.json" name the
// same file; a name that leads outside the folder gives an empty path, which every store call
// refuses.
std::string InFolder(std::string_view fileName) {
    const auto path = engine::store::DataFolder::Resolve(fileName);
    return path ? path->string() : std::string();
}

std::shared_ptr<engine::gfx::Texture> Decode(const std::vector<std::uint8_t>& bytes,
                                             const std::string& name) {
    // An empty body is turned away here, so the decoder is never handed a zero-length buffer.
    if (bytes.empty()) return nullptr;
    return engine::gfx::Texture::FromMemory(bytes.data(), bytes.size(), name);
}
} // namespace

bool ImageDownloader::SaveBody(const std::vector<std::uint8_t>& body, std::string_view type,
                               std::string_view imagePath) {
    // A name that leads outside the folder has become an empty path by now, and the call ends here
    // before anything is decoded or written.
    const auto path = FileStore::ResolveInDataFolder(InFolder(imagePath));
    if (!path) return false;
    // WriteFile reports failure by returning an empty result, hence the negated test. The body is
    // written without being parsed.
    if (type == "json") return !FileStore{}.WriteFile(path->string(), body).empty();
    if (type != "image") {
        ENGINE_LOG_ERROR("download: unknown type '{}'; nothing saved", type);
        return false;
    }
    const auto texture = Decode(body, path->string());
    // The surface is needed as well as the texture, because SavePng works from the surface.
    if (!texture || !texture->surface()) {
        ENGINE_LOG_ERROR("download: the answer for {} is no picture; nothing saved", path->string());
        return false;
    }
    std::error_code ec;
    // The error_code form does not throw; a folder that could not be made shows up as a failed
    // SavePng.
    std::filesystem::create_directories(path->parent_path(), ec);
    return engine::gfx::Capture::SavePng(texture->surface(), path->string());
}

// The texts are taken by value because the routine outlives the call that started it; references
// to the caller's strings would dangle after the first wait.
engine::Routine ImageDownloader::Save(std::string url, std::string imagePath, std::string type,
                                      Callback callback, bool keepExisting) {
    std::optional<RawResponse> answer;
    co_await FetchAnswer(url, answer);
    if (!answer) co_return;
    ENGINE_LOG_INFO("Download 100%, save image to disc ...");
    // Used only in the log lines; SaveBody resolves the name again for itself.
    const std::string path = FileStore::ResolveInDataFolder(InFolder(imagePath)).value_or("").string();
    if (keepExisting && isFileExist(imagePath)) {
        ENGINE_LOG_INFO("File exists :: {}", path);
        co_return;
    }
    const bool saved = SaveBody(answer->bytes, type, imagePath);
    if (callback) callback(saved);
    if (saved) ENGINE_LOG_INFO("Downloaded finish{}", path);
}

engine::RoutineHandle ImageDownloader::download(const std::string& url, const std::string& imagePath,
                                                const std::string& type, Callback callback, int /*flag*/) {
    ENGINE_LOG_INFO("Downloading...");
    ENGINE_LOG_INFO("URL :: {}", url);
    // The final false lets the new file replace an existing one, unlike the shorter overload.
    return DetachedRoutineRunner::StartDetached(Save(url, imagePath, type, std::move(callback), false));
}

engine::RoutineHandle ImageDownloader::download(const std::string& url, const std::string& imagePath,
                                                const std::string& type) {
    ENGINE_LOG_INFO("Downloading...");
    return DetachedRoutineRunner::StartDetached(Save(url, imagePath, type, nullptr, true));
}

engine::RoutineHandle
ImageDownloader::LoadImgFromURL(const std::string& imgURL,
                                std::function<void(std::shared_ptr<engine::gfx::Texture>)> callback) {
    // The lambda captures nothing on purpose: captures live in the lambda object, which is
    // destroyed when this function returns, while parameters are copied into the routine's own
    // frame and last as long as it does.
    auto routine = [](std::string url,
                      std::function<void(std::shared_ptr<engine::gfx::Texture>)> done) -> engine::Routine {
        std::optional<RawResponse> answer;
        co_await FetchAnswer(url, answer);
        if (!answer) co_return;
        auto texture = Decode(answer->bytes, url);
        if (!texture) co_return;
        if (done) done(std::move(texture));
    };
    return DetachedRoutineRunner::StartDetached(routine(imgURL, std::move(callback)));
}

engine::gfx::Sprite ImageDownloader::loadSprite(std::string_view fileName) {
    const auto bytes = FileStore{}.ReadFile(InFolder(fileName));
    // A missing file, an empty one and one that does not decode all give the same empty sprite.
    if (!bytes || bytes->empty()) return {};
    auto texture = Decode(*bytes, std::string(fileName));
    if (!texture) return {};
    return engine::gfx::Sprite::FromTexture(std::move(texture), {0.5f, 0.5f});
}

std::string ImageDownloader::loadText(std::string_view fileName) {
    const auto bytes = FileStore{}.ReadFile(InFolder(fileName));
    if (!bytes) return {};
    // Bytes are copied unchanged with no change of encoding, and a missing file cannot be told
    // from an empty one by the result.
    return std::string(bytes->begin(), bytes->end());
}

bool ImageDownloader::writeText(std::string_view fileName, std::string_view text) {
    return !FileStore{}.WriteText(InFolder(fileName), text).empty();
}

bool ImageDownloader::loadImage(engine::ui::Image* rawImage, std::string_view fileName) {
    // Callers pass names with their own leading "/"; one without it still names a file inside the
    // data folder, never a sibling folder whose name starts with the folder's.
    const auto bytes = FileStore{}.ReadFile(InFolder(fileName));
    if (!bytes || bytes->empty() || !rawImage) return false;
    auto texture = Decode(*bytes, std::string(fileName));
    if (!texture) return false;
    // Assigned only after a successful decode, so on failure the widget keeps the picture it had.
    rawImage->sprite = engine::gfx::Sprite::FromTexture(std::move(texture));
    return true;
}

bool ImageDownloader::isFileExist(std::string_view fileName) {
    return FileStore{}.FileExists(InFolder(fileName));
}

} // namespace game

#pragma once
// Small downloaded files (pictures, JSON texts) kept in the persistent data folder, and read back.
// Names are relative to the data folder; a name that would lead outside it is refused by the file
// store. A download saves only a 2xx answer that is what its type says: a picture that decodes
// (saved as PNG whatever format it came in) or a JSON text saved as it came. Anything else, and a
// write that fails, ends in callback(false) with nothing written.

#include "engine/gfx/Sprite.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Image;
}

namespace game {

/// Static operations on cached pictures and texts.
class ImageDownloader {
public:
    ImageDownloader() = delete;
    using Callback = std::function<void(bool)>;

    /// Downloads `url` and saves it under `imagePath` as `type` ("image" or "json"), on a routine
    /// that outlives the caller's screen; `callback` gets whether the file was saved. `flag` is
    /// carried for callers and not read.
    static engine::RoutineHandle download(const std::string& url, const std::string& imagePath,
                                          const std::string& type, Callback callback, int flag);
    /// As above without a callback, and leaving a file that already exists as it is.
    static engine::RoutineHandle download(const std::string& url, const std::string& imagePath,
                                          const std::string& type);
    /// Downloads a picture and hands the decoded texture to `callback`; nothing is saved and no
    /// callback runs on failure.
    static engine::RoutineHandle
    LoadImgFromURL(const std::string& imgURL,
                   std::function<void(std::shared_ptr<engine::gfx::Texture>)> callback);
    /// A sprite of the saved picture (pivot at its centre), or none.
    static engine::gfx::Sprite loadSprite(std::string_view fileName);
    /// The file's text, or empty text.
    static std::string loadText(std::string_view fileName);
    /// Replaces the file with the text; false (logged) when it cannot be written.
    static bool writeText(std::string_view fileName, std::string_view text);
    /// Puts the saved picture into the widget; false when it is missing, empty or does not decode.
    static bool loadImage(engine::ui::Image* rawImage, std::string_view fileName);
    /// Whether the file exists.
    static bool isFileExist(std::string_view fileName);

    /// Saves a body of that type under the name: a picture that decodes as PNG, "json" as it came.
    /// False (logged) for any other type, a picture that does not decode, or a failed write; nothing
    /// is left behind then.
    static bool SaveBody(const std::vector<std::uint8_t>& body, std::string_view type,
                         std::string_view imagePath);

private:
    static engine::Routine Save(std::string url, std::string imagePath, std::string type, Callback callback,
                                bool keepExisting);
};

} // namespace game

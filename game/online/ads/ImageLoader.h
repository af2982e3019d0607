#pragma once
// Fills one image widget from an address, keeping a copy of the picture in the data folder and
// reusing it while its download time is fresh. Only a 2xx answer that decodes is shown or kept: a
// failed request or a body that is no picture hides the object and leaves the copy as it was.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

#include <string>

namespace game {

/// Image widget filled from a URL.
class ImageLoader : public engine::Component {
public:
    ENGINE_COMPONENT(ImageLoader)

    /// The widget it fills.
    engine::Ref<engine::ui::Image> rawImage;

    /// Shows the picture of `url`, from the copy at `localFilePath` when it exists and is fresh.
    /// `cacheHours` below 1 always downloads; otherwise the copy lives "NHEXSONG" hours. An empty
    /// URL hides the object and touches no file.
    void LoadFromUrl(const std::string& url, const std::string& localFilePath, int cacheHours);
    /// Downloads and shows, keeping no copy.
    void LoadFromUrlWithoutCache(const std::string& url);
    /// The widget's colour.
    void SetBackgroundColor(engine::Color color);

private:
    engine::Routine Download(std::string url, std::string localFilePath);
    engine::Routine Local(std::string localFilePath);
    void Put(std::shared_ptr<engine::gfx::Texture> texture);
};

} // namespace game

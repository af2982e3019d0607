#pragma once
// Small interface operations shared by the screens: making an object from a template under a
// parent, fitting a picture's height to its sprite, and downloading a picture into an image with
// an optional loading cover. No state.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>

namespace engine::ui {
class Image;
}

namespace game {

/// Interface helpers.
class UiUtils {
public:
    UiUtils() = delete;

    /// A copy of `original` placed under `parent` as PlaceUnder does.
    static engine::GameObject* CreateAt(const engine::GameObject* original, engine::Vec3 position,
                                        engine::Vec3 scale, engine::Transform* parent,
                                        bool worldPositionStays);
    /// CreateAt, answering the copy's component of type T (null when it has none).
    template <class T>
    static T* CreateAt(const engine::GameObject* original, engine::Transform* parent,
                       engine::Vec3 position = {0, 0, 0}, engine::Vec3 scale = {1, 1, 1},
                       bool worldPositionStays = false) {
        engine::GameObject* copy = CreateAt(original, position, scale, parent, worldPositionStays);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    /// Parents the object, sets its local scale and its position: the anchored position of a UI
    /// rectangle (which, stretched over its whole parent, then covers it exactly), else the local
    /// position. The same object.
    static engine::GameObject* PlaceUnder(engine::GameObject* object, engine::Vec3 position,
                                          engine::Vec3 scale, engine::Transform* parent,
                                          bool worldPositionStays);
    /// Gives the image's rectangle the height its sprite's proportions ask for at its width;
    /// nothing without a sprite or for a sprite without size.
    static void SetImageHeightByAspect(engine::ui::Image* image);
    /// Downloads a picture into the image and sizes the image's height to it; `onDone` or
    /// `onFailed` (a failed request, or a body that is no picture) runs at the end. With
    /// `showLoading` the loading cover fades in and out around the download.
    static engine::Routine DownloadImageInto(engine::ui::Image* rawImage, std::string address,
                                             std::function<void()> onDone, std::function<void()> onFailed,
                                             bool showLoading);
};

} // namespace game

/*
 * Pictures every health bar of a collection and writes each as a PNG under the collections folder.
 * The entry point makes the folders and starts a coroutine that shows one bar at a time under a
 * common root, waits for it to settle, and has a second coroutine cut its rectangle out of the
 * last frame drawn. The HUD is hidden and continuous capture is on for the length of the run, and
 * both are put back at the end. The written and failed counters and the finished flag carry the
 * outcome, and a bar that fails is counted without stopping the rest.
 */
#include "game/tools/CustomObjectCollectionManagerTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/gfx/Capture.h"
#include "engine/res/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/HealthBar.h"

#include <SDL_surface.h>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace game {
namespace {
namespace fs = std::filesystem;
constexpr const char* HEALTH_BARS = "healthbars";

// The screen rectangle of the object's centre, in screen pixels from the bottom left.
engine::Vec2 ScreenCentre(engine::GameObject& object) {
    // The middle of two diagonal corners is the centre wherever the pivot lies; a plain object has
    // only its position to go by.
    if (auto* rect = object.GetComponent<engine::ui::RectTransform>()) {
        engine::Vec3 corners[4];
        rect->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    const engine::Vec3 p = object.transform()->position();
    return {p.x, p.y};
}

// `at` moved so that `size` fits in [0, limit), and `size` cut to the limit when it cannot.
void ClampSpan(int& at, int& size, int limit) {
    // The size is cut first, which keeps the upper bound of the clamp from falling below 0. With a
    // limit of 1080, a span of 200 at 1000 moves to 880 and one at -20 moves to 0; a span of 1200
    // becomes 1080 at 0.
    size = std::min(size, limit);
    at = std::clamp(at, 0, limit - size);
}
} // namespace

std::string CustomObjectCollectionManagerTool::SafeFileName(const std::string& id) {
    std::string name;
    // The unsigned type matters: std::isalnum is undefined for negative values, which a plain char
    // can hold for bytes beyond ASCII. "gold bar/2" becomes "gold_bar_2".
    for (const unsigned char c : id)
        name += std::isalnum(c) || c == '-' || c == '_' || c == '.' ? char(c) : '_';
    // An empty name and the two directory names cannot serve as files, so they become "_", "_."
    // and "_..".
    if (name.empty() || name == "." || name == "..") name = "_" + name;
    return name;
}

bool CustomObjectCollectionManagerTool::EnsureCollectionFolders(const std::string& name) {
    for (const char* sub : {"items", "prefabs", "avatars"}) {
        std::error_code ec;
        // Folders that already exist are not an error, so a repeated run passes. The error code
        // overload reports a failure here instead of throwing.
        fs::create_directories(collectionsRoot / name / sub, ec);
        if (ec) {
            ENGINE_LOG_ERROR("avatar builder: cannot make {}: {}", (collectionsRoot / name / sub).string(),
                             ec.message());
            return false;
        }
    }
    return true;
}

void CustomObjectCollectionManagerTool::MakeListHealthBarAvatar() {
    written = failed = 0;
    finished = false;
    if (!EnsureCollectionFolders(HEALTH_BARS)) {
        finished = true;
        ++failed;
        return;
    }
    // Returns at once while the pictures are still being made; `finished` turns true when the
    // coroutine ends.
    StartCoroutine(MakeAvatarsCor(listHealthBars, collectionsRoot / HEALTH_BARS / "avatars"));
}

engine::Routine
CustomObjectCollectionManagerTool::MakeAvatarsCor(std::shared_ptr<const HealthBarCollection> collection,
                                                  fs::path folder) {
    if (!collection) {
        ENGINE_LOG_ERROR("avatar builder: no collection to picture");
        ++failed;
        finished = true;
        co_return;
    }
    if (engine::GameObject* hud = hudContainer.Get()) hud->SetActive(false);
    engine::gfx::Capture::SetContinuous(true);
    // Gives the hidden HUD time to leave the screen before the first picture.
    co_await engine::Seconds{0.5f};
    for (const CustomObjectResource& entry : collection->Collection()) {
        ENGINE_LOG_INFO("Start make avatar for object :: {}", entry.Id());
        SkinObjectLoad load;
        co_await entry.LoadAsset(load);
        // Needs both the loaded object and its root; otherwise the entry counts as failed and the
        // loop goes on after one frame.
        if (!load.object || !load.object->root()) {
            ENGINE_LOG_ERROR("avatar builder: {} did not load; no avatar", entry.Id());
            ++failed;
            co_await engine::NextFrame{};
            continue;
        }
        engine::GameObject* shown =
            load.object->Instantiate(rootTransform ? rootTransform->transform() : nullptr);
        if (!shown) {
            ++failed;
            continue;
        }
        shown->transform()->SetLocalScale({1, 1, 1});
        shown->transform()->SetLocalPosition({0, 0, 0});
        if (auto* rect = shown->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({0, 0});
        shown->SetActive(true);
        // The search includes inactive children, and Init runs before the wait so that the bar is
        // drawn in its initial state.
        if (HealthBar* bar = shown->GetComponentInChildren<HealthBar>(true)) bar->Init();
        co_await engine::Seconds{0.5f};
        bool ok = false;
        // `ok` lives in this coroutine, which stays suspended until Capture ends, so the reference
        // remains valid. The fixed waits around it come to 2 seconds for each bar: ten bars take
        // about 20 seconds plus loading.
        co_await Capture(shown, folder / (SafeFileName(entry.Id()) + ".png"), AVATAR_WIDTH, AVATAR_HEIGHT,
                         ok);
        co_await engine::Seconds{1.0f};
        if (ok) {
            ++written;
            ENGINE_LOG_INFO("Make avatar for {} COMPLETED!", entry.Id());
        } else {
            ++failed;
        }
        engine::Destroy(shown);
        // Lets the destroyed bar disappear before the next one is shown, so that no picture holds
        // two.
        co_await engine::Seconds{0.5f};
    }
    engine::gfx::Capture::SetContinuous(false);
    if (engine::GameObject* hud = hudContainer.Get()) hud->SetActive(true);
    ENGINE_LOG_INFO("avatar builder: {} written, {} failed", written, failed);
    finished = true;
}

engine::Routine CustomObjectCollectionManagerTool::Capture(engine::Ref<engine::GameObject> object,
                                                           fs::path path, int width, int height, bool& ok) {
    ok = false;
    co_await engine::EndOfFrame{};
    // Resolved only after the wait, since the object may have been destroyed in the meantime.
    engine::GameObject* go = object.Get();
    const SDL_Surface* frame = engine::gfx::Capture::LastFrame();
    if (!go || !frame) {
        ENGINE_LOG_ERROR("avatar builder: no frame to read for {}", path.string());
        co_return;
    }
    const engine::Vec2 centre = ScreenCentre(*go);
    int x = static_cast<int>(centre.x) - width / 2;
    // Surface rows run from the top.
    int y = frame->h - (static_cast<int>(centre.y) + height / 2);
    // Near an edge the rectangle slides inwards, so the object may sit off centre. In a frame
    // smaller than the picture, width and height shrink, and the surface below is made in the
    // reduced size.
    ClampSpan(x, width, frame->w);
    ClampSpan(y, height, frame->h);
    // Made in the frame's own pixel format, which is what allows the rows to be copied byte for
    // byte.
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, frame->format->BitsPerPixel, frame->format->format);
    if (!picture) {
        ENGINE_LOG_ERROR("avatar builder: no picture for {}: {}", path.string(), SDL_GetError());
        co_return;
    }
    // A plain copy of the rows: the frame's pixels as drawn, whatever its blend mode.
    const int bytes = frame->format->BytesPerPixel;
    // Goes row by row with each surface's own pitch, because rows may be padded and the picture is
    // usually narrower than the frame.
    for (int row = 0; row < height; ++row)
        std::memcpy(static_cast<std::uint8_t*>(picture->pixels) + row * picture->pitch,
                    static_cast<const std::uint8_t*>(frame->pixels) + (y + row) * frame->pitch + x * bytes,
                    static_cast<std::size_t>(width * bytes));
    std::string reason;
    ok = engine::gfx::Capture::SavePng(picture, path.string(), &reason);
    // Freed before the result is looked at, so a failed save releases the surface too.
    SDL_FreeSurface(picture);
    if (!ok) ENGINE_LOG_ERROR("avatar builder: {} not written: {}", path.string(), reason);
}

} // namespace game

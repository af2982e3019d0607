/*
 * Manages one off-screen target and the requests that decide when it is drawn and saved. For a
 * frame, Wanted tells whether drawing is needed, PrepareTarget supplies the surface, and
 * FrameDrawn marks it complete and serves a pending SaveNextFrame. Shutdown writes the last frame
 * if asked, then resets the shared state.
 */
#include "engine/gfx/Capture.h"

#include "engine/core/Engine.h"
#include "engine/debug/Log.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/store/FileIO.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <memory>

namespace engine::gfx {

namespace {
struct CaptureState {
    std::unique_ptr<RenderTarget> target;
    std::string nextFramePath;
    std::string shutdownPath;
    std::int64_t lastFrame = 0;
    bool continuous = false;
    bool hasFrame = false;
};
CaptureState& State() {
    static CaptureState state;
    return state;
}
// Held apart from CaptureState because Shutdown resets that state while the message must outlive
// it.
std::string& ShutdownError() {
    static std::string error;
    return error;
}
} // namespace

void Capture::SaveNextFrame(const std::string& path) {
    State().nextFramePath = path;
}

const std::string& Capture::ShutdownSaveError() {
    return ShutdownError();
}

void Capture::SaveLastFrameOnShutdown(const std::string& path, std::int64_t lastFrame) {
    ShutdownError().clear();
    State().shutdownPath = path;
    State().lastFrame = lastFrame;
}

void Capture::SetContinuous(bool on) {
    State().continuous = on;
}

bool Capture::Wanted() {
    const auto& s = State();
    if (s.continuous || !s.nextFramePath.empty()) return true;
    if (s.shutdownPath.empty()) return false;
    // With lastFrame 100, frames before 100 are skipped unless a stop has been requested; with 0
    // or less every frame is wanted.
    return s.lastFrame <= 0 || Time::frameCount() >= s.lastFrame || Engine::Instance().stopRequested();
}

bool Capture::WantsFinalFrame() {
    return !State().shutdownPath.empty() && !HasFrame();
}

bool Capture::HasFrame() {
    return State().hasFrame && State().target;
}

const SDL_Surface* Capture::LastFrame() {
    return HasFrame() ? State().target->surface() : nullptr;
}

Color Capture::GetPixel(int x, int y) {
    const SDL_Surface* s = LastFrame();
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return Color::Clear();
    // Surface rows run from the top while y counts from the bottom: at height 720, y 0 reads row
    // 719.
    int row = s->h - 1 - y;
    auto* bytes = static_cast<const std::uint8_t*>(s->pixels);
    // The pitch is in bytes and may include padding, so the row is found in bytes before indexing
    // pixels of four bytes.
    std::uint32_t p = reinterpret_cast<const std::uint32_t*>(bytes + row * s->pitch)[x];
    std::uint8_t r, g, b, a;
    SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

bool Capture::SavePng(const SDL_Surface* surface, const std::string& path, std::string* reason) {
    if (!surface || path.empty()) return false;
    store::OutputFile out;
    std::string why;
    // The image goes to a temporary path and Commit comes only after a successful write, so a
    // failed encode is never committed. The first step that fails supplies the reason.
    if (!out.Begin(path)) {
        why = out.error();
    } else if (IMG_SavePNG(const_cast<SDL_Surface*>(surface), out.TempPath().string().c_str()) != 0) {
        why = IMG_GetError();
    } else if (!out.Commit()) {
        why = out.error();
    }
    if (!why.empty()) {
        ENGINE_LOG_ERROR("gfx: cannot write '{}': {}", path, why);
        if (reason) *reason = std::move(why);
        return false;
    }
    ENGINE_LOG_INFO("gfx: frame written to '{}'", path);
    return true;
}

RenderTarget* Capture::PrepareTarget(int width, int height) {
    auto& s = State();
    if (!s.target) {
        s.target = RenderTarget::Offscreen(width, height);
    } else if (s.target->width() != width || s.target->height() != height) {
        s.target->Resize(width, height);
    }
    // The state keeps ownership; the pointer is good until Shutdown.
    return s.target.get();
}

void Capture::FrameDrawn() {
    auto& s = State();
    if (!s.target) return;
    s.target->Flush();
    s.hasFrame = true;
    if (!s.nextFramePath.empty()) {
        std::string path = std::move(s.nextFramePath);
        // Emptying the request makes it one-shot; otherwise Wanted would stay true and the next
        // frame would be saved too.
        s.nextFramePath.clear();
        SavePng(LastFrame(), path);
    }
}

void Capture::Shutdown() {
    auto& s = State();
    if (!s.shutdownPath.empty()) {
        std::string why;
        if (!HasFrame()) {
            why = "no frame was drawn";
            ENGINE_LOG_WARN("gfx: no frame was drawn, '{}' not written", s.shutdownPath);
        } else {
            SavePng(LastFrame(), s.shutdownPath, &why);
        }
        if (!why.empty()) ShutdownError() = "cannot write '" + s.shutdownPath + "': " + why;
    }
    // Must come last, as the save and the message above still use the target and the path.
    s = CaptureState{};
}

} // namespace engine::gfx

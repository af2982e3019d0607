#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioRenderer.h"
#include "engine/debug/Log.h"

#include <SDL.h>
#include <dlfcn.h>

namespace engine::audio {

namespace {
// ALSA writes every failed step of its configuration straight to stderr: on a machine without a
// sound card that is a screen of lines before SDL gives up. While SDL looks for a device, ALSA's
// error handler is a silent one (the library is the one SDL loads; if it is not installed there
// is nothing to quiet), and the one line that matters is ours.
class QuietAlsa {
public:
    QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
        if (library_)
            setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(&Silent);
    }
    ~QuietAlsa() {
        if (setHandler_) setHandler_(nullptr); // back to ALSA's own
        if (library_) dlclose(library_);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void Silent(const char*, int, const char*, int, const char*, ...) {}

    void* library_;
    SetHandler setHandler_ = nullptr;
};
} // namespace

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::Open(AudioRenderer& renderer, int bufferFrames) {
    if (!OpenPaused(renderer, bufferFrames)) return false;
    Start();
    return true;
}

void AudioDevice::ReleaseThreadState() {
    SDL_TLSCleanup();
}

void AudioDevice::Start() {
    if (IsOpen()) SDL_PauseAudioDevice(device_, 0);
}

bool AudioDevice::OpenPaused(AudioRenderer& renderer, int bufferFrames) {
    if (IsOpen()) return true;
    QuietAlsa quiet;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            ENGINE_LOG_WARN("Audio: no audio system ({}); playing without sound", SDL_GetError());
            return false;
        }
        initialisedSubsystem_ = true;
    }
    renderer_ = &renderer;
    SDL_AudioSpec want{};
    want.freq = OUTPUT_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = OUTPUT_CHANNELS;
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = &AudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to the device's own format behind the callback, so the
    // mixer always renders 48 kHz float stereo.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        ENGINE_LOG_WARN("Audio: no output device ({}); playing without sound", SDL_GetError());
        if (initialisedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initialisedSubsystem_ = false;
        renderer_ = nullptr;
        return false;
    }
    bufferFrames_ = have.samples > 0 ? have.samples : bufferFrames;
    // The device opened is the default one: its name says what it plays through.
    char* name = nullptr;
    SDL_AudioSpec spec{};
    if (SDL_GetDefaultAudioInfo(&name, &spec, 0) == 0 && name) outputName_ = name;
    SDL_free(name);
    if (!outputName_.empty()) ENGINE_LOG_INFO("Audio: output device '{}'", outputName_);
    ENGINE_LOG_INFO("Audio: output open on driver {} ({} Hz, {} frames per buffer)", DriverName(), have.freq,
                    bufferFrames_);
    return true;
}

void AudioDevice::Close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (initialisedSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initialisedSubsystem_ = false;
    }
    renderer_ = nullptr;
    bufferFrames_ = 0;
    outputName_.clear();
}

const char* AudioDevice::DriverName() const {
    const char* name = SDL_GetCurrentAudioDriver();
    return name != nullptr ? name : "";
}

void AudioDevice::Callback(void* user, std::uint8_t* stream, int bytes) {
    auto* self = static_cast<AudioDevice*>(user);
    const int frames = bytes / static_cast<int>(sizeof(float) * OUTPUT_CHANNELS);
    self->renderer_->Render(reinterpret_cast<float*>(stream), frames);
}

} // namespace engine::audio

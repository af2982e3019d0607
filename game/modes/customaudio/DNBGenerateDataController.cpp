/*
 * Records the times at which a beat detector reports beats and saves them as a list. Start
 * connects to the detector, StartGenerateData plays the song and resets the clock and the list,
 * Update advances the clock, OnBeat stores its value, and FinishGenerateData stops the song and
 * saves.
 */
#include "game/modes/customaudio/DNBGenerateDataController.h"

#include "engine/debug/Log.h"
#include "engine/time/Time.h"
#include "game/core/stores/BinaryFileStore.h"

namespace game {

// Works byte by byte, so "a/b.c" becomes "a_b_c" and a letter outside ASCII turns into one '_' per
// byte. An empty id gives "_", so the name is never empty.
std::string DNBGenerateDataController::BeatFileName(const std::string& id) {
    std::string name = id;
    for (char& c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_';
        if (!plain) c = '_';
    }
    return name.empty() ? std::string("_") : name;
}

void DNBGenerateDataController::Start() {
    BeatDetectionProcessor* processor = audioProcessor.Get();
    if (!processor || subscribed_) return;
    subscribed_ = true;
    // The slots hold a reference rather than a bare this, and do nothing once the recorder is
    // gone.
    engine::Ref<DNBGenerateDataController> self(this);
    beatConnection_ = processor->onBeat.Connect([self] {
        if (self) self->OnBeat();
    });
    spectrumConnection_ = processor->onSpectrum.Connect([self](const std::vector<float>& spectrum) {
        if (self) self->DrawSpectrum(spectrum);
    });
}

void DNBGenerateDataController::OnDestroy() {
    // The processor may have been destroyed first, so it is looked up again before disconnecting.
    if (BeatDetectionProcessor* processor = audioProcessor.Get(); processor && subscribed_) {
        processor->onBeat.Disconnect(beatConnection_);
        processor->onSpectrum.Disconnect(spectrumConnection_);
    }
    subscribed_ = false;
}

void DNBGenerateDataController::StartGenerateData() {
    ENGINE_LOG_INFO("StartGenerateData :: songID :: {} -- songName :: {} -- singer :: {}", songID, songName,
                    singer);
    if (audioSource) audioSource->Play();
    isPlaying = true;
    currentTime = 0;
    listNotes.clear();
}

void DNBGenerateDataController::Update() {
    if (isPlaying) currentTime += engine::Time::deltaTime();
}

void DNBGenerateDataController::OnBeat() {
    ENGINE_LOG_INFO("Beat!!! --- currentTime :: {}", currentTime);
    // The clock moves once a frame, so beats reported within the same frame can get the same time.
    listNotes.push_back(currentTime);
}

void DNBGenerateDataController::DrawSpectrum(const std::vector<float>& spectrum) {
    lastSpectrum = spectrum;
}

bool DNBGenerateDataController::FinishGenerateData() {
    ENGINE_LOG_INFO("FinishGenerateData");
    if (audioSource) audioSource->Stop();
    ENGINE_LOG_INFO("numNote :: {}", listNotes.size());
    // Saving happens on every finish, even with no beats, and the list stays in memory until the
    // next recording starts.
    const bool saved = BinaryFileStore::SaveObject(listNotes, BeatFileName(songID));
    isPlaying = false;
    return saved;
}

} // namespace game

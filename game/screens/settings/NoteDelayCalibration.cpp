/*
 * Pairs taps with notes and judges the pairs. AddTap uses up the nearest free note and stores a
 * signed lateness; Measure works everything out from those stored values and changes nothing, so
 * it can be called after any tap. touched_ runs parallel to notes_ and must keep the same length.
 */
#include "game/screens/settings/NoteDelayCalibration.h"

#include "game/core/config/GameConfig.h"
#include "game/core/text/TextTranslator.h"
#include "game/core/text/TranslatedFormat.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {

void NoteDelayCalibration::Reset(std::vector<float> noteTimes, int bpm) {
    notes_ = std::move(noteTimes);
    touched_.assign(notes_.size(), false);
    offsets_.clear();
    bpm_ = bpm;
}

void NoteDelayCalibration::ClearTaps() {
    touched_.assign(notes_.size(), false);
    offsets_.clear();
}

int NoteDelayCalibration::AddTap(double musicTime) {
    int best = -1;
    double bestDistance = 0;
    for (std::size_t i = 0; i < notes_.size(); ++i) {
        if (touched_[i]) continue;
        const double distance = std::fabs(static_cast<double>(notes_[i]) - musicTime);
        // A hair of slack so that a tap exactly MATCH_SECONDS away still counts after float rounding.
        if (distance > MATCH_SECONDS + 1e-6) continue;
        // The strict comparison gives a tie to the lower index.
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    if (best < 0) return -1;
    touched_[static_cast<std::size_t>(best)] = true;
    offsets_.push_back((musicTime - static_cast<double>(notes_[static_cast<std::size_t>(best)])) * 1000.0);
    return best;
}

bool NoteDelayCalibration::IsTouched(int index) const {
    return index >= 0 && index < static_cast<int>(touched_.size()) &&
           touched_[static_cast<std::size_t>(index)];
}

double NoteDelayCalibration::BeatMs() const {
    // 120 bpm gives 500 ms.
    return bpm_ > 0 ? 60000.0 / bpm_ : MATCH_SECONDS * 1000.0;
}

NoteDelayMeasurement NoteDelayCalibration::Measure() const {
    NoteDelayMeasurement m;
    m.taps = static_cast<int>(offsets_.size());
    m.allowedSpreadMs = BeatMs();
    if (offsets_.empty()) {
        TextTranslator* texts = TextTranslator::Instance();
        m.message = texts ? texts->GetCurrentLanguageTextByContentDefault("Tap when you hear each note")
                          : "Tap when you hear each note";
        return m;
    }
    const auto [low, high] = std::minmax_element(offsets_.begin(), offsets_.end());
    m.spreadMs = *high - *low;
    double sum = 0;
    for (double o : offsets_) sum += o;
    m.meanMs = sum / static_cast<double>(offsets_.size());
    const auto limit = static_cast<double>(GameConfig::MAX_LATENCY_TIME);
    // Only delayMs is clamped; meanMs keeps the true mean.
    m.delayMs = static_cast<float>(std::clamp(m.meanMs, -limit, limit));
    // Checked before the spread, so three scattered taps ask for one more rather than being called
    // uneven.
    if (m.taps < MIN_TAPS) {
        m.verdict = NoteDelayMeasurement::Verdict::TooFewTaps;
        m.message = TranslatedFormat("Tap {0} more notes to measure", MIN_TAPS - m.taps);
        return m;
    }
    // A spread of exactly one beat still passes: at 120 bpm, 500 ms is accepted and 501 ms is not.
    if (m.spreadMs > m.allowedSpreadMs) {
        m.verdict = NoteDelayMeasurement::Verdict::Uneven;
        m.message = TranslatedFormat("Taps too uneven ({0}ms apart), try again",
                                     static_cast<long long>(std::lround(m.spreadMs)));
        return m;
    }
    m.verdict = NoteDelayMeasurement::Verdict::Ok;
    // The screen's headline already reads the delay; this line says what it rests on.
    m.message = TranslatedFormat("Measured over {0} notes", m.taps);
    return m;
}

} // namespace game

#pragma once
// A character's sampled voice: one sample bank (every sample one after another) and a region list
// (a JSON array of region records) that says which stretch of the bank belongs to which key. A
// note is sung by taking the region for its pitch (shifted by whole octaves towards the voice's
// range) and playing that stretch, pitched by the distance to the region's recorded key.

#include "engine/audio/AudioClip.h"
#include "engine/res/Fields.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class LevelData;

/// One sample region of a voice (JSON keys are the field names).
struct SFZItem {
    int key = -1; ///< the region's key; -1 for a range region
    int lokey = 0, hikey = 0;
    int pan = 0;
    std::string loop_mode;
    int pitch_keycenter = 0; ///< recorded key of a range region
    std::string region_label;
    int tune = 0;
    int offset = 0; ///< first frame of the region in the bank
    int end = 0;    ///< last frame of the region
    int loop_start = 0, loop_end = 0;
    std::string sample;

    /// `key`, or `pitch_keycenter` for a range region.
    int GetRootKey() const { return key == -1 ? pitch_keycenter : key; }

    static void describe(engine::res::Fields<SFZItem>& f);
};

/// A parsed voice.
class SoundFontData {
public:
    /// Regions sorted by key.
    std::vector<SFZItem> Items;
    int averageKey = 0;
    int minKey = 128, maxKey = 0;
    /// Key shift applied to the chart's notes, whole octaves.
    int offsetKey = 0;
    int soundSampleRate = 48000;
    /// The sample bank (may be null in tests that only read regions).
    engine::audio::AudioClipPtr SfzClip;
    /// Name of the bank, for the logs.
    std::string clipName;

    /// Builds the regions from the region list's JSON text; with no usable region, Items stays
    /// empty and the error is logged.
    SoundFontData(engine::audio::AudioClipPtr clip, std::string clipName, std::string_view regionJson);
    ~SoundFontData();
    SoundFontData(const SoundFontData&) = delete;
    SoundFontData& operator=(const SoundFontData&) = delete;

    /// Reads the bank and the region list (resource paths); null when either cannot be read or
    /// no region is usable.
    static std::shared_ptr<SoundFontData> Load(const std::string& clipPath, const std::string& regionsPath);

    /// The region to play for a key; null without regions.
    const SFZItem* FindItem(int key) const;
    /// offsetKey from the chart's average player pitch (whole octaves, truncated towards zero).
    void SetLevelOffset(const LevelData& chart);
};

} // namespace game

/*
 * Builds a voice from its region list and picks the region for a sung key. The constructor filters
 * the regions, takes their average key and sorts them; FindItem relies on that order, and
 * SetLevelOffset on the average. The constructor reports failure by leaving Items empty, which
 * Load turns into null.
 */
#include "game/presentation/characters/SoundFontData.h"

#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "game/songs/LevelData.h"

#include <algorithm>

namespace game {

void SFZItem::describe(engine::res::Fields<SFZItem>& f) {
    f.Field("key", &SFZItem::key)
        .Field("lokey", &SFZItem::lokey)
        .Field("hikey", &SFZItem::hikey)
        .Field("pan", &SFZItem::pan)
        .Field("loop_mode", &SFZItem::loop_mode)
        .Field("pitch_keycenter", &SFZItem::pitch_keycenter)
        .Field("region_label", &SFZItem::region_label)
        .Field("tune", &SFZItem::tune)
        .Field("offset", &SFZItem::offset)
        .Field("end", &SFZItem::end)
        .Field("loop_start", &SFZItem::loop_start)
        .Field("loop_end", &SFZItem::loop_end)
        .Field("sample", &SFZItem::sample);
}

SoundFontData::SoundFontData(engine::audio::AudioClipPtr clip, std::string name, std::string_view regionJson)
    : SfzClip(std::move(clip)), clipName(std::move(name)) {
    // With exceptions turned off, malformed text gives a discarded value that is not an array, so
    // it ends up in the same error path as a wrong JSON type.
    const auto j = engine::res::Json::parse(regionJson, nullptr, false);
    if (!j.is_array()) ENGINE_LOG_ERROR("voice {}: the region list is not a JSON array", clipName);
    if (j.is_array())
        for (const auto& element : j) {
            if (!element.is_object()) continue;
            SFZItem item;
            engine::res::ReadContext context(clipName);
            engine::res::ReadFields(element, item, context);
            // Range regions do not count here: a voice made only of them keeps minKey 128 and
            // maxKey 0.
            if (item.key != -1) {
                maxKey = std::max(maxKey, item.key);
                minKey = std::min(minKey, item.key);
            }
            Items.push_back(std::move(item));
        }
    // Range regions without a recorded key go first. If any keyed region remains, the other range
    // regions go too, so Items never mixes both kinds: key 62 beside a range region centred on 60
    // leaves only 62.
    std::erase_if(Items, [](const SFZItem& i) { return i.key == -1 && i.pitch_keycenter == 0; });
    if (std::any_of(Items.begin(), Items.end(), [](const SFZItem& i) { return i.key != -1; }))
        std::erase_if(Items, [](const SFZItem& i) { return i.key == -1; });
    // Checked before the average: a list without usable regions is no voice.
    if (Items.empty()) {
        ENGINE_LOG_ERROR("ERROR SOUNDFONT {}", clipName);
        return;
    }
    long sum = 0;
    for (const SFZItem& i : Items) sum += i.GetRootKey();
    // Integer division drops the fraction: root keys 60, 62 and 65 sum to 187 and average 62.
    averageKey = static_cast<int>(sum / static_cast<long>(Items.size()));
    if (averageKey == 0) averageKey = Items.front().GetRootKey();
    ENGINE_LOG_INFO("Sfz item count {} average key {}", Items.size(), averageKey);
    // Range regions all have key -1, so the stable sort keeps them in list order, which decides
    // the winner where ranges overlap.
    std::stable_sort(Items.begin(), Items.end(),
                     [](const SFZItem& a, const SFZItem& b) { return a.key < b.key; });
}

SoundFontData::~SoundFontData() = default;

std::shared_ptr<SoundFontData> SoundFontData::Load(const std::string& clipPath,
                                                   const std::string& regionsPath) {
    auto text = engine::res::Resources::Load<engine::res::TextAsset>(regionsPath);
    auto file = engine::res::Resources::FindFile(clipPath, {".wav", ".ogg", ".flac"});
    if (!text || !file) {
        ENGINE_LOG_ERROR("voice: cannot read '{}' or '{}'", clipPath, regionsPath);
        return nullptr;
    }
    auto clip = engine::audio::AudioClip::LoadFile(*file);
    auto data = std::make_shared<SoundFontData>(clip, clipPath, text->text());
    return data->Items.empty() ? nullptr : data;
}

// Tries an exact key, then a range holding the key, then the next higher key, then the last
// region. With keys 60, 64 and 67 and no ranges set, 62 gives 64 and 70 gives 67. The pointer
// refers into Items and is valid only while that list is unchanged.
const SFZItem* SoundFontData::FindItem(int key) const {
    if (Items.empty()) return nullptr;
    for (const SFZItem& i : Items)
        if (i.key == key) return &i;
    for (const SFZItem& i : Items)
        if (i.lokey <= key && key <= i.hikey) return &i;
    for (const SFZItem& i : Items)
        if (i.key >= key) return &i;
    return key < Items.front().key ? &Items.front() : &Items.back();
}

void SoundFontData::SetLevelOffset(const LevelData& chart) {
    // Dividing before multiplying leaves whole octaves: an average of 50 against a chart average
    // of 70 gives -20 / 12 = -1, so -12; a difference of 11 gives 0.
    offsetKey = (averageKey - chart.averageHeroMidi) / 12 * 12;
}

} // namespace game

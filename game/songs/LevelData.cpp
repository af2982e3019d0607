// LevelData
//   Loading        Init, LoadText, LoadV2, LoadCompact, Adopt
//   Play list      BuildPlayList, ApplySideConversion
//   Processing     ProcessData, ThinSimultaneousRows
//   Queries        GetNextNote, CalculateOffsetSortingOrderForEachNote, TimePerBeat
//   Pitch, voices  CaculateMidi, PrepareVoiceData

#include "game/songs/LevelData.h"

#include "engine/core/Random.h"
#include "engine/debug/Log.h"
#include "game/songs/ChartValueReader.h"
#include "game/songs/CompactChartParser.h"
#include "game/songs/LongChartParser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace game {
namespace {

// The quotient is cut toward zero, so a sum of -7 over 2 notes gives -3. With no notes the sum
// itself is returned, which avoids a division by zero; the clamp keeps even that raw 64-bit sum
// within the 32-bit result.
std::int32_t AverageOf(std::int64_t sum, std::int32_t count) {
    std::int64_t avg = count >= 1 ? sum / count : sum;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(avg, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Stops at the largest 32-bit value instead of overflowing, which would be undefined behaviour for
// a signed integer.
std::int32_t CountUp(std::int32_t count) {
    return count < std::numeric_limits<std::int32_t>::max() ? count + 1 : count;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Loading

bool LevelData::Init(std::string_view fileName, const std::vector<ChartSource>& sources,
                     std::optional<ChartNoteMapping> mapping) {
    boxesOriginal.clear();
    level.reset();
    // The mapping has to be in place before any text is read, because LoadText builds and
    // processes the play list in the same call.
    noteMapping = std::move(mapping);
    ENGINE_LOG_DEBUG("Load file name {}", fileName);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // An empty function object would throw when called, so it is passed over. A source that
        // returns no text counts as having no chart and is passed over without a log entry.
        if (!sources[i]) continue;
        std::optional<std::string> text = sources[i]();
        if (!text) continue;
        if (LoadText(*text)) return true;
        // An unreadable text is treated like a missing chart: the next source is the fallback.
        ENGINE_LOG_ERROR("chart {} from source {} is not a readable chart; trying the next source", fileName,
                         i + 1);
    }
    ENGINE_LOG_ERROR("no chart found for {}", fileName);
    return false;
}

bool LevelData::Init(std::string_view assetName, std::string_view chartText) {
    boxesOriginal.clear();
    level.reset();
    ENGINE_LOG_DEBUG("Load file name {}", assetName);
    if (LoadText(chartText)) return true;
    ENGINE_LOG_ERROR("chart {} is not a readable chart", assetName);
    return false;
}

// The text alone decides the form. Both readers are virtual, so a derived class that overrides one
// also changes what Init does.
bool LevelData::LoadText(std::string_view text) {
    if (IsLongChartText(text)) return LoadV2(text).has_value();
    return LoadCompact(text);
}

// The base speed is read from options during parsing, so options must be set before the load. A
// text that fails to parse returns before Adopt and leaves the members as they were. The order of
// the three steps matters: the play list is built from the adopted notes and tempo, and processing
// works on the finished play list.
std::optional<LevelSong> LevelData::LoadV2(std::string_view text) {
    std::optional<ParsedChart> chart = ParseLongChart(text, options.baseBoxSpeed);
    if (!chart) return std::nullopt;
    Adopt(std::move(*chart));
    BuildPlayList();
    ProcessData();
    // Returned as a copy; the member stays the header that the rest of the class uses.
    return level;
}

bool LevelData::LoadCompact(std::string_view text) {
    std::optional<ParsedChart> chart = ParseCompactChart(text);
    if (!chart) return false;
    Adopt(std::move(*chart));
    BuildPlayList();
    ProcessData();
    return true;
}

void LevelData::Adopt(ParsedChart&& chart) {
    // The compact form leaves the header as it was (none after Init).
    if (chart.level) level = std::move(chart.level);
    // BuildPlayList takes this as the tempo before the first change, and the row tolerance and
    // TimePerBeat are derived from it too.
    bpm = chart.bpm;
    offsetSpeed = chart.offsetSpeed;
    minLength = chart.minLength;
    numNote = chart.numNote;
    boxesOriginal = std::move(chart.notes);
}

// ---------------------------------------------------------------------------------------------
// Play list

void LevelData::BuildPlayList() {
    // Sides are converted in the notes as read, before the copy, so both lists agree on the side
    // of each note. Converting again changes nothing, since a moved note no longer meets the
    // condition.
    if (noteMapping) {
        for (BoxBaseData& note : boxesOriginal) ApplySideConversion(note);
    }
    boxes.clear();
    boxes.reserve(boxesOriginal.size());
    for (const BoxBaseData& a : boxesOriginal) {
        boxes.push_back(a);
        // Zero or less means that the note carries no tempo change; the long-form reader writes -1
        // for that.
        if (a.bpm <= 0) continue;
        // The first stretch runs from time 0 to the first change, at the chart's own tempo until
        // then.
        if (listBPMChanged.empty()) {
            listBPMChanged.push_back(BPMInfo{0.0f, a.start_time, bpm, a.bpm});
            continue;
        }
        // This reference points into the vector that push_back may reallocate, so the next entry
        // is completed from it before it is added.
        const BPMInfo& last = listBPMChanged.back();
        // Beats played in the last stretch, times 60; a step is a quarter beat.
        double played = (static_cast<double>(last.endTime) - last.startTime) * last.fromBpm;
        BPMInfo next{last.endTime, a.start_time, last.toBpm, a.bpm};
        // Steps and beats are running totals over the earlier stretches. If the last stretch ran
        // from 0 to 8 s at 120, played is 960, which adds 960 / 15 = 64 steps and 960 / 60 = 16
        // beats. Each is truncated on its own: 2.5 beats add 10 steps but only 2 beats.
        next.curStepAtStartTime = TruncateToInt32(last.curStepAtStartTime + std::trunc(played / 15.0));
        next.curBeatAtStartTime = TruncateToInt32(last.curBeatAtStartTime + std::trunc(played / 60.0));
        listBPMChanged.push_back(next);
    }
}

// Only the side changes, not the value: a player note with value 5 becomes an opponent note with
// value 5. If both flags are set, the hero-to-opponent one wins, because the other is tested only
// in the else branch.
void LevelData::ApplySideConversion(BoxBaseData& note) const {
    if (!noteMapping) return;
    bool valueMoves = note.note_id >= 4 && note.note_id <= 7;
    if (noteMapping->isConvertHeroToOpId4_7) {
        if (note.mustHitSection && valueMoves) note.mustHitSection = false;
    } else if (noteMapping->isConvertOpToHeroId4_7) {
        if (!note.mustHitSection && valueMoves) note.mustHitSection = true;
    }
}

// ---------------------------------------------------------------------------------------------
// Processing

void LevelData::ProcessData() {
    if (noteMapping && noteMapping->apply) {
        // Pairs are matched by index, so the shorter list sets the limit. Code that inserts into
        // or reorders one list alone would make notes take the mapping of a different note.
        std::size_t n = std::min(boxes.size(), boxesOriginal.size());
        for (std::size_t i = 0; i < n; ++i) {
            // The rule is looked up with the values as read, so a second run maps the same way.
            if (!boxes[i].isGenerate) noteMapping->apply(boxesOriginal[i], boxes[i]);
        }
    }
    // Rows are thinned only on difficulties 0 and 1, and only when combineNotes is on.
    bool easyEnough = options.difficulty == 0 || options.difficulty == 1;
    if (options.combineNotes && easyEnough) ThinSimultaneousRows();
}

void LevelData::ThinSimultaneousRows() {
    // The row tolerance is (60 div bpm) div 16 whole seconds, in integer arithmetic on purpose: it
    // is 0 for every tempo above 3, so a row is notes at exactly the same time. Charts have been
    // authored against this; a real time window would start merging fast runs of notes.
    const int tolerance = bpm > 0 ? (60 / bpm) / 16 : 0;
    // A generator given in the options makes the choice of kept notes depend on its state; without
    // one the shared global generator is used.
    engine::Random& random = options.random != nullptr ? *options.random : engine::Random::Global();

    auto earlier = [](const BoxBaseData& note, float t) { return note.start_time < t; };
    std::vector<std::size_t> row;
    for (std::size_t bi = 0; bi < boxes.size(); ++bi) {
        const BoxBaseData& b = boxes[bi];
        bool playerSide = b.mustHitSection != options.isSwapCharacter;
        if (!playerSide || b.isGenerate) continue;

        // The play list is in time order, so the row is one contiguous window of it.
        const float from = b.start_time - static_cast<float>(tolerance);
        const float to = b.start_time + static_cast<float>(tolerance);
        row.clear();
        for (auto it = std::lower_bound(boxes.begin(), boxes.end(), from, earlier);
             it != boxes.end() && it->start_time <= to; ++it) {
            // Notes already skipped are left out. After a row of four has been cut to two, its
            // other notes find a row of two and stop below, so a row is not thinned twice, even
            // when ProcessData runs again.
            if (!it->isGenerate && !it->isSkip) row.push_back(static_cast<std::size_t>(it - boxes.begin()));
        }
        // Rows of one or two stay whole. This also guarantees at least three candidates for the
        // two different draws that follow.
        if (row.size() <= 2) continue;

        int count = static_cast<int>(row.size());
        int k1 = random.Range(0, count);
        int k2 = random.Range(0, count);
        while (k2 == k1) k2 = random.Range(0, count);
        ENGINE_LOG_DEBUG("There are {} boxes at same row, keep box {} {}", count, k1, k2);
        for (int k = 0; k < count; ++k) {
            // Notes are flagged rather than erased, which keeps boxes[i] paired with
            // boxesOriginal[i] and the indices in row valid.
            if (k != k1 && k != k2) boxes[row[static_cast<std::size_t>(k)]].isSkip = true;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Queries

std::vector<BoxBaseData> LevelData::GetNextNote(float time) {
    std::vector<BoxBaseData> due;
    const auto count = static_cast<std::int64_t>(boxes.size());
    // The search resumes after the last note returned. With notes at 1.0, 1.5 and 2.0 s, a first
    // call for 1.6 returns two and leaves the index at 1, so the next call starts with the third.
    // The signed 64-bit index lets the initial -1 become 0 without mixed-sign comparisons.
    for (std::int64_t i = static_cast<std::int64_t>(lastFetchedIndex) + 1; i < count; ++i) {
        const BoxBaseData& note = boxes[static_cast<std::size_t>(i)];
        // Stopping at the first later note relies on the time order of the list.
        if (note.start_time > time) break;
        if (note.isGenerate) continue;
        due.push_back(note);
        // The index moves only for returned notes, so generated ones after the last returned note
        // are looked at again on the next call. The result holds copies; changing them does not
        // touch the play list.
        lastFetchedIndex = static_cast<std::int32_t>(i);
    }
    return due;
}

void LevelData::CalculateOffsetSortingOrderForEachNote(float speed, float boxSize) {
    struct Lane {
        // Points into boxesOriginal, which is not resized during the walk, so the pointer stays
        // valid.
        const BoxBaseData* kept = nullptr;
        int counter = 0;
    };
    std::array<std::array<Lane, 4>, 2> lanes{}; // [player side][note_id mod 4]

    // Walked from the end so that, in a run of close notes, the last one gets 0 and each earlier
    // one is drawn above the next.
    for (std::size_t i = boxesOriginal.size(); i-- > 0;) {
        BoxBaseData& n = boxesOriginal[i];
        // -1 marks a note without a lane; other negative values are event entries and have none
        // either.
        if (n.isSkip || n.note_id < 0) continue;
        // Values 0 and 4 on the same side share a lane, as do 1 and 5, and so on.
        Lane& lane = lanes[n.mustHitSection ? 1 : 0][static_cast<std::size_t>(n.note_id % 4)];
        // Compares neighbours in a lane, not the ends of a run. At speed 10 and box size 1, notes
        // at 1.00, 1.05 and 1.10 s lie 0.5 apart and get 2, 1 and 0. A gap of a full box size or
        // more starts again at 0.
        if (lane.kept != nullptr && lane.kept->start_time * speed - n.start_time * speed < boxSize) {
            ++lane.counter;
        } else {
            lane.counter = 0;
        }
        n.offsetSortingOrder = lane.counter;
        if (i < boxes.size()) boxes[i].offsetSortingOrder = lane.counter;
        lane.kept = &n;
    }
}

float LevelData::TimePerBeat() const {
    return bpm > 0 ? 60.0f / static_cast<float>(bpm) : 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Pitch and voices

void LevelData::CaculateMidi() {
    std::int64_t heroSum = averageHeroMidi;
    std::int64_t opSum = averageOpMidi;
    for (BoxBaseData& note : boxes) {
        if (note.mustHitSection) {
            heroSum += note.midi;
            heroMidiCount = CountUp(heroMidiCount);
        } else {
            opSum += note.midi;
            opMidiCount = CountUp(opMidiCount);
        }
        // Only the play list is changed; boxesOriginal keeps the values as read. Pitch 62 gives 2,
        // while a negative pitch keeps its sign: -1 stays -1.
        note.note_id = note.midi % 4;
    }
    averageHeroMidi = AverageOf(heroSum, heroMidiCount);
    averageOpMidi = AverageOf(opSum, opMidiCount);
}

void LevelData::PrepareVoiceData(LevelData& mainChart, float voiceBpmBefore, float voiceBpmAfter,
                                 bool isSwapCharacter) {
    const bool s = isSwapCharacter;
    // The window is measured in beats of the main chart, not of the voice chart. Without a usable
    // tempo it has no width, so no voice note is matched.
    const float w = mainChart.TimePerBeat();
    auto earlierOrAt = [](const BoxBaseData& note, float t) { return note.start_time <= t; };
    for (BoxBaseData& m : mainChart.boxes) {
        const float from = m.start_time - w * voiceBpmBefore;
        const float to = m.start_time + w * voiceBpmAfter;
        bool any = false;
        // The comparison finds the first note strictly after from. At 120 beats per minute, with 1
        // beat before and 2 after, a main note at 10 s covers 9.5 to 11 s: a voice note at 9.6 is
        // in, ones at exactly 9.5 or 11 are out.
        for (auto it = std::lower_bound(boxes.begin(), boxes.end(), from, earlierOrAt);
             it != boxes.end() && it->start_time < to; ++it) {
            bool hero = m.mustHitSection != s;
            // Flags are added, not assigned, because windows of several main notes can hold the
            // same voice note. One reached from both sides ends up with both voices and counts in
            // both averages.
            it->isHeroVoice |= hero;
            it->isOpVoice |= !hero;
            it->isMapped = true;
            any = true;
        }
        if (any) {
            m.isHeroVoice = m.mustHitSection != s;
            m.isOpVoice = !m.isHeroVoice;
        }
    }

    std::int64_t heroSum = averageHeroMidi;
    std::int64_t opSum = averageOpMidi;
    const BoxBaseData* previous = nullptr;
    for (BoxBaseData& v : boxes) {
        if (!v.isHeroVoice && !v.isOpVoice) {
            // Runs after all windows are applied, so only real gaps are filled. A gap at the start
            // goes to the hero; a later one copies both flags of the note before it, which has at
            // least one set by then. isMapped stays untouched, so it still tells matched notes
            // from filled ones.
            v.isHeroVoice = previous == nullptr || previous->isHeroVoice;
            v.isOpVoice = previous != nullptr && previous->isOpVoice;
        }
        if (v.isHeroVoice) {
            heroSum += v.midi;
            heroMidiCount = CountUp(heroMidiCount);
        }
        if (v.isOpVoice) {
            opSum += v.midi;
            opMidiCount = CountUp(opMidiCount);
        }
        previous = &v;
    }
    averageHeroMidi = AverageOf(heroSum, heroMidiCount);
    averageOpMidi = AverageOf(opSum, opMidiCount);
}

} // namespace game

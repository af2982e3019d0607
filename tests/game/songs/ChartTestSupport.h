#pragma once
// Small helpers shared by the chart tests: note records with the fields a parser sets, and
// fixture texts.

#include "engine/store/FileIO.h"
#include "game/songs/BoxBaseData.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace game {

/// Readable failure output for note lists.
inline void PrintTo(const BoxBaseData& b, std::ostream* os) {
    *os << "{t " << b.start_time << " id " << b.note_id << " len " << b.length << " tag '" << b.note_tag
        << "' must " << b.mustHitSection << " partner " << b.partnerSection << " bpm " << b.bpm << " midi "
        << b.midi << "}";
}

} // namespace game

namespace game::test {

/// A note as a parser makes it: the given fields, everything else at its construction value.
inline BoxBaseData Box(float start, int id, float length = 0.0f, std::string tag = {}, bool must = false,
                       bool partner = false, int bpm = -1, int midi = 0) {
    BoxBaseData b;
    b.note_id = id;
    b.mustHitSection = must;
    b.partnerSection = partner;
    b.note_tag = std::move(tag);
    b.length = length;
    b.start_time = start;
    b.bpm = bpm;
    b.midi = midi;
    return b;
}

/// The text of a chart fixture in tests/fixtures/charts.
inline std::string ChartFixture(const std::string& name) {
    auto text = engine::store::ReadTextFile(std::string(OSTREBAY_FIXTURES_DIR) + "/charts/" + name);
    EXPECT_TRUE(text.has_value()) << "missing fixture " << name;
    return text.value_or(std::string());
}

} // namespace game::test

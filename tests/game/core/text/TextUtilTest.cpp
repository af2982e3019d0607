/*
 * Checks the helpers of TextUtil by comparing what they return with fixed texts and values, mostly
 * through a local table of rows that one loop walks. Switch and SampleRecord are sample types made
 * for these tests: the first reaches TextUtil through a specialisation of EnumDescriptions, the
 * second through a to_json overload. The tests share no state, so they can run in any order.
 */
#include "game/core/text/TextUtil.h"

#include "game/core/text/ConditionColors.h"

#include <climits>
#include <gtest/gtest.h>

namespace game {
namespace {

// UNDESCRIBED has no entry in the table below, so looking it up exercises the miss on a declared
// value.
enum class Switch { PLAIN = 0, NOTE_UP = 1, UNDESCRIBED = 2 };

} // namespace

// A specialisation has to stand in a namespace that encloses its template, so the unnamed
// namespace is closed before this one and reopened after it.
template <>
struct EnumDescriptions<Switch> {
    static constexpr EnumDescriptionEntry<Switch> entries[] = {{Switch::PLAIN, "ODEFAULT"},
                                                               {Switch::NOTE_UP, "ONOTEUP"}};
};

namespace {

// The fields are deliberately out of alphabetical order: a writer that sorts its keys would put
// alpha before zeta and fail the comparison.
struct SampleRecord {
    std::string zeta = "last-named";
    int alpha = 7;
    std::string text;
};

// The JSON library finds this by argument-dependent lookup, so it must stay in the namespace of
// SampleRecord. An ordered_json keeps keys in the order they are inserted here.
void to_json(nlohmann::ordered_json& j, const SampleRecord& r) {
    j["zeta"] = r.zeta;
    j["alpha"] = r.alpha;
    j["text"] = r.text;
}

TEST(TextUtilTest, OrdinalSuffixFollowsEnglishAndNeverThrows) {
    // The last digit alone does not decide: 21 gives "21st", but 11 and 111 take "th", so the last
    // two digits count. Zero and negative numbers get no suffix.
    const struct {
        int n;
        const char* expected;
    } rows[] = {
        {1, "1st"},
        {2, "2nd"},
        {3, "3rd"},
        {4, "4th"},
        {11, "11th"},
        {12, "12th"},
        {13, "13th"},
        {21, "21st"},
        {22, "22nd"},
        {23, "23rd"},
        {101, "101st"},
        {111, "111th"},
        {112, "112th"},
        {1000, "1000th"},
        {0, "0"},
        {-3, "-3"},
        {INT_MIN, "-2147483648"}, // no ordinal: the plain number
    };
    for (const auto& row : rows) EXPECT_EQ(TextUtil::OrdinalSuffix(row.n), row.expected) << row.n;
}

TEST(TextUtilTest, CompareByOperatorAndItsSign) {
    const auto other = static_cast<CompareMode>(7); // not a declared mode: compares for equality
    const struct {
        CompareMode mode;
        int a, b;
        bool expected;
    } rows[] = {
        {CompareMode::EQUALS, 5, 5, true},
        {CompareMode::EQUALS, 5, 6, false},
        {CompareMode::MORE_THAN, 5, 5, false},
        {CompareMode::MORE_THAN, 6, 5, true},
        {CompareMode::LESS_THAN, 4, 5, true},
        {CompareMode::LESS_THAN, 5, 5, false},
        {other, 5, 5, true},
        {other, 6, 5, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(TextUtil::CompareByOperator(row.mode, row.a, row.b), row.expected) << row.a << " " << row.b;
        // Adding 0.5 to both sides keeps their order and is exact in a float (5 and 5 become 5.5
        // and 5.5), so the same expected column serves float arguments.
        EXPECT_EQ(TextUtil::CompareByOperator(row.mode, row.a + 0.5f, row.b + 0.5f), row.expected);
    }

    EXPECT_EQ(TextUtil::FormatComparison(CompareMode::MORE_THAN, ""), ">");
    EXPECT_EQ(TextUtil::FormatComparison(CompareMode::EQUALS, ""), "=");
    EXPECT_EQ(TextUtil::FormatComparison(other, ""), "=");
    // The sign goes between the colour tags unescaped, hence the two "<" in a row.
    EXPECT_EQ(TextUtil::FormatComparison(CompareMode::LESS_THAN, ConditionColors::Unmet),
              "<color=#FF0000><</color>");
    EXPECT_EQ(ConditionColors::Get(true), "#00FF00");
    EXPECT_EQ(ConditionColors::Get(false), "#FF0000");
}

TEST(TextUtilTest, EnumDescriptionsAndDifficultySuffixes) {
    EXPECT_EQ(TextUtil::GetEnumDescription(Switch::NOTE_UP), "ONOTEUP");
    EXPECT_EQ(TextUtil::GetEnumDescription(Switch::UNDESCRIBED), "");
    // An enum class has int beneath it, so 42 is a valid value of the type even though no
    // enumerator names it.
    EXPECT_EQ(TextUtil::GetEnumDescription(static_cast<Switch>(42)), "");

    // Difficulty 1 and the values outside 0 to 3 all give an empty suffix, so a caller cannot tell
    // them apart by the result.
    const struct {
        int difficulty;
        const char* suffix;
    } rows[] = {{0, "-easy"}, {1, ""}, {2, "-hard"}, {3, "-hell"}, {4, ""}, {-1, ""}};
    for (const auto& row : rows) EXPECT_EQ(TextUtil::DifficultySuffix(row.difficulty), row.suffix);
}

TEST(TextUtilTest, SanitizeFileNameKeepsOnlySafeCharacters) {
    // Dots and underscores stay, while spaces, slashes and each byte of a non-ASCII letter go:
    // "../../etc" loses two slashes and keeps its four dots.
    const struct {
        const char* text;
        const char* expected;
    } rows[] = {
        {"song 01/part?x=1.json", "song01partx1.json"},
        {"Ánh_sáng.png", "nh_sng.png"},
        {"../../etc", "....etc"},
        {"", ""},
    };
    for (const auto& row : rows) EXPECT_EQ(TextUtil::SanitizeFileName(row.text), row.expected) << row.text;
}

TEST(TextUtilTest, ToJsonTextKeepsDeclarationOrderCompactly) {
    SampleRecord record;
    record.text = "a \"quote\"";
    EXPECT_EQ(TextUtil::ToJsonText(record), R"({"zeta":"last-named","alpha":7,"text":"a \"quote\""})");
    // The byte 0xFF is never valid UTF-8, and the library's default dump throws on it. The space
    // after \xFF matters too: without it the b would be read as another hex digit.
    record.text = "bad \xFF byte"; // replaced, not thrown
    EXPECT_NE(TextUtil::ToJsonText(record).find("bad"), std::string::npos);
}

TEST(TextUtilTest, DateTextRoundTrips) {
    using namespace std::chrono;
    const auto time = time_point_cast<seconds>(system_clock::from_time_t(1700000000)); // mid-November 2023
    const std::string text = TextUtil::DateToText(time);
    ASSERT_EQ(text.size(), 19u) << text;
    // Only the month is compared, because the day and hour of this instant depend on the time
    // zone, while it is November in all of them.
    EXPECT_EQ(text.substr(0, 3), "11/") << text;
    EXPECT_EQ(TextUtil::ParseDateText(text), time);

    // In turn: nothing, no time part, another field order, a day February lacks, a letter in the
    // month, and two well-formed dates at the far ends of the calendar that must be refused as
    // well.
    for (const char* bad : {"", "11/14/2023", "2023-11-14 22:13:20", "02/30/2023 10:00:00",
                            "1a/14/2023 22:13:20", "01/01/0001 00:00:00", "12/31/9999 23:59:59"})
        EXPECT_FALSE(TextUtil::ParseDateText(bad).has_value()) << bad;
}

} // namespace
} // namespace game

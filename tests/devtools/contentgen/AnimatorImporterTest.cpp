// The character import settings: a new asset's values, a bad asset refused, and what the
// settings change in a generated character's animator controller.
#include "AnimatorImporter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
using contentgen::AnimatorImporter;
using nlohmann::json;

// Listed in no lane order that matters: the tests find frames by these names, which follow the "#"
// in a key's value.
const std::vector<std::string> FRAMES = {"idle",  "left", "down",      "up",
                                         "right", "miss", "danceLeft", "danceRight"};

// Parsing throws on malformed text, so a generator that writes invalid JSON fails the calling test
// here.
json Controller(const AnimatorImporter& importer) {
    return json::parse(contentgen::CharacterControllerJson("sprites/characters/x.xml", FRAMES, importer));
}

// The result points into the caller's document, so keep that document in a variable for as long as
// the pointer is used. A missing clip gives null, which lets the tests use the call as a yes or
// no.
const json* Clip(const json& controller, const std::string& name) {
    for (const json& clip : controller["clips"])
        if (clip["name"] == name) return &clip;
    return nullptr;
}

// Reads only the first key of the first track, which a clip that exists must therefore have. A
// missing clip gives an empty string, so the comparison fails with a readable message.
std::string FrameOf(const json& controller, const std::string& clip) {
    const json* c = Clip(controller, clip);
    return c ? (*c)["tracks"][0]["keys"][0]["value"].get<std::string>() : "";
}

// Matches by name alone; the parameter's type is not looked at.
bool HasTrigger(const json& controller, const std::string& name) {
    for (const json& p : controller["parameters"])
        if (p["name"] == name) return true;
    return false;
}

TEST(AnimatorImporterTest, AnEmptyAssetHasTheValuesOfANewOneAndABadOneIsRefused) {
    const auto a = AnimatorImporter::FromJson("{}");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->characterKeywords, (std::vector<std::string>{"left", "right", "up", "down"}));
    EXPECT_EQ(a->idleStateName, "Idle");
    EXPECT_FALSE(a->idleXmlFilter);
    EXPECT_TRUE(a->mappingKeys.empty());
    EXPECT_TRUE(a->isKeepOtherAnim && a->isForceImport && a->isUseJsonCutAnim);
    EXPECT_FALSE(a->isStripAnim || a->isForceGameOver || a->isForceNoteLong || a->isForceTapArea ||
                 a->isUseImage);
    EXPECT_EQ(a->stripAnimStartOffset + a->stripAnimEndOffset + a->animationType, 0);

    // In turn: no JSON at all, a root that is not an object, a string for a flag, a number for a
    // list, and an empty state name.
    for (const char* bad : {"", "[1]", "{\"isStripAnim\": \"yes\"}", "{\"characterKeywords\": 3}",
                            "{\"idleStateName\": \"\"}"}) {
        SCOPED_TRACE(bad);
        std::string error;
        EXPECT_FALSE(AnimatorImporter::FromJson(bad, &error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(AnimatorImporter::Load("/nonexistent/importer.json"));
}

TEST(AnimatorImporterTest, TheDefaultsGiveEveryLaneItsOwnPoseAndKeepTheOtherAnimations) {
    const json c = Controller(AnimatorImporter{});
    const char* lanes[] = {"left", "down", "up", "right"};
    // Lanes have an order of their own, not that of the default keywords: lane 1 is "down",
    // although the second keyword is "right".
    for (int lane = 0; lane < 4; ++lane) {
        EXPECT_EQ(FrameOf(c, "sing" + std::to_string(lane)),
                  std::string("sprites/characters/x.xml#") + lanes[lane]);
        EXPECT_TRUE(HasTrigger(c, "MissNote" + std::to_string(lane)));
    }
    EXPECT_TRUE(Clip(c, "danceLeft") && Clip(c, "miss2"));
    EXPECT_TRUE(HasTrigger(c, "Idle"));
    // The untrimmed length, against which the strip settings of the next test show their effect.
    EXPECT_FLOAT_EQ((*Clip(c, "sing0"))["length"].get<float>(), 0.4f);
}

TEST(AnimatorImporterTest, TheSettingsShapeTheController) {
    // At 24 frames a second a 0.4 s clip has fewer than ten frames, so cutting 2 + 100 asks for
    // more than there is and reaches the lower limit.
    const auto a = AnimatorImporter::FromJson(R"({
        "characterKeywords": ["left", "right", "down"],
        "mappingKeys": [{"key": "dance", "notKey": "right", "mappingKey": "idle"}],
        "idleStateName": "Rest",
        "idleXmlFilter": {"key": "DOWN", "notKey": "", "mappingKey": ""},
        "isKeepOtherAnim": false,
        "isStripAnim": true, "stripAnimStartOffset": 2, "stripAnimEndOffset": 100})");
    ASSERT_TRUE(a);
    const json c = Controller(*a);
    // The filter picks the idle frame, whatever its case; "up" is no keyword, so lane 2 sings in it.
    EXPECT_EQ(FrameOf(c, "idle_stop"), "sprites/characters/x.xml#down");
    EXPECT_EQ(FrameOf(c, "sing2"), "sprites/characters/x.xml#down");
    EXPECT_EQ(FrameOf(c, "sing3"), "sprites/characters/x.xml#right");
    EXPECT_TRUE(HasTrigger(c, "Rest"));
    EXPECT_FALSE(HasTrigger(c, "Idle"));
    // No dance or miss states, and no transition left pointing at one.
    EXPECT_FALSE(Clip(c, "danceLeft") || Clip(c, "miss0"));
    for (const json& t : c["transitions"]) EXPECT_TRUE(Clip(c, t["to"].get<std::string>())) << t.dump();
    // Trimmed at both ends, never below one frame.
    EXPECT_FLOAT_EQ((*Clip(c, "sing0"))["length"].get<float>(), 1.0f / 24.0f);

    // Asked of the importer itself, because with the other animations dropped the controller has
    // no dance clip to show the mapping. "danceLeft" contains "dance" without "right" and becomes
    // "idle".
    EXPECT_EQ(a->FrameName("danceLeft"), "idle");
    EXPECT_EQ(a->FrameName("danceRight"), "danceRight") << "the notKey keeps it";
}

} // namespace

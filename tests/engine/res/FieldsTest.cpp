/*
 * Checks how described structs are read from and written to JSON. A struct's static describe lists
 * its members in a Fields table, and ToJson, ToOrderedJson, FromJson and the entries an inspector
 * would list all work from that one table. FromJson fills an object that already exists: a bad
 * value produces a warning and a false result, while the remaining fields are still read. The
 * expectations therefore lean heavily on the default member values of the structs below, and
 * changing a default means changing the rows that rely on it.
 */
#include "engine/res/Fields.h"

#include "LogCapture.h"
#include "engine/res/AssetRef.h"

#include <functional>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::res;

namespace {
enum class Mode { EASY = 0, NORMAL = 1, HARD = 2 };

// The defaults 0 and "none" are what list elements and nested objects show when a key is missing
// or bad, so the expected values further down spell them out.
struct Inner {
    int id = 0;
    std::string label = "none";
    bool operator==(const Inner&) const = default;
    static void describe(Fields<Inner>& f) { f.Field("id", &Inner::id).Field("label", &Inner::label); }
};

// Supplies an inherited member. &Sample::baseValue has the type int Base::*, so Field must also
// accept a pointer to a member of a base class.
struct Base {
    int baseValue = 3;
    bool operator==(const Base&) const = default;
};

// Many defaults differ from zero or empty, which lets a kept default be told from a value that was
// reset: count stays 7 on bad input, not 0. A new member also needs a line in describe, plus an
// update to the size and type list in the inspector test.
struct Sample : Base {
    int count = 7;
    float speed = 1.5f;
    double ratio = 0.25;
    bool flag = true;
    std::string title = "t";
    Mode mode = Mode::NORMAL;
    std::uint8_t small = 4;
    std::vector<int> numbers{1, 2};
    std::vector<Inner> inners;
    Inner inner;
    std::map<std::string, float> weights;
    Vec2 offset{1, 2};
    Vec3 position{};
    Color tint{};
    AssetRef<TextAsset> text;
    bool operator==(const Sample&) const = default;

    // The order of these calls is the order of entries(), which the inspector test compares name
    // by name. The inherited field comes first simply because it is listed first.
    static void describe(Fields<Sample>& f) {
        f.Field("baseValue", &Sample::baseValue)
            .Field("count", &Sample::count)
            .Field("speed", &Sample::speed)
            .Field("ratio", &Sample::ratio)
            .Field("flag", &Sample::flag)
            .Field("title", &Sample::title)
            .Field("mode", &Sample::mode)
            .Field("small", &Sample::small)
            .Field("numbers", &Sample::numbers)
            .Field("inners", &Sample::inners)
            .Field("inner", &Sample::inner)
            .Field("weights", &Sample::weights)
            .Field("offset", &Sample::offset)
            .Field("position", &Sample::position)
            .Field("tint", &Sample::tint)
            .Field("text", &Sample::text);
    }
};
} // namespace

// Changes the values away from their defaults, then goes through dumped text rather than the Json
// object alone, so number formatting, quoting and non-ASCII characters are covered too. The
// comparison is exact, floats included.
TEST(FieldsTest, EveryFieldKindSurvivesARoundTrip) {
    Sample s;
    s.baseValue = -9;
    s.count = 123456;
    s.speed = 2.75f;
    s.ratio = 1e-9;
    s.flag = false;
    s.title = "Ünïcode \"quoted\"";
    s.mode = Mode::HARD;
    s.small = 255;
    // The default is {1, 2}, so an empty list has to be written out and has to replace the old
    // contents; if it were skipped, back would still hold 1 and 2.
    s.numbers = {};
    s.inners = {{1, "a"}, {2, "b"}};
    s.inner = {5, "five"};
    s.weights = {{"x", 0.5f}, {"", -1.0f}};
    s.offset = {-3, 4.5f};
    s.position = {1, 2, 3};
    s.tint = {0.1f, 0.2f, 0.3f, 0.4f};
    s.text.path = "texts/intro";

    Json written = ToJson(s);
    EXPECT_EQ(written["mode"], 2) << "enums are stored as their number";
    EXPECT_EQ(written["text"], "texts/intro") << "asset references are stored as their path";

    Sample back;
    EXPECT_TRUE(FromJson(Json::parse(written.dump()), back));
    EXPECT_EQ(back, s);
}

// A missing key, a null field and an unknown key count as clean. A value of the wrong type or out
// of range leaves the field as it was and makes FromJson return false. Integers accept 8.0 but not
// 8.5, and enums take a number, not a name.
TEST(FieldsTest, BadOrMissingValuesKeepTheDefaultAndAreCounted) {
    struct Row {
        const char* json;
        bool clean; // read without any warning
        std::function<void(const Sample&)> check;
    };
    // The untouched reference object. Some rows capture it by reference, so it has to be declared
    // before the table and outlive it.
    const Sample d;
    const Row rows[] = {
        {R"({})", true, [&](const Sample& s) { EXPECT_EQ(s, d); }},
        {R"({"count": null, "title": null})", true, [&](const Sample& s) { EXPECT_EQ(s, d); }},
        {R"({"unknown": 1, "count": 8})", true, [](const Sample& s) { EXPECT_EQ(s.count, 8); }},
        {R"({"count": "8"})", false, [](const Sample& s) { EXPECT_EQ(s.count, 7); }},
        {R"({"count": 8.0})", true, [](const Sample& s) { EXPECT_EQ(s.count, 8); }},
        {R"({"count": 8.5})", false, [](const Sample& s) { EXPECT_EQ(s.count, 7); }},
        {R"({"count": 1e12})", false, [](const Sample& s) { EXPECT_EQ(s.count, 7); }},
        {R"({"count": 3000000000})", false, [](const Sample& s) { EXPECT_EQ(s.count, 7); }},
        {R"({"small": 300})", false, [](const Sample& s) { EXPECT_EQ(s.small, 4); }},
        {R"({"small": -1})", false, [](const Sample& s) { EXPECT_EQ(s.small, 4); }},
        {R"({"speed": 3})", true, [](const Sample& s) { EXPECT_EQ(s.speed, 3.0f); }},
        {R"({"speed": "fast"})", false, [](const Sample& s) { EXPECT_EQ(s.speed, 1.5f); }},
        {R"({"speed": 1e300, "ratio": 1e300})", false,
         [](const Sample& s) {
             // 1e300 does not fit a float, so speed keeps 1.5 and the row is not clean, yet the
             // same number is fine for the double next to it.
             EXPECT_EQ(s.speed, 1.5f);
             EXPECT_EQ(s.ratio, 1e300);
         }},
        {R"({"flag": 0})", false, [](const Sample& s) { EXPECT_TRUE(s.flag); }},
        {R"({"title": 5})", false, [](const Sample& s) { EXPECT_EQ(s.title, "t"); }},
        {R"({"mode": "HARD"})", false, [](const Sample& s) { EXPECT_EQ(s.mode, Mode::NORMAL); }},
        {R"({"mode": 0})", true, [](const Sample& s) { EXPECT_EQ(s.mode, Mode::EASY); }},
        {R"({"numbers": {"a": 1}})", false,
         [](const Sample& s) {
             EXPECT_EQ(s.numbers, (std::vector<int>{1, 2}));
         }},
        {R"({"numbers": [5, "x", null, 6]})", false,
         [](const Sample& s) {
             // The default list is replaced, not extended, and bad elements keep their slot so
             // later ones do not shift. They take int's own default 0, as "x" and null do here;
             // the 2 from Sample's default list plays no part.
             EXPECT_EQ(s.numbers, (std::vector<int>{5, 0, 0, 6}));
         }},
        {R"({"inners": [{"id": 1}, 4, {"label": "z"}]})", false,
         [](const Sample& s) {
             // The 4 is no object, so its slot becomes a default Inner, {0, "none"}. The third
             // element lacks an id and keeps 0.
             EXPECT_EQ(s.inners, (std::vector<Inner>{{1, "none"}, {}, {0, "z"}}));
         }},
        {R"({"inner": [1, 2]})", false, [](const Sample& s) { EXPECT_EQ(s.inner, Inner{}); }},
        {R"({"inner": {"id": "x", "label": "ok"}})", false,
         [](const Sample& s) {
             // The bad id does not stop the label after it from being read.
             EXPECT_EQ(s.inner, (Inner{0, "ok"}));
         }},
        {R"({"weights": {"a": 1, "b": "heavy"}})", false,
         [](const Sample& s) {
             // A bad map value still creates its key, with the value type's default 0.
             EXPECT_EQ(s.weights, (std::map<std::string, float>{{"a", 1.0f}, {"b", 0.0f}}));
         }},
        {R"({"weights": [1]})", false, [](const Sample& s) { EXPECT_TRUE(s.weights.empty()); }},
        {R"({"offset": {"x": 9}})", true, [](const Sample& s) { EXPECT_EQ(s.offset, Vec2(9, 2)); }},
        {R"({"offset": [9, 9]})", false, [](const Sample& s) { EXPECT_EQ(s.offset, Vec2(1, 2)); }},
        {R"({"tint": {"a": 0.5, "r": "red"}})", false,
         [](const Sample& s) { EXPECT_EQ(s.tint, Color(1, 1, 1, 0.5f)); }},
        {R"({"text": 12})", false, [](const Sample& s) { EXPECT_TRUE(s.text.empty()); }},
        {R"([1, 2])", false, [&](const Sample& s) { EXPECT_EQ(s, d); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        // A new Sample for each row, because reading leaves unmentioned fields alone and values
        // from one row would otherwise show up in the next.
        Sample s;
        EXPECT_EQ(FromJson(Json::parse(row.json), s), row.clean);
        row.check(s);
    }
}

// The path is built up on the way down: field name, zero-based element index, then the inner
// field, so the second element gives inners[1].id. The prefix is FromJson's third argument. It
// also shows that true is not taken as the integer 1.
TEST(FieldsTest, WarningNamesTheDocumentAndThePathOfTheBadValue) {
    restest::LogCapture log;
    Sample s;
    FromJson(Json::parse(R"({"inners": [{}, {"id": true}]})"), s, "maps/stage");
    EXPECT_TRUE(log.Contains("maps/stage: inners[1].id: expected an integer in range, got boolean"))
        << (log.Lines().empty() ? "" : log.Lines().back());
}

TEST(FieldsTest, InspectorListsFieldsInOrderWithTypesAndValues) {
    const auto& entries = FieldsOf<Sample>().entries();
    ASSERT_EQ(entries.size(), 16u);
    // Joining name and type lets one comparison check order, names and type names together.
    std::vector<std::string> types;
    for (const auto& e : entries) types.push_back(e.name + ":" + e.typeName);
    EXPECT_EQ(types, (std::vector<std::string>{"baseValue:int", "count:int", "speed:float", "ratio:double",
                                               "flag:bool", "title:string", "mode:enum", "small:uint",
                                               "numbers:vector<int>", "inners:vector<object>", "inner:object",
                                               "weights:map<string,float>", "offset:Vec2", "position:Vec3",
                                               "tint:Color", "text:AssetRef"}));
    Sample s;
    s.inner.label = "shown";
    const auto* inner = FieldsOf<Sample>().Find("inner");
    ASSERT_NE(inner, nullptr);
    // An entry holds no value itself: get reads the member out of the object passed in and returns
    // it as JSON.
    EXPECT_EQ(inner->get(s)["label"], "shown");
    EXPECT_EQ(FieldsOf<Sample>().Find("nope"), nullptr);
}

namespace {
// A codec of one field with rules of its own: a number written as text.
struct NumberAsText {
    static std::string TypeName() { return "text-number"; }
    // On anything but a string, v is left untouched and the warning is what turns FromJson's
    // result to false.
    static void Read(const Json& j, int& v, ReadContext& context) {
        if (j.is_string())
            v = std::stoi(j.get<std::string>());
        else
            context.Warn("expected a number as text");
    }
    static Json Write(int v) { return std::to_string(v); }
};

// The listed order zulu, alpha, middle, code is not alphabetical, so listed and sorted output
// differ visibly.
struct Ordered {
    int zulu = 1;
    Inner alpha{2, "inner"};
    std::vector<Inner> middle{{3, "m"}};
    int code = 42;
    static void describe(Fields<Ordered>& f) {
        f.Field("zulu", &Ordered::zulu)
            .Field("alpha", &Ordered::alpha)
            .Field("middle", &Ordered::middle)
            .FieldWith<NumberAsText>("code", &Ordered::code);
    }
};
} // namespace

// ToOrderedJson keeps the order of describe, while ToJson gives sorted keys. Both pass code
// through its codec, hence "42" in quotes.
TEST(FieldsTest, OrderedWritesKeepTheListedKeyOrderAndAFieldMayNameItsCodec) {
    Ordered o;
    EXPECT_EQ(ToOrderedJson(o).dump(),
              R"({"zulu":1,"alpha":{"id":2,"label":"inner"},"middle":[{"id":3,"label":"m"}],"code":"42"})");
    EXPECT_EQ(ToJson(o).dump(),
              R"({"alpha":{"id":2,"label":"inner"},"code":"42","middle":[{"id":3,"label":"m"}],"zulu":1})");
    Ordered back;
    back.code = 0;
    EXPECT_TRUE(FromJson(Json::parse(R"({"code": "17"})"), back));
    EXPECT_EQ(back.code, 17);
    EXPECT_FALSE(FromJson(Json::parse(R"({"code": 17})"), back));
    // A failed read keeps what the object held before, here the 17 from the previous read, not the
    // member's default 42.
    EXPECT_EQ(back.code, 17);
    EXPECT_EQ(FieldsOf<Ordered>().Find("code")->typeName, "text-number");
}

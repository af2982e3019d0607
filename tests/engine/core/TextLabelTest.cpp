/*
 * Tests that a label writes new text into the storage it already holds and asks for layout only
 * when the text differs. The allocation counter and the address of the text show the reuse, and
 * the transform's layout flags show the request.
 */
#include "engine/core/TextLabel.h"

#include "engine/debug/AllocationCounter.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class Label : public TextLabel {};
using TextLabelTest = testsupport::EngineTest;
} // namespace

TEST_F(TextLabelTest, ARewrittenLineReusesItsStorageAndOnlyAChangeAsksForLayout) {
    auto* label = GameObject::Create("label")->AddComponent<Label>();
    const std::string first =
        "Score:1,234,567 | Misses:12 | Accuracy:97.53% and a line longer than a short string";
    label->SetText(first);
    Transform* t = label->transform();
    // Taking the flags also clears them, so the later check sees only what the rewrites raised.
    t->TakeLayoutFlags();
    const char* storage = label->text().data();

    std::string next = first;
    // Index 6 is the first digit after "Score:", so the length stays the same and the storage need
    // not grow.
    next[6] = '2';
    const std::uint64_t before = debug::AllocationCounter::ThisThread();
    label->SetText(next);
    // Cut as a view, because a temporary string here would add an allocation of its own to the
    // count.
    label->SetText(std::string_view(next).substr(0, 20));
    const std::uint64_t made = debug::AllocationCounter::ThisThread() - before;
    EXPECT_EQ(label->text(), next.substr(0, 20));
    EXPECT_EQ(label->text().data(), storage) << "the held string's storage is written over";
    if (debug::AllocationCounter::Available()) {
        EXPECT_EQ(made, 0u);
    }
    EXPECT_NE(t->TakeLayoutFlags() & Transform::LAYOUT_CONTROLLERS, 0) << "a new text is laid out again";

    label->SetText(next.substr(0, 20));
    EXPECT_EQ(t->TakeLayoutFlags(), 0) << "the same text again changes nothing";
}

/*
 * Checks that asking an object for a component adds it on the first call, returns that same one on
 * the second, and answers a null object with null.
 */
#include "game/core/objects/ComponentUtils.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
struct Holder : engine::Component {
    ENGINE_COMPONENT(Holder)
};

using ComponentUtilsTest = testsupport::EngineTest;

TEST_F(ComponentUtilsTest, GetOrAddAddsAtMostOneAndKeepsWhatIsThere) {
    EXPECT_EQ(game::ComponentUtils::GetOrAddComponent<Holder>(nullptr), nullptr);
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    Holder* first = game::ComponentUtils::GetOrAddComponent<Holder>(bare);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(game::ComponentUtils::GetOrAddComponent<Holder>(bare), first);
    // Counting the components catches a second copy that comparing pointers would miss.
    EXPECT_EQ(bare->GetComponents<Holder>().size(), 1u);
}
} // namespace

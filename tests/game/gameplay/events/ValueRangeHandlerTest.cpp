// Value-range handlers: the health and accuracy handlers run a range when the value enters it;
// the base runs the range holding every new value.

#include "engine/core/GameObject.h"
#include "game/gameplay/events/GameValueChangeEventHandler.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace game::test {
namespace {

class ValueRangeHandlerTest : public testsupport::EngineTest {
protected:
    std::string runs;
    template <class T>
    T* Handler() {
        T* h = engine::GameObject::Create("h")->AddComponent<T>();
        h->listEvents = {{0.0f, 0.5f, {[this] { runs += "low "; }}},
                         {0.5f, 1.01f, {[this] { runs += "high "; }}}};
        return h;
    }
};

TEST_F(ValueRangeHandlerTest, AHealthRangeRunsOnceWhenEnteredAndTheBaseOnEveryValue) {
    auto* health = Handler<GameHealthChangeEventHandler>();
    health->currentValue = 0.6f;
    for (float v : {0.4f, 0.3f, 0.7f, 2.0f, 0.9f}) health->OnGameValueChange(v);
    EXPECT_EQ(runs, "low high high ") << "0.4 enters low, 0.3 stays, 0.7 enters high, 2 is in no range, "
                                         "0.9 enters high again from none";
    EXPECT_FLOAT_EQ(health->currentValue, 0.9f);

    runs.clear();
    auto* base = Handler<GameValueChangeEventHandler>();
    for (float v : {0.4f, 0.3f, 0.7f}) base->OnGameValueChange(v);
    EXPECT_EQ(runs, "low low high ");
}

} // namespace
} // namespace game::test

/*
 * Drives an object pool through filling, handing out, returning and destroying, with a real scene
 * and frame clock. Copies are made from an inactive template under a parent, either directly or
 * one per frame by a coroutine that the host component runs. An object moves from the free list to
 * the active list when handed out, and goes to the back of the free list when returned. Delayed
 * returns need frames to pass, so those tests step the engine and then look at the lists.
 */
#include "game/core/objects/SceneObjectPool.h"

#include "game/core/objects/CoroutineFunction.h"
#include "game/core/objects/PoolItemComponent.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <vector>

using namespace engine;
using game::SceneObjectPool;

namespace {
// Has no behaviour of its own; PreCache returns a coroutine, and a component is needed to start
// it.
class Host : public Component {};
class PoolTest : public testsupport::EngineTest {
protected:
    GameObject* parent = nullptr;
    GameObject* templ = nullptr;
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        parent = GameObject::Create("parent");
        host = parent->AddComponent<Host>();
        templ = GameObject::Create("note", parent->transform());
        templ->AddComponent<game::PoolItemComponent>();
        templ->SetActive(false);
    }
};
} // namespace

// With nothing instantiated yet the pool has no template to copy, so the answer is null.
TEST_F(PoolTest, FreshPoolCannotGrow) {
    SceneObjectPool pool;
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
}

TEST_F(PoolTest, PreCacheMakesOneCopyPerFrameAndHandsThemOutInOrderThenGrows) {
    SceneObjectPool pool;
    host->StartCoroutine(pool.PreCache(templ, parent->transform(), 3));
    // StartCoroutine runs up to the first wait at once, so one copy exists before a frame has
    // passed.
    EXPECT_EQ(pool.freeObjects().size(), 1u);
    Frames(3);
    ASSERT_EQ(pool.freeObjects().size(), 3u);
    std::vector<GameObject*> made;
    for (auto& h : pool.freeObjects()) {
        EXPECT_FALSE(h->activeSelf());
        // The copy points back to its pool; the template's own component was not given one here.
        EXPECT_EQ(h->GetComponent<game::PoolItemComponent>()->pool, &pool);
        made.push_back(h.Get());
    }
    for (int i = 0; i < 3; ++i) {
        GameObject* got = pool.GetPooledObject();
        EXPECT_EQ(got, made[static_cast<size_t>(i)]);
        EXPECT_TRUE(got->activeSelf());
    }
    // The free list is empty now, so the pool makes a copy itself, using the template and parent
    // it was filled with.
    GameObject* fourth = pool.GetPooledObject();
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->transform()->parent(), parent->transform());
    EXPECT_EQ(pool.activeObjects().size(), 4u);
}

TEST_F(PoolTest, PreCacheCountsFreeObjectsBeforeMaking) {
    SceneObjectPool pool;
    for (int i = 0; i < 5; ++i) pool.InstantiateIntoPool(templ, parent->transform());
    // Five free objects already cover the three asked for, so nothing is made. Below, two do not
    // cover three, and a full three are added: 2 + 3 = 5.
    host->StartCoroutine(pool.PreCache(templ, parent->transform(), 3));
    Frames(4);
    EXPECT_EQ(pool.freeObjects().size(), 5u);
    SceneObjectPool two;
    two.InstantiateIntoPool(templ, parent->transform());
    two.InstantiateIntoPool(templ, parent->transform());
    host->StartCoroutine(two.PreCache(templ, parent->transform(), 3));
    Frames(4);
    EXPECT_EQ(two.freeObjects().size(), 5u) << "makes count new copies, not only the missing ones";
}

TEST_F(PoolTest, ReturnsKeepOrderAndSkipDestroyedCopies) {
    SceneObjectPool pool;
    for (int i = 0; i < 3; ++i) pool.InstantiateIntoPool(templ, parent->transform());
    GameObject* a = pool.GetPooledObject();
    GameObject* b = pool.GetPooledObject();
    pool.ReturnToPool(a);
    // The second return finds the object no longer active and must not list it twice, or two
    // callers could be handed the same object.
    pool.ReturnToPool(a);
    EXPECT_EQ(pool.freeObjects().size(), 2u) << "returned once";
    pool.ReturnAll();
    ASSERT_EQ(pool.freeObjects().size(), 3u);
    EXPECT_FALSE(b->activeSelf());
    // Call the copies a, b and c in hand-out order. Returning a leaves c, a free; ReturnAll then
    // appends b, giving c, a, b.
    EXPECT_EQ(pool.freeObjects()[2].Get(), b);

    // This destroys c while it is still listed. The next request drops the dead entry and hands
    // out a, which leaves only b.
    DestroyImmediate(pool.freeObjects()[0].Get());
    GameObject* next = pool.GetPooledObject();
    EXPECT_EQ(next, a);
    EXPECT_EQ(pool.freeObjects().size(), 1u);

    pool.ReturnAfterDelay(next, 0);
    // No frame has run since the call, and a zero delay does not return the object on the spot.
    EXPECT_TRUE(next->activeSelf());
    EXPECT_EQ(pool.activeObjects().size(), 1u);
    pool.ReturnAfterDelay(next, 0.5f);
    Frames(40);
    EXPECT_EQ(pool.activeObjects().size(), 0u);

    // A Ref reads as empty once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> gone(b);
    pool.DestroyAll();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(pool.freeObjects().empty());
}

// A return scheduled by a pool that is gone by then finds nothing to return to, and touches
// neither the pool nor the object.
TEST_F(PoolTest, ADelayedReturnAfterThePoolIsGoneDoesNothing) {
    Ref<GameObject> handedOut;
    {
        SceneObjectPool pool;
        pool.InstantiateIntoPool(templ, parent->transform());
        handedOut = pool.GetPooledObject();
        ASSERT_TRUE(handedOut);
        pool.ReturnAfterDelay(handedOut.Get(), 0.25f);
    }
    // The delay ends after about 15 frames, so 30 take the test well past the moment of the
    // return.
    Frames(30);
    ASSERT_TRUE(handedOut);
    EXPECT_TRUE(handedOut->activeSelf()) << "nothing returned it";
}

// Delayed returns share one list; each still lands on the frame a wait of its own length ends,
// including returns asked while others wait and after the list has emptied once.
TEST_F(PoolTest, DelayedReturnsLandWhenAWaitOfTheirLengthEnds) {
    SceneObjectPool pool;
    for (int i = 0; i < 3; ++i) pool.InstantiateIntoPool(templ, parent->transform());
    struct Case {
        int askAtFrame;
        float delay;
    };
    // At 60 frames a second the first three waits end by about frame 15, so the list is empty
    // before the request at frame 40. Three copies serve four cases because the last one reuses a
    // returned object.
    const std::vector<Case> cases = {{0, 0.25f}, {0, 0.1f}, {3, 0.05f}, {40, 0.2f}};
    std::vector<Ref<GameObject>> objects(cases.size());
    // -1 means the wait has not ended, 0 that it ended with the object still out, 1 that the
    // object was back by then.
    std::vector<int> backWhenWaitEnded(cases.size(), -1);
    std::vector<bool> early(cases.size(), false);
    auto isFree = [&](std::size_t i) {
        const auto& free = pool.freeObjects();
        return objects[i] && std::find(free.begin(), free.end(), objects[i]) != free.end();
    };
    for (int frame = 0; frame < 80; ++frame) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            if (cases[i].askAtFrame != frame) continue;
            objects[i] = pool.GetPooledObject();
            pool.ReturnAfterDelay(objects[i].Get(), cases[i].delay);
            // A plain wait of equal length, started right after the return was asked, serves as
            // the reference clock. Its callback copies i, since the loop variable is gone when it
            // runs.
            game::CoroutineFunction::Instance()->PlayAfterTime(
                cases[i].delay, [&, i] { backWhenWaitEnded[i] = isFree(i) ? 1 : 0; });
        }
        Frames(1);
        // An object free while its result is still -1 came back before its wait ended. Cases with
        // a result are left alone, because their object may be handed out again.
        for (std::size_t i = 0; i < cases.size(); ++i)
            if (backWhenWaitEnded[i] < 0 && isFree(i)) early[i] = true;
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(backWhenWaitEnded[i], 1) << "case " << i;
        EXPECT_FALSE(early[i]) << "case " << i;
    }
}

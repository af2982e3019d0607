/*
 * Builds a row of four receptors by hand, without a scene, and checks what touches, misses and
 * holds do to its animator triggers, lane states and sprites. The animator has triggers but no
 * transitions, so a fired trigger stays set until the row itself clears it, and the tests can read
 * it afterwards. One frame has to pass after the row is built, as that is when it picks up its
 * animator and starting orders. The last test leaves this row aside and drives plain lane images
 * through the free functions on ReceptorRows.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture.h"
#include "game/gameplay/ReceptorAnimations.h"
#include "game/gameplay/TapAreaController.h"
#include "game/presentation/ImageAnimate.h"
#include "support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using game::ReceptorState;
using game::TapAreaController;

namespace {
gfx::Sprite Solid(Color c) {
    return gfx::Sprite::FromTexture(gfx::Texture::Solid(4, 4, c));
}

class ReceptorsTest : public testsupport::EngineTest {
protected:
    TapAreaController* row = nullptr;
    anim::Animator* animator = nullptr;
    std::vector<gfx::SpriteRenderer*> receptors;
    gfx::Sprite idle = Solid({0.5f, 0.5f, 0.5f}), press = Solid({1, 1, 1}), confirm = Solid({0, 1, 0});

    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("TapArea");
        animator = go->AddComponent<anim::Animator>();
        auto controller = std::make_shared<anim::AnimatorController>("receptors");
        // Gives 32 triggers, from "Touch0" to "NoteUpEndLongTouch3": two sets, four actions and
        // four lanes.
        for (const char* prefix : {"", "NoteUp"})
            for (const char* action : {"Touch", "Miss", "LongTouch", "EndLongTouch"})
                for (int lane = 0; lane < 4; ++lane)
                    controller->AddTrigger(std::string(prefix) + action + std::to_string(lane));
        controller->AddState("Idle", nullptr);
        animator->SetController(controller);
        row = go->AddComponent<TapAreaController>();
        for (int lane = 0; lane < 4; ++lane) {
            auto* r = GameObject::Create(TapAreaController::keyList[lane], go->transform())
                          ->AddComponent<gfx::SpriteRenderer>();
            // Orders 10 to 13 differ from lane to lane, so a test can tell a shift of all orders
            // from setting them to one value.
            r->sortingOrder = 10 + lane;
            receptors.push_back(r);
            row->sNotesLayer1.emplace_back(r);
            row->idleSprites.push_back(idle);
            row->pressSprites.push_back(press);
            row->confirmSprites.push_back(confirm);
        }
        Frames(1); // start: the own animator is taken, the base orders, every lane at rest
    }
    bool Set(const std::string& trigger) const { return animator->GetBool(trigger); }
};
} // namespace

TEST_F(ReceptorsTest, PressesFireLaneTriggersAndShowTheLaneState) {
    EXPECT_TRUE(row->animator == animator);
    EXPECT_TRUE(receptors[1]->sprite == idle);

    // Lanes from 4 upwards fold back onto the four receptors: 6 becomes 2, in the trigger's name
    // as well as in the state.
    row->PlayTouchAnim(6, true); // lane 6 on the rising set
    EXPECT_TRUE(Set("NoteUpTouch2"));
    EXPECT_EQ(row->GetLaneState(2), ReceptorState::CONFIRM);
    EXPECT_TRUE(receptors[2]->sprite == confirm);

    // A miss shows the press sprite, not the confirm one that a hit gets.
    row->PlayMissAnim(1, false);
    EXPECT_TRUE(Set("Miss1"));
    EXPECT_EQ(row->GetLaneState(1), ReceptorState::PRESS);
    EXPECT_TRUE(receptors[1]->sprite == press);

    Frames(10); // both flashes are over
    EXPECT_EQ(row->GetLaneState(2), ReceptorState::IDLE);
    EXPECT_EQ(row->GetLaneState(1), ReceptorState::IDLE);
    EXPECT_TRUE(receptors[2]->sprite == idle);
}

TEST_F(ReceptorsTest, HoldStaysConfirmedAndANewHoldClearsTheLastOnesTriggers) {
    row->StartLongTouchAnim(0, false);
    // Half a second, much longer than the ten frames after which a flash is over, so a hold
    // doesn't run out by itself.
    Frames(30);
    EXPECT_EQ(row->GetLaneState(0), ReceptorState::CONFIRM);
    row->EndLongTouchAnim(0, false);
    EXPECT_EQ(row->GetLaneState(0), ReceptorState::IDLE);
    EXPECT_TRUE(Set("EndLongTouch0")); // nothing consumed it: there are no transitions
    // With no transition to consume it, this trigger can only be unset because ending the hold
    // clears it.
    EXPECT_FALSE(Set("LongTouch0"));

    row->StartLongTouchAnim(4, true); // lane 4 is lane 0: the end of the hold before is cleared
    // The new hold is on the rising set, yet it clears the end trigger of the other set, so
    // clearing covers both sets of a lane.
    EXPECT_FALSE(Set("EndLongTouch0"));
    EXPECT_TRUE(Set("NoteUpLongTouch0"));
}

TEST_F(ReceptorsTest, WithoutAnAnimatorTheStatesStillShowAndNothingBreaks) {
    // The row took this animator during SetUp, so its handle now refers to a destroyed component
    // and must be tested before each use.
    DestroyImmediate(animator);
    row->PlayTouchAnim(3, false);
    row->StartLongTouchAnim(3, false);
    EXPECT_EQ(row->GetLaneState(3), ReceptorState::CONFIRM);
}

TEST_F(ReceptorsTest, TransparencyAndSortingOrders) {
    receptors[0]->color = {0.2f, 0.4f, 0.6f, 1};
    // Only alpha changes; the receptor's own colour has to survive.
    row->UpdateTransparent(155.0f / 255.0f);
    EXPECT_EQ(receptors[0]->color, Color(0.2f, 0.4f, 0.6f, 155.0f / 255.0f));

    EXPECT_EQ(row->SortingOrderLayer1(), 10);
    EXPECT_EQ(row->SortingOrderLayer2(), 0); // empty layer
    // An offset of 99 - 10 = 89 moves every receptor alike, so the last one goes from 13 to 102
    // and the spacing stays.
    row->ChangeSortingOrderLayer1ByOffset(99 - row->SortingOrderLayer1());
    EXPECT_EQ(receptors[0]->sortingOrder, 99);
    EXPECT_EQ(receptors[3]->sortingOrder, 102);
    // Unlike the offset, this gives all receptors the same order and drops the spacing.
    row->ChangeLayer1(5);
    EXPECT_EQ(receptors[2]->sortingOrder, 5);
    EXPECT_EQ(row->SortingOrderLayer1(), 10); // the base orders stay as found
}

TEST_F(ReceptorsTest, RowWithoutAnimatorDipsTheLaneImage) {
    std::vector<Ref<game::ImageAnimate>> images;
    for (int lane = 0; lane < 4; ++lane) {
        GameObject* go = GameObject::Create("lane");
        go->AddComponent<gfx::SpriteRenderer>();
        auto* image = go->AddComponent<game::ImageAnimate>();
        // Keeps the image from starting by itself, so what the checks see comes from the calls
        // below.
        image->autoPlay = false;
        image->spriteList = {idle, confirm};
        image->dataList.push_back({"press", {press}});
        images.emplace_back(image);
    }
    // Copies the handles, not the images, so both rows move the same four objects until the second
    // row gets its own image below.
    std::vector<Ref<game::ImageAnimate>> risingImages = images;
    game::ReceptorRows rows{{nullptr, &images}, {nullptr, &risingImages}};
    auto y = [&](int lane) { return images[lane]->transform()->localPosition().y; };

    game::PlayTouchAnim(rows, 1, false);
    Frames(6); // 0.1 s: at the bottom of the dip
    EXPECT_NEAR(y(1), -0.18f, 1e-3f);
    Frames(7); // within 0.2 s it is back
    EXPECT_NEAR(y(1), 0.0f, 1e-4f);

    game::StartLoopTouchAnim(rows, 2, false);
    // Well past the 0.2 s of a short touch: a held lane stays down until it is stopped.
    Frames(30);
    EXPECT_NEAR(y(2), -0.18f, 1e-4f); // held down
    EXPECT_TRUE(images[2]->isLoop);
    game::StopLoopTouchAnime(rows, 2, false);
    Frames(7);
    EXPECT_NEAR(y(2), 0.0f, 1e-4f);

    // The rising row dips the other way.
    std::vector<Ref<game::ImageAnimate>> second;
    GameObject* up = GameObject::Create("rising lane");
    up->AddComponent<gfx::SpriteRenderer>();
    second.emplace_back(up->AddComponent<game::ImageAnimate>());
    // The second row now has one image, so rising calls from here on keep to lane 0.
    rows.second.laneImages = &second;
    game::StartLoopTouchAnim(rows, 0, true);
    Frames(7);
    // A rising hold moves its lane in both rows: the second row's image goes up by 0.18 and the
    // first row's goes down by as much.
    EXPECT_NEAR(up->transform()->localPosition().y, 0.18f, 1e-4f);
    EXPECT_NEAR(y(0), -0.18f, 1e-4f);

    game::PlayTouchAnimMiss(rows, 3, false);
    // The miss takes its sprites from the "press" entry in dataList, not from spriteList, which
    // begins with idle.
    EXPECT_TRUE(images[3]->currentSprites().front() == press);
}

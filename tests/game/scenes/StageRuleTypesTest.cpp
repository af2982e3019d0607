// Stage files' rule components: an animator trigger names its animators by path from the stage,
// though the stage's characters are read after its rules.

#include "game/scenes/StageRuleTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/res/Template.h"
#include "game/core/objects/DoTrigger.h"
#include "support/EngineFixture.h"

#include <memory>

namespace {
class StageRuleTypesTest : public testsupport::EngineTest {};

TEST_F(StageRuleTypesTest, AnAnimatorTriggerFindsTheCharactersReadAfterItAndSkipsMissingOnes) {
    // Registered before the tree is read, so that the type name "AnimationTrigger" in the JSON has
    // a component to stand for.
    game::RegisterStageRuleTypes();
    // "Rules" is listed ahead of "partner", so the paths can't be resolved while the rule itself
    // is being read. "nobody" matches no object in the tree.
    const auto tree = engine::res::Json::parse(R"({
        "name": "stage",
        "children": [
            {"name": "Rules", "children": [{"name": "Cheer", "components": [
                {"type": "AnimationTrigger", "animators": ["partner", "nobody"], "triggerName": "Sing2"}]}]},
            {"name": "partner", "children": [{"name": "Sprite"}]}
        ]})");
    auto stageTemplate = engine::res::Template::FromJson(tree, "stage-rules-test");
    ASSERT_NE(stageTemplate, nullptr);
    engine::GameObject* stage = stageTemplate->Instantiate();
    ASSERT_NE(stage, nullptr);
    auto controller = std::make_shared<engine::anim::AnimatorController>("partner");
    controller->AddTrigger("Sing2");
    // The animator sits on the child "Sprite", not on the named "partner", and is added only after
    // the stage is built. The trigger therefore has to look below the named object.
    auto* animator =
        stage->transform()->Find("partner/Sprite")->gameObject()->AddComponent<engine::anim::Animator>();
    animator->SetController(controller);
    Frames(1);

    auto* cheer = stage->transform()->Find("Rules/Cheer")->gameObject()->GetComponent<game::DoTrigger>();
    ASSERT_NE(cheer, nullptr);
    // Called through the base type; the unmatched "nobody" must not stop "partner" from getting
    // "Sing2".
    cheer->Trigger();
    EXPECT_TRUE(animator->GetBool("Sing2"));
}
} // namespace

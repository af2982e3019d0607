// The scene-object clean-up of TextUtil, on a real headless engine.

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/text/TextUtil.h"
#include "support/EngineFixture.h"

#include <string>

namespace {
using game::TextUtil;

struct Marker : engine::Component {
    ENGINE_COMPONENT(Marker)
};

class TextUtilObjectsTest : public testsupport::EngineTest {
protected:
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
        made.emplace_back(name, go);
        return go;
    }
    // The names, among those made, of the objects still alive.
    std::string Alive() const {
        std::string alive;
        for (const auto& [name, ref] : made)
            if (ref) alive += (alive.empty() ? "" : " ") + name;
        return alive;
    }
    std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> made;
};

TEST_F(TextUtilObjectsTest, AttachWithUnitScaleKeepsTheWorldPositionAndResetsTheScale) {
    engine::GameObject* parent = Make("parent");
    parent->transform()->SetPosition({2, 3, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    engine::GameObject* child = Make("child");
    child->transform()->SetPosition({5, 1, 0});
    child->transform()->SetLocalScale({0.3f, 4, 1});
    TextUtil::AttachWithUnitScale(child->transform(), parent->transform());
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    EXPECT_EQ(child->transform()->localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(child->transform()->localPosition(), (engine::Vec3{1.5f, -1, 0}));
    TextUtil::AttachWithUnitScale(nullptr, parent->transform()); // nothing to do, nothing breaks
    TextUtil::AttachWithUnitScale(child->transform(), nullptr);
    EXPECT_EQ(child->transform()->parent(), parent->transform());
}

TEST_F(TextUtilObjectsTest, DestroyAllChildrenTakesEffectAtTheEndOfTheFrame) {
    engine::GameObject* list = Make("list");
    Make("row0", list);
    Make("row1", Make("row2", list));
    TextUtil::DestroyAllChildren(list);
    EXPECT_EQ(Alive(), "list row0 row2 row1") << "nothing goes before the frame ends";
    Frames(1);
    EXPECT_EQ(Alive(), "list");
    TextUtil::DestroyAllChildren(nullptr);
}

TEST_F(TextUtilObjectsTest, DestroyComponentRemovesItAtOnce) {
    engine::GameObject* go = Make("holder");
    go->AddComponent<Marker>();
    TextUtil::DestroyComponent<Marker>(go);
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
    TextUtil::DestroyComponent<Marker>(go); // none left: nothing happens
    EXPECT_EQ(Alive(), "holder");
}

TEST_F(TextUtilObjectsTest, DestroyChildrenWithComponentTakesOnlyActiveCarriers) {
    // root
    //   a (Marker)
    //     a1 (Marker)        under a carrier: goes with it
    //   b
    //     b1 (Marker, twice)
    //   c (inactive)
    //     c1 (Marker)        under an inactive object: stays
    //   d (Marker disabled)  stays
    //   e                    stays
    engine::GameObject* root = Make("root");
    engine::GameObject* a = Make("a", root);
    a->AddComponent<Marker>();
    Make("a1", a)->AddComponent<Marker>();
    engine::GameObject* b1 = Make("b1", Make("b", root));
    b1->AddComponent<Marker>();
    b1->AddComponent<Marker>();
    engine::GameObject* c = Make("c", root);
    Make("c1", c)->AddComponent<Marker>();
    c->SetActive(false);
    Make("d", root)->AddComponent<Marker>()->SetEnabled(false);
    Make("e", root);

    TextUtil::DestroyChildrenWithComponent<Marker>(root);
    Frames(1);
    EXPECT_EQ(Alive(), "root b c c1 d e");

    // The object itself goes too when it carries one.
    root->AddComponent<Marker>();
    TextUtil::DestroyChildrenWithComponent<Marker>(root);
    Frames(1);
    EXPECT_EQ(Alive(), "");
}

TEST_F(TextUtilObjectsTest, ClearButtonListenersLeavesAClickWithoutEffect) {
    auto* button = Make("button")->AddComponent<engine::ui::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });     // as the scene built it
    button->onClick.AddListener([&] { clicks += 10; }); // added later
    TextUtil::ClearButtonListeners(button);
    button->Press();
    EXPECT_EQ(clicks, 0);
    button->onClick.AddListener([&] { ++clicks; }); // a new action works again
    button->Press();
    EXPECT_EQ(clicks, 1);
    TextUtil::ClearButtonListeners(nullptr);
}

} // namespace

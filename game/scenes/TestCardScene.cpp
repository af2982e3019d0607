/*
 * Builds one scene that shows the engine's main drawing features together: world sprites, atlas
 * characters, world text in several scripts, and a canvas with a button and a slider. The upper
 * half holds the note lanes, the characters stand around the middle, the phrases fill the lower
 * part and the widgets sit at the bottom. Tapping the button opens a dialog, and the dialog's own
 * buttons send a toast or close it. Layout is by fixed world positions, so the numbers of the rows
 * depend on the camera's size.
 */
#include "game/scenes/TestCardScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteAtlas.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextureCache.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/modes/SceneNames.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/scenes/SceneBuilding.h"

#include <array>
#include <string>

namespace game {
namespace {
// The object is named after its sprite path, which makes it easy to find in a scene listing.
// Higher orders are drawn on top.
void WorldSprite(const std::string& path, engine::Vec3 at, int order,
                 engine::Color tint = engine::Color::White()) {
    auto* go = engine::GameObject::Create(path);
    go->transform()->SetPosition(at);
    auto* r = go->AddComponent<engine::gfx::SpriteRenderer>();
    r->sprite = LoadSprite(path);
    r->color = tint;
    r->sortingOrder = order;
}

void BuildTestCard(engine::Scene&) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::gfx::Camera>();
    // The size is half the height of the view, so y runs from -9.6 to 9.6 and the rows below have
    // to fit in it.
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = engine::Color(0.08f, 0.08f, 0.14f);

    const std::array<const char*, 4> lanes{"left", "down", "up", "right"};
    for (int i = 0; i < 4; ++i) {
        // Gives x = -2.4, -0.8, 0.8 and 2.4, four lanes centred on the screen.
        float x = -2.4f + 1.6f * static_cast<float>(i);
        WorldSprite(std::string("sprites/notes/receptor_") + lanes[i] + "_idle.png", {x, 6.5f, 0}, 0);
        // The notes step down lane by lane, at y = 4.2, 3.6, 3.0 and 2.4, and use order 1 to lie
        // over the receptors if they ever meet.
        WorldSprite(std::string("sprites/notes/note_") + lanes[i] + ".png", {x, 4.2f - 0.6f * i, 0}, 1);
    }
    for (int i = 0; i < 3; ++i) {
        static const std::array<const char*, 3> who{"hero", "opponent", "partner"};
        auto atlas = engine::gfx::SpriteAtlas::Load(std::string("sprites/characters/") + who[i] + ".xml", {},
                                                    {0.5f, 0});
        auto* go = engine::GameObject::Create(who[i]);
        // Places the three characters at x = -3, 0 and 3 on one line.
        go->transform()->SetPosition({-3.0f + 3.0f * i, -1.5f, 0});
        auto* r = go->AddComponent<engine::gfx::SpriteRenderer>();
        // The middle character shows another frame than its neighbours, so looking up a second
        // atlas name is covered as well.
        r->sprite = atlas.Get(i == 1 ? "left" : "idle");
    }

    static const std::array<const char*, 11> phrases{
        "Ready? Let's sing!",    "Prêt ? Chantons !",     "Bereit? Singen wir!", "¿Listo? ¡A cantar!",
        "Pronto? Vamos cantar!", "Готов? Поём!",          "Sẵn sàng? Hát nào!",  "准备好了吗？一起唱！",
        "準備はいい？歌おう！",  "준비됐나요? 노래해요!", "Siap? Ayo bernyanyi!"};
    for (size_t i = 0; i < phrases.size(); ++i) {
        auto* go = engine::GameObject::Create("phrase");
        // Eleven rows, 0.55 apart, run from y = -2.2 down to -7.7. Another phrase would land at
        // -8.25, closer to the widgets at the bottom.
        go->transform()->SetPosition({0, -2.2f - 0.55f * static_cast<float>(i), 0});
        auto* t = go->AddComponent<engine::text::TextRenderer>();
        t->text = phrases[i];
        t->style.fontSize = 40;
        t->sortingOrder = 5;
    }

    auto* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(canvasObject);
    auto* buttonObject = engine::GameObject::Create("Button", canvasObject->transform());
    PlaceRect(buttonObject, {0.5f, 0.0f}, {260, 80}, {-150, 40});
    buttonObject->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    auto* button = buttonObject->AddComponent<engine::ui::Button>();
    auto* caption = engine::GameObject::Create("Caption", buttonObject->transform());
    auto* captionRect = engine::ui::RectTransform::Ensure(caption);
    // Anchors on the parent's corners with a zero size delta make the caption exactly as large as
    // the button, whatever size that has.
    captionRect->SetAnchors({0, 0}, {1, 1});
    captionRect->SetSizeDelta({0, 0});
    auto* text = caption->AddComponent<engine::ui::Text>();
    text->fontSize = 30;
    text->alignment = engine::ui::TextAnchor::MIDDLE_CENTER;
    // The colour tag is there to be parsed: if it shows up as text, rich text is not working.
    text->SetText("<color=#FFE060>Button</color>");

    auto* sliderObject = engine::GameObject::Create("Slider", canvasObject->transform());
    PlaceRect(sliderObject, {0.5f, 0.0f}, {240, 24}, {150, 68});
    sliderObject->AddComponent<engine::ui::Image>()->color = engine::Color(0.3f, 0.3f, 0.35f);
    auto* fill = engine::GameObject::Create("Fill", sliderObject->transform());
    auto* fillRect = engine::ui::RectTransform::Ensure(fill);
    fillRect->SetSizeDelta({0, 0});
    fill->AddComponent<engine::ui::Image>()->color = engine::Color(0.3f, 0.8f, 0.4f);
    auto* slider = sliderObject->AddComponent<engine::ui::Slider>();
    // The slider gets its fill before its value, so there is a bar to size when 0.65 is set.
    slider->fillRect = fillRect;
    slider->SetValue(0.65f);

    // The button opens the scene's dialog; the dialog's first button sends a toast.
    CommonPopup* popup = CommonPopup::AddToScene();
    // The handlers run long after this function, so they hold a Ref and do nothing once the popup
    // is gone.
    engine::Ref<CommonPopup> dialog(popup);
    button->onClick.AddListener([dialog] {
        CommonPopup* p = dialog.Get();
        if (!p) return;
        p->ShowWithIcon(
            "Widgets", "A dialog with an icon and two buttons.\nTouching outside closes it.", p->iconNoWifi,
            "Toast", [] { ShowToast("Hello from a toast"); }, "Close",
            [dialog] {
                // Captured again from the outer handler, because this callback runs later still,
                // when the second button is tapped.
                if (CommonPopup* q = dialog.Get()) q->Hide();
            },
            true);
    });
}
} // namespace

// Only stores the builder under the scene's name; nothing is created until that scene is loaded.
void RegisterTestCardScene() {
    engine::SceneManager::Register(SceneNames::SCENE_TEST_CARD, BuildTestCard);
}

} // namespace game

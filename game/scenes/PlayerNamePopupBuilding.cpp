/*
 * Assembles the name-entry popup in code: a tinted panel with a title, an input field and a save
 * button. The field is wired to its text and placeholder labels and then handed to the popup
 * component, whose SaveName runs on a click. The finished panel is switched off before it is
 * returned, so the caller has to activate it.
 */
#include "game/scenes/PlayerNamePopupBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneBuilding.h"
#include "game/selection/pickers/PlayerName.h"

namespace game {

PlayerNamePopup* BuildPlayerNamePopup(engine::Transform* canvas) {
    // Children anchored to `top` take negative y offsets measured down from the panel's upper
    // edge: title at -40, field at -120, button at -220.
    const engine::Vec2 top{0.5f, 1.0f}, centre{0.5f, 0.5f};
    engine::GameObject* popupObject =
        MakeTintedPanel(canvas, "PlayerNamePopup", centre, {520, 300}, {0, 0}, {0.12f, 0.12f, 0.22f, 0.98f})
            ->gameObject();
    auto* popup = popupObject->AddComponent<PlayerNamePopup>();
    engine::Transform* p = popupObject->transform();
    MakeLabel(p, "Title", "Your name", top, {400, 50}, {0, -40}, 32);

    engine::GameObject* box =
        MakeTintedPanel(p, "NameField", top, {400, 60}, {0, -120}, {0.95f, 0.95f, 1, 1})->gameObject();
    auto* field = box->AddComponent<engine::ui::InputField>();
    auto* text = MakeLabel(box->transform(), "Text", "", centre, {400, 60}, {0, 0}, 26);
    text->color = {1, 1, 1, 1};
    field->textComponent = engine::Ref<engine::ui::Text>(text);
    auto* hint = MakeLabel(box->transform(), "Placeholder", "name", centre, {400, 60}, {0, 0}, 24);
    hint->color = {0.45f, 0.45f, 0.55f, 1};
    field->SetPlaceholder(hint);
    popup->nameField = engine::Ref<engine::ui::InputField>(field);

    engine::GameObject* save = engine::GameObject::Create("SaveNameButton", p);
    PlaceRect(save, top, {180, 64}, {0, -220});
    save->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    MakeLabel(save->transform(), "Caption", "Save", centre, {180, 64}, {0, 0}, 28);
    // The listener keeps a Ref instead of the raw pointer and tests it on each click, so nothing
    // is called once the Ref is empty.
    engine::Ref<PlayerNamePopup> self(popup);
    save->AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
        if (self) self->SaveName();
    });
    popupObject->SetActive(false);
    return popup;
}

} // namespace game

/*
 * Builds one reusable dialog in code, registers it as a template and refills it for each showing.
 * The Show overloads pack their captions and actions into a small array and hand it to Apply,
 * which sets texts and buttons and then switches the container on; Hide switches it off again. The
 * root object stays active throughout, and only the container below it is toggled. Button
 * listeners are attached once in Start and look up the stored action at the time of the click, so
 * a new showing needs no new listeners.
 */
#include "game/presentation/flow/CommonPopup.h"

#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/KeyShortcut.h"
#include "game/presentation/flow/FlowBuilding.h"
#include "game/presentation/widgets/PlaySoundOnShow.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/presentation/widgets/ShowAnimation.h"

#include <array>

namespace game {
namespace {
// Over the scene's own canvases, under the loading screens.
constexpr int POPUP_SORTING_ORDER = 15000;

// Creates the whole object tree under the holder and stores references to its parts in the
// CommonPopup component, which the later methods work through.
engine::GameObject* BuildPopup(engine::Transform* holder) {
    engine::GameObject* root = engine::GameObject::Create("CommonPopupCanvas", holder);
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = POPUP_SORTING_ORDER;
    AddScreenCanvasScaler(root);
    auto* popup = root->AddComponent<CommonPopup>();

    engine::GameObject* container = engine::GameObject::Create("Container", root->transform());
    flow::Stretch(container);
    // Created before the panel, so it lies behind it: a full-screen dimmed button that catches the
    // taps beside the dialog.
    engine::GameObject* dim = engine::GameObject::Create("ButtonClose", container->transform());
    flow::Stretch(dim);
    dim->AddComponent<engine::ui::Image>()->color = engine::Color{0, 0, 0, 0.6f};
    popup->buttonClose = dim->AddComponent<engine::ui::Button>();

    engine::ui::Image* panel = flow::Panel(container->transform(), "Dialog", "sprites/ui/panel.png",
                                           {0.5f, 0.5f}, {580, 620}, {0, 0});
    // The dialog pops up from half its size each time it is shown.
    auto* pop = panel->gameObject()->AddComponent<ShowAnimation>();
    pop->showAnimType = ShowAnimType::ZOOM_OUT;
    pop->minZoom = 0.5f;
    pop->timeAnim = 0.2f;
    engine::Transform* p = panel->gameObject()->transform();
    popup->titleText = flow::Label(p, "Title", "", {0.5f, 1.0f}, {520, 70}, {0, -60}, 40);
    engine::GameObject* iconObject = engine::GameObject::Create("Icon", p);
    flow::Place(iconObject, {0.5f, 1.0f}, {110, 110}, {0, -150});
    auto* icon = iconObject->AddComponent<engine::ui::Image>();
    icon->preserveAspect = true;
    // The icon is decoration and must not take taps.
    icon->raycastTarget = false;
    popup->icon = icon;
    // Hidden until SetIcon is given a picture.
    iconObject->SetActive(false);
    popup->messageText = flow::Label(p, "Message", "", {0.5f, 0.5f}, {520, 200}, {0, 20}, 26);

    // Two rows of two, measured from the panel's bottom centre. Centres 270 apart with buttons 250
    // wide leave a gap of 20; rows 95 apart with a height of 80 leave 15.
    const std::array<engine::Vec2, 4> places{{{-135, 165}, {135, 165}, {-135, 70}, {135, 70}}};
    // Pointers to the component's own fields, so that the loop below can fill button1 to button4
    // and their texts by index. Both arrays must keep the order of the places.
    std::array<engine::Ref<engine::ui::Button>*, 4> buttons{&popup->button1, &popup->button2, &popup->button3,
                                                            &popup->button4};
    std::array<engine::Ref<engine::ui::Text>*, 4> texts{&popup->button1Text, &popup->button2Text,
                                                        &popup->button3Text, &popup->button4Text};
    for (std::size_t i = 0; i < 4; ++i) {
        engine::ui::Text* caption = nullptr;
        engine::ui::Button* b = flow::CaptionButton(p, "Button" + std::to_string(i + 1), "", {0.5f, 0.0f},
                                                    {250, 80}, places[i], &caption);
        // Buttons start hidden; Apply shows as many as a call brings.
        b->gameObject()->SetActive(false);
        // The first button alone is marked as the default for the key shortcut, so callers should
        // put the main choice first.
        if (i == 0) engine::ui::KeyShortcut::Mark(b->gameObject(), engine::ui::KeyShortcut::Role::DEFAULT);
        *buttons[i] = b;
        *texts[i] = caption;
    }
    popup->iconNoWifi = flow::Picture("sprites/ui/icon_no_wifi.png");
    // Each showing of a dialog is heard, whatever opened it.
    if (auto clip = LoadEffectClip("confirmMenu"))
        container->AddComponent<PlaySoundOnEnable>()->listAudioClip.push_back(std::move(clip));
    // Switched off last, once its children are complete. The root is left active, so the component
    // can bind its buttons while no dialog is up.
    container->SetActive(false);
    popup->container = container;
    return root;
}
} // namespace

void RegisterCommonPopupTemplate() {
    engine::res::Resources::RegisterTemplate(CommonPopup::TEMPLATE, BuildPopup);
}

CommonPopup* CommonPopup::AddToScene() {
    // Registered right before the load, so the template is known even if nobody registered it
    // earlier.
    RegisterCommonPopupTemplate();
    auto templ = engine::res::Resources::Load<engine::res::Template>(TEMPLATE);
    // A missing template and a failed instantiation both end as null here and share the error
    // below; callers must expect a null result.
    engine::GameObject* copy = templ ? templ->Instantiate() : nullptr;
    if (!copy) {
        ENGINE_LOG_ERROR("[CommonPopup] no template '{}'", TEMPLATE);
        return nullptr;
    }
    return copy->GetComponent<CommonPopup>();
}

void CommonPopup::Awake() {
    // The latest popup to wake becomes the current one.
    ins = this;
}

void CommonPopup::OnDestroy() {
    // Destroying an older popup must not clear the reference to a newer one that has replaced it.
    if (ins.Get() == this) ins = {};
}

void CommonPopup::Start() {
    engine::Ref<CommonPopup> self(this);
    // Binds a button to a member function through a Ref, so a click that arrives after the popup
    // has gone does nothing. Buttons missing from the layout are skipped.
    auto bind = [self](engine::ui::Button* button, void (CommonPopup::*click)()) {
        if (button)
            button->onClick.AddListener([self, click] {
                if (CommonPopup* popup = self.Get()) (popup->*click)();
            });
    };
    bind(button1.Get(), &CommonPopup::OnClickButton1);
    bind(button2.Get(), &CommonPopup::OnClickButton2);
    bind(button3.Get(), &CommonPopup::OnClickButton3);
    bind(button4.Get(), &CommonPopup::OnClickButton4);
    bind(buttonClose.Get(), &CommonPopup::OnClickOutContainer);
}

// Common end of the Show overloads. A count from 0 to 4 sets the buttons, with choices holding at
// least that many entries; a negative count leaves the buttons, captions and actions as the last
// showing set them, and choices may then be null.
void CommonPopup::Apply(const std::string& title, const std::string& message, const ButtonChoice* choices,
                        int count, bool closeOut) {
    if (engine::ui::Text* t = titleText.Get()) t->SetText(title);
    if (engine::ui::Text* m = messageText.Get()) m->SetText(message);
    closeWhenTouchOut = closeOut;
    if (count >= 0) {
        const std::array<engine::ui::Button*, 4> buttons{button1.Get(), button2.Get(), button3.Get(),
                                                         button4.Get()};
        const std::array<engine::ui::Text*, 4> texts{button1Text.Get(), button2Text.Get(), button3Text.Get(),
                                                     button4Text.Get()};
        const std::array<Action*, 4> actions{&button1Action, &button2Action, &button3Action, &button4Action};
        for (int i = 0; i < 4; ++i) {
            const auto k = static_cast<std::size_t>(i);
            // With a count of 2, indexes 0 and 1 are shown and filled, while 2 and 3 are hidden. A
            // hidden button keeps its old action, which a later showing replaces when it uses that
            // button.
            const bool shown = i < count;
            if (buttons[k]) buttons[k]->gameObject()->SetActive(shown);
            if (!shown) continue;
            // The choices point at the parameters of the calling Show, which live until Apply
            // returns. The text is therefore handed on now and the action moved out into the
            // popup's own field.
            if (texts[k]) texts[k]->SetText(*choices[i].text);
            *actions[k] = std::move(*choices[i].action);
        }
    }
    // Comes after the texts and buttons, so the dialog does not appear with the content of an
    // earlier showing.
    if (engine::GameObject* c = container.Get()) c->SetActive(true);
    // A dialog without a title is logged by its message instead.
    ENGINE_LOG_INFO("[CommonPopup] shown: {}", title.empty() ? message : title);
}

// An empty sprite hides the icon and leaves the old picture in place unseen; a valid one shows it
// with its proportions kept.
void CommonPopup::SetIcon(const engine::gfx::Sprite& image) {
    engine::ui::Image* element = icon.Get();
    if (!element) return;
    element->gameObject()->SetActive(static_cast<bool>(image));
    if (image) {
        element->sprite = image;
        element->preserveAspect = true;
    }
}

void CommonPopup::Show(const std::string& title, const std::string& message, bool closeOut) {
    // The -1 means "leave the buttons alone", unlike 0, which would hide all four.
    Apply(title, message, nullptr, -1, closeOut);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& b1, Action a1,
                       bool closeOut) {
    // Holds addresses of this call's own parameters, so the array must not be kept beyond the
    // call. The actions are taken by value, which lets Apply move them out without touching the
    // caller's.
    const ButtonChoice choices[] = {{&b1, &a1}};
    Apply(title, message, choices, 1, closeOut);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& b1, Action a1,
                       const std::string& b2, Action a2, bool closeOut) {
    const ButtonChoice choices[] = {{&b1, &a1}, {&b2, &a2}};
    Apply(title, message, choices, 2, closeOut);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& b1, Action a1,
                       const std::string& b2, Action a2, const std::string& b3, Action a3, bool closeOut) {
    const ButtonChoice choices[] = {{&b1, &a1}, {&b2, &a2}, {&b3, &a3}};
    Apply(title, message, choices, 3, closeOut);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& b1, Action a1,
                       const std::string& b2, Action a2, const std::string& b3, Action a3,
                       const std::string& b4, Action a4, bool closeOut) {
    const ButtonChoice choices[] = {{&b1, &a1}, {&b2, &a2}, {&b3, &a3}, {&b4, &a4}};
    // Four is the limit: Apply and the built dialog have room for no more.
    Apply(title, message, choices, 4, closeOut);
}

void CommonPopup::ShowWithIcon(const std::string& title, const std::string& message,
                               const engine::gfx::Sprite& image, bool closeOut) {
    // Set before Show in each of these overloads, so the icon is right by the time the container
    // is switched on.
    SetIcon(image);
    Show(title, message, closeOut);
}

void CommonPopup::ShowWithIcon(const std::string& title, const std::string& message,
                               const engine::gfx::Sprite& image, const std::string& b1, Action a1,
                               bool closeOut) {
    SetIcon(image);
    // The action is moved along, as this overload has no further use for its copy.
    Show(title, message, b1, std::move(a1), closeOut);
}

void CommonPopup::ShowWithIcon(const std::string& title, const std::string& message,
                               const engine::gfx::Sprite& image, const std::string& b1, Action a1,
                               const std::string& b2, Action a2, bool closeOut) {
    SetIcon(image);
    Show(title, message, b1, std::move(a1), b2, std::move(a2), closeOut);
}

void CommonPopup::ShowWithIcon(const std::string& title, const std::string& message,
                               const engine::gfx::Sprite& image, const std::string& b1, Action a1,
                               const std::string& b2, Action a2, const std::string& b3, Action a3,
                               bool closeOut) {
    SetIcon(image);
    Show(title, message, b1, std::move(a1), b2, std::move(a2), b3, std::move(a3), closeOut);
}

void CommonPopup::ShowWithIcon(const std::string& title, const std::string& message,
                               const engine::gfx::Sprite& image, const std::string& b1, Action a1,
                               const std::string& b2, Action a2, const std::string& b3, Action a3,
                               const std::string& b4, Action a4, bool closeOut) {
    SetIcon(image);
    Show(title, message, b1, std::move(a1), b2, std::move(a2), b3, std::move(a3), b4, std::move(a4),
         closeOut);
}

void CommonPopup::Hide() {
    // Only the visibility changes: no action runs, and texts and actions stay stored.
    if (engine::GameObject* c = container.Get()) c->SetActive(false);
}

bool CommonPopup::IsShown() const {
    const engine::GameObject* c = container.Get();
    // Asks for the container's own switch, the one Apply and Hide set, so an inactive parent does
    // not change the answer. Without a container the popup counts as not shown.
    return c && c->activeSelf();
}

// An empty action is skipped. Running one does not close the dialog: an action that wants it gone
// has to call Hide itself.
void CommonPopup::RunAction(const Action& action) const {
    // A copy: the action may show the popup again and replace itself.
    if (Action run = action) run();
}

void CommonPopup::OnClickButton1() {
    RunAction(button1Action);
}
void CommonPopup::OnClickButton2() {
    RunAction(button2Action);
}
void CommonPopup::OnClickButton3() {
    RunAction(button3Action);
}
void CommonPopup::OnClickButton4() {
    RunAction(button4Action);
}

void CommonPopup::OnClickOutContainer() {
    // When closing by an outside tap is not allowed, the tap is swallowed by the dimmed button and
    // the dialog stays, so one of its buttons has to end it.
    if (closeWhenTouchOut) Hide();
}

} // namespace game

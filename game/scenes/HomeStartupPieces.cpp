/*
 * Builds the parts of the home screen that lie over it or lead to them: the start button, language
 * picker, customer support, notices, intro video and exit question. The popups are built hidden,
 * and their controllers are wired to the panels, fields and buttons here, so that showing one
 * later needs no more building. Sorting orders decide what covers what: 30 for the language and
 * support popups, 31 for the support forms, 35 for the update notice, 40 for the intro and the
 * exit question. Callbacks hold their controller through an engine::Ref and test it before use,
 * since a button may outlive it.
 */
#include "game/scenes/HomeStartupPieces.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/scenes/BannerAreaBuilding.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/HomeController.h"
#include "game/screens/popups/CustomerSupportController.h"
#include "game/screens/popups/ExitGamePopup.h"
#include "game/screens/popups/FileIntroVideoPlayer.h"
#include "game/screens/popups/GameIntroController.h"
#include "game/screens/popups/LanguageSettingPopup.h"
#include "game/screens/popups/NoticeControllers.h"
#include "game/screens/popups/SupportForms.h"
#include "game/screens/widgets/TranslatedText.h"

#include <functional>
#include <string>

namespace game {
namespace {
constexpr engine::Color SHADE{0, 0, 0, 0.7f};

// Makes a picture button with a translated caption. The object's name and its caption are
// separate: the name is what other code looks up, as the home scene does with "Enter" to keep that
// row above the banner, while the English text is also the key of the translation.
engine::ui::Button* Button(engine::Transform* parent, const std::string& name, const std::string& english,
                           engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset, int fontSize,
                           std::function<void()> onClick) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    PlaceRect(go, anchor, size, offset);
    go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    auto* button = go->AddComponent<engine::ui::Button>();
    button->onClick.AddListener(std::move(onClick));
    engine::ui::Text* caption = MakeCaption(go->transform(), english, size, fontSize);
    TranslatedText::Attach(*caption, english);
    return button;
}

// A layer over the whole screen.
void Fill(engine::GameObject* go) {
    // Anchors at opposite corners with no size delta make the rectangle follow its parent,
    // whatever the screen's size.
    auto* rect = engine::ui::RectTransform::Ensure(go);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

// Makes a full-screen layer with a canvas of its own, so that `order` ranks it against the other
// layers regardless of where it stands among its siblings. The layer is returned active; the
// caller fills it and then hides it.
engine::GameObject* Overlay(engine::Transform* parent, const std::string& name, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    Fill(go);
    go->AddComponent<engine::ui::Canvas>()->sortingOrder = order;
    AddScreenCanvasScaler(go);
    engine::GameObject* shade = engine::GameObject::Create("Shade", go->transform());
    // A fixed size well beyond the layout, centred, so that the shade still reaches the edges on
    // unusually wide or tall screens.
    PlaceRect(shade, {0.5f, 0.5f}, {2000, 3000});
    shade->AddComponent<engine::ui::Image>()->color = SHADE;
    return go;
}

engine::GameObject* Panel(engine::Transform* parent, const std::string& name, engine::Vec2 size) {
    engine::GameObject* panel = engine::GameObject::Create(name, parent);
    PlaceRect(panel, {0.5f, 0.5f}, size);
    auto* back = panel->AddComponent<engine::ui::Image>();
    back->sprite = LoadSprite("sprites/ui/panel.png");
    back->type = engine::ui::ImageType::SLICED;
    // The sliced border keeps the corners of the picture unstretched, so one sprite serves panels
    // of different sizes.
    back->border = {40, 40, 40, 40};
    return panel;
}

// Makes an input field from a pale box and two labels on the same spot, one for the typed text and
// one for the hint. Both are 20 units narrower and 10 lower than the box, which keeps the letters
// off its edges. The labels have to be handed to the field, which does not look for them here.
engine::ui::InputField* Field(engine::Transform* parent, const std::string& name, const std::string& hint,
                              engine::Vec2 size, engine::Vec2 offset) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    PlaceRect(go, {0.5f, 0.5f}, size, offset);
    go->AddComponent<engine::ui::Image>()->color = {1, 1, 1, 0.9f};
    auto* field = go->AddComponent<engine::ui::InputField>();
    engine::ui::Text* text =
        MakeLabel(go->transform(), "Text", "", {0.5f, 0.5f}, {size.x - 20, size.y - 10}, {0, 0}, 24);
    text->color = {0.1f, 0.1f, 0.15f, 1};
    text->alignment = engine::ui::TextAnchor::MIDDLE_LEFT;
    field->textComponent = text;
    engine::ui::Text* placeholder =
        MakeLabel(go->transform(), "Placeholder", hint, {0.5f, 0.5f}, {size.x - 20, size.y - 10}, {0, 0}, 24);
    placeholder->color = {0.4f, 0.4f, 0.45f, 1};
    placeholder->alignment = engine::ui::TextAnchor::MIDDLE_LEFT;
    field->SetPlaceholder(placeholder);
    return field;
}

// The controller sits on the root and not in the container, because the container starts inactive
// and has to be switched on from outside. `hiddenByIntro` may be null; otherwise it joins the
// objects that the controller disables while the intro plays.
void BuildIntro(engine::GameObject& root, engine::GameObject* hiddenByIntro) {
    auto* intro = root.AddComponent<GameIntroController>();
    // Without the config asset the intro keeps its default data, and the rest is still built.
    if (auto text = engine::res::Resources::Load<engine::res::TextAsset>("GameIntroDataConfig"))
        intro->gameIntroDataConfig = GameIntroDataConfig::FromJsonText(text->text());
    engine::GameObject* container = engine::GameObject::Create("IntroContainer", root.transform());
    Fill(container);
    // Above the popups and the update notice (30 to 35), so that none of them shows through the
    // video.
    container->AddComponent<engine::ui::Canvas>()->sortingOrder = 40;
    AddScreenCanvasScaler(container);
    engine::GameObject* back = engine::GameObject::Create("Black", container->transform());
    PlaceRect(back, {0.5f, 0.5f}, {2000, 3000});
    back->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 1};
    engine::GameObject* video = engine::GameObject::Create("Video", container->transform());
    PlaceRect(video, {0.5f, 0.5f}, {640, 1136});
    auto* frame = video->AddComponent<engine::ui::Image>();
    // The film keeps its proportions inside the 640 by 1136 frame; the black picture behind fills
    // whatever is left over.
    frame->preserveAspect = true;
    frame->raycastTarget = false;
    auto* player = video->AddComponent<FileIntroVideoPlayer>();
    // The player draws into this image, so the two are tied together before the controller is
    // given the player.
    player->target = frame;
    intro->youtubeVideoPlayer = player;
    engine::Ref<GameIntroController> controller(intro);
    Button(container->transform(), "SkipIntro", "Skip", {1.0f, 1.0f}, {140, 64}, {-90, -50}, 28,
           [controller] {
               if (controller) controller->SkipGameIntro();
           });
    intro->gameIntroContainer = container;
    if (hiddenByIntro) intro->objectsDisableWhenPlay.emplace_back(hiddenByIntro);
    container->SetActive(false);
}

// Builds the picker hidden, with the button that opens it on the root, where it stays visible
// while the overlay is off. The popup component gets a factory for its language buttons instead of
// a finished list, so the number of languages is not fixed here.
void BuildLanguagePicker(engine::GameObject& root, engine::ui::Button*& opener) {
    engine::GameObject* overlay = Overlay(root.transform(), "LanguagePopup", 30);
    engine::GameObject* panel = Panel(overlay->transform(), "Panel", {560, 900});
    auto* picker = overlay->AddComponent<LanguageSettingPopup>();
    picker->container = panel;
    engine::Ref<LanguageSettingPopup> popup(picker);
    engine::ui::Text* title =
        MakeLabel(panel->transform(), "Title", "Language", {0.5f, 1.0f}, {500, 70}, {0, -60}, 40);
    TranslatedText::Attach(*title, "Language");
    picker->prefab = [](engine::Transform* parent, int index) {
        // Two columns filled row by row. Index 5 gives row 2 and column 1, so x = 0.5 * 256 = 128
        // and y = -150 - 2 * 92 = -334. Steps of 256 and 92 leave 16 units between buttons of 240
        // by 76.
        const float row = static_cast<float>(index / 2), column = static_cast<float>(index % 2);
        engine::GameObject* go = engine::GameObject::Create("Language" + std::to_string(index), parent);
        PlaceRect(go, {0.5f, 1.0f}, {240, 76}, {(column - 0.5f) * 256.0f, -150 - row * 92});
        go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
        auto* button = go->AddComponent<engine::ui::Button>();
        // The label stays empty and the button has no listener yet; both are left to the user of
        // the factory, which knows the language behind the index.
        MakeLabel(go->transform(), "Name", "", {0.5f, 0.5f}, {230, 70}, {0, 0}, 28);
        return button;
    };
    Button(panel->transform(), "CloseLanguage", "Close", {0.5f, 0.0f}, {220, 70}, {0, 70}, 30, [popup] {
        if (popup) popup->Hide();
    });
    overlay->SetActive(false);
    opener = Button(root.transform(), "LanguageButton", "Language", {0.0f, 1.0f}, {150, 60}, {85, -44}, 24,
                    [popup] {
                        if (popup) popup->Show();
                    });
}

// Builds the support menu and its two forms, feedback and e-mail. The forms are children of the
// menu's overlay, so hiding the menu hides them too, and their order of 31 puts them over it. They
// must be assigned to the controller, which opens them from the menu's buttons.
void BuildSupport(engine::GameObject& root) {
    engine::GameObject* overlay = Overlay(root.transform(), "CustomerSupport", 30);
    auto* support = overlay->AddComponent<CustomerSupportController>();
    engine::Ref<CustomerSupportController> screen(support);
    engine::GameObject* panel = Panel(overlay->transform(), "Panel", {560, 640});
    MakeLabel(panel->transform(), "Title", "Customer support", {0.5f, 1.0f}, {500, 70}, {0, -60}, 38);
    Button(panel->transform(), "Feedback", "Send feedback", {0.5f, 1.0f}, {380, 76}, {0, -160}, 28, [screen] {
        if (screen) screen->ShowFeedbackScreen();
    });
    Button(panel->transform(), "FollowUs", "Keep me posted", {0.5f, 1.0f}, {380, 76}, {0, -250}, 28,
           [screen] {
               if (screen) screen->ShowSubmitEmailScreen();
           });
    const char* links[] = {"Chat", "Page", "Clips", "Videos"};
    // Four buttons, 120 apart around the centre: i = 0 to 3 gives x = -180, -60, 60 and 180, with
    // 10 units between them. The callback takes `i` by value, as the loop is over when a button is
    // pressed.
    for (int i = 0; i < 4; ++i)
        Button(panel->transform(), links[i], links[i], {0.5f, 1.0f}, {110, 60}, {(i - 1.5f) * 120.0f, -350},
               22, [screen, i] {
                   if (!screen) return;
                   // The index follows the order of `links`, so a caption that is moved or
                   // inserted there needs the same change here.
                   if (i == 0) screen->OnClickDiscord();
                   if (i == 1) screen->OnClickFacebook();
                   if (i == 2) screen->OnClickTiktok();
                   if (i == 3) screen->OnClickYoutube();
               });
    Button(panel->transform(), "CloseSupport", "Close", {0.5f, 0.0f}, {220, 70}, {0, 70}, 30, [screen] {
        if (screen) screen->Hide();
    });

    // The feedback form.
    engine::GameObject* feedback = Overlay(overlay->transform(), "FeedbackForm", 31);
    engine::GameObject* feedbackPanel = Panel(feedback->transform(), "Panel", {580, 620});
    auto* feedbackUi = feedback->AddComponent<SubmitFeedbackUI>();
    engine::Ref<SubmitFeedbackUI> feedbackForm(feedbackUi);
    MakeLabel(feedbackPanel->transform(), "Title", "Feedback", {0.5f, 1.0f}, {500, 60}, {0, -50}, 34);
    feedbackUi->emailInput = Field(feedbackPanel->transform(), "Email", "Your e-mail", {500, 64}, {0, 170});
    // This button doubles as a display: a press moves on to the next feedback type, and its
    // caption names the current one.
    auto* type = Button(feedbackPanel->transform(), "Category", "Others", {0.5f, 0.5f}, {300, 60}, {0, 90},
                        26, [feedbackForm] {
                            if (feedbackForm) feedbackForm->NextFeedbackType();
                        });
    // The shared helper attaches a translation to the caption. It is taken off here because the
    // form writes this text itself, and a language change would otherwise put "Others" back
    // whatever type is chosen.
    if (auto* translated = type->gameObject()->GetComponentInChildren<TranslatedText>())
        engine::Destroy(translated);
    // The caption made by the helper becomes the label that the form updates, so no second text is
    // needed.
    feedbackUi->feedbackTypeLabel = type->gameObject()->GetComponentInChildren<engine::ui::Text>();
    feedbackUi->feedbackInput =
        Field(feedbackPanel->transform(), "Message", "Your message", {500, 150}, {0, -30});
    Button(feedbackPanel->transform(), "SendFeedback", "Send", {0.5f, 0.0f}, {200, 70}, {-110, 70}, 30,
           [feedbackForm] {
               if (feedbackForm) feedbackForm->OnSubmitFeedback();
           });
    Button(feedbackPanel->transform(), "CloseFeedback", "Close", {0.5f, 0.0f}, {200, 70}, {110, 70}, 30,
           [feedbackForm] {
               if (feedbackForm) feedbackForm->Hide();
           });
    // Each form is switched off by itself besides the whole overlay, so that opening the menu does
    // not bring the forms up with it.
    feedback->SetActive(false);
    support->submitFeedbackUI = feedbackUi;

    // The follow-us form.
    engine::GameObject* email = Overlay(overlay->transform(), "EmailForm", 31);
    // Lower than the feedback panel, since this form has a single field and no category or
    // message.
    engine::GameObject* emailPanel = Panel(email->transform(), "Panel", {580, 420});
    auto* emailUi = email->AddComponent<SubmitEmailUI>();
    engine::Ref<SubmitEmailUI> emailForm(emailUi);
    MakeLabel(emailPanel->transform(), "Title", "Keep me posted", {0.5f, 1.0f}, {500, 60}, {0, -50}, 34);
    emailUi->emailInput = Field(emailPanel->transform(), "Email", "Your e-mail", {500, 64}, {0, 40});
    Button(emailPanel->transform(), "SendEmail", "Send", {0.5f, 0.0f}, {200, 70}, {-110, 70}, 30,
           [emailForm] {
               if (emailForm) emailForm->OnSubmitEmail();
           });
    Button(emailPanel->transform(), "CloseEmail", "Close", {0.5f, 0.0f}, {200, 70}, {110, 70}, 30,
           [emailForm] {
               if (emailForm) emailForm->Hide();
           });
    email->SetActive(false);
    support->submitEmailUI = emailUi;
    // Hidden last, once both forms are built and assigned. The callbacks still reach the
    // controller, because a reference does not depend on the object being active.
    overlay->SetActive(false);

    // Its centre is 160 units right of the language button's; at a width of 150 that leaves a gap
    // of 10.
    auto* opener = Button(root.transform(), "SupportButton", "Support", {0.0f, 1.0f}, {150, 60}, {245, -44},
                          24, [screen] {
                              if (screen) screen->Show();
                          });
    opener->gameObject()->AddComponent<CustomerSupportButton>();
}
} // namespace

// Builds two notices, one that asks for an update and one about support in the player's region. In
// both cases the controller lives on a separate active object and is given the hidden part to
// show, since a component on the hidden object itself would not be running.
void BuildNotices(engine::GameObject& root) {
    // Order 35 lifts the notice over the language and support popups. Its panel has an update
    // button but no close button.
    engine::GameObject* overlay = Overlay(root.transform(), "ForceUpdateNotice", 35);
    engine::GameObject* panel = Panel(overlay->transform(), "Panel", {560, 420});
    MakeLabel(panel->transform(), "Text",
              "A new version of the game is out.\nUpdate to keep playing new weeks!", {0.5f, 0.5f},
              {500, 200}, {0, 50}, 28);
    engine::GameObject* holder = engine::GameObject::Create("ForceUpdate", root.transform());
    auto* forceUpdate = holder->AddComponent<NoticeForceUpdateController>();
    forceUpdate->container = overlay;
    engine::Ref<NoticeForceUpdateController> notice(forceUpdate);
    Button(panel->transform(), "UpdateNow", "Update now", {0.5f, 0.0f}, {260, 70}, {0, 70}, 30, [notice] {
        if (notice) notice->OnUpdateNow();
    });
    overlay->SetActive(false);

    engine::ui::Text* banner =
        MakeLabel(root.transform(), "ContactNotice", "Support is not available in your region", {0.0f, 0.0f},
                  {400, 30}, {210, 20}, 18);
    // The holder stays active while the banner it controls is switched off below.
    engine::GameObject* countryHolder = engine::GameObject::Create("CountryNotice", root.transform());
    countryHolder->AddComponent<NoticeContactAdmin>()->bg = banner->gameObject();
    banner->gameObject()->SetActive(false);
}

namespace {
// The question the back key asks on the home screen.
void BuildExitQuestion(engine::GameObject& root) {
    engine::GameObject* overlay = Overlay(root.transform(), "ExitQuestion", 40);
    engine::GameObject* panel = Panel(overlay->transform(), "Panel", {520, 340});
    engine::ui::Text* text =
        MakeLabel(panel->transform(), "Text", "Quit the game?", {0.5f, 0.5f}, {460, 120}, {0, 60}, 34);
    TranslatedText::Attach(*text, "Quit the game?");
    // On the root rather than on the overlay, so that the component is active to react to the back
    // key while the question is hidden.
    auto* exit = root.AddComponent<ExitGamePopup>();
    exit->gShow = overlay;
    // The callbacks of both answers are empty on purpose of the wiring: the popup is given the
    // buttons themselves and the answers are handled through them.
    exit->btnYes =
        Button(panel->transform(), "ExitYes", "Yes", {0.5f, 0.0f}, {180, 70}, {-110, 70}, 30, [] {});
    exit->btnNo = Button(panel->transform(), "ExitNo", "No", {0.5f, 0.0f}, {180, 70}, {110, 70}, 30, [] {});
    overlay->SetActive(false);
}
} // namespace

// Builds the main button and the version text. It is separate from BuildStartupPieces because it
// needs the home controller, which the callback reaches through a reference and calls to enter the
// game.
void BuildStartButton(engine::GameObject& root, engine::Ref<HomeController> home) {
    // The screen's main button: the road to every song starts here.
    engine::ui::Button* enter =
        Button(root.transform(), "Enter", "Start", {0.5f, 1.0f}, {440, 130}, {0, -400}, 48, [home] {
            if (home) home->EnterGame();
        });
    // Gives the button the default role for key input, so the main action can be reached without
    // touching the screen.
    engine::ui::KeyShortcut::Mark(enter->gameObject(), engine::ui::KeyShortcut::Role::DEFAULT);
    // Above the banner's strip: the banner is drawn over the screen's bottom edge.
    engine::ui::Text* version = MakeLabel(root.transform(), "Version", "", {1.0f, 0.0f}, {200, 30},
                                          {-110, BottomOffsetAboveBanner(30, 4)}, 18);
    // The text is created empty, and the component on the same object is told to write the version
    // into it.
    version->gameObject()->AddComponent<GameVersionInfo>()->gameVersionText = version;
}

// Builds the overlays in one go under the given root. `hiddenByIntro` goes to the intro alone; the
// home scene passes its title there, so the title has to exist before this call.
void BuildStartupPieces(engine::GameObject& root, engine::GameObject* hiddenByIntro) {
    engine::ui::Button* languageButton = nullptr;
    BuildLanguagePicker(root, languageButton);
    BuildSupport(root);
    BuildNotices(root);
    BuildIntro(root, hiddenByIntro);
    BuildExitQuestion(root);
}

} // namespace game

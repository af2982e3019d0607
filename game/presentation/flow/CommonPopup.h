#pragma once
// The general dialog: a title, a message, an optional icon and up to four buttons, each with its
// own action. Buttons never close it by themselves: an action that should close it calls Hide.
// A second Show replaces the content of the first; nothing queues. One per scene that has one;
// the last one made is `ins`.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace game {

/// The general dialog of a scene.
class CommonPopup : public engine::Component {
public:
    ENGINE_COMPONENT(CommonPopup)

    using Action = std::function<void()>;
    /// The packaged template a scene's popup is made from.
    static constexpr const char* TEMPLATE = "CommonPopupCanvas";

    /// The popup of the current scene (the last one made); none in a scene without one.
    static inline engine::Ref<CommonPopup> ins;

    engine::Ref<engine::GameObject> container; ///< shown and hidden
    engine::Ref<engine::ui::Text> titleText, messageText;
    engine::Ref<engine::ui::Text> button1Text, button2Text, button3Text, button4Text;
    Action button1Action, button2Action, button3Action, button4Action;
    engine::Ref<engine::ui::Button> button1, button2, button3, button4;
    engine::Ref<engine::ui::Button> buttonClose; ///< full-screen, behind the dialog
    engine::Ref<engine::ui::Image> icon;
    bool closeWhenTouchOut = false;
    engine::gfx::Sprite iconNoWifi; ///< the no-network picture callers pass as the icon

    /// Makes a popup from the template in the active scene; it becomes `ins`.
    static CommonPopup* AddToScene();

    // Each Show sets the texts and closeWhenTouchOut and shows the dialog; the buttons it names
    // are shown with their texts and actions and the others hidden (the first form leaves them).
    void Show(const std::string& title, const std::string& message, bool closeWhenTouchOut);
    void Show(const std::string& title, const std::string& message, const std::string& b1, Action a1,
              bool closeWhenTouchOut);
    void Show(const std::string& title, const std::string& message, const std::string& b1, Action a1,
              const std::string& b2, Action a2, bool closeWhenTouchOut);
    void Show(const std::string& title, const std::string& message, const std::string& b1, Action a1,
              const std::string& b2, Action a2, const std::string& b3, Action a3, bool closeWhenTouchOut);
    void Show(const std::string& title, const std::string& message, const std::string& b1, Action a1,
              const std::string& b2, Action a2, const std::string& b3, Action a3, const std::string& b4,
              Action a4, bool closeWhenTouchOut);
    // The same with an icon: shown with its shape kept, or the icon element hidden when empty.
    void ShowWithIcon(const std::string& title, const std::string& message, const engine::gfx::Sprite& image,
                      bool closeWhenTouchOut);
    void ShowWithIcon(const std::string& title, const std::string& message, const engine::gfx::Sprite& image,
                      const std::string& b1, Action a1, bool closeWhenTouchOut);
    void ShowWithIcon(const std::string& title, const std::string& message, const engine::gfx::Sprite& image,
                      const std::string& b1, Action a1, const std::string& b2, Action a2,
                      bool closeWhenTouchOut);
    void ShowWithIcon(const std::string& title, const std::string& message, const engine::gfx::Sprite& image,
                      const std::string& b1, Action a1, const std::string& b2, Action a2,
                      const std::string& b3, Action a3, bool closeWhenTouchOut);
    void ShowWithIcon(const std::string& title, const std::string& message, const engine::gfx::Sprite& image,
                      const std::string& b1, Action a1, const std::string& b2, Action a2,
                      const std::string& b3, Action a3, const std::string& b4, Action a4,
                      bool closeWhenTouchOut);

    /// Hides the dialog.
    void Hide();
    /// True while the dialog is shown.
    bool IsShown() const;
    /// Run the button's action when it has one; they do not hide the dialog.
    void OnClickButton1();
    void OnClickButton2();
    void OnClickButton3();
    void OnClickButton4();
    /// Hides the dialog when closeWhenTouchOut is set.
    void OnClickOutContainer();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct ButtonChoice {
        const std::string* text;
        Action* action;
    };
    /// Sets the texts and shows the dialog; with `count` >= 0 shows buttons 1..count with
    /// `choices` and hides the rest.
    void Apply(const std::string& title, const std::string& message, const ButtonChoice* choices, int count,
               bool closeOut);
    void SetIcon(const engine::gfx::Sprite& image);
    void RunAction(const Action& action) const;
};

/// Registers the template of the scenes' popup (idempotent).
void RegisterCommonPopupTemplate();

} // namespace game

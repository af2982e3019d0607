#pragma once
// The player's display name (used on the leaderboards): the popup in which it is typed and the
// label that shows it with a button to the popup. Typed names keep ASCII letters, digits and
// spaces; a saved name is trimmed and capped, and a blank one counts as no name.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine::ui {
class InputField;
class Text;
} // namespace engine::ui

namespace game {

/// Longest name kept, in characters.
inline constexpr std::size_t PLAYER_NAME_MAX_LENGTH = 32;
/// The typed text without any character outside 0-9, a-z, A-Z and the space.
std::string FilterPlayerName(std::string_view text);
/// The name as stored: filtered, trimmed and capped; a blank name becomes "Anonymous" (no name).
std::string CleanPlayerName(std::string_view text);

/// The name popup.
class PlayerNamePopup : public engine::Component {
public:
    ENGINE_COMPONENT(PlayerNamePopup)

    engine::Ref<engine::ui::InputField> nameField;
    std::function<void(const std::string&)> onPlayerNameChanged;
    std::function<void()> onClose;
    engine::Signal<const std::string&> ChangePlayerNameEvent;

    void SaveName();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool started_ = false;
};

/// The name label with its edit button.
class PlayerNameButtonController : public engine::Component {
public:
    ENGINE_COMPONENT(PlayerNameButtonController)
    engine::Ref<PlayerNamePopup> playerNamePopup;
    engine::Ref<engine::ui::Text> playerName;

    void OnPlayerNameEdittingButtonClicked();
    void Start() override;
    void OnDestroy() override;

private:
    engine::SignalConnection connection_ = 0;
};

} // namespace game

/*
 * Cleans, stores and announces the player's name. The popup filters text while it is typed, and
 * SaveName applies the full cleaning, writes the profile and emits the change, which the label
 * listens for. The label and popup share no other state, so a name stored by another route does
 * not reach the label through this signal.
 */
#include "game/selection/pickers/PlayerName.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/stores/PlayerProfileStore.h"

namespace game {

std::string FilterPlayerName(std::string_view text) {
    std::string out;
    for (char c : text)
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ') out += c;
    return out;
}

std::string CleanPlayerName(std::string_view text) {
    std::string name = FilterPlayerName(text);
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) return "Anonymous";
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    if (name.size() > PLAYER_NAME_MAX_LENGTH) {
        name.resize(PLAYER_NAME_MAX_LENGTH);
        // The cut can land just after a space: 31 letters, a space and more text are cut to 32
        // characters, then trimmed to 31. The first character is never a space here, so something
        // always remains.
        name.erase(name.find_last_not_of(' ') + 1);
    }
    return name;
}

void PlayerNamePopup::Start() {
    started_ = true;
    if (!nameField) return;
    nameField->characterLimit = static_cast<int>(PLAYER_NAME_MAX_LENGTH);
    nameField->SetTextWithoutNotify(PlayerDataSections::Instance().GetProfileData().GetPlayerName());
    engine::Ref<PlayerNamePopup> self(this);
    nameField->onValueChanged.AddListener([self](std::string text) {
        if (!self || !self->nameField) return;
        const std::string filtered = FilterPlayerName(text);
        // Writing back without notifying keeps this listener from triggering itself.
        if (filtered != text) self->nameField->SetTextWithoutNotify(filtered);
    });
}

void PlayerNamePopup::OnEnable() {
    // Before Start has run, filling the field is left to Start. On later openings this replaces
    // text typed but not saved with the stored name.
    if (started_ && nameField)
        nameField->SetTextWithoutNotify(PlayerDataSections::Instance().GetProfileData().GetPlayerName());
}

void PlayerNamePopup::SaveName() {
    const std::string name = CleanPlayerName(nameField ? nameField->text() : std::string());
    // Stored before anyone is told, so a listener that reads the profile finds the new name.
    PlayerDataSections::Instance().GetProfileData().SetPlayerName(name);
    gameObject()->SetActive(false);
    ChangePlayerNameEvent.Emit(name);
    if (onPlayerNameChanged) onPlayerNameChanged(name);
}

void PlayerNamePopup::OnDisable() {
    if (onClose) onClose();
}

void PlayerNameButtonController::Start() {
    if (playerName) playerName->SetText(PlayerDataSections::Instance().GetProfileData().GetPlayerName());
    if (!playerNamePopup) return;
    engine::Ref<PlayerNameButtonController> self(this);
    connection_ = playerNamePopup->ChangePlayerNameEvent.Connect([self](const std::string& name) {
        if (self && self->playerName) self->playerName->SetText(name);
    });
}

void PlayerNameButtonController::OnDestroy() {
    // Ends the subscription made in Start, since the popup can outlive this label.
    if (playerNamePopup) playerNamePopup->ChangePlayerNameEvent.Disconnect(connection_);
}

void PlayerNameButtonController::OnPlayerNameEdittingButtonClicked() {
    if (playerNamePopup) playerNamePopup->gameObject()->SetActive(true);
}

} // namespace game

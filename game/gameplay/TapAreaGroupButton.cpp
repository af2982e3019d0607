/*
 * Switches two button groups, skipping one that isn't wired; both begin hidden.
 */
#include "game/gameplay/TapAreaGroupButton.h"

namespace game {

void TapAreaGroupButton::SetGroupLeftActive(bool show) {
    if (groupButtonLeft) groupButtonLeft->SetActive(show);
}

void TapAreaGroupButton::SetGroupRightActive(bool show) {
    if (groupButtonRight) groupButtonRight->SetActive(show);
}

void TapAreaGroupButton::Awake() {
    ins = this;
    SetGroupLeftActive(false);
    SetGroupRightActive(false);
}

// Repeats the hiding, so a group shown between Awake and Start is hidden again.
void TapAreaGroupButton::Start() {
    SetGroupLeftActive(false);
    SetGroupRightActive(false);
}

} // namespace game

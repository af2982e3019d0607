/*
 * Keeps two independent process-wide flags: switching the mode off leaves the changed mark
 * standing, and only Reset clears that mark.
 */
#include "game/core/services/DeveloperMode.h"

namespace game {
namespace {
bool gOn = false;
bool gChanged = false;
} // namespace

bool DeveloperMode::IsOn() {
    return gOn;
}
void DeveloperMode::SetOn(bool on) {
    gOn = on;
}
void DeveloperMode::MarkProgressChanged() {
    gChanged = true;
}
bool DeveloperMode::ProgressChanged() {
    return gChanged;
}
void DeveloperMode::Reset() {
    gOn = false;
    gChanged = false;
}

} // namespace game

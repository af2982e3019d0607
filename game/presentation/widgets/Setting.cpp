/*
 * Keeps a toggle in step with a stored int: Awake reads it, ChangeSetting flips it and writes it
 * back, and both update the display through Show.
 */
#include "game/presentation/widgets/Setting.h"

#include "engine/debug/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/presentation/widgets/SoundManager.h"

namespace game {

void Setting::Awake() {
    // A stored value other than 1 counts as off.
    isOn = engine::store::PreferenceStore::Default().GetInt(settingName, 1) == 1;
    Show();
}

void Setting::ChangeSetting() {
    isOn = !isOn;
    Show();
    engine::store::PreferenceStore::Default().SetInt(settingName, isOn ? 1 : 0);
    if (SoundManager* sound = SoundManager::Instance()) sound->Sounds(isOn);
    ENGINE_LOG_INFO("setting: {} {}", settingName, isOn ? "on" : "off");
}

void Setting::Show() {
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}

} // namespace game

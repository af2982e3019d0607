#pragma once
// The settings screen and both calibrations over a game scene, one page at a time. The pause
// panel's Settings button opens the settings page in the panel's place, and their Back buttons
// lead back to it; the latency advice after a song opens the tap-to-beat page directly.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// The pages over the game, and which of them is up.
class SettingsOverGame : public engine::Component {
public:
    ENGINE_COMPONENT(SettingsOverGame)

    /// The pause panel, hidden while a page is up.
    engine::Ref<engine::GameObject> pausePanel;
    /// The object shown while any page is up (the pages' canvas).
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> settingsPage, tapToBeatPage, noteTestPage;

    void ShowSettings() { Show(settingsPage.Get()); }
    void ShowTapToBeat() { Show(tapToBeatPage.Get()); }
    void ShowNoteTest() { Show(noteTestPage.Get()); }
    /// Hides every page; the pause panel comes back while the game is still paused.
    void Close() { Show(nullptr); }
    /// A page is up.
    bool IsOpen() const;

private:
    void Show(engine::GameObject* page);
};

} // namespace game

#pragma once
// A stand-in for the loading screen's custom text while a map downloads: one line of text on a
// canvas above every scene. When a loading screen takes the text (SetSink), it is shown there
// instead. Main thread only.
#include <functional>
#include <string>

namespace game {

/// The download text on screen.
class DownloadProgressOverlay {
public:
    DownloadProgressOverlay() = delete;
    /// Shows the text (and logs it once per change, for headless runs).
    static void ShowCustomLoadingText(const std::string& text);
    /// Hides the text.
    static void Hide();
    /// Routes the text to a loading screen instead of the stand-in (none: the stand-in again).
    static void SetSink(std::function<void(const std::string&)> sink);
};

} // namespace game

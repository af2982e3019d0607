#pragma once
// A scripted walk through the menus for headless runs and checks: one step per line, each at a
// time since the script began (real seconds of the run's clock).
//   t=1.0 click FreePlayButton      presses the active button of that object name
//   t=2.0 type SearchField Lan      sets that text box's text (as if typed)
//   t=2.5 drop /tmp/my song.wav     drops that file on the window (the rest of the line)
//   t=2.8 key D down                presses a key, as the keyboard would ("up" lets it go)
//   t=3.0 wait DownloadButton       from then on, holds the script until that object is active
//   t=3.5 wait-gone DownloadButton  ... until no active object has that name
//   t=0.1 wait-catalogue            ... until the cloud song catalogue has come (or cannot come)
//   (a wait moves the later steps by the time it held them)
//   t=9.0 quit                      ends the run
//   quit-on-result                  ends the run one frame after the result scene is up
// Lines starting with '#' and blank lines are ignored. A bad line refuses the whole script.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One step of a menu script.
struct UiScriptStep {
    double time = 0;
    /// "click", "type", "drop", "key", "wait", "wait-gone", "wait-catalogue" or "quit"
    std::string action;
    std::string target;
    std::string text;
};

/// A parsed script.
struct UiScriptProgram {
    std::vector<UiScriptStep> steps;
    bool quitOnResult = false;
};

/// Parses a script; false with `error` naming each bad line.
bool ParseUiScript(std::string_view text, UiScriptProgram& program, std::string& error);
/// Loads and starts the script file for this run; false with `error` when it cannot be used.
bool StartUiScript(const std::filesystem::path& file, std::string& error);

} // namespace game

#pragma once
// Opening a web address outside the game (the store page, a link), the desktop's way: the
// address goes to `xdg-open` as one argument of its argument vector, started without a shell,
// so no character of the address can become a command or an option. Only http and https
// addresses with a host and without blanks or control characters are handed over; anything else
// is refused and logged. Every address handed over is logged and recorded. Headless runs record
// and log but start nothing. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::services {

/// The desktop's address opener.
class DesktopOpener {
public:
    DesktopOpener() = delete;

    /// Starts a program from its argument vector (argv[0] is looked up on PATH); false when it
    /// cannot be started. The default starts it as a child process and reaps it when it ends.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    /// The program that opens addresses.
    static constexpr const char* OPENER_PROGRAM = "xdg-open";

    /// Opens the address. False when it is refused (logged) or the opener cannot be started.
    static bool Open(std::string_view url);
    /// True for an http or https address with a host, free of blanks and control characters.
    static bool IsOpenable(std::string_view url);
    /// Every address handed over in this run, oldest first.
    static const std::vector<std::string>& Opened();
    /// Replaces how the opener is started (tests); an empty one puts the default back.
    static void SetLauncher(Launcher launcher);
    /// Forgets the recorded addresses.
    static void ClearOpened();
};

} // namespace engine::services

/*
 * Checks a web address, records it and hands it to the desktop's opener program in a child
 * process. Open refuses what IsOpenable rejects before anything is recorded or started. The record
 * and the optional launcher live in one process-wide state, so a launcher set once serves every
 * later call, and a headless run stops after recording.
 */
#include "engine/services/DesktopOpener.h"

#include "engine/core/Engine.h"
#include "engine/debug/Log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// Declared outside the namespace so that it names the C library's own variable, which passes this
// process's environment to the child.
extern char** environ;

namespace engine::services {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for negative values other than EOF, and a plain char may be
               // negative, hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// posix_spawnp rather than fork and exec: the process has other threads (audio, transfers), and
// spawning is the form that is safe there. The child's input is /dev/null so that it never reads
// the terminal; a waiting thread reaps it so that no zombie is left.
bool SpawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // These pointers borrow from argv, which outlives the spawn call; the null added below ends
    // the list.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // The error number is the return value, not errno, so strerror gets it directly.
    const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        ENGINE_LOG_WARN("open url: cannot start {}: {}", argv[0], std::strerror(failed));
        return false;
    }
    // The pid is captured by value because this function returns before the child ends. The wait
    // is retried when a signal interrupts it, and the exit status is dropped: true means started,
    // not succeeded.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

struct State {
    DesktopOpener::Launcher launcher;
    std::vector<std::string> opened;
};

State& TheState() {
    static State state;
    return state;
}

} // namespace

bool DesktopOpener::IsOpenable(std::string_view url) {
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(url, "http://"))
        hostStart = 7;
    else
        return false;
    for (char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        // Refuses spaces and control characters anywhere in the address; bytes from 0x80 up pass.
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    const std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    const std::string_view host =
        url.substr(hostStart, hostEnd == std::string_view::npos ? url.npos : hostEnd - hostStart);
    return !host.empty();
}

bool DesktopOpener::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        ENGINE_LOG_WARN("open url: refused an address that is not a plain http(s) address");
        return false;
    }
    State& state = TheState();
    // Recorded before the launch, so an address whose launch fails is listed too.
    state.opened.emplace_back(url);
    ENGINE_LOG_INFO("open url: {}", url);
    if (Engine::Instance().headless()) return true; // recorded only: a headless run opens nothing
    const std::vector<std::string> argv = {OPENER_PROGRAM, std::string(url)};
    return state.launcher ? state.launcher(argv) : SpawnDetached(argv);
}

const std::vector<std::string>& DesktopOpener::Opened() {
    return TheState().opened;
}

void DesktopOpener::SetLauncher(Launcher launcher) {
    // An empty launcher brings back the real spawn.
    TheState().launcher = std::move(launcher);
}

void DesktopOpener::ClearOpened() {
    TheState().opened.clear();
}

} // namespace engine::services

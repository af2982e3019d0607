#pragma once
// The game executable as a child process: environment of its own, output kept in a file, and an
// end that never waits for ever (a run still going at its deadline gets SIGTERM, then SIGKILL).

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace testapp {

class GameProcess {
public:
    /// Starts OSTREBAY_EXECUTABLE with `args`, the variables `env` set, stdout and stderr in `log`.
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& log,
                const std::vector<std::pair<std::string, std::string>>& env = {})
        : log_(log) {
        pid_ = ::fork();
        if (pid_ != 0) return;
        for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
        std::vector<std::string> copy = args;
        std::string exe = OSTREBAY_EXECUTABLE;
        std::vector<char*> argv{exe.data()};
        for (std::string& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (!std::freopen(log.c_str(), "w", stdout)) ::_exit(127);
        ::dup2(STDOUT_FILENO, STDERR_FILENO);
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    ~GameProcess() {
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// The exit status (128 + signal when killed) once it ended by itself within `deadline`; else
    /// it is sent SIGTERM, given 10 s more, then SIGKILL.
    int Wait(std::chrono::seconds deadline) {
        if (WaitUntil(std::chrono::steady_clock::now() + deadline)) return status_;
        ::kill(pid_, SIGTERM);
        if (WaitUntil(std::chrono::steady_clock::now() + std::chrono::seconds(10))) return status_;
        ::kill(pid_, SIGKILL);
        WaitUntil(std::chrono::steady_clock::time_point::max());
        return status_;
    }
    /// Ends it at once, as a crash or a power cut would.
    void Kill() {
        ::kill(pid_, SIGKILL);
        WaitUntil(std::chrono::steady_clock::time_point::max());
    }
    /// Sends SIGTERM.
    void Terminate() const { ::kill(pid_, SIGTERM); }
    std::string Output() const {
        std::ifstream in(log_);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    bool WaitUntil(std::chrono::steady_clock::time_point until) {
        while (status_ < 0) {
            int status = 0;
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            if (done < 0 || std::chrono::steady_clock::now() >= until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    std::filesystem::path log_;
    pid_t pid_ = -1;
    int status_ = -1;
};

} // namespace testapp

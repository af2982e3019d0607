/*
 * Reads a whole command file up front, checks its lines against the console's table and, only if
 * all of them pass, creates an object that outlives scene changes and executes one line a frame.
 * The commands therefore have to be registered before the file is started.
 */
#include "game/tools/DebugCommandFile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/debug/DebugConsole.h"
#include "engine/store/FileIO.h"
#include "game/songs/LevelController.h"

#include <cstdio>
#include <sstream>

namespace game {

void DebugCommandFile::Update() {
    // Week and song commands read the run's catalogue: wait until the first scene has made it.
    if (next_ >= lines.size() || !LevelController::ins()) return;
    // The index moves on before the command runs, so a failing command is reported once and the
    // next frame takes the following line.
    const std::string& line = lines[next_++];
    const engine::debug::DebugConsole::Answer answer = engine::debug::DebugConsole::Instance().Execute(line);
    std::printf("> %s\n", line.c_str());
    if (!answer.ok) std::printf("error: %s\n", answer.error.c_str());
    for (const std::string& out : answer.output) std::printf("%s\n", out.c_str());
    std::fflush(stdout);
}

bool StartDebugCommandFile(const std::filesystem::path& file, std::string& error) {
    std::string why;
    const std::optional<std::string> text = engine::store::ReadTextFile(file, &why);
    if (!text) {
        error = "cannot read the command file '" + file.string() + "': " + why;
        return false;
    }
    std::vector<std::string> lines;
    std::istringstream in(*text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        // getline cuts at '\n' only, so a file with CRLF endings leaves a '\r' that would become
        // part of the command.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string problem = engine::debug::DebugConsole::Instance().Check(line);
        // Checking goes on after a bad line, so that one attempt lists them all.
        if (!problem.empty()) {
            if (!error.empty()) error += '\n';
            error += file.string() + ":" + std::to_string(number) + ": " + problem;
        }
        lines.push_back(line);
    }
    // The text doubles as the failure flag, so the caller has to pass error in empty.
    if (!error.empty()) return false;
    engine::GameObject* go = engine::GameObject::Create("DebugCommandFile");
    engine::DontDestroyOnLoad(go);
    go->AddComponent<DebugCommandFile>()->lines = std::move(lines);
    return true;
}

} // namespace game

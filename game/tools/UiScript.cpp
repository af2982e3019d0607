/*
 * Turns a script text into timed steps and plays them back inside the running program.
 * StartUiScript reads the file, has ParseUiScript check every line, and only then creates an
 * object that outlives scene loads and carries a UiScriptRunner. The runner's Update compares each
 * step's time with its own clock and either holds at a wait or acts on named scene objects, the
 * window's event queue, the input system or the engine.
 */
#include "game/tools/UiScript.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/gfx/EventPump.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/store/FileIO.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/core/modes/SceneNames.h"
#include "game/online/catalogue/SongDataLoaderController.h"

#include <charconv>
#include <sstream>

namespace game {
namespace {
// Runs the steps as their times come.
class UiScriptRunner : public engine::Component {
public:
    ENGINE_COMPONENT(UiScriptRunner)
    UiScriptProgram program;
    // Index of the first step not yet finished; it stays put while a wait is holding.
    std::size_t next = 0;
    // Negative means not started: the first Update sets it, so step times count from that frame
    // and not from the loading of the script.
    double startedAt = -1;

    void Update() override {
        const double now = engine::Time::unscaledTime();
        if (startedAt < 0) startedAt = now;
        // Steps run in file order and are not sorted by time, and several that are due run in the
        // same frame. After a long frame that ends at 2.6, steps at 2.0 and 2.5 both run now, one
        // after the other.
        while (next < program.steps.size() && now - startedAt >= program.steps[next].time) {
            const UiScriptStep& step = program.steps[next];
            if (IsWait(step) && !WaitIsOver(step)) {
                // The script's clock stands still until the screen is there: a download or a
                // catalogue takes as long as it takes, whatever the frame rate.
                startedAt = now - step.time;
                // For example, a wait at t=3 last held at clock time 10 leaves startedAt at 7, so
                // a step at t=3.5 comes due at 10.5, half a second after the hold.
                return;
            }
            if (IsWait(step)) ENGINE_LOG_INFO("ui script: waited for {} {}", step.action, step.target);
            ++next;
            if (!IsWait(step)) Run(step);
        }
    }

private:
    // The prefix covers "wait", "wait-gone" and "wait-catalogue"; a new action whose name starts
    // with "wait" would be treated as a wait as well and never reach Run.
    static bool IsWait(const UiScriptStep& step) { return step.action.rfind("wait", 0) == 0; }
    static bool WaitIsOver(const UiScriptStep& step) {
        if (step.action == "wait-catalogue") return !SongDataLoaderController::IsPending();
        const bool shown = engine::GameObject::Find(step.target) != nullptr;
        return step.action == "wait" ? shown : !shown;
    }
    static void Run(const UiScriptStep& step) {
        if (step.action == "quit") {
            engine::Engine::Instance().RequestStop();
            return;
        }
        // The parser cuts a path at its first space, so "/tmp/my song.wav" arrives as target
        // "/tmp/my" and text "song.wav" and is joined again here.
        if (step.action == "drop") {
            // Through the window's event queue, as the desktop would deliver a dragged file.
            const std::string path = step.text.empty() ? step.target : step.target + " " + step.text;
            ENGINE_LOG_INFO("ui script: drop {}", path);
            if (auto* pump = engine::gfx::EventPump::Instance()) pump->InjectFileDrop(path);
            return;
        }
        if (step.action == "key") {
            // Into the next frame's input, where the keyboard's own presses land.
            if (const auto key = engine::input::KeyCodeFromName(step.target))
                engine::input::InputSystem::Instance()->Push(
                    engine::input::InputEvent::Key(*key, step.text == "down"));
            return;
        }
        // The actions above return before this lookup because their target is not an object's
        // name; only "click" and "type" get this far.
        engine::GameObject* go = engine::GameObject::Find(step.target);
        if (!go) {
            ENGINE_LOG_WARN("ui script: no active object '{}'", step.target);
            return;
        }
        if (step.action == "click") {
            if (auto* button = go->GetComponent<engine::ui::Button>()) {
                ENGINE_LOG_INFO("ui script: click {}", step.target);
                button->Press();
            } else {
                ENGINE_LOG_WARN("ui script: '{}' is not a button", step.target);
            }
        } else if (auto* field = go->GetComponent<engine::ui::InputField>()) {
            ENGINE_LOG_INFO("ui script: type '{}' into {}", step.text, step.target);
            field->SetText(step.text);
        }
    }
};
} // namespace

// Parsing goes on after a bad line so that one run reports them all. The good lines are still
// added to program then, so a caller must not use it when the result is false. Messages are
// appended to error, which is not cleared first.
bool ParseUiScript(std::string_view text, UiScriptProgram& program, std::string& error) {
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    bool ok = true;
    while (std::getline(in, line)) {
        ++number;
        // Counting "\r" as blank lets an empty line with a Windows line ending pass as empty.
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream words(line.substr(first));
        std::string when, action;
        words >> when;
        // Stands where other lines have their time, so it is handled before the time check and
        // adds no step.
        if (when == "quit-on-result") {
            program.quitOnResult = true;
            continue;
        }
        UiScriptStep step;
        words >> action >> step.target;
        std::getline(words, step.text);
        // Only the spaces between target and text are removed; spaces inside the text stay as
        // typed.
        if (const auto s = step.text.find_first_not_of(' '); s != std::string::npos)
            step.text = step.text.substr(s);
        else
            step.text.clear();
        bool good = when.size() > 2 && when.rfind("t=", 0) == 0;
        if (good) {
            const char* b = when.data() + 2;
            // The number must reach the end of the word: "t=1.5" gives 1.5, while "t=1.5s" and
            // "t=-1" make the line bad.
            auto [end, ec] = std::from_chars(b, when.data() + when.size(), step.time);
            good = ec == std::errc() && end == when.data() + when.size() && step.time >= 0;
        }
        step.action = action;
        // Settles here what each action needs, so the runner need not check again: a target for
        // most, a known key with "down" or "up" for "key", and no target at all for
        // "wait-catalogue".
        good = good &&
               ((action == "quit") || (action == "click" && !step.target.empty()) ||
                (action == "type" && !step.target.empty()) || (action == "drop" && !step.target.empty()) ||
                (action == "key" && engine::input::KeyCodeFromName(step.target) &&
                 (step.text == "down" || step.text == "up")) ||
                ((action == "wait" || action == "wait-gone") && !step.target.empty()) ||
                (action == "wait-catalogue" && step.target.empty()));
        if (!good) {
            ok = false;
            // The line number starts at 1 and counts blank and comment lines too, so it matches
            // what an editor shows.
            error += (error.empty() ? "" : "\n") + std::string("line ") + std::to_string(number) + ": '" +
                     line + "'";
            continue;
        }
        program.steps.push_back(step);
    }
    return ok;
}

bool StartUiScript(const std::filesystem::path& file, std::string& error) {
    std::string why;
    const std::optional<std::string> text = engine::store::ReadTextFile(file, &why);
    if (!text) {
        error = "cannot read the ui script '" + file.string() + "': " + why;
        return false;
    }
    UiScriptProgram program;
    if (!ParseUiScript(*text, program, error)) {
        error = "bad ui script '" + file.string() + "':\n" + error;
        return false;
    }
    engine::GameObject* go = engine::GameObject::Create("UiScript");
    // The clicks of a script can load other scenes, and the runner has to outlive them to reach
    // its later steps.
    engine::DontDestroyOnLoad(go);
    go->AddComponent<UiScriptRunner>()->program = program;
    if (program.quitOnResult)
        engine::SceneManager::sceneLoaded().Connect([](engine::Scene* scene, engine::LoadSceneMode) {
            // The stop is posted to the engine instead of being requested from inside the
            // scene-loaded callback.
            if (scene && (scene->name() == SceneNames::SCENE_GAME_RESULT() ||
                          scene->name() == SceneNames::SCENE_TWO_RALLEK_GAME_RESULT ||
                          scene->name() == SceneNames::SCENE_FOOD_GAME_RESULT))
                engine::Engine::Instance().Post([] { engine::Engine::Instance().RequestStop(); });
        });
    return true;
}

} // namespace game

/*
 * Connects an input field to the command table: the end of an edit submits the text, and the
 * command and its answer go into a short history that is redrawn as one text. Focus is not given
 * back on the spot; a flag asks the next update to do it, both after a submit and after opening.
 */
#include "game/tools/DebugConsoleView.h"

#include "engine/core/GameObject.h"
#include "engine/debug/DebugConsole.h"
#include "engine/debug/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

void DebugConsoleView::Start() {
    if (engine::GameObject* go = panel.Get()) go->SetActive(false);
    // The listener holds a Ref instead of this, so an edit that ends after the view is gone does
    // nothing.
    engine::Ref<DebugConsoleView> self(this);
    if (engine::ui::InputField* input = field.Get())
        input->onEndEdit.AddListener([self](const std::string& text) {
            if (DebugConsoleView* view = self.Get()) view->Submit(text);
        });
}

void DebugConsoleView::Update() {
    if (engine::input::Input::GetKeyDown(engine::input::KeyCode::F1)) Toggle();
    engine::GameObject* go = panel.Get();
    if (refocus_ && go && go->activeSelf()) {
        refocus_ = false;
        if (engine::ui::InputField* input = field.Get()) input->ActivateInputField();
    }
}

void DebugConsoleView::Toggle() {
    engine::GameObject* go = panel.Get();
    if (!go) return;
    const bool open = !go->activeSelf();
    if (!open)
        if (engine::ui::InputField* input = field.Get()) input->SetTextWithoutNotify("");
    go->SetActive(open);
    refocus_ = open;
    ENGINE_LOG_INFO("debug console: {}", open ? "open" : "closed");
}

void DebugConsoleView::Submit(const std::string& line) {
    engine::GameObject* go = panel.Get();
    // An edit that ends while the panel is hidden must not run a command.
    if (!go || !go->activeSelf()) return;
    // Return ends the edit; the field takes the next line at once.
    refocus_ = true;
    // A blank line keeps the focus but is neither echoed nor run.
    if (line.find_first_not_of(" \t") == std::string::npos) return;
    if (engine::ui::InputField* input = field.Get()) input->SetTextWithoutNotify("");
    Show("> " + line);
    const engine::debug::DebugConsole::Answer answer = engine::debug::DebugConsole::Instance().Execute(line);
    if (!answer.ok) Show("error: " + answer.error);
    for (const std::string& out : answer.output) Show(out);
}

void DebugConsoleView::Show(std::string line) {
    // The oldest lines go first: with maxLines at 14, a command that answers with 14 lines pushes
    // its own "> " line out.
    lines_.push_back(std::move(line));
    while (lines_.size() > maxLines) lines_.pop_front();
    std::string text;
    for (const std::string& l : lines_) {
        if (!text.empty()) text += '\n';
        text += l;
    }
    if (engine::ui::Text* out = output.Get()) out->SetText(text);
}

} // namespace game

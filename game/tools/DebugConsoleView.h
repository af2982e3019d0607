#pragma once
// The developer console on screen: F1 opens and closes a panel over whatever scene is up, with a
// line to type a command into and the last answers above it. Return runs the typed line through
// the command table; an unknown command or a bad argument is answered there, as the command's own
// log lines are.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <deque>
#include <string>

namespace engine {
class GameObject;
namespace ui {
class InputField;
class Text;
} // namespace ui
} // namespace engine

namespace game {

/// The typed console.
class DebugConsoleView : public engine::Component {
public:
    ENGINE_COMPONENT(DebugConsoleView)

    /// Shown while the console is open.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::ui::InputField> field;
    /// The last lines: typed commands and their answers.
    engine::Ref<engine::ui::Text> output;
    /// Lines kept on screen.
    std::size_t maxLines = 14;

    void Start() override;
    void Update() override;

    /// Opens or closes the panel.
    void Toggle();
    /// Runs one typed line and shows its answer.
    void Submit(const std::string& line);

private:
    void Show(std::string line);
    std::deque<std::string> lines_;
    bool refocus_ = false;
};

} // namespace game

#pragma once
// A label whose line code composes from translated pieces (a switch's name and its state, a
// format filled with numbers): the line is made again in the new language whenever it changes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace game {

/// Keeps a composed line in the player's language.
class TranslatedLine : public engine::Component {
public:
    ENGINE_COMPONENT(TranslatedLine)

    /// Makes the line in the current language.
    std::function<std::string()> compose;
    engine::Ref<engine::ui::Text> label;

    /// Writes the line now.
    void Apply();
    /// The label's line from now on is `compose`'s, written now and on each language change; the
    /// label's own translation of its first text is dropped.
    static TranslatedLine* Attach(engine::ui::Text& text, std::function<std::string()> compose);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::SignalConnection connection_ = 0;
    bool connected_ = false;
};

} // namespace game

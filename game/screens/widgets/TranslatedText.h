#pragma once
// A fixed text shown in the player's language: it holds the English content and writes its
// translation into the label now and whenever the language changes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

/// Keeps a label translated.
class TranslatedText : public engine::Component {
public:
    ENGINE_COMPONENT(TranslatedText)

    /// The English text.
    std::string content;
    /// The label written (the object's own Text when not set).
    engine::Ref<engine::ui::Text> label;

    /// Writes the translation of `content`.
    void Apply();
    /// Adds one to the label's object and applies it.
    static TranslatedText* Attach(engine::ui::Text& text, const std::string& english);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::SignalConnection connection_ = 0;
};

} // namespace game

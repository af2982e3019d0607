#pragma once
// Keeps one label in the player's language. The label's English text is its origin; the component
// writes the origin's translation into the label when it starts and again on every language
// change, and draws it with the label's own font in English and with the built-in font otherwise.
//
// Every label the screens build carries one, so a label that code later fills with its own text
// (a score, a name, a formatted line) must not lose that text to the next language change: the
// translation is written only while the label still shows the origin or what was last written.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

/// A label translated from the English text it had when the component was added.
class TextTranslatorUI : public engine::Component {
public:
    ENGINE_COMPONENT(TextTranslatorUI)

    /// The text translated (the object's own Text when not set before creation).
    engine::Ref<engine::ui::Text> textUI;

    const std::string& GetId() const { return id_; }
    void SetId(const std::string& id) { id_ = id; }
    /// The English text translated.
    const std::string& OriginText() const { return originText_; }
    /// Leaves the label's text to code (it composes it); only the font still follows the language.
    void ForgetOrigin() { originText_.clear(); }

    /// Adds one to the label's object, its origin the label's text now (even while the object is
    /// inactive and not yet awake).
    static TextTranslatorUI* Attach(engine::ui::Text& text);

    /// Writes the translation of the origin text and the language's font.
    void OnUpdateTextLandguage();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    /// Records the label's font; the base also records its text as the origin.
    virtual void Record();
    /// Whether starting translates at once.
    virtual bool TranslatesOnStart() const { return true; }

    std::string id_;
    std::string baseFont_;
    std::string originText_;
    bool isReady_ = false;
    std::string shown_; // what the label showed when last written by this component

private:
    engine::SignalConnection connection_ = 0;
};

/// A translated label whose English text code sets (SetOriginText) rather than the label's content
/// at creation; it translates only when told, not when it starts.
class InScriptTextTranslatorUI : public TextTranslatorUI {
public:
    ENGINE_COMPONENT(InScriptTextTranslatorUI)

    void SetOriginText(const std::string& text) { originText_ = text; }

    /// The label's component, added (and made ready) when it has none; its origin set to `english`
    /// and written into the label now.
    static InScriptTextTranslatorUI* Show(engine::ui::Text& text, const std::string& english);

protected:
    void Record() override;
    bool TranslatesOnStart() const override { return false; }
};

} // namespace game

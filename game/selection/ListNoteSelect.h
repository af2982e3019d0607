#pragma once
// The note-skin picker: the themes of the note collection, previewed with a row of their notes,
// and a tint per theme (all but the default one) stored as three floats; alpha is never kept.

#include "game/selection/CharacterSelect.h"
#include "game/selection/ColorPicker.h"
#include "game/songs/NoteThemeData.h"

namespace game {

/// Note skins.
class ListNoteSelect : public CharacterSelect {
public:
    ENGINE_COMPONENT(ListNoteSelect)

    static constexpr const char* DEFAULT_NOTE = "default-note";

    engine::Ref<ColorPicker> colorPicker;

    /// Stores and shows a tint for the previewed theme (nothing without a preview).
    void OnNoteColorChanged(engine::Color color);
    /// The theme of the current preview, or null.
    NoteThemeData* Theme() const { return theme_.Get(); }

    void Start() override;
    void OnDestroy() override;

protected:
    void InitList() override;
    engine::Routine ShowCellRoutine(int index) override;
    void OnPreviewCreated(engine::GameObject* go) override;

private:
    void Tint(engine::Color color);
    engine::Ref<NoteThemeData> theme_;
    std::string themeId_;
    bool built_ = false;
};

} // namespace game

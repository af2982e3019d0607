#pragma once
// A note theme: the templates that replace the receptor row and the note boxes.

#include "engine/core/Component.h"
#include "engine/res/AssetRef.h"
#include "engine/res/Fields.h"
#include "engine/res/Template.h"

namespace game {

/// The receptor and note templates of a note skin.
class NoteThemeData : public engine::Component {
public:
    ENGINE_COMPONENT(NoteThemeData)

    /// Template of the receptor row.
    engine::res::AssetRef<engine::res::Template> tapArea;
    /// Template of a short note box.
    engine::res::AssetRef<engine::res::Template> shortNote;
    /// Template of a hold note box.
    engine::res::AssetRef<engine::res::Template> longNote;

    /// The data fields.
    static void describe(engine::res::Fields<NoteThemeData>& f) {
        f.Field("tapArea", &NoteThemeData::tapArea)
            .Field("shortNote", &NoteThemeData::shortNote)
            .Field("longNote", &NoteThemeData::longNote);
    }
};

} // namespace game

#pragma once
// The stage-background picker. A click shows a light card (the song's opponent icon and names)
// at once; the full stage is loaded only when asked for with the preview button, once per
// selection. The choice is the id of the song whose stage is used, or "default-map".

#include "engine/ui/Image.h"
#include "game/selection/CharacterSelect.h"

namespace game {

/// Stage backgrounds.
class MapSelect : public CharacterSelect {
public:
    ENGINE_COMPONENT(MapSelect)

    static constexpr const char* CANNOT_PREVIEW = "Can not preview this map, please try again later!";

    engine::Ref<engine::GameObject> previewContainer;
    engine::Ref<engine::ui::Image> iconChar;
    engine::Ref<engine::ui::Text> textInfo;
    engine::Ref<engine::GameObject> buttonPreview;

    void OnCellClick(int index) override;
    /// The preview button: loads the current cell's stage (once per selection).
    void PreviewMap();
    /// Stage previews started so far (each one a load of a stage).
    int stagePreviewsStarted = 0;

protected:
    engine::Routine InitListRoutine() override;
    engine::Routine ShowCellRoutine(int index) override;

private:
    engine::Routine StagePreviewRoutine(int index);
    engine::RoutineHandle stagePreview_{};
    bool stagePreviewRequested_ = false;
};

} // namespace game

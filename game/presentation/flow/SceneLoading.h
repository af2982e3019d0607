#pragma once
// The full loading screen shown between scenes and while a song is prepared: a background and a
// content panel with a picture and a creeping percentage (or a custom message). One overlay for
// the run, made on first use from the packaged template "SceneLoadingCanvas".

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/gfx/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

/// The scene-transition loading screen.
class SceneLoading : public engine::Component {
public:
    ENGINE_COMPONENT(SceneLoading)

    /// The packaged template the overlay is made from.
    static constexpr const char* TEMPLATE = "SceneLoadingCanvas";

    engine::Ref<engine::ui::Text> loadingText;       ///< the percentage or the custom text
    engine::Ref<engine::GameObject> bg, content;     ///< shown and hidden together
    engine::Signal<> onHide;                         ///< raised when the screen starts to hide
    float animTime = 0.2f;                           ///< seconds from the hide request to hidden
    engine::Ref<engine::ui::Image> loadingImage;     ///< the picture; may be none
    std::vector<engine::gfx::Sprite> loadingSprites; ///< pictures to choose from
    int progressPercent = 0;                         ///< 0 to 100
    std::string percentSuffix = "%";                 ///< after the count
    std::vector<int> progressSteps;                  ///< the creeping steps
    bool isCustomTextShown = false;                  ///< a custom text replaces the count
    std::string defaultFont;                         ///< the text's font, taken on creation

    /// The overlay of the run, made from the template when there is none.
    static SceneLoading* Instance();
    /// True when the overlay exists (without making one).
    static bool Exists();

    /// Shows the screen from 0 %.
    void StartLoading();
    /// Shows `text` in place of the percentage, in the font of the current language.
    void ShowCustomLoadingText(const std::string& text);
    /// Hides the screen after animTime.
    void EndLoading();
    /// True from StartLoading until the screen is hidden again.
    bool IsShown() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void WriteProgress();
    engine::Routine HideCor();
    engine::RoutineHandle hideRoutine_;
    std::string textBuffer_;
    int shownPercent_ = -1;
};

/// Registers the templates of the loading overlays (idempotent).
void RegisterLoadingTemplates();

} // namespace game

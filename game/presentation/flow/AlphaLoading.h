#pragma once
// The light loading overlay: a background whose alpha fades in and out over the screen while an
// ad opens or a screen waits on a server. One per start-to-end cycle: ending it destroys it, so
// the next use counts from 0 again. Made from the packaged template "AlphaLoadingCanvas".

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

/// The fading loading overlay.
class AlphaLoading : public engine::Component {
public:
    ENGINE_COMPONENT(AlphaLoading)

    /// The packaged template the overlay is made from.
    static constexpr const char* TEMPLATE = "AlphaLoadingCanvas";

    int maxTimeDestroy = 999999;               ///< seconds after which it ends itself
    engine::Ref<engine::ui::Text> loadingText; ///< the percentage or the custom text
    engine::Ref<engine::ui::Image> bg;         ///< the background whose alpha fades
    int progressPercent = 0;                   ///< 0 to 100
    std::string percentSuffix = "%";           ///< after the count
    std::vector<int> progressSteps;            ///< the creeping steps
    float shownTime = 0;                       ///< seconds since the last start
    bool isCustomTextShown = false;            ///< a custom text replaces the count

    /// The overlay of the moment, made from the template when there is none.
    static AlphaLoading* Instance();
    /// True when an overlay exists (without making one).
    static bool Exists();

    /// Fades the overlay in over `duration` seconds.
    void StartLoading(float duration);
    /// Shows `text` in place of the percentage.
    void ShowCustomLoadingText(const std::string& text);
    /// Fades the overlay out over `duration` seconds, then destroys it.
    void EndLoading(float duration);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ResetShown(bool clearAlpha);
    void WriteProgress();
    engine::tween::Tween fade_;
    std::string textBuffer_;
    bool ending_ = false;
    /// Real seconds left before an ending overlay goes.
    float endingLeft_ = 0;
};

} // namespace game

#pragma once
// The gacha entry of a menu screen: its button shows while a gacha runs (with the feature on),
// opens the running gacha's popup, and on the mode-select screen the first gacha the player can
// afford opens by itself, once.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/core/records/GachaMasterCollection.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

class GachaPopup;

/// The gacha button's controller.
class GachaController : public engine::Component {
public:
    ENGINE_COMPONENT(GachaController)

    std::shared_ptr<const GachaMasterCollection> listGachasCollection;
    engine::Ref<engine::GameObject> gachaButton;
    /// Makes a new popup under the given parent (the scene's popup template).
    std::function<GachaPopup*(engine::Transform* parent)> makePopup;

    std::vector<GachaMaster> availableGachas;
    std::vector<engine::Ref<GachaPopup>> openedPopups;

    /// Opens the running gacha; nothing with the feature off or more than one running.
    void OnClickGachaButton();
    /// Opens the gacha's popup, made on first use and reused after that.
    GachaPopup* OpenGachaPopup(const GachaMaster& gacha);
    /// On mode select: the first running gacha never shown opens when the player can afford a draw.
    void TryAutoOpenGacha();

    /// Shows the button while the feature is on and a gacha runs.
    void ShowButton();

    void Start() override;
    void OnDestroy() override;

private:
    engine::SignalConnection listener_ = 0;
    bool listening_ = false;
};

} // namespace game

/*
 * Gives each skin picker the collection held by the run-wide selection for its kind of skin.
 */
#include "game/selection/ObjectListControllers.h"

#include "engine/debug/Log.h"
#include "game/presentation/skins/SelectedSkinResources.h"

namespace game {

// A picker derived from this class must override the method to have rows, as
// HealthBarListController does; null stands for no collection.
const CustomObjectCollection* CustomObjectListController::GetListCollection() {
    ENGINE_LOG_ERROR("picker '{}': a plain custom-object list has no collection; it stays empty", selectId);
    return nullptr;
}

const CustomObjectCollection* HealthBarListController::GetListCollection() {
    return SelectedHealthBarResource::Instance()->Collection();
}

const TouchEffectCollection* TouchEffectListController::GetListCollection() {
    return SelectedTouchEffectResource::Instance()->Collection();
}

const ComboTextCollection* ComboTextListController::GetListCollection() {
    return SelectedComboTextResource::Instance()->Collection();
}

} // namespace game

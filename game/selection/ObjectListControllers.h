#pragma once
// The three non-character skin pickers, each over the collection of its run-wide selection.

#include "game/presentation/skins/SkinCollections.h"
#include "game/selection/BaseObjectListController.h"

namespace game {

/// Pickers of plain custom objects; it has no collection of its own (its lists supply one).
class CustomObjectListController
    : public BaseObjectListController<CustomObjectCollection, CustomObjectResource> {
public:
    ENGINE_COMPONENT(CustomObjectListController)

protected:
    /// No collection here: logged, and the list stays empty.
    const CustomObjectCollection* GetListCollection() override;
};

/// Health bars.
class HealthBarListController : public CustomObjectListController {
public:
    ENGINE_COMPONENT(HealthBarListController)

protected:
    const CustomObjectCollection* GetListCollection() override;
};

/// Touch effects.
class TouchEffectListController
    : public BaseObjectListController<TouchEffectCollection, TouchEffectResource> {
public:
    ENGINE_COMPONENT(TouchEffectListController)

protected:
    const TouchEffectCollection* GetListCollection() override;
};

/// Combo texts.
class ComboTextListController : public BaseObjectListController<ComboTextCollection, ComboTextResource> {
public:
    ENGINE_COMPONENT(ComboTextListController)

protected:
    const ComboTextCollection* GetListCollection() override;
};

} // namespace game

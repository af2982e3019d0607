#pragma once
// Single-purpose scene widgets: a show/hide switch for groups of objects, a hint shown until its
// first click, an object that stays hidden with its parent, a sound (and burst) on showing, a
// swaying label, and a link button.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace game {

/// Shows or hides itself with two lists of objects that go with it (or against it).
class ObjectDisplayController : public engine::Component {
public:
    ENGINE_COMPONENT(ObjectDisplayController)

    std::vector<engine::Ref<engine::GameObject>> listObjectsEnable, listObjectsDisable;

    /// Shows itself and the first list, hides the second.
    void Show();
    /// Hides itself and the first list, shows the second.
    void Hide();
};

/// A hint that stays until clicked once, across runs.
class OneTimeClick : public engine::Component {
public:
    ENGINE_COMPONENT(OneTimeClick)

    /// The preference key; the object's name when empty.
    std::string key;

    void Start() override;
    /// Remembers the click and hides the object.
    void Click();
    /// Forgets the click.
    void ResetClick();
};

/// Hides its own object whenever it is hidden, so showing its parent again leaves it hidden.
class HideOnDisable : public engine::Component {
public:
    ENGINE_COMPONENT(HideOnDisable)

    void OnDisable() override;
};

/// Plays its object's particle burst and a named sound effect each time it is shown.
class PlayOnEnable : public engine::Component {
public:
    ENGINE_COMPONENT(PlayOnEnable)

    std::string soundFx;

    void OnEnable() override;
};

/// Sways a UI element from side to side between -range and +range.
class MovingLopUI : public engine::Component {
public:
    ENGINE_COMPONENT(MovingLopUI)

    float range = 3.0f;
    float speed = 2.0f;
    float offset = 0.0f;
    float currentX = 0.0f;

    void OnEnable() override;
    void Update() override;
};

/// A button that opens an address: fixed, from a configuration value, or from a remote value.
class ButtonController : public engine::Component {
public:
    ENGINE_COMPONENT(ButtonController)

    std::string url, gameConfigNameUrl, remoteConfigNameUrl;

    void Start() override;
    /// Plays "clickText", resolves the address and opens it (http and https only).
    void OnClick();
};

} // namespace game

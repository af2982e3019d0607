/*
 * Turns the packaged guns list into resource templates, so that a gun can be loaded by path like a
 * prefab although it is assembled in code. RegisterGunTemplates stores a builder for each entry;
 * when the resource is instantiated, BuildGun creates the objects under the given holder and wires
 * them into the GunController. The entry's gunID ties everything together: it names the root
 * object, the art folder, the shot sound and the resource path.
 */
#include "game/scenes/GunTemplates.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "game/modes/shooting/GunController.h"
#include "game/modes/shooting/GunsConfig.h"
#include "game/modes/shooting/ShottingGameController.h"
#include "game/scenes/SceneBuilding.h"
#include "game/selection/WeaponProperty.h"

namespace game {

namespace {

// Above the notes (20) and the hold trails.
constexpr int SIGHT_ORDER = 40;
// Under the sight (40) and the flash (41), so that the gun's body hides neither, yet still over
// the notes.
constexpr int BODY_ORDER = 38;
constexpr int FLASH_ORDER = 41;
constexpr float SIGHT_PIXELS_PER_UNIT = 110.0f;
// The body's 320 px become 320 / 160 = 2 units, and the muzzle sits 300 / 160 = 1.875 units up.
// Both follow this scale together.
constexpr float BODY_PIXELS_PER_UNIT = 160.0f;
// The muzzle at the top of the body's picture (320 px high).
constexpr float MUZZLE_Y = 300.0f / BODY_PIXELS_PER_UNIT;

engine::GameObject* Child(const std::string& name, engine::Transform* parent, engine::Vec3 at = {}) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go;
}

engine::gfx::SpriteRenderer* AddSprite(engine::GameObject* go, engine::gfx::Sprite sprite, int order) {
    auto* renderer = go->AddComponent<engine::gfx::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

engine::GameObject* BuildGun(engine::Transform* holder, const GunsConfig::Entry& entry) {
    const std::string art = "sprites/guns/" + entry.gunID + "/";
    engine::GameObject* root = Child(entry.gunID, holder);
    auto* gun = root->AddComponent<GunController>();
    // The weapon's placement comes with the gun: the game puts the body's picture by it.
    auto* weapon = root->AddComponent<WeaponProperty>();
    weapon->scale = entry.scale;
    weapon->offsetPosition = entry.offsetPosition;
    weapon->offsetRotation = entry.offsetRotation;
    weapon->offsetScale = entry.offsetScale;
    weapon->description = entry.description;
    gun->gunID = entry.gunID;
    gun->gunRestPosition = entry.restPosition;
    gun->audioSource = engine::res::Resources::Load<engine::audio::AudioClip>("sounds/guns/" + entry.gunID);

    engine::GameObject* sight = Child("Sight", root->transform());
    AddSprite(sight, LoadSprite(art + "sight.png", {0.5f, 0.5f}, SIGHT_PIXELS_PER_UNIT), SIGHT_ORDER);
    gun->gunSightTrans = sight;

    engine::GameObject* body = Child("Body", root->transform(), entry.restPosition);
    // The model leans with the aim; the picture inside it keeps the weapon's own placement.
    engine::GameObject* model = Child("Model", body->transform());
    engine::GameObject* picture = Child("Picture", model->transform());
    // The pivot is the bottom centre, because MUZZLE_Y is counted from the picture's lower edge.
    // With a centred pivot the flash would sit one unit too high.
    AddSprite(picture, LoadSprite(art + "body.png", {0.5f, 0.0f}, BODY_PIXELS_PER_UNIT), BODY_ORDER);
    gun->gunTrans = body;

    // A child of the picture, so the flash follows both the lean of the model and the weapon's own
    // placement.
    engine::GameObject* muzzle = Child("ShotEffect", picture->transform(), {0, MUZZLE_Y, 0});
    auto* flash = muzzle->AddComponent<engine::gfx::ParticleSystem>();
    flash->sprite = LoadSprite(art + "flash.png");
    flash->sortingOrder = FLASH_ORDER;
    flash->playOnAwake = false;
    flash->loop = false;
    flash->duration = 0.1f;
    flash->emissionRate = 0.0f;
    // With no emission rate and no loop, a shot is this single burst of eight particles, started
    // through gunShotEff since playOnAwake is off.
    flash->burstCount = 8;
    flash->startLifetime = {0.12f, 0.25f};
    flash->startSpeed = {2.0f, 5.0f};
    flash->startSize = {0.25f, 0.55f};
    flash->spreadAngle = 30.0f;
    gun->gunShotEff = flash;
    return root;
}

} // namespace

void RegisterGunTemplates() {
    // The builder captures its entry by value, because it runs long after this loop and its
    // reference are gone.
    for (const GunsConfig::Entry& entry : GunsConfig::PackagedEntries())
        engine::res::Resources::RegisterTemplate(
            ShottingGameController::GunResourcePath(entry.gunID),
            [entry](engine::Transform* holder) { return BuildGun(holder, entry); });
}

} // namespace game

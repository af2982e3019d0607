/*
 * Keeps no flag for the plate's state: whether it is open or holds a dish is read back from the
 * active state of the lid and picture objects, which OpenAnim, ShowFood and Close switch. Close
 * reverses the switches of the other two.
 */
#include "game/presentation/food/Disk.h"

#include "engine/gfx/TextureCache.h"
#include "game/core/audio/AudioManager2.h"

namespace game {

namespace {
bool Shown(const engine::GameObject* object) {
    return object && object->activeSelf();
}
} // namespace

bool Disk::canOpen() const {
    return !hasFood() && Shown(diskUp.Get());
}

bool Disk::isOpen() const {
    // A plate whose lid reference is empty counts as open, since Shown is false for null; canOpen
    // is then false as well.
    return !Shown(diskUp.Get());
}

bool Disk::hasFood() const {
    const engine::ui::Image* dish = sprFood.Get();
    return dish && Shown(dish->gameObject());
}

void Disk::OpenAnim() {
    if (engine::GameObject* lid = diskUp.Get()) lid->SetActive(false);
    AudioManager2::Instance()->PlaySFX("confirmMenu");
}

void Disk::ShowFood() {
    engine::ui::Image* dish = sprFood.Get();
    if (!dish || !food) return;
    // When the picture can't be loaded, the previous sprite stays and is shown all the same.
    if (auto texture = engine::gfx::TextureCache::Load(food->foodImage))
        dish->sprite = engine::gfx::Sprite::FromTexture(texture);
    dish->gameObject()->SetActive(true);
    foodStartPosition = dish->transform()->localPosition();
}

void Disk::Close() {
    if (engine::GameObject* lid = diskUp.Get()) lid->SetActive(true);
    if (engine::ui::Image* dish = sprFood.Get()) {
        dish->gameObject()->SetActive(false);
        dish->transform()->SetLocalPosition(foodStartPosition);
    }
}

void Disk::OnClick() {
    // The callback may deal this plate a new song: it runs on a copy.
    if (auto callback = onClick) callback(*this);
}

} // namespace game

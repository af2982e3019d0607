/*
 * Creates and places interface objects and fits images to their pictures, whether the sprite is
 * already there or has to be downloaded. CreateAt copies a template and leaves the placing to
 * PlaceUnder. Both image functions take the rectangle's current width as fixed and change only its
 * height.
 */
#include "game/presentation/widgets/UiUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/online/ads/FetchAnswer.h"
#include "game/presentation/flow/AlphaLoading.h"

#include <optional>

namespace game {
namespace {
constexpr float COVER_FADE_SECONDS = 0.5f;

float SquaredDistance(engine::Vec2 a, engine::Vec2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
} // namespace

engine::GameObject* UiUtils::CreateAt(const engine::GameObject* original, engine::Vec3 position,
                                      engine::Vec3 scale, engine::Transform* parent,
                                      bool worldPositionStays) {
    if (!original) return nullptr;
    engine::GameObject* copy = engine::Instantiate(original);
    if (!copy) return nullptr;
    copy->transform()->SetLocalPosition({0, 0, 0});
    return PlaceUnder(copy, position, scale, parent, worldPositionStays);
}

engine::GameObject* UiUtils::PlaceUnder(engine::GameObject* object, engine::Vec3 position, engine::Vec3 scale,
                                        engine::Transform* parent, bool worldPositionStays) {
    if (!object) return nullptr;
    // Parenting comes first because SetParent with worldPositionStays may rewrite the local scale
    // and position; the values set afterwards are the ones that last.
    object->transform()->SetParent(parent, worldPositionStays);
    object->transform()->SetLocalScale(scale);
    if (auto* rect = object->GetComponent<engine::ui::RectTransform>()) {
        rect->SetAnchoredPosition({position.x, position.y});
        // The anchored position covers x and y only, so the local position is read back after it
        // is set and only z is replaced.
        engine::Vec3 local = object->transform()->localPosition();
        object->transform()->SetLocalPosition({local.x, local.y, position.z});
        constexpr float EPSILON = 1e-10f;
        // Squared distances below 1e-10 put the anchors within 0.00001 of the parent's corners,
        // which allows for float rounding.
        if (SquaredDistance(rect->anchorMax(), {1, 1}) < EPSILON &&
            SquaredDistance(rect->anchorMin(), {0, 0}) < EPSILON)
            rect->SetSizeDelta({0, 0});
    } else {
        object->transform()->SetLocalPosition(position);
    }
    return object;
}

void UiUtils::SetImageHeightByAspect(engine::ui::Image* image) {
    if (!image || !image->sprite) return;
    const engine::Vec2 size = image->sprite.size();
    if (size.x <= 0 || size.y <= 0) return;
    auto* rect = engine::ui::RectTransform::Ensure(image->gameObject());
    const float width = rect->rect().width;
    // sizeDelta is relative to the span of the anchors, so the missing height is added to it
    // instead of being assigned. With width 200, a 100 x 50 sprite, height 60 and sizeDelta.y 10,
    // the wanted height is 100 and sizeDelta.y becomes 10 + 100 - 60 = 50.
    rect->SetSizeDelta(
        {rect->sizeDelta().x, rect->sizeDelta().y + width * size.y / size.x - rect->rect().height});
}

engine::Routine UiUtils::DownloadImageInto(engine::ui::Image* rawImage, std::string address,
                                           std::function<void()> onDone, std::function<void()> onFailed,
                                           bool showLoading) {
    // The image may be destroyed during the download, so it is held by a Ref that is tested again
    // after the wait.
    engine::Ref<engine::ui::Image> target(rawImage);
    if (showLoading)
        if (AlphaLoading* cover = AlphaLoading::Instance()) cover->StartLoading(COVER_FADE_SECONDS);
    std::optional<RawResponse> answer;
    co_await FetchAnswer(address, answer);
    // The cover is looked up again after the wait and is ended before the result is judged, so a
    // failed download lifts it too.
    if (showLoading)
        if (AlphaLoading* cover = AlphaLoading::Instance()) cover->EndLoading(COVER_FADE_SECONDS);
    auto texture = answer && !answer->bytes.empty()
                       ? engine::gfx::Texture::FromMemory(answer->bytes.data(), answer->bytes.size(), address)
                       : nullptr;
    // A picture without width would divide by zero below.
    if (!texture || texture->width() <= 0 || texture->height() <= 0 || !target) {
        if (onFailed) onFailed();
        co_return;
    }
    target->sprite = engine::gfx::Sprite::FromTexture(texture);
    auto* rect = engine::ui::RectTransform::Ensure(target->gameObject());
    const float height =
        rect->rect().width / static_cast<float>(texture->width()) * static_cast<float>(texture->height());
    rect->SetSizeDelta({rect->sizeDelta().x, rect->sizeDelta().y + height - rect->rect().height});
    if (onDone) onDone();
}

} // namespace game

/*
 * Lets JSON templates set up sprite renderers and animators. The registered readers touch only the
 * fields that are present with the expected JSON type, so anything else leaves the component as it
 * was. Animators get their controllers through LoadCharacterController, whose cache lives as long
 * as the program and hands the same const object to every user of a path.
 */
#include "game/presentation/characters/CharacterArtTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerJson.h"
#include "engine/anim/SpriteKeys.h"
#include "engine/debug/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/res/Resources.h"

#include <map>
#include <string>

namespace game {

std::shared_ptr<const engine::anim::AnimatorController> LoadCharacterController(std::string_view path) {
    // The transparent comparator lets find take the string_view directly; a string is built only
    // when an entry is added.
    static std::map<std::string, std::shared_ptr<const engine::anim::AnimatorController>, std::less<>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const engine::anim::AnimatorController> controller;
    if (auto file = engine::res::Resources::FindFile(path, {".json"}))
        controller = engine::anim::LoadAnimatorController(*file);
    else {
        ENGINE_LOG_WARN("character art: no animator controller '{}'", path);
        controller = std::make_shared<engine::anim::AnimatorController>(std::string(path));
    }
    cache.emplace(std::string(path), controller);
    return controller;
}

void RegisterCharacterArtTypes() {
    engine::res::Resources::RegisterComponentType<engine::gfx::SpriteRenderer>(
        "SpriteRenderer", [](engine::gfx::SpriteRenderer& r, const engine::res::Json& j) {
            if (!j.is_object()) return;
            if (auto it = j.find("sortingOrder"); it != j.end() && it->is_number_integer())
                r.sortingOrder = it->get<int>();
            if (auto it = j.find("flipX"); it != j.end() && it->is_boolean()) r.flipX = it->get<bool>();
            // A tint as [r, g, b] or [r, g, b, a], each 0..1: skins that share one sheet.
            if (auto it = j.find("color"); it != j.end() && it->is_array() && it->size() >= 3) {
                // Channels start at 1, so a missing alpha or an entry that is not a number counts
                // as 1: [1, 0.5, 0] becomes {1, 0.5, 0, 1}. Arrays with fewer than three entries
                // are ignored.
                float c[4] = {1, 1, 1, 1};
                for (std::size_t i = 0; i < 4 && i < it->size(); ++i)
                    if ((*it)[i].is_number()) c[i] = (*it)[i].get<float>();
                r.color = {c[0], c[1], c[2], c[3]};
            }
            if (auto it = j.find("sprite"); it != j.end() && it->is_string()) {
                // Built when the first sprite is read, then shared by all later renderers.
                static const engine::anim::SpriteResolver resolve =
                    engine::anim::MakeResourceSpriteResolver();
                r.sprite = resolve(it->get<std::string>());
            }
        });
    engine::res::Resources::RegisterComponentType<engine::anim::Animator>(
        "Animator", [](engine::anim::Animator& a, const engine::res::Json& j) {
            if (!j.is_object()) return;
            if (auto it = j.find("controller"); it != j.end() && it->is_string())
                a.SetController(LoadCharacterController(it->get<std::string>()));
        });
}

} // namespace game

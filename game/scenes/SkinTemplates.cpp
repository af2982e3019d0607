// The code-built skin templates:
//   note themes   "notes/<id>" (a NoteThemeData) with its receptor row "notes/<id>/tapArea" and
//                 its boxes "notes/<id>/short" and "/long",
//                 drawn with the skin's own arrows under "sprites/notes/<art>/" (the default skin:
//                 the game's own arrows right under "sprites/notes/")
//   stage notes   "stagenotes/<art>/tapArea", "/short", "/long": rows and boxes a stage names as
//                 its own (its file's tapArea, shortNote, longNote)
//   health bars   "healthbars/prefabs/<id>": the bar of the game scene in the skin's colours
//   touch effects "toucheffects/prefabs/<id>": the splash in the skin's art
//   combo texts   "combotexts/prefabs/<id>": the simple judgement popup, its combo text in the
//                 skin's colours and size
// The default of each kind is registered too: the game itself plays without it, but the pickers
// preview every item of a list by its template.

#include "game/scenes/SkinTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextureCache.h"
#include "engine/res/Resources.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/HealthBar.h"
#include "game/gameplay/TapAreaController.h"
#include "game/presentation/TextScoreBonusEffect.h"
#include "game/presentation/TouchEffect.h"
#include "game/scenes/HealthBarBuilding.h"
#include "game/scenes/ReceptorRowBuilding.h"
#include "game/scenes/SceneBuilding.h"
#include "game/songs/NoteThemeData.h"

#include <array>
#include <string>

namespace game {

namespace {
constexpr std::array<const char*, 4> LANE_NAMES = {"left", "down", "up", "right"};
// As the game scene draws its own notes.
constexpr float ARROW_PIXELS_PER_UNIT = 125.0f;
constexpr int HOLD_ORDER = 18;
constexpr int NOTE_ORDER = 20;
// Where the game scene puts its own judgement text.
constexpr engine::Vec3 COMBO_TEXT_AT{0, -1.4f, 0};

std::string NotePath(const std::string& art, const char* kind, int lane) {
    const std::string folder = art.empty() ? "sprites/notes/" : "sprites/notes/" + art + "/";
    return folder + kind + LANE_NAMES[static_cast<std::size_t>(lane)] + ".png";
}

engine::gfx::SpriteRenderer* AddSprite(engine::GameObject* go, engine::gfx::Sprite sprite, int order) {
    auto* renderer = go->AddComponent<engine::gfx::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

engine::GameObject* Child(const std::string& name, engine::Transform* parent, engine::Vec3 at = {}) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go;
}

engine::GameObject* ShortNote(engine::Transform* holder, const std::string& art) {
    engine::GameObject* go = Child("BoxSquare", holder);
    auto* box = go->AddComponent<BoxBase>();
    const float unit = ARROW_PIXELS_PER_UNIT * GameConfig::BOX_SIZE;
    for (int lane = 0; lane < 4; ++lane) {
        box->iconSpriteList.push_back(LoadSprite(NotePath(art, "note_", lane), {0.5f, 0.5f}, unit));
        box->iconSpriteListOpponent.push_back(
            LoadSprite(NotePath(art, "op_note_", lane), {0.5f, 0.5f}, unit));
    }
    box->icon = AddSprite(Child("icon", go->transform()), box->iconSpriteList.front(), NOTE_ORDER);
    return go;
}

engine::GameObject* LongNote(engine::Transform* holder, const std::string& art) {
    engine::GameObject* go = Child("BoxSquareLong", holder);
    auto* box = go->AddComponent<BoxBase>();
    for (int lane = 0; lane < 4; ++lane) {
        const engine::gfx::Sprite arrow =
            LoadSprite(NotePath(art, "note_", lane), {0.5f, 0.5f}, ARROW_PIXELS_PER_UNIT);
        box->iconSpriteList.push_back(arrow);
        box->iconSpriteListOpponent.push_back(
            LoadSprite(NotePath(art, "op_note_", lane), {0.5f, 0.5f}, ARROW_PIXELS_PER_UNIT));
        const engine::gfx::Sprite body = LoadSprite(NotePath(art, "hold_body_", lane), {0.5f, 0.0f});
        box->lineSpriteList.push_back(body);
        box->lineSpriteListOpponent.push_back(LoadSprite(NotePath(art, "op_hold_body_", lane), {0.5f, 0.0f}));
        const engine::gfx::Sprite end = LoadSprite(NotePath(art, "hold_end_", lane), {0.5f, 1.0f});
        box->lineEndSpriteList.push_back(end);
        box->lineEndSpriteListOpponent.push_back(
            LoadSprite(NotePath(art, "op_hold_end_", lane), {0.5f, 1.0f}));
    }
    box->icon = AddSprite(Child("icon", go->transform()), box->iconSpriteList.front(), NOTE_ORDER);
    engine::GameObject* line = Child("line", go->transform());
    box->lineObj = line;
    box->line = AddSprite(Child("piece", line->transform()), box->lineSpriteList.front(), HOLD_ORDER);
    engine::GameObject* end = Child("end", line->transform(), {0, 1, 0});
    end->transform()->SetLocalRotation(180.0f);
    box->lineEnd = AddSprite(end, box->lineEndSpriteList.front(), HOLD_ORDER);
    line->SetActive(false);
    return go;
}

// A receptor row and the two note boxes drawn with `art`, under `base` + "/tapArea", "/short"
// and "/long".
void RegisterNoteArt(const std::string& base, const std::string& art) {
    using engine::res::Resources;
    Resources::RegisterTemplate(base + "/tapArea", [art](engine::Transform* holder) {
        TapAreaController* receptors = nullptr;
        return BuildReceptorRow(receptors, "TapArea", 0.0f, art, holder);
    });
    Resources::RegisterTemplate(base + "/short",
                                [art](engine::Transform* holder) { return ShortNote(holder, art); });
    Resources::RegisterTemplate(base + "/long",
                                [art](engine::Transform* holder) { return LongNote(holder, art); });
}

void RegisterNoteTheme(const std::string& id, const std::string& art) {
    using engine::res::Resources;
    const std::string base = "notes/" + id;
    RegisterNoteArt(base, art);
    Resources::RegisterTemplate(base, [base](engine::Transform* holder) {
        engine::GameObject* go = Child("NoteTheme", holder);
        auto* theme = go->AddComponent<NoteThemeData>();
        theme->tapArea.path = base + "/tapArea";
        theme->shortNote.path = base + "/short";
        theme->longNote.path = base + "/long";
        return go;
    });
}

// The game scene's bar in other colours, with a thicker frame.
engine::GameObject* HealthBarSkin(engine::Transform* holder, engine::Color frame, engine::Color player,
                                  engine::Color opponent, float thickness) {
    return BuildHealthBarObject(holder, {frame, player, opponent, thickness, 16})->gameObject();
}

engine::GameObject* TouchEffectSkin(engine::Transform* holder, const std::string& art) {
    engine::GameObject* go = TouchEffect::CreateTemplate(holder);
    if (auto* effect = go->GetComponent<TouchEffect>()) {
        effect->spriteLane.clear();
        const std::string folder = art.empty() ? "sprites/notes/" : "sprites/notes/" + art + "/";
        for (const char* lane : LANE_NAMES) {
            auto texture = engine::gfx::TextureCache::Load(folder + "receptor_" + lane + "_confirm.png");
            effect->spriteLane.push_back(texture ? engine::gfx::Sprite::FromTexture(texture)
                                                 : engine::gfx::Sprite{});
        }
    }
    return go;
}

engine::GameObject* ComboTextSkin(engine::Transform* holder, engine::Color perfect, engine::Color good,
                                  engine::Color cool, engine::Color bad, int fontSize) {
    // The simple popup: the rating's picture and the combo in the skin's colour of the rating.
    engine::GameObject* go = TextScoreBonusEffect::CreateSimpleTemplate(holder, fontSize);
    // Where the game scene puts its own judgement text.
    go->transform()->SetPosition(COMBO_TEXT_AT);
    if (auto* effect = go->GetComponent<TextScoreBonusEffect>()) {
        effect->colorEffectPerfect = perfect;
        effect->colorEffectGood = good;
        effect->colorEffectCool = cool;
        effect->colorEffectBad = bad;
    }
    return go;
}
} // namespace

void RegisterSkinTemplates() {
    using engine::res::Resources;
    // A downloaded note theme is a template tree of its own that names its rows and boxes.
    Resources::RegisterComponentType<NoteThemeData>("NoteThemeData");
    RegisterNoteTheme("default-note", "");
    Resources::RegisterTemplate("healthbars/prefabs/default-health-bar", [](engine::Transform* holder) {
        return BuildHealthBarObject(holder, DefaultHealthBarLook())->gameObject();
    });
    Resources::RegisterTemplate("toucheffects/prefabs/default-touch-effect",
                                [](engine::Transform* holder) { return TouchEffectSkin(holder, ""); });
    Resources::RegisterTemplate("combotexts/prefabs/default-combo-text", [](engine::Transform* holder) {
        engine::GameObject* go = TextScoreBonusEffect::CreateTemplate(holder);
        go->transform()->SetPosition(COMBO_TEXT_AT);
        return go;
    });
    RegisterNoteTheme("note-ice", "ice");
    RegisterNoteTheme("note-ember", "ember");
    // The rows and boxes stages bring as their own.
    RegisterNoteArt("stagenotes/kites", "kites");
    Resources::RegisterTemplate("healthbars/prefabs/healthbar-neon", [](engine::Transform* holder) {
        return HealthBarSkin(holder, {0.2f, 1.0f, 0.95f, 1}, {0.2f, 1.0f, 0.6f, 1}, {1.0f, 0.2f, 0.8f, 1},
                             30);
    });
    Resources::RegisterTemplate("healthbars/prefabs/healthbar-candy", [](engine::Transform* holder) {
        return HealthBarSkin(holder, {1.0f, 0.85f, 0.9f, 1}, {1.0f, 0.55f, 0.75f, 1}, {0.55f, 0.75f, 1.0f, 1},
                             22);
    });
    Resources::RegisterTemplate("toucheffects/prefabs/toucheffect-spark",
                                [](engine::Transform* holder) { return TouchEffectSkin(holder, "ember"); });
    Resources::RegisterTemplate("toucheffects/prefabs/toucheffect-bubble",
                                [](engine::Transform* holder) { return TouchEffectSkin(holder, "ice"); });
    Resources::RegisterTemplate("combotexts/prefabs/combotext-gold", [](engine::Transform* holder) {
        return ComboTextSkin(holder, {1.0f, 0.9f, 0.3f, 1}, {1.0f, 0.75f, 0.2f, 1}, {0.95f, 0.6f, 0.2f, 1},
                             {0.7f, 0.4f, 0.2f, 1}, 44);
    });
    Resources::RegisterTemplate("combotexts/prefabs/combotext-mint", [](engine::Transform* holder) {
        return ComboTextSkin(holder, {0.6f, 1.0f, 0.85f, 1}, {0.4f, 0.95f, 0.7f, 1}, {0.5f, 0.85f, 1.0f, 1},
                             {0.8f, 0.8f, 0.85f, 1}, 40);
    });
}

} // namespace game

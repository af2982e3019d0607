// GameController: the player's chosen skins put into the game scene while a song loads.
//   Characters   LoadCharacterSkinCor (a chosen character skin takes the stage character's place)
//   Notes        ApplyNoteSkinCor (the note theme's boxes, the stored tint of notes and receptors)
//   Others       LoadCustomTouchEffectCor, LoadCustomHealthBarCor, LoadCustomComboTextCor

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerProfileStore.h"
#include "game/core/stores/StatePrefs.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/HealthBar.h"
#include "game/gameplay/TapAreaController.h"
#include "game/presentation/GameUI.h"
#include "game/presentation/TextScoreBonusEffect.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/presentation/skins/SelectedSkinResources.h"
#include "game/songs/CharacterType.h"
#include "game/songs/MapData.h"
#include "game/songs/NoteThemeData.h"

namespace game {

namespace {
bool IsCustomChoice(CharacterType role) {
    PlayerProfileStore profile;
    switch (role) {
    case CharacterType::Hero:
        return profile.IsCustomCharacterInUse();
    case CharacterType::Partner:
        return profile.IsCustomPartnerInUse();
    case CharacterType::Opponent:
        return profile.IsCustomOpponentInUse();
    }
    return false;
}

// A copy of a template's tree beside `place` (under its parent), active; null without one.
engine::GameObject* CopyBeside(const std::shared_ptr<engine::res::Template>& object,
                               engine::Transform* parent) {
    return object ? object->Instantiate(parent) : nullptr;
}

// A template's copy kept as an inactive template under the same holder as `like`.
engine::GameObject* TemplateCopy(const engine::res::AssetRef<engine::res::Template>& ref,
                                 engine::GameObject* like) {
    auto t = ref.Load();
    return t ? t->Instantiate(like ? like->transform()->parent() : nullptr) : nullptr;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Characters

engine::Routine GameController::LoadCharacterSkinCor(int role, engine::Ref<MapData> replacedStage) {
    Singer* c = StageCharacter(role);
    if (!c) co_return;
    engine::Ref<Singer> character = c;
    const auto type = static_cast<CharacterType>(role);
    MapData* stage = mapData.Get();
    if (IsCustomChoice(type) && stage && stage->isAllowChangeCharacter &&
        MapData::IsValidCharacterFormat(*c)) {
        std::shared_ptr<SelectedCharacter> chosen = SelectedCharacterResource::Instance()->Of(type);
        SkinObjectLoad load;
        co_await chosen->LoadCharacterCor(load);
        Singer* live = character.Get();
        engine::GameObject* copy = live ? CopyBeside(load.object, live->transform()->parent()) : nullptr;
        Singer* skin = copy ? copy->GetComponent<Singer>() : nullptr;
        if (skin && MapData::IsValidCharacterFormat(*skin)) {
            MapData::ChangeCharacterInfo(*live, *skin, type);
            live->characterResource = chosen->Resource().Id();
            live->characterResourceVoice = chosen->IsVoiceEnabled();
            live->PrepareCharacterIcon();
            ENGINE_LOG_INFO("[GameController] {} skin '{}' on the stage", role, chosen->Resource().Id());
        } else if (load.object) {
            ENGINE_LOG_ERROR("[GameController] skin '{}' is no character", chosen->Resource().Id());
        }
        if (copy) engine::DestroyImmediate(copy);
        if (Singer* shown = character.Get()) shown->gameObject()->SetActive(true);
        co_return;
    }
    // With no custom skin in use, a stage that stands in for the song's own (a custom map) takes
    // the song stage's characters' look.
    if (MapData::IsValidCharacterFormat(*c))
        if (MapData* replaced = replacedStage.Get())
            if (Singer* own = replaced->myPlayer && type == CharacterType::Hero ? replaced->myPlayer.Get()
                              : replaced->opPlayer && type == CharacterType::Opponent
                                  ? replaced->opPlayer.Get()
                              : type == CharacterType::Partner ? replaced->partnerPlayer.Get()
                                                               : nullptr;
                own && MapData::IsValidCharacterFormat(*own)) {
                MapData::ChangeCharacterInfo(*c, *own, type);
                engine::DestroyImmediate(own->gameObject());
            }
    c->gameObject()->SetActive(true);
}

// ---------------------------------------------------------------------------------------------
// Notes

engine::Routine GameController::ApplyNoteSkinCor() {
    const std::string id = PlayerProfileStore().GetInUseNoteId();
    // The default keeps the stage's own receptors and notes, untinted.
    if (id.empty() || id == "default-note") co_return;
    MapData* stage = mapData.Get();
    std::shared_ptr<engine::res::Template> theme;
    if (const NoteThemeDataResource* item = SelectedNoteResource::Instance()->GetInUseNote();
        item && item->cloudAssetUrl.empty())
        theme = engine::res::Resources::Load<engine::res::Template>("notes/" + item->id);
    const NoteThemeData* data = theme ? theme->GetComponent<NoteThemeData>() : nullptr;
    if (!data) {
        ENGINE_LOG_ERROR("[GameController] note skin '{}' has no theme; the stage's notes stay", id);
    } else {
        if (engine::GameObject* shortNote = TemplateCopy(data->shortNote, boxSquarePrefab.Get())) {
            boxSquarePrefab = shortNote;
            if (stage) stage->shortNote = shortNote;
        }
        if (engine::GameObject* longNote = TemplateCopy(data->longNote, boxSquareLongPrefab.Get())) {
            boxSquareLongPrefab = longNote;
            if (stage) stage->longNote = longNote;
        }
    }
    // The player's colour for this skin; white (no change) when never stored.
    const engine::Color tint{prefs::Prefs().GetFloat("NOTE-Color-R-" + id, 1.0f),
                             prefs::Prefs().GetFloat("NOTE-Color-G-" + id, 1.0f),
                             prefs::Prefs().GetFloat("NOTE-Color-B-" + id, 1.0f), 1.0f};
    for (engine::GameObject* templ : {boxSquarePrefab.Get(), boxSquareLongPrefab.Get()})
        if (BoxBase* box = templ ? templ->GetComponent<BoxBase>() : nullptr) box->customColor = tint;
    for (TapAreaController* row : {tapAreaController.Get(), tapAreaController2.Get()})
        if (row)
            for (auto& note : row->sNotesLayer1)
                if (note) note->color = engine::Color{tint.r, tint.g, tint.b, note->color.a};
}

// ---------------------------------------------------------------------------------------------
// Touch effect, health bar, combo text

engine::Routine GameController::LoadCustomTouchEffectCor() {
    if (GameConfig::CUSTOM_TOUCH_EFFECT_ENABLE < 1 || !PlayerProfileStore().IsCustomTouchEffectInUse())
        co_return;
    SkinObjectLoad load;
    co_await SelectedTouchEffectResource::Instance()->GetCustomTouchEffect(load);
    MapData* stage = mapData.Get();
    engine::GameObject* effect = load.object ? load.object->root() : nullptr;
    if (!effect || !stage) co_return;
    stage->tapEffect = effect;
    for (engine::GameObject* templ : {boxSquarePrefab.Get(), boxSquareLongPrefab.Get()})
        if (BoxBase* box = templ ? templ->GetComponent<BoxBase>() : nullptr) box->touchEffPrefab = effect;
    // The template stays loaded for as long as the stage points at it.
    customSkinTemplates_.push_back(load.object);
}

engine::Routine GameController::LoadCustomHealthBarCor(engine::Ref<MapData> stageRef) {
    SkinObjectLoad load;
    co_await SelectedHealthBarResource::Instance()->GetCustomHealthBar(load);
    MapData* stage = stageRef.Get();
    if (!stage) co_return;
    if (load.object) {
        stage->healthBarCustom = load.object->root();
        customSkinTemplates_.push_back(load.object);
    }
    HealthBar* old = healthBar.Get();
    engine::GameObject* custom = stage->healthBarCustom.Get();
    if (!custom || !old) co_return;
    engine::GameObject* bar =
        custom->transform()->parent() && custom->transform()->parent() != engine::res::Template::Holder()
            ? custom
            : engine::Instantiate(custom, old->transform()->parent());
    HealthBar* next = bar ? bar->GetComponentInChildren<HealthBar>(true) : nullptr;
    if (!next) {
        ENGINE_LOG_ERROR("[GameController] custom health bar has no HealthBar; the stage's bar stays");
        if (bar && bar != custom) engine::DestroyImmediate(bar);
        co_return;
    }
    bar->transform()->SetParent(old->transform()->parent(), false);
    bar->SetActive(true);
    auto* from = engine::ui::RectTransform::Ensure(old->gameObject());
    auto* to = engine::ui::RectTransform::Ensure(bar);
    to->SetAnchors(from->anchorMin(), from->anchorMax());
    bar->transform()->SetLocalScale(old->transform()->localScale());
    to->SetAnchoredPosition(from->anchoredPosition());
    bar->transform()->SetSiblingIndex(old->transform()->GetSiblingIndex());
    bar->SetActive(false);
    next->Copy(*old);
    std::size_t at = 0;
    GameUI* ui = gameUI.Get();
    if (ui)
        for (std::size_t i = 0; i < ui->listStartGame.size(); ++i)
            if (ui->listStartGame[i] && ui->listStartGame[i]->GetComponentInChildren<HealthBar>(true)) {
                at = i;
                break;
            }
    engine::DestroyImmediate(old->gameObject());
    healthBar = next;
    if (ui) {
        if (at < ui->listStartGame.size())
            ui->listStartGame[at] = bar;
        else
            ui->listStartGame.emplace_back(bar);
    }
    if (MusicController* music = musicController.Get()) {
        if (next->myIcon) music->Add(next->myIcon->gameObject());
        if (next->opIcon) music->Add(next->opIcon->gameObject());
    }
}

engine::Routine GameController::LoadCustomComboTextCor(engine::Ref<MapData> stageRef) {
    if (GameConfig::CUSTOM_COMBO_TEXT_ENABLE < 1 || !PlayerProfileStore().IsCustomComboTextInUse()) co_return;
    SkinObjectLoad load;
    co_await SelectedComboTextResource::Instance()->GetCustomComboText(load);
    MapData* stage = stageRef.Get();
    engine::GameObject* root = load.object ? load.object->root() : nullptr;
    if (!stage || !root || !root->GetComponentInChildren<TextScoreBonusEffect>(true)) co_return;
    stage->textScoreBonusEffect = root;
    customSkinTemplates_.push_back(load.object);
}

} // namespace game

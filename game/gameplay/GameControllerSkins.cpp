// GameController: the player's chosen skins put into the game scene while a song loads.
//   Characters   LoadCharacterSkinCor (a chosen character skin takes the stage character's place)
//   Notes        ApplyNoteSkinCor (the stage's own or the note theme's receptor rows and boxes, the
//                stored tint of notes and receptors), ApplyNoteTheme, ApplyStageNoteDefaults,
//                UseStageRows, PutRowInPlace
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
#include "game/presentation/ImageAnimate.h"
#include "game/presentation/TextScoreBonusEffect.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/presentation/skins/SelectedSkinResources.h"
#include "game/songs/CharacterType.h"
#include "game/songs/MapData.h"
#include "game/songs/NoteThemeData.h"

#include <algorithm>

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

namespace {
// A template's own root lives under the templates' holder: it is copied, never used itself.
bool IsTemplateRoot(const engine::GameObject* go) {
    return go && go->transform()->parent() == engine::res::Template::Holder();
}

// Each receptor of `row` over the lane of `like` that has the same index: the scene's lanes (and
// the touches that find them) stay where the scene put them, whatever art the row brings.
void AlignReceptors(engine::GameObject* row, const engine::GameObject* like) {
    auto* to = row->GetComponent<TapAreaController>();
    auto* from = like->GetComponent<TapAreaController>();
    if (!to || !from) return;
    const std::size_t n = std::min(to->sNotesLayer1.size(), from->sNotesLayer1.size());
    for (std::size_t i = 0; i < n; ++i)
        if (to->sNotesLayer1[i] && from->sNotesLayer1[i])
            to->sNotesLayer1[i]->transform()->SetLocalPosition(
                from->sNotesLayer1[i]->transform()->localPosition());
}

// `source` (a copy of it when `copy`, or a template root) standing where `old` stands: its
// parent, position, scale and shown state; without `old`, under `holder` at height `y`.
engine::GameObject* RowInPlace(engine::GameObject* source, engine::GameObject* old, engine::Transform* holder,
                               float y, bool copy) {
    engine::Transform* parent = old ? old->transform()->parent() : holder;
    engine::GameObject* row = copy || IsTemplateRoot(source) ? engine::Instantiate(source, parent) : source;
    if (!row) return nullptr;
    row->transform()->SetParent(parent, false);
    if (old) {
        row->name = old->name;
        row->transform()->SetPosition(old->transform()->position());
        row->transform()->SetLocalScale(old->transform()->localScale());
        AlignReceptors(row, old);
        row->SetActive(old->activeSelf());
    } else {
        row->transform()->SetLocalScale({1, 1, 1});
        row->transform()->SetPosition({0, y, 0});
        row->SetActive(true);
    }
    return row;
}

// Moves every child of `from` except its receptor sprites into `to` (a stage's decorations of its
// row go with the theme's row that replaces it).
void MoveRowExtras(engine::GameObject* from, engine::GameObject* to) {
    const auto* set = from->GetComponent<TapAreaController>();
    std::vector<engine::Transform*> children = from->transform()->children();
    for (engine::Transform* child : children) {
        bool isNoteSprite = false;
        if (set)
            for (const auto& list : {set->sNotesLayer1, set->sNotesLayer2})
                for (const auto& sprite : list)
                    isNoteSprite = isNoteSprite || (sprite && sprite->transform() == child);
        if (!isNoteSprite) child->SetParent(to->transform(), true);
    }
}

// A note box template from a stage's or theme's box: kept, shown, with the scene's other box
// templates (a template root is copied there).
engine::GameObject* BoxTemplateFrom(engine::GameObject* box, engine::GameObject* like) {
    if (!box || box == like) return like;
    engine::Transform* holder = like ? like->transform()->parent() : nullptr;
    engine::GameObject* templ = IsTemplateRoot(box) ? engine::Instantiate(box, holder) : box;
    if (!templ) return like;
    templ->transform()->SetParent(holder, false);
    templ->SetActive(true);
    return templ;
}
} // namespace

void GameController::PutRowInPlace(bool first, engine::GameObject* row) {
    engine::Ref<engine::GameObject>& slot = first ? tTapArea : tTapArea2;
    engine::GameObject* old = slot.Get();
    if (!row || row == old) return;
    if (MusicController* music = musicController.Get()) {
        if (old) music->Remove(old);
        music->Add(row);
    }
    if (old && perfectArea.Get() == old) perfectArea = row;
    if (GameUI* ui = gameUI.Get()) {
        if (old && ui->tTapArea.Get() == old) ui->tTapArea = row;
        if (old && ui->tTapArea2.Get() == old) ui->tTapArea2 = row;
    }
    slot = row;
    auto& effects = first ? listTouchEffect : listNoteTargetEffect;
    effects.clear();
    for (ImageAnimate* image : row->GetComponentsInChildren<ImageAnimate>(true)) effects.emplace_back(image);
    // The scene's rows change their receptors' sprites themselves, without an animator.
    (first ? tapAreaController : tapAreaController2) = row->GetComponent<TapAreaController>();
    if (old) engine::DestroyImmediate(old);
    rowsChanged_ = true;
}

void GameController::UseStageRows(MapData& stage, engine::GameObject* sceneRow) {
    engine::GameObject* own = stage.tapArea.Get();
    if (own && own != sceneRow)
        PutRowInPlace(true, RowInPlace(own, tTapArea.Get(), transform(), tapAreaPositionY, false));
    if (!HasSecondTapArea()) return;
    // The second row is the stage's perfect row; a stage without rows of its own keeps the scene's.
    engine::GameObject* second = stage.perfectArea.Get();
    if (!second || second == sceneRow) return;
    const bool useItself = second != stage.tapArea.Get() && !IsTemplateRoot(second);
    PutRowInPlace(false, RowInPlace(second, tTapArea2.Get(), transform(), tapArea2PositionY, !useItself));
}

void GameController::ApplyStageNoteDefaults(MapData& stage) {
    if (!stage.tapArea) stage.tapArea = gDefaultTapArea;
    if (!stage.perfectArea) stage.perfectArea = stage.tapArea;
    if (stage.shortNote) {
        boxSquarePrefab = BoxTemplateFrom(stage.shortNote.Get(), boxSquarePrefab.Get());
        stage.shortNote = boxSquarePrefab;
    }
    if (stage.longNote) {
        boxSquareLongPrefab = BoxTemplateFrom(stage.longNote.Get(), boxSquareLongPrefab.Get());
        stage.longNote = boxSquareLongPrefab;
    }
}

void GameController::ApplyNoteTheme(const NoteThemeData& theme, MapData* stage) {
    auto rowTemplate = theme.tapArea.Load();
    engine::GameObject* themeRow = rowTemplate ? rowTemplate->root() : nullptr;
    if (rowTemplate) customSkinTemplates_.push_back(rowTemplate);
    engine::GameObject* stageRow = stage ? stage->tapArea.Get() : nullptr;
    if (stageRow == gDefaultTapArea.Get()) stageRow = nullptr;
    if (!stageRow) {
        if (themeRow)
            PutRowInPlace(true, RowInPlace(themeRow, tTapArea.Get(), transform(), tapAreaPositionY, true));
    } else {
        engine::GameObject* row = RowInPlace(stageRow, tTapArea.Get(), transform(), tapAreaPositionY, false);
        PutRowInPlace(true, row);
        if (themeRow && row && row->GetComponent<TapAreaController>()) {
            engine::GameObject* skinned = RowInPlace(themeRow, row, transform(), tapAreaPositionY, true);
            if (skinned) MoveRowExtras(row, skinned);
            PutRowInPlace(true, skinned);
        }
    }
    if (stage) {
        if (!stage->tapArea) stage->tapArea = tTapArea;
        stage->perfectArea = stage->tapArea;
    }
    if (engine::GameObject* shortNote = TemplateCopy(theme.shortNote, boxSquarePrefab.Get())) {
        boxSquarePrefab = shortNote;
        if (stage) stage->shortNote = shortNote;
    }
    if (engine::GameObject* longNote = TemplateCopy(theme.longNote, boxSquareLongPrefab.Get())) {
        boxSquareLongPrefab = longNote;
        if (stage) stage->longNote = longNote;
    }
    // Two-sided layouts: the second row is the skinned first one, where the scene put the second.
    if (HasSecondTapArea() && themeRow)
        if (engine::GameObject* first = tTapArea.Get())
            PutRowInPlace(false, RowInPlace(first, tTapArea2.Get(), transform(), tapArea2PositionY, true));
}

engine::Routine GameController::ApplyNoteSkinCor() {
    const std::string id = PlayerProfileStore().GetInUseNoteId();
    const bool chosen = !id.empty() && id != "default-note";
    engine::GameObject* sceneRow = tTapArea.Get();
    rowsChanged_ = false;
    SkinObjectLoad load;
    if (chosen) co_await SelectedNoteResource::Instance()->GetInUseNote(load);
    MapData* stage = mapData.Get();
    const NoteThemeData* theme = load.object ? load.object->GetComponent<NoteThemeData>() : nullptr;
    if (theme) customSkinTemplates_.push_back(load.object);
    if (chosen && !theme)
        ENGINE_LOG_ERROR("[GameController] note skin '{}' has no theme; the stage's notes stay", id);
    if (theme) {
        ApplyNoteTheme(*theme, stage);
    } else if (stage) {
        // The default keeps the stage's own rows and notes (the scene's where it has none).
        ApplyStageNoteDefaults(*stage);
        UseStageRows(*stage, sceneRow);
    }
    if (chosen) {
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
    if (!rowsChanged_) co_return;
    ENGINE_LOG_INFO("[GameController] receptor row '{}' in play", tTapArea ? tTapArea->name : std::string());
    SetTapAreaTransparent();
    OnTapAreaChanged();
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

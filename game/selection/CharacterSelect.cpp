/*
 * Runs a picker of skins: it lists the cells, previews the tapped one and saves which are unlocked
 * and which is in use. InitList leads to InitListSteps, which feeds the recycling list and opens
 * the cell in use. A tap enters OnCellClick, which stops the previous preview and starts
 * ShowCellRoutine: details first, then PreviewRoutine, with LoadPreviewObject as its loading step.
 * Display, use and unlock share currentCell, so the button handlers act on the cell last shown.
 * UpdateState recomputes the lock, selection and use flags from the saved data and currentCell.
 */
#include "game/selection/CharacterSelect.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/services/Analytics.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/TextTranslator.h"
#include "game/gameplay/HealthBar.h"
#include "game/gameplay/SceneController.h"
#include "game/presentation/Character.h"
#include "game/presentation/TextScoreBonusEffect.h"
#include "game/presentation/Toast.h"
#include "game/presentation/TouchEffect.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/AlphaLoading.h"
#include "game/presentation/flow/PlayerInfo.h"
#include "game/selection/CharacterSelectCell.h"
#include "game/selection/CharacterVoiceButton.h"
#include "game/selection/songs/TabHeader.h"
#include "game/songs/BPMTick.h"
#include "game/songs/MapData.h"
#include "game/songs/NoteThemeData.h"

#include <random>

namespace game {
namespace {
engine::store::PreferenceStore& Prefs() {
    return engine::store::PreferenceStore::Default();
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

void RaiseSorting(engine::GameObject& go, int by) {
    // Added rather than assigned, so the sprites keep their order among themselves: raised by 150,
    // -5 and 10 become 145 and 160.
    for (auto* r : go.GetComponentsInChildren<engine::gfx::SpriteRenderer>(true)) r->sortingOrder += by;
}
} // namespace

// --- Opening and closing ---

void CharacterSelect::Open() {
    if (TabHeader* tab = tabCharacter.Get()) tab->setActive(true);
    gameObject()->SetActive(true);
    // Showing the object may already have started the build through OnEnable; InitList ignores a
    // second start while that routine runs.
    if (!isInitialized) InitList();
    for (const auto& g : listDisable) SetActive(g, false);
}

void CharacterSelect::Open(std::function<void()> action) {
    // An empty action keeps the one set earlier.
    if (action) onNext = std::move(action);
    SetActive(nextButton, true);
    Open();
}

void CharacterSelect::OnNextClick() {
    // A copy: the action may close or destroy this picker.
    if (auto action = onNext) action();
}

void CharacterSelect::Close() {
    gameObject()->SetActive(false);
    AdsManager::Instance().ShowAdsAndLoading(false, {}, {});
    for (const auto& g : listDisable) SetActive(g, true);
}

void CharacterSelect::OnEnable() {
    if (engine::ui::Text* t = guideText.Get()) t->SetText("");
    // A built list only brings its last cell back after a pause; one never built, or interrupted
    // while building, starts over here.
    if (isInitialized)
        StartCoroutine(ReshowRoutine());
    else
        InitList();
}

void CharacterSelect::OnDisable() {
    if (engine::GameObject* show = tCharacterShow.Get()) show->SetActive(false);
}

engine::Routine CharacterSelect::ReshowRoutine() {
    co_await engine::Seconds{0.6f};
    if (engine::GameObject* show = tCharacterShow.Get()) show->SetActive(true);
    if (lastCellSelected >= 0) {
        const int index = lastCellSelected;
        lastCellSelected = -1;
        OnCellClick(index);
    }
}

void CharacterSelect::InitList() {
    // The list counts as built only once its steps ran: a list closed while it builds (its routine
    // dies with the hidden object) builds again when it is shown next.
    if (engine::RoutineScheduler::Instance().IsRunning(buildRoutine_)) return;
    buildRoutine_ = StartCoroutine(BuildRoutine());
}

engine::Routine CharacterSelect::BuildRoutine() {
    // The steps that follow refresh and open cells, so the cells have to be filled by the time
    // this wait ends.
    co_await InitListRoutine();
    InitListSteps();
}

engine::Routine CharacterSelect::InitListRoutine() {
    co_return;
}

void CharacterSelect::InitListSteps() {
    isInitialized = true;
    // Comes before UpdateState, so the default skins already read as unlocked in the first
    // refresh.
    for (const std::string& id : listSpriteDefault) PlayerDataStore::UnlockCharacter(selectId, id, 1);
    if (engine::ui::RecyclingList* list = scroller.Get()) {
        list->SetDataSource(this);
        list->ReloadData();
    }
    // With no cell current yet, this makes the one in use current. The block below then shows it
    // and uses it again, which lets an override of UseCell pass the saved choice on.
    UpdateState();
    if (currentCell >= 0) {
        const int index = currentCell;
        OnCellClick(index);
        UseCell(index);
    }
    if (engine::ui::RecyclingList* list = scroller.Get()) list->SetScrollPosition(0);
}

// --- Refresh ---

std::string CharacterSelect::InUseId() const {
    // Until a choice is saved, the first cell counts as in use; an empty list gives an empty id.
    return Prefs().GetString(selectId + "InUseCharacter", cells.empty() ? "" : cells.front().characterModel);
}

void CharacterSelect::UpdateState() {
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) UpdateStateCell(i);
}

void CharacterSelect::UpdateStateCell(int index) {
    if (index < 0 || index >= static_cast<int>(cells.size())) return;
    PickerItem& item = cells[static_cast<std::size_t>(index)];
    const bool unlocked = IsUnlocked(item.characterModel);
    const bool inUse = InUseId() == item.characterModel;
    const bool selected = currentCell >= 0 &&
                          cells[static_cast<std::size_t>(currentCell)].characterModel == item.characterModel;
    item.isLock = !unlocked;
    item.isSelect = selected;
    item.isInUse = inUse;
    // A row that has no view at the moment is passed over; its item already holds the new flags,
    // and GetCellView binds a view to it when one is needed.
    if (engine::ui::RecyclingList* list = scroller.Get())
        if (auto* view = dynamic_cast<CharacterSelectCell*>(list->GetCellAtRow(index)))
            view->UpdateStatus(item.isLock, item.isSelect, item.isInUse);
    // Adopts the cell in use only while nothing is selected, so a refresh never moves the player's
    // selection. The selected flag was worked out above, so this cell turns selected at the next
    // refresh.
    if (inUse && currentCell < 0) currentCell = index;
}

void CharacterSelect::Reset() {
    Prefs().DeleteKey(selectId + "InUseCharacter");
    UpdateState();
}

bool CharacterSelect::IsUnlocked(const std::string& id) const {
    return PlayerDataStore::IsCharacterUnlocked(selectId, id);
}

// --- Click, show and preview ---

void CharacterSelect::OnCellClick(int index) {
    if (index < 0 || index >= static_cast<int>(cells.size())) return;
    // Has to come before the new start: the previous cell's routine might still be loading and
    // would add its preview beside the new one.
    StopPreview();
    cellRoutine_ = StartCoroutine(ShowCellRoutine(index));
}

void CharacterSelect::OnSelectLastCell() {
    if (currentCell < 0) return;
    const int index = currentCell;
    OnCellClick(index);
    UseCell(index);
}

void CharacterSelect::StopPreview() {
    if (engine::GameObject* show = tCharacterShow.Get()) {
        const std::vector<engine::Transform*> children = show->transform()->children();
        for (engine::Transform* child : children) engine::Destroy(child->gameObject());
    }
    if (cellRoutine_) StopCoroutine(cellRoutine_);
    // Cleared, so that a later StopPreview does not stop the same routine twice.
    cellRoutine_ = {};
}

engine::GameObject* CharacterSelect::PreviewObject() const {
    engine::GameObject* show = tCharacterShow.Get();
    if (!show) return nullptr;
    for (engine::Transform* child : show->transform()->children())
        if (!child->gameObject()->IsDestroyRequested()) return child->gameObject();
    return nullptr;
}

void CharacterSelect::SetButtons(const PickerItem& item, bool adsWhateverTheFlag) {
    const bool noEvent = item.eventId.empty();
    // A locked item with coin 0 and canUnlockByAds gets this button; a locked one with coin 300
    // and no event gets the coin button instead. The extra argument offers the ad even where the
    // item's own flag does not.
    SetActive(gButtonUnlockAds, item.isLock && item.coin < 1 && (item.canUnlockByAds || adsWhateverTheFlag));
    if (engine::ui::Text* t = tAdsButtonText.Get()) t->SetText(Translate(noEvent ? "FREE" : "EVENT"));
    SetActive(gAdsButtonInUse, noEvent);
    SetActive(gButtonUnlockCoin, item.isLock && item.coin > 0 && noEvent);
    SetActive(gButtonUse, !item.isLock && !item.isInUse);
}

void CharacterSelect::ShowDetails(int index, bool adsWhateverTheFlag) {
    currentCell = index;
    // Runs after currentCell is set, so the new cell is marked as selected, and before SetButtons,
    // which reads the refreshed lock and use flags.
    UpdateState();
    // Stays off until PreviewRoutine finds a character with voice data, so the button never
    // belongs to the previous cell.
    SetActive(gButtonVoice, false);
    const PickerItem& item = cells[static_cast<std::size_t>(index)];
    SetButtons(item, adsWhateverTheFlag);
    if (engine::ui::Text* t = tCoinNumber.Get()) t->SetText(std::to_string(item.coin));
    if (engine::ui::Text* t = tName.Get()) t->SetText(item.characterName);
    if (engine::ui::Text* t = tDescription.Get()) t->SetText(item.characterDescription);
    lastCellSelected = index;
}

engine::Routine CharacterSelect::ShowCellRoutine(int index) {
    ShowDetails(index);
    co_await PreviewRoutine(index);
}

engine::Routine CharacterSelect::PreviewRoutine(int index) {
    // The previous preview's assets go before the next one loads.
    engine::res::Resources::UnloadUnusedAssets();
    // Another tap during this step stops the routine before its load begins.
    co_await engine::FixedStep{};
    engine::Ref<engine::GameObject> created;
    co_await LoadPreviewObject(index, created);
    engine::GameObject* go = created.Get();
    // An empty result is a normal outcome: a load can fail, and an override may show a flat avatar
    // instead.
    if (!go) co_return;
    ENGINE_LOG_DEBUG("picker '{}': preview of '{}'", selectId,
                     cells[static_cast<std::size_t>(index)].characterModel);
    if (auto* character = go->GetComponent<Character>()) {
        auto* ticker = go->AddComponent<BPMTick>();
        ticker->bpm = 100;
        ticker->Add(go);
        const float s = character->characterSelectionScale;
        go->transform()->SetLocalScale({s, s, s});
        if (auto* r = go->GetComponentInChildren<engine::gfx::SpriteRenderer>(true)) r->sortingOrder = 1000;
        if (character->HasVoiceData()) {
            SetActive(gButtonVoice, true);
            if (CharacterVoiceButton* voice = voiceButton.Get())
                voice->Enable(cells[static_cast<std::size_t>(index)].Resource());
        }
    }
    if (auto* stage = go->GetComponent<MapData>()) {
        // A stage is previewed without its singers; any of the three may be missing.
        for (Singer* singer : {stage->myPlayer.Get(), stage->partnerPlayer.Get(), stage->opPlayer.Get()})
            if (singer) singer->gameObject()->SetActive(false);
        RaiseSorting(*go, 150);
    }
    if (go->GetComponent<NoteThemeData>()) RaiseSorting(*go, 150);
    if (auto* bar = go->GetComponent<HealthBar>()) bar->Init();
    engine::Transform* t = go->transform();
    if (isResetPosition) t->SetLocalPosition({});
    t->SetLocalRotation(0);
    const engine::Vec3 scale = t->localScale();
    // Multiplies the scale already there, so a character's selection scale still counts: 0.5 with
    // a customScale of 2 gives 1.
    t->SetLocalScale({scale.x * customScale, scale.y * customScale, scale.z * customScale});
    // Called once position, rotation and scale are set, so an override can place the object
    // without being undone here.
    OnPreviewCreated(go);
    if (auto* effect = go->GetComponentInChildren<TouchEffect>(true)) {
        engine::Ref<TouchEffect> loop(effect);
        // Seeded from the index, so a skin repeats the same sequence at every preview. The + 1
        // keeps cells 0 and 1 apart, because this generator treats a seed of 0 as 1.
        std::minstd_rand random(static_cast<unsigned>(index) + 1u);
        // Plays a value from 0 to 3 every 1.5 seconds until the effect is destroyed or StopPreview
        // stops the routine. The Ref is read again after each wait, since the object may be gone
        // by then.
        while (TouchEffect* e = loop.Get()) {
            e->Play(static_cast<int>(random() % 4));
            co_await engine::Seconds{1.5f};
        }
    } else if (auto* combo = go->GetComponentInChildren<TextScoreBonusEffect>(true)) {
        combo->Preview();
    }
}

engine::GameObject* CharacterSelect::InstantiatePreview(const engine::res::Template& templ) {
    engine::GameObject* show = tCharacterShow.Get();
    // As a child of tCharacterShow the preview can be found by PreviewObject and removed by
    // StopPreview.
    engine::GameObject* go = templ.Instantiate(show ? show->transform() : nullptr, false);
    if (!go) return nullptr;
    go->transform()->SetLocalRotation(0);
    if (isResetPosition) go->transform()->SetLocalPosition({});
    go->SetActive(true);
    return go;
}

engine::Routine CharacterSelect::LoadPreviewObject(int index, engine::Ref<engine::GameObject>& out) {
    // A prefabFolder of "Skins" and the id "Star" give "Skins/Star", so the id has to match the
    // asset's name.
    const std::string path = prefabFolder + "/" + cells[static_cast<std::size_t>(index)].characterModel;
    std::shared_ptr<engine::res::Template> templ;
    if (isLoadAsync) {
        auto request = engine::res::Resources::LoadAsync<engine::res::Template>(path);
        co_await engine::Wait(request);
        templ = request->asset();
    } else {
        templ = engine::res::Resources::Load<engine::res::Template>(path);
    }
    if (!templ) {
        ENGINE_LOG_ERROR(
            "Character selection khong ton tai trong Resources/{} (check the item id of the cell)", path);
        co_return;
    }
    out = InstantiatePreview(*templ);
}

// --- Use and unlocks ---

void CharacterSelect::OnPreviewUse() {
    if (currentCell < 0) return;
    UseCell(currentCell);
    LogDesign("Game:" + selectId +
              "CharacterSelect:" + cells[static_cast<std::size_t>(currentCell)].characterModel);
}

void CharacterSelect::UseCell(int index) {
    if (index < 0 || index >= static_cast<int>(cells.size())) return;
    const std::string id = cells[static_cast<std::size_t>(index)].characterModel;
    const std::string key = selectId + "InUseCharacter";
    const std::string fallback = listSpriteDefault.empty() ? std::string() : listSpriteDefault.front();
    // Runs before the new id is stored, so the old choice is still the saved one during the
    // callback. With nothing saved, the new id is compared with the first default skin.
    if (onCharacterChange && Prefs().GetString(key, fallback) != id) onCharacterChange();
    Prefs().SetString(key, id);
    ENGINE_LOG_INFO("picker '{}': '{}' in use", selectId, id);
    UpdateState();
    // Follows UpdateState, whose fresh isInUse flag hides the use button for the cell just put in
    // use.
    SetButtons(cells[static_cast<std::size_t>(index)]);
}

void CharacterSelect::OnUnlockWithCoin() {
    if (adPending_ || currentCell < 0) return;
    // A copy, because the id and price are still reported after UnlockCurrentCell has refreshed
    // the cells.
    const PickerItem item = cells[static_cast<std::size_t>(currentCell)];
    // Only a locked item with a coin price is sold: a second press after the purchase, or one
    // that reached a button no longer offered, charges nothing.
    if (IsUnlocked(item.characterModel) || item.coin <= 0 || !item.eventId.empty()) return;
    const std::string prefix = selectId;
    const bool bought = PlayerDataStore::ChargeCoinsAndUnlock(
        item.coin, [&] { PlayerDataStore::UnlockCharacter(prefix, item.characterModel, 1); });
    if (!bought) {
        ShowToast(Translate(NOT_ENOUGH_COIN));
        return;
    }
    ENGINE_LOG_INFO("picker '{}': bought '{}' for {} coins", selectId, item.characterModel, item.coin);
    PlayerInfoController::Instance()->UpdatePlayerCoin();
    // Saves the same unlock once more, but is needed for the rest: it puts the skin in use,
    // refreshes the buttons and runs an override's own steps.
    UnlockCurrentCell();
    engine::services::Analytics::Send(engine::services::AnalyticsEvent::Resource(
        engine::services::ResourceFlow::Sink, "Coin", static_cast<float>(item.coin), "BonusCoin",
        "UnlockCharacter" + item.characterModel));
}

void CharacterSelect::OnPreviewUnlockWithAds() {
    if (adPending_ || currentCell < 0) return;
    const PickerItem& item = cells[static_cast<std::size_t>(currentCell)];
    // An item with an event opens no ad: the button leads to the event's scene, and adPending_
    // stays false.
    if (!item.eventId.empty()) {
        // The scene name comes from data: only a scene the game has is loaded.
        if (!engine::SceneManager::IsRegistered(item.eventId)) {
            ENGINE_LOG_WARN("picker: the event scene '{}' of '{}' does not exist", item.eventId,
                            item.characterModel);
            ShowToast(Translate(EVENT_UNAVAILABLE));
            return;
        }
        if (auto* controller = engine::FindObjectOfType<SceneController>())
            controller->LoadScene(item.eventId);
        else
            ENGINE_LOG_WARN("NOT FOUND SceneController in scene");
        return;
    }
    if (IsUnlocked(item.characterModel)) return;
    adPending_ = true;
    // Remembered for the reward, since the player may show another cell while the ad is open.
    const int index = currentCell;
    engine::Ref<CharacterSelect> self(this);
    AdsManager::Instance().ShowRewardedAd(
        [self, index] {
            CharacterSelect* list = self.Get();
            if (!list) return;
            list->adPending_ = false;
            // The item may have been unlocked in the meantime; going on would put it in use again
            // without a request.
            if (list->IsUnlocked(list->cells[static_cast<std::size_t>(index)].characterModel)) return;
            // UnlockCurrentCell works on currentCell, so it is pointed back at the cell the ad was
            // for.
            list->currentCell = index;
            ENGINE_LOG_INFO("picker '{}': '{}' unlocked by an ad", list->selectId,
                            list->cells[static_cast<std::size_t>(index)].characterModel);
            list->UnlockCurrentCell();
        },
        [self] {
            // Frees both unlock buttons for another try. This outcome also tells the player why;
            // the last callback only clears the flag.
            if (CharacterSelect* list = self.Get()) list->adPending_ = false;
            ShowToast(TextTranslator::Instance()->GetCurrentLanguageText("text_3001", NO_ADS));
        },
        [self] {
            if (CharacterSelect* list = self.Get()) list->adPending_ = false;
        },
        true);
}

void CharacterSelect::UnlockCurrentCell() {
    if (currentCell < 0) return;
    const std::string id = cells[static_cast<std::size_t>(currentCell)].characterModel;
    PlayerDataStore::UnlockCharacter(selectId, id, 1);
    // Comes after the unlock is saved, so its refresh shows the cell as both unlocked and in use.
    UseCell(currentCell);
    LogDesign("Game:" + selectId + "CharacterUnlock:" + id);
    if (AlphaLoading::Exists()) AlphaLoading::Instance()->EndLoading(0.5f);
}

std::string CharacterSelect::Translate(const char* english) {
    return TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault(english);
}

void CharacterSelect::LogDesign(const std::string& name) {
    engine::services::Analytics::Send(engine::services::AnalyticsEvent::Design(name, 1.0f));
}

// --- Recycling-list rows ---

int CharacterSelect::GetNumberOfCells(engine::ui::RecyclingList&) {
    return static_cast<int>(cells.size());
}

float CharacterSelect::GetCellViewSize(engine::ui::RecyclingList&, int) {
    return rowHeight;
}

engine::ui::RecyclingListCell* CharacterSelect::GetCellView(engine::ui::RecyclingList& list, int dataIndex,
                                                            int) {
    // The cast is unchecked, so the cellView template has to carry a CharacterSelectCell. The view
    // may have served another row before, which is why Show binds it to this index each time.
    auto* view = static_cast<CharacterSelectCell*>(list.GetCellView(cellView.Get()));
    if (!view) return nullptr;
    view->Show(*this, dataIndex);
    return view;
}

} // namespace game

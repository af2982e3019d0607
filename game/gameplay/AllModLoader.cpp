/*
 * Switches the shown stage at set times in the music. Start preloads the first entries behind a
 * loading screen; Update then compares the music's time with the next entry and starts a swap, a
 * preload or a skip. A swap destroys the old stage, advances the index, shows the new one and
 * preloads further entries. Only the next entry is ever examined, so the list must be in order of
 * time. The switching and preloading flags keep Update from starting the same work twice while a
 * coroutine waits.
 */
#include "game/gameplay/AllModLoader.h"

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "game/gameplay/GameController.h"
#include "game/presentation/flow/AlphaLoading.h"
#include "game/songs/MapData.h"
#include "game/songs/MusicController.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {

constexpr float FADE_SECONDS = 0.1f;

GameController* Controller() {
    return GameController::THIS.Get();
}

} // namespace

void TimingMap::describe(engine::res::Fields<TimingMap>& f) {
    f.Field("time", &TimingMap::time).Field("mapId", &TimingMap::mapId);
}

void AllModLoader::describe(engine::res::Fields<AllModLoader>& f) {
    f.Field("listMapId", &AllModLoader::listMapId).Field("mapPoolSize", &AllModLoader::mapPoolSize);
}

void AllModLoader::RegisterComponentType() {
    engine::res::Resources::RegisterComponentType<AllModLoader>("AllModLoader");
}

// Progress is a fraction, so 0.25 is shown as 25. LOADING_TEXT must contain both fields: replace
// throws when find has no match.
std::string AllModLoader::LoadingText(const std::string& mapId, float progress) {
    std::string text = LOADING_TEXT;
    text.replace(text.find("{0}"), 3, mapId);
    text.replace(text.find("{1}"), 3, fmt::format("{}", progress * 100.0f));
    return text;
}

// The pointer refers into listMapId and holds only until the list changes. A negative index means
// no entry is current.
TimingMap* AllModLoader::GetCurrentMap() {
    if (currentIndex_ < 0 || currentIndex_ >= static_cast<int>(listMapId.size())) return nullptr;
    return &listMapId[static_cast<std::size_t>(currentIndex_)];
}

TimingMap* AllModLoader::GetNextMap() {
    const int next = currentIndex_ + 1;
    if (next >= static_cast<int>(listMapId.size())) return nullptr;
    return &listMapId[static_cast<std::size_t>(next)];
}

// A loader already set on the stage is left in place.
void AllModLoader::Awake() {
    // The stage reaches its loader through its MapData, as it reaches its other parts.
    if (MapData* stage = GetComponent<MapData>(); stage && !stage->allModLoader)
        stage->allModLoader = gameObject();
}

void AllModLoader::Start() {
    AlphaLoading::Instance()->StartLoading(FADE_SECONDS);
    StartCoroutine(PreloadCor(true, 0));
}

void AllModLoader::Update() {
    GameController* controller = Controller();
    // The swap waits for its fade before advancing the index; without this flag the frames in
    // between would start it again for the same entry.
    if (!controller || switching_) return;
    const TimingMap* next = GetNextMap();
    MusicController* music = controller->musicController.Get();
    if (!next || !music) return;
    if (music->GetCurrentTimePlay() <= next->time) return;
    // Only a loaded stage replaces the one on show. An entry without a stage is passed over with
    // the shown stage kept; one not loaded yet (beyond a small pool) is loaded first.
    if (next->map) {
        StartCoroutine(SwapCor());
    } else if (next->missing) {
        ENGINE_LOG_WARN("stage switch: '{}' has no stage, the shown one stays", next->mapId);
        // Moves on by one entry per frame, so several missing entries in a row take several
        // frames.
        ++currentIndex_;
    } else if (!preloading_) {
        StartCoroutine(PreloadCor(false, currentIndex_ + 1));
    }
}

engine::Routine AllModLoader::PreloadCor(bool showText, int from) {
    isLoadMapDone = false;
    preloading_ = true;
    const int remaining = static_cast<int>(listMapId.size()) - from;
    // A pool below 1 still loads one entry. With 5 entries, a pool of 3 and a start at 4, only 1
    // is left to load; a start past the end loads none.
    const int count = std::min(remaining, std::max(mapPoolSize, 1));
    for (int i = 0; i < count; ++i) {
        // The list may be swapped past this pass's start while it waits: index from the pass's own.
        const std::size_t index = static_cast<std::size_t>(from + i);
        if (index >= listMapId.size()) break;
        // Entries already handled still use up their place in the pool, so overlapping passes do
        // not load further ahead.
        if (listMapId[index].map || listMapId[index].missing) continue;
        // Copied because the list may change during the waits below, which would leave a reference
        // dangling.
        const std::string mapId = listMapId[index].mapId;
        auto request = MapData::LoadTemplateAsync(mapId);
        while (request && !request->IsDone()) {
            if (showText)
                AlphaLoading::Instance()->ShowCustomLoadingText(LoadingText(mapId, request->progress()));
            co_await engine::NextFrame{};
        }
        // Checked again because the list may have shrunk while the request was loading.
        if (index >= listMapId.size()) break;
        auto stageTemplate = request ? request->asset() : nullptr;
        engine::GameObject* copy = stageTemplate ? stageTemplate->Instantiate(transform()) : nullptr;
        if (!copy) {
            ENGINE_LOG_WARN("stage switch: no packaged stage '{}'", mapId);
            // Remembered so that later passes do not ask again and Update can pass the entry over.
            listMapId[index].missing = true;
            continue;
        }
        // Stays hidden under the loader until SetCurrentMap activates it.
        copy->SetActive(false);
        listMapId[index].map = copy;
    }
    // Runs after the copies are made, so templates that nothing uses any more can be released.
    engine::res::Resources::UnloadUnusedAssets();
    co_await engine::NextFrame{};
    preloading_ = false;
    isLoadMapDone = true;
    if (showText) AlphaLoading::Instance()->EndLoading(FADE_SECONDS);
}

engine::Routine AllModLoader::SwapCor() {
    // Set before the first wait, so the next Update already sees it.
    switching_ = true;
    AlphaLoading::Instance()->StartLoading(FADE_SECONDS);
    co_await engine::Seconds{FADE_SECONDS};
    GameController* controller = Controller();
    // The controller's stage stops ticking before the shown objects are destroyed and its
    // references replaced; it is added again once SetCurrentMap is done.
    if (controller && controller->mapData) controller->RemoveTick(*controller->mapData);
    if (engine::GameObject* shown = shown_.Get()) engine::Destroy(shown);
    shown_.Reset();
    // Must come before the index moves, while the current entry is still the one whose stage was
    // destroyed.
    if (TimingMap* current = GetCurrentMap()) current->map.Reset();
    ++currentIndex_;
    SetCurrentMap();
    controller = Controller();
    if (controller && controller->mapData) controller->AddTick(*controller->mapData);
    // Starts at the entry now shown, which counts towards the pool: a pool of 3 covers it and the
    // next two.
    if (!preloading_) StartCoroutine(PreloadCor(false, currentIndex_));
    AlphaLoading::Instance()->EndLoading(FADE_SECONDS);
    switching_ = false;
}

void AllModLoader::SetCurrentMap() {
    GameController* controller = Controller();
    TimingMap* current = GetCurrentMap();
    // Without a loaded current stage nothing is changed.
    if (!controller || !current || !current->map) return;
    MapData* target = controller->mapData.Get();
    engine::GameObject* shown = current->map.Get();
    ENGINE_LOG_INFO("All mod load map {}", current->mapId);
    shown_ = shown;
    shown->SetActive(true);
    if (MapData* source = shown->GetComponent<MapData>(); source && target) {
        // The controller keeps its own MapData and takes over the new stage's parts. Players and
        // the score bonus text are replaced only when the new stage has them; the partner, tap
        // effect and game-over animation are taken even when empty.
        if (source->myPlayer) target->myPlayer = source->myPlayer;
        if (source->opPlayer) target->opPlayer = source->opPlayer;
        target->partnerPlayer = source->partnerPlayer;
        if (source->textScoreBonusEffect) target->textScoreBonusEffect = source->textScoreBonusEffect;
        target->tapEffect = source->tapEffect;
        target->animCustomGameOver = source->animCustomGameOver;
    }
    if (engine::GameObject* root = controller->background.Get()) {
        engine::Transform* t = shown->transform();
        const engine::Vec3 scale = t->localScale();
        const engine::Vec3 position = t->localPosition();
        t->SetParent(root->transform(), false);
        // It stands for the stage that switches, at that stage's size (a mode may show its stages
        // smaller than they were made).
        const engine::Vec3 size = target ? target->transform()->localScale() : engine::Vec3{1, 1, 1};
        // A stage made at scale 2 under a target scaled 0.5 ends at 1. The position is put back as
        // it was, without scaling.
        t->SetLocalScale({scale.x * size.x, scale.y * size.y, scale.z * size.z});
        t->SetLocalPosition(position);
    }
}

} // namespace game

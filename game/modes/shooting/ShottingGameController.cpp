// ShottingGameController
//   Input     HandleTouch, FireAtNotes, ReleaseHeldNotes, IsInSight, IsInLenientSight
//   Line      UpdateTapAreaPosition, LoadTapAreaPositionConfig, ApplyNoteSkinCor (the line's copy)
//   Loading   LoadGameCor (the gun), CreateGun
//   Flow      Start (the mode), ComputeCoinBonus, GoToHome, LeaveGameCor

#include "game/modes/shooting/ShottingGameController.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/EventSystem.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/stores/PlayerProfileStore.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/TapAreaController.h"
#include "game/online/delivery/RoutineDelay.h"
#include "game/presentation/GameUI.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/selection/WeaponProperty.h"
#include "game/songs/LevelController.h"
#include "game/songs/MapData.h"
#include "game/songs/MusicController.h"
#include "game/songs/NoteThemeData.h"

#include <algorithm>

namespace game {

namespace {

using engine::input::Input;
using engine::input::TouchPhase;

constexpr float BLINK_ALPHA = 0.2f;
// Length of one fade; the blink has two, down and up, so a full cycle takes 2 seconds.
constexpr float BLINK_SECONDS = 1.0f;

bool Contains(const std::vector<BoxBase*>& list, const BoxBase* box) {
    return std::find(list.begin(), list.end(), box) != list.end();
}

// The first touch that plays: lane keys make touches of their own, and a touch that began on a
// button belongs to the UI.
const engine::input::Touch* PlayingTouch() {
    for (const auto& touch : Input::touches()) {
        if (touch.fingerId >= engine::input::LANE_FINGER_BASE) continue;
        if (engine::ui::EventSystem::IsTouchTaken(touch.fingerId)) continue;
        return &touch;
    }
    return nullptr;
}

} // namespace

std::string ShottingGameController::GunResourcePath(const std::string& gunId) {
    return "Prefabs/Guns/" + gunId;
}

// ---------------------------------------------------------------------------------------------
// Input

void ShottingGameController::HandleTouch() {
    LevelController* level = LevelController::ins();
    // During bot play neither touches nor Space reach the gun.
    if (level && level->isBotPlay) return;
    if (const engine::input::Touch* touch = PlayingTouch()) {
        if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) {
            // The frame in which the finger lifts only lets holds go; it does not shoot. Any other
            // phase, a resting finger included, fires again each frame, which is what carries a
            // hold on.
            ReleaseHeldNotes();
            triggerDown_ = false;
        } else {
            FireAtNotes();
            triggerDown_ = true;
        }
        // While a touch plays, Space is not looked at, so the two inputs cannot fire and release
        // in the same frame.
        return;
    }
    // No finger: a keyboard player's trigger; a finger lifted between two frames lets go too.
    if (Input::GetKey(engine::input::KeyCode::Space)) {
        FireAtNotes();
        triggerDown_ = true;
    } else if (triggerDown_) {
        ReleaseHeldNotes();
        triggerDown_ = false;
    }
}

void ShottingGameController::LateUpdate() {
    GameController::LateUpdate();
    // The lane keys move the sight here: they must not press the lanes as in a falling-note scene.
    Input::ClearLaneTouchPositions();
}

bool ShottingGameController::SightPosition(engine::Vec3& out) const {
    const GunController* g = gun.Get();
    const engine::GameObject* sight = g ? g->gunSightTrans.Get() : nullptr;
    if (!sight) return false;
    out = sight->transform()->position();
    return true;
}

// The area is lopsided in height: it reaches half a box below the note's position, but above it as
// far as sizeY when that is larger, so a tall note can be hit along its length. Sideways, a note
// at x = 1.0 takes a sight from 0.21 to 1.79.
bool ShottingGameController::IsInSight(const BoxBase& box) const {
    engine::Vec3 s;
    if (!SightPosition(s)) return false;
    const engine::Vec3 b = box.transform()->position();
    const float half = 0.5f * GameConfig::BOX_SIZE;
    return b.x - SIGHT_HALF_WIDTH <= s.x && s.x <= b.x + SIGHT_HALF_WIDTH && b.y - half <= s.y &&
           s.y <= b.y + std::max(half, box.sizeY);
}

// The margin grows with the note speed, since faster notes cover more distance between two frames.
// With sightMargin at 0.3 it is 0.3 at the base speed and 0.6 at twice that, and it is cut off at
// 1. A base speed of 0 gives no margin instead of a division by zero.
float ShottingGameController::LenientMargin() const {
    const float base = GameConfig::BASE_BOX_SPEED;
    const float m = base != 0 ? sightMargin * boxSpeed / base : 0.0f;
    return std::clamp(m, 0.0f, 1.0f);
}

bool ShottingGameController::IsInLenientSight(const BoxBase& box) const {
    engine::Vec3 s;
    if (!SightPosition(s)) return false;
    const engine::Vec3 b = box.transform()->position();
    const float m = LenientMargin();
    return b.x - SIGHT_HALF_WIDTH - m <= s.x && s.x <= b.x + SIGHT_HALF_WIDTH + m && b.y - m <= s.y &&
           s.y <= b.y + std::max(m, box.sizeY);
}

// Gives an empty list for a missing pool. Opponent notes, notes not being shown and objects
// switched off by a parent are left out, so callers need not test for them at the start of a pass.
std::vector<BoxBase*> ShottingGameController::PlayerBoxes(const SceneObjectPool* pool) {
    std::vector<BoxBase*> boxes;
    if (!pool) return boxes;
    for (const auto& handle : pool->activeObjects()) {
        engine::GameObject* object = handle.Get();
        BoxBase* box = object && object->activeInHierarchy() ? object->GetComponent<BoxBase>() : nullptr;
        if (box && !box->isOpponent && box->isShowNote) boxes.push_back(box);
    }
    return boxes;
}

// Joins the notes of the special pools into one list, so FireAtNotes can treat them like short
// notes.
std::vector<BoxBase*> ShottingGameController::SpecialBoxes() const {
    std::vector<BoxBase*> boxes;
    for (const auto& [key, pool] : specialBoxPoolHash) {
        std::vector<BoxBase*> more = PlayerBoxes(pool.get());
        boxes.insert(boxes.end(), more.begin(), more.end());
    }
    return boxes;
}

void ShottingGameController::Shoot(BoxBase& box) {
    ENGINE_LOG_DEBUG("shooting: shot lane {}{}", box.lane, box.IsLongNote() ? " (hold)" : "");
    TouchBox(box, false, {0, 0, 0}, {0, 0});
}

void ShottingGameController::Release(BoxBase& box) {
    if (box.IsLongNote()) ENGINE_LOG_DEBUG("shooting: hold released, lane {}", box.lane);
    ReleaseHeldBox(&box, 0);
}

void ShottingGameController::Hold(BoxBase& box) {
    UpdateLongBoxHold(box, 0, {0, 0, 0});
}

// Works in two rounds. The strict round shoots what the sight really overlaps, and the lenient
// round then looks at the notes the first one did not act on, with the speed margin added. Within
// each round short notes come first, then special ones, then holds. It runs every frame while the
// trigger is down, so isTouched is what tells a new shot from a note already being played.
void ShottingGameController::FireAtNotes() {
    GunController* g = gun.Get();
    // Each list is taken before its pass: a shot or a release may hand a box back to its pool,
    // which changes the pool's list under a running loop. Boxes recycled during this call are
    // dropped by the checks on their object below.
    const std::vector<BoxBase*> shorts = PlayerBoxes(boxSquarePool.get());
    const std::vector<BoxBase*> specials = SpecialBoxes();
    const std::vector<BoxBase*> longs = PlayerBoxes(boxSquareLongPool.get());
    std::vector<engine::Ref<engine::GameObject>> alive;
    for (const auto* list : {&shorts, &specials, &longs})
        for (BoxBase* box : *list) alive.emplace_back(box->gameObject());
    // Repeats the conditions of PlayerBoxes at the moment of use, because an earlier shot or
    // release in this same call may have changed the note since the lists were taken.
    auto live = [&](BoxBase* box) {
        return std::any_of(alive.begin(), alive.end(),
                           [box](const auto& r) { return r && r.Get() == box->gameObject(); }) &&
               box->gameObject()->activeInHierarchy() && !box->isOpponent && box->isShowNote;
    };
    // Notes the strict round acted on. Without this list a short note released there for leaving
    // the sight could be shot again at once by the lenient round, whose area is wider at the
    // sides.
    std::vector<BoxBase*> handled;
    // Set once a hold has started the looping effect in this call. In the lenient round it
    // prevents a second start, and it keeps the release of an old hold from stopping the loop that
    // a new one has just begun.
    bool loopStarted = false;

    auto strictPass = [&](const std::vector<BoxBase*>& boxes) {
        for (BoxBase* box : boxes) {
            if (!live(box)) continue;
            const bool inSight = IsInSight(*box);
            if (inSight && !box->isTouched) {
                Shoot(*box);
                if (g) g->PlayShotEff();
                handled.push_back(box);
            } else if (!inSight && box->isTouched) {
                // A touched short or special note is let go as soon as it leaves the strict sight;
                // holds are treated more gently below.
                Release(*box);
                handled.push_back(box);
            }
        }
    };
    auto lenientPass = [&](const std::vector<BoxBase*>& boxes) {
        for (BoxBase* box : boxes) {
            // The handled test comes first, so a note has at most one shot or release from the two
            // passes.
            if (Contains(handled, box) || !live(box)) continue;
            if (IsInLenientSight(*box)) {
                if (!box->isTouched) {
                    Shoot(*box);
                    if (g) g->PlayShotEff();
                }
            } else if (box->isTouched) {
                Release(*box);
            }
        }
    };

    strictPass(shorts);
    strictPass(specials);
    for (BoxBase* box : longs) {
        // A hold that is outside the strict sight is passed over here, not released: that decision
        // waits for the lenient round.
        if (!live(box) || !IsInSight(*box)) continue;
        if (box->isTouched) {
            Hold(*box);
        } else {
            Shoot(*box);
            if (g) g->PlayShotEffLoop();
            loopStarted = true;
        }
        // Recorded for a shot and for a continued hold alike, so the lenient round does not update
        // the same hold twice in a frame.
        handled.push_back(box);
    }
    lenientPass(shorts);
    lenientPass(specials);
    for (BoxBase* box : longs) {
        if (Contains(handled, box) || !live(box)) continue;
        if (IsInLenientSight(*box)) {
            if (box->isTouched) {
                // Keeps a hold alive when the sight drifts a little. With a margin of 0.3 and a
                // held note at x = 1.0, a sight at 1.9 is past the strict limit of 1.79 but within
                // the lenient 2.09, so the hold goes on.
                Hold(*box);
            } else {
                Shoot(*box);
                if (!loopStarted && g) g->PlayShotEffLoop();
                loopStarted = true;
            }
        } else if (box->isTouched && !box->IsTouchEnd()) {
            // Reached only when the sight is outside the lenient area too. A hold whose touch has
            // already ended is excluded by the condition above, so it is not released a second
            // time.
            Release(*box);
            if (!loopStarted && g) g->StopShotEffLoop();
        }
    }
}

// Only the pool of long notes is searched: a short or special note has nothing to keep held after
// its shot. Holds not yet touched, and those whose touch has already ended, are left as they are.
void ShottingGameController::ReleaseHeldNotes() {
    for (BoxBase* box : PlayerBoxes(boxSquareLongPool.get())) {
        if (!box->isTouched || box->IsTouchEnd()) continue;
        Release(*box);
        if (GunController* g = gun.Get()) g->StopShotEffLoop();
    }
}

// In automatic play no player moves the sight, so the gun is turned to the touched note's x and
// its effect is played from here. In a played game FireAtNotes plays the effects, and this
// override adds nothing to the base's work.
void ShottingGameController::OnTouchedBox(BoxBase* box) {
    GameController::OnTouchedBox(box);
    GunController* g = gun.Get();
    if (!GameConfig::IS_AUTO_PLAY || !g || !box || box->isOpponent) return;
    g->AimAt(box->transform()->position().x);
    g->PlayShotEff();
}

// ---------------------------------------------------------------------------------------------
// Line

void ShottingGameController::LoadTapAreaPositionConfig() {
    tapAreaPositionY = SHOOTING_TAP_LINE_Y;
    tapArea2PositionY = GameConfig::SECOND_LINE_POSITION_Y;
}

// Only the height of the sight changes; its x stays where the gun is aiming. The line's height is
// scaled by screenRatio, so at a ratio of 1 the sight goes to -2.2. Without a gun or a sight that
// part is skipped and the base still gets its call.
void ShottingGameController::UpdateTapAreaPosition(float duration) {
    GunController* g = gun.Get();
    if (engine::GameObject* sight = g ? g->gunSightTrans.Get() : nullptr) {
        engine::Transform* t = sight->transform();
        engine::Vec3 target = t->position();
        target.y = tapAreaPositionY * screenRatio;
        if (duration <= 0)
            t->SetPosition(target);
        else
            engine::tween::Move(t, target, duration);
    }
    GameController::UpdateTapAreaPosition(duration);
}

// Settles the note templates first and the tap line second. A chosen skin goes before the stage's
// notes; the stage's are used when no skin or the default one is in use, or when the skin cannot
// be loaded. A template that neither supplies stays as the scene set it.
engine::Routine ShottingGameController::ApplyNoteSkinCor() {
    MapData* stage = mapData.Get();
    const std::string id = PlayerProfileStore().GetInUseNoteId();
    if (!id.empty() && id != "default-note") {
        std::shared_ptr<engine::res::Template> theme =
            engine::res::Resources::Load<engine::res::Template>("notes/" + id);
        const NoteThemeData* data = theme ? theme->GetComponent<NoteThemeData>() : nullptr;
        if (data) {
            if (engine::GameObject* copy = theme->Instantiate(transform())) copy->SetActive(false);
            // The short and the long template are replaced separately, so a theme with only one of
            // them leaves the other unchanged. Each copy is put under the parent of the template
            // it replaces.
            if (auto t = data->shortNote.Load())
                if (engine::GameObject* shortNote =
                        t->Instantiate(boxSquarePrefab ? boxSquarePrefab->transform()->parent() : nullptr))
                    boxSquarePrefab = shortNote;
            if (auto t = data->longNote.Load())
                if (engine::GameObject* longNote = t->Instantiate(
                        boxSquareLongPrefab ? boxSquareLongPrefab->transform()->parent() : nullptr))
                    boxSquareLongPrefab = longNote;
        } else {
            ENGINE_LOG_ERROR(
                "[ShottingGameController] note skin '{}' does not exist under the packaged notes/", id);
            if (stage && stage->shortNote) boxSquarePrefab = stage->shortNote;
            if (stage && stage->longNote) boxSquareLongPrefab = stage->longNote;
        }
        // Also reached when the skin failed to load, so the stage's templates then take the tint
        // stored for that skin id. The default skin does not come this way and keeps its own
        // colours.
        const engine::Color tint = PlayerDataStore::GetNoteColor(id);
        for (engine::GameObject* templ : {boxSquarePrefab.Get(), boxSquareLongPrefab.Get()})
            if (BoxBase* box = templ ? templ->GetComponent<BoxBase>() : nullptr) box->customColor = tint;
    } else if (stage) {
        if (stage->shortNote) boxSquarePrefab = stage->shortNote;
        if (stage->longNote) boxSquareLongPrefab = stage->longNote;
    }

    // The tap line: the stage's own when it has one, else the scene's; a copy of it plays.
    if (stage && stage->tapArea) {
        // A row the stage keeps among its children is hidden; a template's own root (a row the
        // stage names by resource path) is only copied, never changed.
        if (engine::Transform* parent = stage->tapArea->transform()->parent();
            parent && parent != engine::res::Template::Holder())
            stage->tapArea->SetActive(false);
        // A stage made for the lanes brings a receptor row: the gun plays instead of receptors, so
        // its arrows (which nothing here lights) are no line for the sight, and the scene's stays.
        if (!stage->tapArea->GetComponent<TapAreaController>())
            gDefaultTapArea = stage->tapArea;
        else
            ENGINE_LOG_INFO(
                "[ShottingGameController] the stage's receptor row is left out; the shooting line plays");
    }
    engine::GameObject* original = gDefaultTapArea.Get();
    // With no line to copy, the routine ends here: tTapArea, the HUD's line and the blinking
    // sprite are left untouched.
    if (!original) co_return;
    engine::GameObject* line = engine::Instantiate(original, transform());
    if (original->transform()->parent() != engine::res::Template::Holder()) original->SetActive(false);
    line->name = "ShootingTapLine";
    line->transform()->SetPosition({0, tapAreaPositionY, 0});
    line->transform()->SetLocalEulerAngles({0, 0, 0});
    line->SetActive(false);
    tTapArea = line;
    UseTapAreaAsPerfectArea();
    if (GameUI* hud = gameUI.Get()) hud->tTapArea = line;
    // Inactive objects are asked for too, because the line was switched off just above and its
    // sprites would otherwise be missed.
    auto sprites = line->GetComponentsInChildren<engine::gfx::SpriteRenderer>(true);
    tapAreaSprite = sprites.empty() ? nullptr : sprites.front();
    if (engine::gfx::SpriteRenderer* sprite = tapAreaSprite.Get()) {
        // The blink has no end of its own and may still step after the sprite is destroyed, so
        // both functions test a reference; the getter then falls back to white.
        engine::Ref<engine::gfx::SpriteRenderer> s(sprite);
        auto get = [s] { return s ? s->color : engine::Color::White(); };
        auto set = [s](engine::Color c) {
            if (s) s->color = c;
        };
        auto blink = engine::tween::Sequence::Create();
        blink.Append(engine::tween::Fade(get, set, BLINK_ALPHA, BLINK_SECONDS));
        blink.Append(engine::tween::Fade(get, set, 1.0f, BLINK_SECONDS));
        // Repeats without end: one round fades to 0.2 and back to 1, so the next round starts from
        // the alpha at which the last one stopped.
        blink.SetLoops(-1);
        blink.SetTarget(line);
    }
    if (MusicController* music = musicController.Get()) music->Add(line);
}

// ---------------------------------------------------------------------------------------------
// Loading

engine::Routine ShottingGameController::LoadGameCor(Song song) {
    // The base's load must finish first. If it did not succeed, isLoadDone is false and no gun is
    // made.
    co_await GameController::LoadGameCor(song);
    if (!isLoadDone) co_return;
    CreateGun();
    GunController* made = gun.Get();
    if (!made) co_return;
    if (GameUI* hud = gameUI.Get()) hud->gun = made->gameObject();
    engine::Ref<GameController> self(this);
    // The lambda below runs later, when the scene may already be closing, so it holds references
    // for the controller and the gun.
    engine::Ref<engine::GameObject> object(made->gameObject());
    // Shown only once the stage's opening animation is over (the HUD shows it then).
    StartCoroutine(RoutineDelay::RunAfterDelay(engine::Time::deltaTime(), [self, object] {
        MapData* stage = self ? self->mapData.Get() : nullptr;
        // This hides the gun as well as showing it: a stage with an opening animation switches it
        // off. A missing stage counts as one without an animation.
        if (object) object->SetActive(!stage || stage->listStartAnimation.empty());
    }));
}

// Nothing is stored in gun until an instance with a controller exists, so each early return leaves
// it as it was; the other methods test gun and go on without one.
void ShottingGameController::CreateGun() {
    std::string id = PlayerDataStore::CurrentGunId();
    auto templ = engine::res::Resources::Load<engine::res::Template>(GunResourcePath(id));
    // A stored gun that this build no longer packages: the default gun plays instead of none.
    if (!templ && id != GameConfig::DEFAULT_GUN_ID) {
        ENGINE_LOG_WARN("[ShottingGameController] gun '{}' is not packaged; using '{}'", id,
                        GameConfig::DEFAULT_GUN_ID);
        id = GameConfig::DEFAULT_GUN_ID;
        templ = engine::res::Resources::Load<engine::res::Template>(GunResourcePath(id));
    }
    if (!templ) {
        ENGINE_LOG_ERROR("[ShottingGameController] no gun '{}': nothing can be shot", id);
        return;
    }
    engine::GameObject* container = gunContainerTrans.Get();
    engine::GameObject* object = templ->Instantiate(container ? container->transform() : nullptr);
    GunController* made = object ? object->GetComponent<GunController>() : nullptr;
    if (!made) {
        ENGINE_LOG_ERROR("[ShottingGameController] gun '{}' has no gun controller", id);
        // An instance without a controller cannot be aimed or fired, so it is removed rather than
        // left in the scene.
        if (object) engine::Destroy(object);
        return;
    }
    // Position and scale are reset on the gun's root, while the weapon's placement below goes to
    // the body's picture, so the two do not overwrite each other.
    object->transform()->SetPosition({0, 0, 0});
    object->transform()->SetLocalScale({1, 1, 1});
    // The weapon's own placement, which the gun carries, puts the body's picture.
    if (const WeaponProperty* weapon = object->GetComponent<WeaponProperty>())
        if (engine::Transform* picture = made->BodyPicture()) weapon->Place(*picture);
    gun = made;
    GunController::ins = made;
    ENGINE_LOG_INFO("[ShottingGameController] gun '{}' in hand", made->gunID);
    const engine::gfx::Camera* camera = mainCamera.Get();
    const float size = camera ? camera->orthographicSize : 5.0f;
    // The gun may travel half the camera's size to either side: a size of 5, which is also the
    // value used without a camera, gives -2.5 to 2.5.
    made->SetGunPosXConfig(-0.5f * size, 0.5f * size);
    // Emptied first, so the list holds just this scene's lanes; spawn points that no longer exist
    // are skipped.
    made->laneX.clear();
    for (const auto& spawn : defaulBoxPos)
        if (engine::GameObject* point = spawn.Get()) made->laneX.push_back(point->transform()->position().x);
    // Comes last because it finds the sight through gun, set above. The duration of 0 puts the
    // sight on the line at once, without a tween.
    UpdateTapAreaPosition(0);
}

// ---------------------------------------------------------------------------------------------
// Flow

void ShottingGameController::Start() {
    GameController::Start();
    // Set after the base's Start, so that this mode stands whatever the base has put there.
    LevelController::Instance()->gameMode = GameMode::FreePlayShottingGame;
}

// Only a win pays. A song's bonus of -1 means it has none of its own, and the mode's standard
// amount is paid instead; a bonus of 0 is kept as 0. Without a level or a current song the result
// is 0.
int ShottingGameController::ComputeCoinBonus(GameResultType result) {
    if (result != GameResultType::WIN) return 0;
    LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    if (!song) return 0;
    const int bonus = song->GetCoinBonus(level->gameDifficultMode);
    return bonus == -1 ? GameConfig::NUM_COIN_BONUS_END_SONG_SHOOTING : bonus;
}

void ShottingGameController::GoToHome() {
    AudioManager2::Instance()->StopBGM();
    // The loading cover goes up before LeaveGameCor starts its wait, so the delay and the scene
    // change happen behind it.
    SceneLoading::Instance()->StartLoading();
    AdsManager::Instance().showBannerView(false);
    StartCoroutine(LeaveGameCor());
}

engine::Routine ShottingGameController::LeaveGameCor() {
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    const std::string target = SceneNames::SCENE_LEVEL_SELECT_SHOTTING_GAME;
    LevelController::Instance()->eventId.clear();
    engine::Ref<ShottingGameController> self(this);
    // One function for both ways out of the ad call, with its own copy of the target, because it
    // may run after this routine has ended.
    auto load = [self, target] {
        if (self) self->ChangeScene(target);
    };
    // The first callback changes the scene only when no ad was shown; when one was, it leaves the
    // change to the second. Loading in both cases would change the scene twice.
    AdsManager::Instance().ShowAdsAndLoading(
        true,
        [load](bool shown) {
            if (!shown) load();
        },
        load);
}

} // namespace game

// Character: sections
//   Poses        RecordPose, Trigger, Sing, SingLongStart, SingLongEnd, MissNote, PlayAnimationByName
//   Beat         Tick, Idle, ApplyTempo, Update (hold re-trigger, colour tween)
//   Voice        HasVoiceData, IsVoiceEnabled, InitSoundFont, PrepareCharacterIcon
//   Names        GetCharacterType, GetCharacterName, HasTag
//   Placement    foot, centre, edges, SetPosition, SetFootTransform
//   Sprite       colour, alpha, sorting order, renderer lookup, Awake
//   Data         describe, RegisterComponentType

#include "game/presentation/Character.h"

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "game/core/config/GameConfig.h"
#include "game/presentation/characters/CharacterArtTypes.h"
#include "game/presentation/voice/PianoSoundController.h"
#include "game/songs/LevelData.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace game {

namespace {
// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Returns a view into the caller's text, so it must not outlive that text; a text of blanks only
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && space(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && space(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

constexpr const char* IDLE_STOP = "idle_stop";
// Bounds the numeric suffixes 0 to 7 of the hold triggers and hold speeds.
constexpr int HOLD_LANES = 8;

// Gives the length of the first clip with that name, or -1 when there is none. Callers test for >=
// 0, so a clip of length 0 still counts as found.
float ClipLength(const engine::anim::AnimatorController& controller, std::string_view name) {
    // Straight over the states (animationClips makes a list): asked on every beat.
    for (const auto& state : controller.states())
        if (state.clip && state.clip->name == name) return state.clip->length();
    return -1.0f;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Poses

void Character::RecordPose(std::string pose) {
    // Notes the name and the time only; callers record a pose even when the animator had no
    // trigger for it.
    currentPose = std::move(pose);
    currentPoseTime = engine::Time::time();
}

engine::anim::Animator* Character::GetAnimator() const {
    const engine::GameObject* go = gameObject();
    return go ? go->GetComponentInChildren<engine::anim::Animator>(true) : nullptr;
}

bool Character::HasParameter(std::string_view name) const {
    const engine::anim::Animator* animator = GetAnimator();
    return animator && animator->HasParameter(name);
}

// False means the controller has no such parameter and nothing was set; the sing methods use that
// answer to fall back to a lower lane.
bool Character::Trigger(const std::string& name) {
    if (!HasParameter(name)) return false;
    GetAnimator()->SetTrigger(name);
    return true;
}

// A trigger stays set until a transition uses it, so a leftover start or end could fire after a
// newer one. Clearing them all also restarts the interval that Update counts for a held pose.
void Character::ResetHoldTriggers() {
    if (engine::anim::Animator* animator = GetAnimator())
        for (int i = 0; i < HOLD_LANES; ++i)
            for (const char* prefix : {"SingLongStart", "SingLongEnd"}) {
                const std::string name = prefix + std::to_string(i);
                if (animator->HasParameter(name)) animator->ResetTrigger(name);
            }
    holdTimer_ = 0;
}

void Character::Sing(int animIndex) {
    // While a named animation runs, sing, hold and miss calls are dropped, not queued.
    if (isPlayingAnimation_) return;
    const std::string name = "Sing" + std::to_string(MapSwapLane(animIndex));
    isHolding_ = false;
    // Art with four lanes still answers higher ones: without a Sing5 trigger, lane 5 becomes 5 & 3
    // = 1 and plays Sing1. The unswapped index is folded, so the swap is applied afresh, and the
    // result is at most 3, so this recurses only once.
    if (!Trigger(name) && animIndex > 3) return Sing(animIndex & 3);
    RecordPose(name);
    ShowColor(color.ToColor());
}

void Character::Sing(const BoxBaseData& note) {
    if (!HasVoiceData()) return;
    lastVoiceNoteId = note.note_id;
    // Only the sound is played here; the pose and colour stay as they are. The last argument
    // cycles through 0 to 3 with the note id, so id 10 gives 2.
    PianoSoundController::Instance()->PlaySound(note, this, note.note_id % 4);
}

void Character::SingLongStart(int animIndex) {
    if (isPlayingAnimation_) return;
    // Must come before Trigger below, or it would clear the very trigger that starts this hold.
    ResetHoldTriggers();
    // Keeps the lane before the swap, because Update passes it back to this method, which swaps it
    // again. A stored swapped lane would flip sides on each restart. After a fallback it holds the
    // folded lane.
    holdLane_ = animIndex;
    isHolding_ = true;
    const std::string name = "SingLongStart" + std::to_string(MapSwapLane(animIndex));
    if (!Trigger(name) && animIndex > 3) return SingLongStart(animIndex & 3);
    RecordPose(name);
    ShowColor(color.ToColor());
}

void Character::SingLongEnd(int animIndex) {
    if (isPlayingAnimation_) return;
    ResetHoldTriggers();
    // Stops Update from restarting the held pose. The colour is left alone here, unlike at the
    // start of a hold.
    isHolding_ = false;
    const std::string name = "SingLongEnd" + std::to_string(MapSwapLane(animIndex));
    if (!Trigger(name) && animIndex > 3) return SingLongEnd(animIndex & 3);
    RecordPose(name);
}

void Character::MissNote(int lane) {
    if (isPlayingAnimation_) return;
    isHolding_ = false;
    const std::string name = "MissNote" + std::to_string(MapSwapLane(lane));
    // The result is ignored: lanes are not folded for a miss, and the pose and tint apply even
    // without a matching trigger.
    Trigger(name);
    RecordPose(name);
    const engine::Color tint = colorChangeWhenMiss;
    // The tint takes its red, green and blue from the miss colour but the alpha from `color`, so a
    // faded character stays faded. It lasts until a sing, a hold start, a beat or SetColor shows
    // another colour.
    ShowColor({tint.r, tint.g, tint.b, color.a});
}

void Character::PlayAnimation(const engine::anim::AnimationClip& clip) {
    PlayAnimationByName(clip.name);
}

void Character::ChangeAnimator(std::shared_ptr<const engine::anim::AnimatorController> controller) {
    engine::anim::Animator* animator = GetAnimator();
    // A null controller leaves the present one in place. After a real change, the next Idle sees a
    // different pointer and looks up the dance clips again.
    if (!animator || !controller) return;
    animator->SetController(std::move(controller));
}

// Plays a named animation and locks out other poses for the length of its clip. Nothing changes
// when the object is inactive, has no controller or has no matching clip.
void Character::PlayAnimationByName(const std::string& animationName) {
    if (!gameObject()->activeInHierarchy()) return;
    engine::anim::Animator* animator = GetAnimator();
    if (!animator || !animator->controller()) return;
    std::shared_ptr<const engine::anim::AnimationClip> clip;
    const auto clips = animator->controller()->animationClips();
    for (const auto& c : clips)
        if (c && c->name == animationName) clip = c;
    // An exact name wins; only without one does the first clip whose name contains the text serve.
    // The clip found supplies the length of the lock, while the state to play is looked up by the
    // requested name.
    if (!clip)
        for (const auto& c : clips)
            if (c && c->name.find(animationName) != std::string::npos) {
                clip = c;
                break;
            }
    if (!clip) return;
    isPlayingAnimation_ = true;
    isHolding_ = false;
    ResetHoldTriggers();
    // Sing and idle triggers still waiting from before could otherwise pull the animator out of
    // the new animation at once.
    for (const char* name : {"Sing0", "Sing1", "Sing2", "Sing3", "Idle"})
        if (animator->HasParameter(name)) animator->ResetTrigger(name);
    if (animator->HasState(animationName)) animator->Play(animationName);
    // At time 12 with a clip of 1.5 seconds, the lock holds until 13.5, when Update lifts it.
    playingUntil_ = engine::Time::time() + clip->length();
    RecordPose(animationName);
}

// ---------------------------------------------------------------------------------------------
// Beat

void Character::Tick(int bpm) {
    Idle(bpm);
}

void Character::Idle(int bpm) {
    if (isPlayingAnimation_ || !renderer_) return;
    // Update falls back on this tempo to time held poses when no song clock is usable.
    beatBpm_ = bpm;
    engine::anim::Animator* animator = GetAnimator();
    // A skin may have brought another controller since the last beat.
    if ((animator ? animator->controller().get() : nullptr) != danceController_) FindDanceStates();
    const std::string left = "danceLeft" + idleSuffix, right = "danceRight" + idleSuffix;
    const std::string state = animator ? animator->GetCurrentStateName() : std::string();
    // The dance step is taken only from a dance state or the stop state, so a beat during a sing
    // pose goes to the idle trigger instead of cutting the pose off. `danceIdle_` implies a
    // controller, and so an animator, because the check above refreshes it when the controller
    // goes away.
    if (danceIdle_ && (state == left || state == right || state == IDLE_STOP)) {
        const bool before = danced;
        // The flag alternates the sides: from false, this beat plays right and sets it to true,
        // and the next plays left.
        danced = !danced;
        const std::string& next = before ? left : right;
        animator->Play(next);
        RecordPose(next);
    } else {
        Trigger("Idle" + idleSuffix);
        RecordPose("Idle" + idleSuffix);
    }
    // Follows the controller check above, which zeroes `appliedBpm_` for new art, so the speeds
    // get written even at an unchanged tempo.
    ApplyTempo(bpm);
    // Takes off a miss tint on the beat. It also ends a running colour tween by jumping to its
    // target.
    ShowColor(color.ToColor());
}

void Character::ApplyTempo(int bpm) {
    // A tempo that is not above 0 has no beat length: the speeds stay as they are.
    if (bpm == appliedBpm_ || bpm <= 0) return;
    // Seconds per beat: 120 bpm gives 0.5.
    const float beat = 60.0f / static_cast<float>(bpm);
    engine::anim::Animator* animator = GetAnimator();
    const engine::anim::AnimatorController* controller = animator ? animator->controller().get() : nullptr;
    const float idleLength = controller && !idleClip.empty() ? ClipLength(*controller, idleClip) : -1.0f;
    // Fits the idle clip to one beat: a clip of 1 second at 120 bpm with a scale of 1 runs at
    // speed 2. Without a clip of that name the scale alone is the speed.
    idleSpeed_ = idleLength >= 0 ? idleLength * idleSpeedScale / beat : idleSpeedScale;
    if (animator && animator->HasParameter("IdleSpeed")) animator->SetFloat("IdleSpeed", idleSpeed_);
    for (int i = 0; i < HOLD_LANES && controller; ++i) {
        const std::string name = "SingLongSpeed" + std::to_string(i);
        // The list may be shorter than the lane count; lanes beyond it, or without a speed
        // parameter, are skipped.
        if (!animator->HasParameter(name) || i >= static_cast<int>(singLongClip.size())) continue;
        const float length = ClipLength(*controller, singLongClip[static_cast<std::size_t>(i)]);
        // Here the clip fills exactly one beat with no extra scale: 0.25 seconds at 120 bpm gives
        // speed 0.5.
        if (length >= 0) animator->SetFloat(name, length / beat);
    }
    // Remembered so that later beats at the same tempo skip the clip searches; FindDanceStates
    // sets it back to 0.
    appliedBpm_ = bpm;
}

void Character::Update() {
    const float dt = engine::Time::deltaTime();
    // Lifted before the hold and tween steps, so poses are accepted again from this frame on.
    if (isPlayingAnimation_ && engine::Time::time() >= playingUntil_) isPlayingAnimation_ = false;
    // Held poses restart on the step of the clock that ticks the character (the song's music
    // clock in play); off that clock, on the tempo of its last beat.
    const BPMTick* clock = songClock.Get();
    // On the fallback a step is a quarter of a beat: 120 bpm gives 0.5 / 4 = 0.125 seconds. With
    // neither a clock nor a tempo it is 0, and the held pose is not restarted.
    const float stepCrochet = clock && clock->timePerBeat > 0 ? clock->stepCrochet()
                              : beatBpm_ > 0                  ? 60.0f / static_cast<float>(beatBpm_) / 4.0f
                                                              : 0.0f;
    if (isHolding_ && stepCrochet > 0) {
        holdTimer_ += dt;
        // With a step of 0.125 and a `singDuration` of 4, the pose restarts once the timer passes
        // 0.165 seconds.
        if (holdTimer_ > stepCrochet * 0.33f * singDuration) {
            holdTimer_ = 0;
            SingLongStart(holdLane_);
        }
    }
    // ShowColor sets the length to 0, which fails this test and stops the tween. Since
    // SingLongStart above calls it, a restarted hold ends a tween in the same frame.
    if (tweenDone_ < tweenLength_ && renderer_) {
        // Capped at the length so that the last step has t = 1 and lands on the target colour.
        tweenDone_ = std::min(tweenLength_, tweenDone_ + dt);
        const float t = tweenDone_ / tweenLength_;
        auto mix = [t](float a, float b) { return a + (b - a) * t; };
        renderer_->color = {mix(tweenFrom_.r, tweenTo_.r), mix(tweenFrom_.g, tweenTo_.g),
                            mix(tweenFrom_.b, tweenTo_.b), mix(tweenFrom_.a, tweenTo_.a)};
    }
}

void Character::OnDisable() {
    // Lifts the lock without waiting for `playingUntil_`, so beats and poses are accepted once the
    // character is enabled again.
    isPlayingAnimation_ = false;
}

// ---------------------------------------------------------------------------------------------
// Voice and icons

bool Character::HasVoiceData() const {
    return !SoundFontClip.empty() && !SoundFontTextAsset.empty();
}

bool Character::IsVoiceEnabled() const {
    // A voice whose region list gave no usable region cannot sing.
    return HasVoiceData() && !voiceUnusable_ && (forceVoice_ || characterResourceVoice);
}

void Character::InitSoundFont(const LevelData* voiceChart, bool forceVoice) {
    // Stored before the early return, so the choice is kept even for a character without voice
    // data.
    forceVoice_ = forceVoice;
    if (!HasVoiceData()) return;
    soundFontData = SoundFontData::Load(SoundFontClip, SoundFontTextAsset);
    // Decided afresh on each load: a failed load silences the voice in IsVoiceEnabled, even when
    // it is forced, and a later good one restores it.
    voiceUnusable_ = !soundFontData;
    if (!soundFontData) return;
    soundFontData->soundSampleRate = soundFontSampleRate;
    if (voiceChart) soundFontData->SetLevelOffset(*voiceChart);
}

// Fills empty icon fields from the ones that are set; fields with a value are kept. The order
// matters: `iconFull` must be settled before the full animation borrows it.
void Character::PrepareCharacterIcon() {
    if (iconFull.empty()) iconFull = icon;
    if (iconFullAnimated.empty()) {
        if (!iconAnimated.empty())
            iconFullAnimated = iconAnimated;
        else if (!iconFull.empty())
            iconFullAnimated = {iconFull};
    }
    // Comes after the full animation is filled. With only `icon` A and `iconFull` B set, the full
    // animation is {B}; filling `iconAnimated` first would have made it {A}.
    if (iconAnimated.empty() && !icon.empty()) iconAnimated.push_back(icon);
    if (iconDieAnimated.empty() && !iconDie.empty()) iconDieAnimated.push_back(iconDie);
}

// ---------------------------------------------------------------------------------------------
// Names

int Character::MapSwapLane(int lane) const {
    if (!isSwapCharacter) return lane;
    // Mirrors the outer lanes of each group of four and keeps the inner ones. The mapping is its
    // own inverse, so applying it twice gives the original lane back.
    switch (lane) {
    case 0:
        return 3;
    case 3:
        return 0;
    case 4:
        return 7;
    case 7:
        return 4;
    default:
        return lane;
    }
}

// Blanks and case are ignored, so " Rival " gives Opponent. Other text must be a whole integer,
// returned without a check against the enum; empty text, "3x" or a number too large for int gives
// 0.
int Character::GetCharacterType(std::string_view text) {
    std::string t = Lowered(Trimmed(text));
    if (t == "partner") return static_cast<int>(CharacterType::Partner);
    if (t == "rival" || t == "opponent") return static_cast<int>(CharacterType::Opponent);
    int value = 0;
    const char* end = t.data() + t.size();
    auto [ptr, ec] = std::from_chars(t.data(), end, value);
    return ec == std::errc() && ptr == end && !t.empty() ? value : 0;
}

std::string Character::GetCharacterName(std::string_view text) {
    return Lowered(Trimmed(text));
}

bool Character::HasTag(const std::string& noteTag) const {
    return tag == noteTag || std::find(tags.begin(), tags.end(), noteTag) != tags.end();
}

// ---------------------------------------------------------------------------------------------
// Placement

engine::Vec3 Character::GetFootPosition() const {
    if (auto* foot = footTranform.Get()) return foot->transform()->position();
    return transform()->position();
}

engine::Vec3 Character::GetCenterPosition() const {
    const engine::gfx::SpriteRenderer* r = renderer_.Get();
    if (!r || !r->sprite) return transform()->position();
    // The bounds start at the lower corner, so half the size is added: x = 2 with a width of 4
    // gives 4. Depth comes from the transform, as the rectangle has none.
    const engine::Rect b = r->bounds();
    return engine::Vec3(b.x + b.width * 0.5f, b.y + b.height * 0.5f, transform()->position().z);
}

engine::Vec3 Character::GetLeftPosition() const {
    // Without a renderer the camera offset is dropped too, and both sides give the transform's own
    // position.
    if (!renderer_) return transform()->position();
    return GetCenterPosition() - engine::Vec3(offsetShowCam, 0, 0);
}

engine::Vec3 Character::GetRightPosition() const {
    if (!renderer_) return transform()->position();
    return GetCenterPosition() + engine::Vec3(offsetShowCam, 0, 0);
}

engine::GameObject* Character::GetFocusTransform() const {
    return focusCameraTranform.Get();
}

void Character::SetPosition(engine::Vec3 point) {
    // Shifts the character by the gap between foot and point, so the foot lands on the point
    // whatever its offset from the origin. A foot at (1, 0) and a point at (5, 2) give a move of
    // (4, 2).
    transform()->Translate(point - GetFootPosition());
}

void Character::SetPosition(const Singer& other) {
    transform()->Translate(other.GetFootPosition() - GetFootPosition());
}

void Character::SetFootTransform(engine::GameObject* marker) {
    if (!marker) return;
    engine::Transform* own = transform();
    engine::Transform* markerTransform = marker->transform();
    // A marker that is the character's sibling only lends its local position to the foot already
    // in use.
    if (footTranform && markerTransform->parent() == own->parent()) {
        footTranform->transform()->SetLocalPosition(markerTransform->localPosition());
        return;
    }
    engine::GameObject* foot = nullptr;
    if (engine::Transform* child = own->Find("foot")) foot = child->gameObject();
    // An existing child is reused, so repeated calls do not pile up feet. A new copy is named
    // "foot" below, which is how the next call finds it.
    if (!foot) foot = engine::Instantiate(marker, own);
    if (!foot) return;
    foot->name = "foot";
    foot->transform()->SetLocalPosition(markerTransform->localPosition());
    footTranform = foot;
}

// ---------------------------------------------------------------------------------------------
// Sprite

void Character::ShowColor(engine::Color c) {
    // Cancels a running tween, which would otherwise overwrite this colour on the next Update.
    tweenLength_ = 0;
    if (auto* r = renderer_.Get()) r->color = c;
}

engine::Color Character::GetSpriteColor() const {
    const engine::gfx::SpriteRenderer* r = renderer_.Get();
    // The colour on screen, which may be a miss tint or halfway through a tween, and not always
    // `color`.
    return r ? r->color : color.ToColor();
}

void Character::SetColor(const QivColor& c) {
    // Stored even without a renderer, since later poses and beats show this value.
    color = c;
    engine::gfx::SpriteRenderer* r = renderer_.Get();
    if (!r) return;
    if (c.time <= 0) return ShowColor(c.ToColor());
    // Starts from the colour on screen, so a new tween takes over from a running one without a
    // jump. With a time of 0.5, Update has mixed in a quarter of the target after 0.125 seconds.
    tweenFrom_ = r->color;
    tweenTo_ = c.ToColor();
    tweenDone_ = 0;
    tweenLength_ = c.time;
}

float Character::GetAlpha() const {
    const engine::gfx::SpriteRenderer* r = renderer_.Get();
    return r ? r->color.a : color.a;
}

void Character::SetAlpha(float a) {
    // Leaves `color` as it is, so the next pose or beat that shows `color` replaces this alpha.
    if (auto* r = renderer_.Get()) r->color.a = a;
}

int Character::GetSortingOrder() const {
    const engine::gfx::SpriteRenderer* r = renderer_.Get();
    return r ? r->sortingOrder : sortingOrder;
}

void Character::SetSortingOrder(int order) {
    sortingOrder = order;
    if (auto* r = renderer_.Get()) r->sortingOrder = order;
}

void Character::LoadSpriteRenderer() {
    engine::Transform* child = transform()->Find("sprite");
    sprite_ = child ? child->gameObject() : nullptr;
    engine::gfx::SpriteRenderer* r = gameObject()->GetComponent<engine::gfx::SpriteRenderer>();
    // The object's own renderer comes first, then one among its children, and last the "sprite"
    // child. `sprite_` is that child whichever renderer is picked.
    if (!r) r = gameObject()->GetComponentInChildren<engine::gfx::SpriteRenderer>(true);
    if (!r && child) r = child->gameObject()->GetComponent<engine::gfx::SpriteRenderer>();
    renderer_ = r;
}

void Character::ResetSpritePosition() {
    if (!sprite_) LoadSpriteRenderer();
    if (auto* s = sprite_.Get()) s->transform()->SetLocalPosition(engine::Vec3::Zero());
}

// Art is mirrored when it stands on the side it was not made for: a hero prefab as opponent, or
// any other prefab as hero. Partners are not mirrored.
void Character::SetSwapDirection(CharacterType type) {
    switch (type) {
    case CharacterType::Opponent:
        isSwapCharacter = isHeroPrefab;
        break;
    case CharacterType::Hero:
        isSwapCharacter = !isHeroPrefab;
        break;
    case CharacterType::Partner:
        isSwapCharacter = false;
        break;
    }
}

void Character::FindDanceStates() {
    const engine::anim::Animator* animator = GetAnimator();
    const auto* controller = animator ? animator->controller().get() : nullptr;
    // Kept even when null, so Idle repeats this search only when the controller changes.
    danceController_ = controller;
    // New art has clips of its own length: its speeds are written on the next beat.
    appliedBpm_ = 0;
    // Both sides are needed; with just one, Idle uses the idle trigger.
    danceIdle_ = controller && ClipLength(*controller, "danceLeft" + idleSuffix) >= 0 &&
                 ClipLength(*controller, "danceRight" + idleSuffix) >= 0;
}

void Character::Awake() {
    // Must run first, since the colour, visibility, order and dance setup below all depend on the
    // renderer it finds.
    LoadSpriteRenderer();
    if (!footTranform)
        if (engine::Transform* foot = transform()->Find("foot")) footTranform = foot->gameObject();
    if (auto* r = renderer_.Get()) {
        r->color = color.ToColor();
        // A missing setting counts as 1 and shows the character; 0 or less hides the renderer
        // only, and the component keeps running.
        r->SetEnabled(GameConfig::GetIntByKey("ISSHOWCHAR").value_or(1) > 0);
        // An order of 0 means unset, so the renderer keeps the one it came with.
        if (sortingOrder != 0) r->sortingOrder = sortingOrder;
        FindDanceStates();
    }
    PrepareCharacterIcon();
}

// ---------------------------------------------------------------------------------------------
// Data

void Character::RegisterComponentType() {
    engine::res::Resources::RegisterComponentType<Character>("Character");
    RegisterCharacterArtTypes();
}

void Character::describe(engine::res::Fields<Character>& f) {
    // The strings are the names the data uses, so renaming a member must leave its string alone or
    // existing data no longer matches.
    f.Field("characterResource", &Character::characterResource)
        .Field("isCustomHealthBarColor", &Character::isCustomHealthBarColor)
        .Field("healthBarColor", &Character::healthBarColor)
        .Field("characterSelectionScale", &Character::characterSelectionScale)
        .Field("isHeroPrefab", &Character::isHeroPrefab)
        .Field("tags", &Character::tags)
        .Field("tag", &Character::tag)
        .Field("isSwapCharacter", &Character::isSwapCharacter)
        .Field("icon", &Character::icon)
        .Field("iconFull", &Character::iconFull)
        .Field("iconDie", &Character::iconDie)
        .Field("iconAnimated", &Character::iconAnimated)
        .Field("iconFullAnimated", &Character::iconFullAnimated)
        .Field("iconDieAnimated", &Character::iconDieAnimated)
        .Field("offsetShowCam", &Character::offsetShowCam)
        .Field("SoundFontClip", &Character::SoundFontClip)
        .Field("SoundFontTextAsset", &Character::SoundFontTextAsset)
        .Field("soundFontSampleRate", &Character::soundFontSampleRate)
        .Field("characterResourceVoice", &Character::characterResourceVoice)
        .Field("sortingOrder", &Character::sortingOrder)
        .Field("idleClip", &Character::idleClip)
        .Field("singLongClip", &Character::singLongClip)
        .Field("idleSpeedScale", &Character::idleSpeedScale)
        .Field("color", &Character::color)
        .Field("colorChangeWhenMiss", &Character::colorChangeWhenMiss)
        .Field("singDuration", &Character::singDuration)
        .Field("idleSuffix", &Character::idleSuffix);
}

} // namespace game

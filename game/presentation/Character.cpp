#include "game/presentation/Character.h"

#include "engine/core/Objects.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace game {

namespace {
std::string Lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Trimmed(std::string_view text) {
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && space(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && space(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Poses

void Character::RecordPose(std::string pose) {
    currentPose = std::move(pose);
    currentPoseTime = engine::Time::time();
}

void Character::Sing(int animIndex) {
    RecordPose("Sing" + std::to_string(MapSwapLane(animIndex)));
}

void Character::Sing(const BoxBaseData& note) {
    if (!HasVoiceData()) return;
    lastVoiceNoteId = note.note_id;
}

void Character::SingLongStart(int animIndex) {
    RecordPose("SingLongStart" + std::to_string(MapSwapLane(animIndex)));
}

void Character::SingLongEnd(int animIndex) {
    RecordPose("SingLongEnd" + std::to_string(MapSwapLane(animIndex)));
}

void Character::MissNote(int lane) {
    RecordPose("MissNote" + std::to_string(MapSwapLane(lane)));
}

void Character::PlayAnimationByName(const std::string& animationName) {
    RecordPose(animationName);
}

void Character::Tick(int /*bpm*/) {
    RecordPose("Idle");
}

int Character::MapSwapLane(int lane) const {
    if (!isSwapCharacter) return lane;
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

// ---------------------------------------------------------------------------------------------
// Voice and icons

bool Character::HasVoiceData() const {
    return !SoundFontClip.empty() && !SoundFontTextAsset.empty();
}

bool Character::IsVoiceEnabled() const {
    return HasVoiceData() && (forceVoice_ || characterResourceVoice);
}

void Character::InitSoundFont(const LevelData* /*voiceChart*/, bool forceVoice) {
    forceVoice_ = forceVoice;
}

void Character::PrepareCharacterIcon() {
    if (iconFull.empty()) iconFull = icon;
    if (iconFullAnimated.empty()) {
        if (!iconAnimated.empty())
            iconFullAnimated = iconAnimated;
        else if (!iconFull.empty())
            iconFullAnimated = {iconFull};
    }
    if (iconAnimated.empty() && !icon.empty()) iconAnimated.push_back(icon);
    if (iconDieAnimated.empty() && !iconDie.empty()) iconDieAnimated.push_back(iconDie);
}

// ---------------------------------------------------------------------------------------------
// Names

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
    return transform()->position();
}

engine::Vec3 Character::GetLeftPosition() const {
    return GetCenterPosition();
}

engine::Vec3 Character::GetRightPosition() const {
    return GetCenterPosition();
}

engine::GameObject* Character::GetFocusTransform() const {
    return focusCameraTranform.Get();
}

void Character::SetPosition(engine::Vec3 point) {
    transform()->Translate(point - GetFootPosition());
}

void Character::SetPosition(const Singer& other) {
    transform()->Translate(other.GetFootPosition() - GetFootPosition());
}

void Character::SetFootTransform(engine::GameObject* marker) {
    if (!marker) return;
    engine::Transform* own = transform();
    engine::Transform* markerTransform = marker->transform();
    if (footTranform && markerTransform->parent() == own->parent()) {
        footTranform->transform()->SetLocalPosition(markerTransform->localPosition());
        return;
    }
    engine::GameObject* foot = nullptr;
    if (engine::Transform* child = own->Find("foot")) foot = child->gameObject();
    if (!foot) foot = engine::Instantiate(marker, own);
    if (!foot) return;
    foot->name = "foot";
    foot->transform()->SetLocalPosition(markerTransform->localPosition());
    footTranform = foot;
}

// ---------------------------------------------------------------------------------------------
// Sprite

float Character::GetAlpha() const {
    return alpha_;
}

void Character::SetAlpha(float a) {
    alpha_ = a;
}

int Character::GetSortingOrder() const {
    return sortingOrder;
}

void Character::SetSortingOrder(int order) {
    sortingOrder = order;
}

void Character::LoadSpriteRenderer() {
    engine::Transform* child = transform()->Find("sprite");
    sprite_ = child ? child->gameObject() : nullptr;
}

void Character::ResetSpritePosition() {
    if (!sprite_) LoadSpriteRenderer();
    if (auto* s = sprite_.Get()) s->transform()->SetLocalPosition(engine::Vec3::Zero());
}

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

void Character::Awake() {
    LoadSpriteRenderer();
    if (!footTranform)
        if (engine::Transform* foot = transform()->Find("foot")) footTranform = foot->gameObject();
    PrepareCharacterIcon();
}

void Character::RegisterComponentType() {
    engine::res::Resources::RegisterComponentType<Character>("Character");
}

void Character::describe(engine::res::Fields<Character>& f) {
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
        .Field("characterResourceVoice", &Character::characterResourceVoice)
        .Field("sortingOrder", &Character::sortingOrder);
}

} // namespace game

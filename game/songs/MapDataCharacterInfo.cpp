// MapData: one character taking another's look in place, and switching off the lyric displays.

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/songs/MapData.h"
#include "game/songs/TextAnimation.h"

namespace game {

namespace {

// The size ratio of two characters; 1 when the divisor is not a usable scale.
float SelectionRatio(float numerator, float denominator) {
    return denominator != 0.0f ? numerator / denominator : 1.0f;
}

engine::anim::Animator* AnimatorOf(const Singer& character) {
    return character.gameObject()->GetComponentInChildren<engine::anim::Animator>(true);
}

// Every public field of a character, as the stage and its skins set them.
void CopyPublicFields(const Singer& from, Singer& to) {
    to.characterResource = from.characterResource;
    to.isCustomHealthBarColor = from.isCustomHealthBarColor;
    to.healthBarColor = from.healthBarColor;
    to.characterSelectionScale = from.characterSelectionScale;
    to.isHeroPrefab = from.isHeroPrefab;
    to.footTranform = from.footTranform;
    to.focusCameraTranform = from.focusCameraTranform;
    to.tags = from.tags;
    to.tag = from.tag;
    to.isSwapCharacter = from.isSwapCharacter;
    to.icon = from.icon;
    to.iconFull = from.iconFull;
    to.iconDie = from.iconDie;
    to.iconAnimated = from.iconAnimated;
    to.iconFullAnimated = from.iconFullAnimated;
    to.iconDieAnimated = from.iconDieAnimated;
    to.offsetShowCam = from.offsetShowCam;
    to.SoundFontClip = from.SoundFontClip;
    to.SoundFontTextAsset = from.SoundFontTextAsset;
    to.characterResourceVoice = from.characterResourceVoice;
    to.sortingOrder = from.sortingOrder;
    to.currentPose = from.currentPose;
    to.currentPoseTime = from.currentPoseTime;
    to.lastVoiceNoteId = from.lastVoiceNoteId;
}

} // namespace

void MapData::ChangeCharacterInfo(Singer& target, Singer& source, CharacterType direction) {
    engine::Transform* place = target.transform();
    engine::Transform* parent = place->parent();
    // The foot marker stays where it is while the character changes scale.
    engine::GameObject* foot = target.footTranform.Get();
    if (foot) foot->transform()->SetParent(parent, true);

    if (engine::Transform* ownSprite = place->Find("sprite"))
        if (engine::Transform* theirSprite = source.transform()->Find("sprite"))
            ownSprite->gameObject()->name = theirSprite->gameObject()->name;
    if (engine::anim::Animator* own = AnimatorOf(target))
        if (engine::anim::Animator* theirs = AnimatorOf(source)) own->SetController(theirs->controller());

    const float r = SelectionRatio(source.characterSelectionScale, target.characterSelectionScale);
    const engine::Vec3 scale = place->localScale();
    float x = r * scale.x;
    if (source.isHeroPrefab != target.isHeroPrefab) x = -x;
    const engine::Vec3 newScale{x, r * scale.y, 0};
    place->SetLocalScale(newScale);

    source.transform()->SetParent(parent, true);
    source.transform()->SetLocalScale(newScale);
    if (foot) foot->transform()->SetParent(place, true);

    source.SetPosition(target);
    place->SetPosition(source.transform()->position());

    engine::GameObject* sourceFoot = source.footTranform.Get();
    CopyPublicFields(source, target);
    // Back to its own marker (named "foot"), set at the source's offset.
    target.footTranform = foot;
    target.SetFootTransform(sourceFoot);
    target.LoadSpriteRenderer();
    target.SetSwapDirection(direction);
}

void MapData::DisableAllInGameTextAnimation() {
    for (TextAnimation* lyric : gameObject()->GetComponentsInChildren<TextAnimation>(false))
        lyric->gameObject()->SetActive(false);
}

} // namespace game

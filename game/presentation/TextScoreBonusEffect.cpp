/*
 * Plays a pooled popup for one hit and hands it back when its tween sequence completes.
 * PlayEffectByState picks the rating's image, then takes the full path if a container is set and
 * the simple path otherwise. Both paths first kill what still runs on this object, set up the
 * pieces and build a new sequence whose completion ends in Finish. The full path moves and fades
 * shared pieces, so it relies on remembered rest heights to undo an earlier run. The template
 * builders at the end assemble inactive popups of either kind in code.
 */
#include "game/presentation/TextScoreBonusEffect.h"

#include "engine/debug/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "game/core/objects/SceneObjectPool.h"
#include "game/core/settings/SettingController.h"

namespace game {

engine::Color TextScoreBonusEffect::ColorOf(Judgement state) const {
    switch (state) {
    case Judgement::PERFECT:
        return colorEffectPerfect;
    case Judgement::GOOD:
        return colorEffectGood;
    case Judgement::COOL:
        return colorEffectCool;
    case Judgement::BAD:
        return colorEffectBad;
    }
    // Reached only by a value outside the four ratings.
    return engine::Color::White();
}

// The fourth slot is added before the rest heights are taken, so that it gets one as well. It
// needs exactly three slots, a live first one, and a renderer on the row's child at index 3.
void TextScoreBonusEffect::Awake() {
    // A skin can show four-digit combos by giving the digit row a fourth child.
    if (numSprites.size() == 3)
        if (engine::gfx::SpriteRenderer* first = numSprites[0].Get())
            if (engine::Transform* row = first->transform()->parent(); row && row->childCount() > 3)
                if (auto* fourth =
                        row->GetChild(3)->gameObject()->GetComponent<engine::gfx::SpriteRenderer>())
                    numSprites.emplace_back(fourth);
    TakeDigitRest();
}

// Records each slot's local height, the base of its rise. It must run while the digits are at
// rest: a reading taken in mid-rise would become the new base, and the digits would climb from
// popup to popup.
void TextScoreBonusEffect::TakeDigitRest() {
    digitRest_.clear();
    // An empty slot still gets an entry, which keeps the indices in step with numSprites.
    for (const auto& slot : numSprites)
        digitRest_.push_back(slot ? slot->transform()->localPosition().y : 0.0f);
}

// Works out one slot without building a list. "7" gives 0, 0, 7 in three slots; "1234" gives 1, 2,
// 3 there and needs a fourth slot for its 4.
int TextScoreBonusEffect::DigitAt(const std::string& combo, std::size_t slot) {
    if (combo.empty() || combo == "0") return -1;
    // Shorter combos are padded with zeros to three digits.
    const std::size_t pad = combo.size() < 3 ? 3 - combo.size() : 0;
    if (slot < pad) return 0;
    // Slots past the end of the combo stay hidden: with "42" the pad is 1, so a fourth slot has 3
    // - 1 = 2, which is not below the size 2.
    if (slot - pad >= combo.size()) return -1;
    const char c = combo[slot - pad];
    // A character that is not a digit hides its slot.
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

std::vector<int> TextScoreBonusEffect::DigitsFor(const std::string& combo, std::size_t slots) {
    std::vector<int> digits(slots, -1);
    for (std::size_t i = 0; i < slots; ++i) digits[i] = DigitAt(combo, i);
    return digits;
}

void TextScoreBonusEffect::PlayEffectByState(Judgement state, const std::string& combo,
                                             const std::string& text, int sortingOrder) {
    // An unknown rating ends here, before a popup that is still running is touched.
    if (JudgementName(state)[0] == '\0') return;
    ENGINE_LOG_DEBUG("[Judgement] {} x{} {}", JudgementName(state), combo, text);
    const std::pair<Judgement, engine::Ref<engine::GameObject>*> images[] = {
        {Judgement::PERFECT, &gTextPerfect},
        {Judgement::GOOD, &gTextGood},
        {Judgement::COOL, &gTextCool},
        {Judgement::BAD, &gTextBad}};
    // Stays null when the skin has no image for this rating; both paths accept that and play the
    // rest.
    engine::GameObject* chosen = nullptr;
    for (const auto& [rating, image] : images)
        if (rating == state) chosen = image->Get();
    if (container)
        PlayFull(chosen, combo, text, sortingOrder);
    else
        PlaySimple(chosen, state, combo, sortingOrder);
}

namespace {
void SetAlpha(engine::gfx::SpriteRenderer* r, float a) {
    if (!r) return;
    engine::Color c = r->color;
    c.a = a;
    r->color = c;
}

void SetLocalY(engine::Transform* t, float y) {
    engine::Vec3 p = t->localPosition();
    p.y = y;
    t->SetLocalPosition(p);
}

engine::tween::Tween MoveY(engine::Transform* t, float y, float seconds) {
    // Only the height is a target of its own: x and z are taken from the position at the time of
    // the call, so the piece must already stand in its column.
    engine::Vec3 p = t->localPosition();
    p.y = y;
    return engine::tween::MoveLocal(t, p, seconds);
}

// The fades hold their renderer's handle: plain data, which std::function keeps in place (a Ref
// would be copied to the heap for every popup).
template <class T>
T* Live(engine::ObjectHandle handle) {
    // The cast is unchecked, so T must be the type of the object the handle was taken from.
    return static_cast<T*>(engine::ObjectRegistry::Get(handle));
}

engine::tween::Tween FadeOut(engine::gfx::SpriteRenderer* r, float seconds) {
    // The renderer may be destroyed while the fade runs. Both callbacks look it up again on every
    // call, and a missing one reads as clear and ignores writes.
    const engine::ObjectHandle h = r->Handle();
    return engine::tween::Fade(
        [h] {
            auto* live = Live<engine::gfx::SpriteRenderer>(h);
            return live ? live->color : engine::Color::Clear();
        },
        [h](engine::Color c) {
            if (auto* live = Live<engine::gfx::SpriteRenderer>(h)) live->color = c;
        },
        0.0f, seconds);
}

engine::tween::Tween FadeOutText(engine::text::TextRenderer* label, float seconds) {
    // The same lookup on every call as in FadeOut, for a text label.
    const engine::ObjectHandle h = label->Handle();
    return engine::tween::Fade(
        [h] {
            auto* live = Live<engine::text::TextRenderer>(h);
            return live ? live->color : engine::Color::Clear();
        },
        [h](engine::Color c) {
            if (auto* live = Live<engine::text::TextRenderer>(h)) live->color = c;
        },
        0.0f, seconds);
}
} // namespace

// Undoes the rise and fade of the last full popup, whether it completed or was cut short halfway.
// On the first play there is no shown image, and only the digits and the label are set.
void TextScoreBonusEffect::RestoreFull() {
    if (engine::GameObject* image = shownImage_.Get()) {
        SetLocalY(image->transform(), imageRest_);
        SetAlpha(image->GetComponent<engine::gfx::SpriteRenderer>(), 1.0f);
    }
    // Bounded by both lists, since slots may have been added after the heights were recorded.
    for (std::size_t i = 0; i < numSprites.size() && i < digitRest_.size(); ++i)
        if (engine::gfx::SpriteRenderer* slot = numSprites[i].Get()) {
            SetLocalY(slot->transform(), digitRest_[i]);
            SetAlpha(slot, 1.0f);
        }
    if (engine::text::TextRenderer* label = mainText.Get()) {
        engine::Color c = label->color;
        c.a = 1.0f;
        label->color = c;
    }
}

void TextScoreBonusEffect::PlayFull(engine::GameObject* image, const std::string& combo,
                                    const std::string& text, int sortingOrder) {
    // A running popup is cut short: its sequence goes without its completion, its pieces back to rest.
    engine::tween::KillAll(gameObject());
    // The heights are taken again when the number of slots has changed since, as when slots are
    // filled in after Awake. This comes before RestoreFull, which would otherwise skip the new
    // slots.
    if (digitRest_.size() != numSprites.size()) TakeDigitRest();
    RestoreFull();
    container->SetActive(true);
    // The settings are read anew at each play, so a change shows from the next hit on.
    if (engine::GameObject* group = ratingContainer.Get())
        group->SetActive(SettingController::IsShowRatingStatus());
    if (engine::GameObject* group = comboContainer.Get())
        group->SetActive(SettingController::IsShowComboStatus());
    engine::text::TextRenderer* label = mainText.Get();
    if (label) label->gameObject()->SetActive(SettingController::IsShowHUD());

    for (engine::Ref<engine::GameObject>* each : {&gTextBad, &gTextCool, &gTextGood, &gTextPerfect})
        if (engine::GameObject* go = each->Get()) go->SetActive(false);
    // Replaced only after RestoreFull, which needs the previous image to put that one back.
    shownImage_ = image;
    engine::gfx::SpriteRenderer* imageRenderer = nullptr;
    if (image) {
        image->SetActive(true);
        imageRenderer = image->GetComponent<engine::gfx::SpriteRenderer>();
        if (imageRenderer) imageRenderer->sortingOrder = sortingOrder;
        // Read after RestoreFull, so an image reused in mid-rise gives its true rest height and
        // not a raised one.
        imageRest_ = image->transform()->localPosition().y;
    }
    if (label) label->text = text;

    for (std::size_t i = 0; i < numSprites.size(); ++i) {
        engine::gfx::SpriteRenderer* slot = numSprites[i].Get();
        if (!slot) continue;
        const int d = DigitAt(combo, i); // per slot: a hit allocates no digit list
        // A digit without a picture in the skin hides its slot, which also keeps the index below
        // in range.
        const bool shown = d >= 0 && static_cast<std::size_t>(d) < numSpritesSource.size();
        slot->gameObject()->SetActive(shown);
        if (!shown) continue;
        slot->sprite = numSpritesSource[static_cast<std::size_t>(d)];
        slot->sortingOrder = sortingOrder;
    }
    if (label) {
        label->transform()->SetLocalScale({0.5f, 0.5f, 0});
        label->sortingOrder = sortingOrder;
    }

    auto sequence = engine::tween::Sequence::Create();
    bool first = true;
    // The first tween of a step is appended and starts once the previous step is over; the others
    // join it and run beside it. Setting `first` back to true opens the next step.
    auto add = [&](const engine::tween::TweenHandle& t) {
        if (first)
            sequence.Append(t);
        else
            sequence.Join(t);
        first = false;
    };
    // First step: the image rises 0.3 in 0.5 s while the digits cover the same distance in 0.2 s
    // and then wait for it.
    if (image) add(MoveY(image->transform(), imageRest_ + 0.3f, 0.5f));
    for (std::size_t i = 0; i < numSprites.size(); ++i)
        if (engine::gfx::SpriteRenderer* slot = numSprites[i].Get())
            add(MoveY(slot->transform(), digitRest_[i] + 0.3f, 0.2f));
    // With neither image nor digits there is nothing to move, so a pause keeps the label from
    // fading at once.
    if (first) sequence.AppendInterval(0.5f);
    first = true;
    if (image) {
        // Second step: image and digits sink from 0.3 to 0.2 above rest in 0.3 s while they fade
        // over 0.5 s. With an image the whole popup lasts 0.5 + 0.5 = 1 s.
        add(MoveY(image->transform(), imageRest_ + 0.2f, 0.3f));
        if (imageRenderer) sequence.Join(FadeOut(imageRenderer, 0.5f));
    }
    for (std::size_t i = 0; i < numSprites.size(); ++i)
        if (engine::gfx::SpriteRenderer* slot = numSprites[i].Get()) {
            add(MoveY(slot->transform(), digitRest_[i] + 0.2f, 0.3f));
            // Joined directly, because the move just added has already opened the step.
            sequence.Join(FadeOut(slot, 0.5f));
        }
    if (label) {
        add(FadeOutText(label, 0.5f));
    }
    // The completion keeps a handle and not `this`, as the popup may be destroyed before the
    // sequence ends.
    const engine::ObjectHandle self = Handle();
    // The target ties the sequence to this object, which is how KillAll(gameObject()) finds it at
    // the next play.
    sequence.SetTarget(gameObject()).OnComplete([self] {
        auto* popup = Live<TextScoreBonusEffect>(self);
        if (!popup) return;
        if (engine::GameObject* c = popup->container.Get()) c->SetActive(false);
        popup->RestoreFull();
        // Comes last: it returns the object to the pool, so the pieces have to be back at rest by
        // then.
        popup->Finish();
    });
}

void TextScoreBonusEffect::PlaySimple(engine::GameObject* image, Judgement state, const std::string& combo,
                                      int sortingOrder) {
    // A running popup is cut short: its sequence goes without its completion.
    engine::tween::KillAll(gameObject());
    const bool showRating = SettingController::IsShowRatingStatus();
    for (engine::Ref<engine::GameObject>* each : {&gTextBad, &gTextCool, &gTextGood, &gTextPerfect})
        if (engine::GameObject* go = each->Get()) go->SetActive(go == image && showRating);
    if (image)
        if (auto* r = image->GetComponent<engine::gfx::SpriteRenderer>()) r->sortingOrder = sortingOrder;

    auto sequence = engine::tween::Sequence::Create();
    if (engine::text::TextRenderer* label = mainText.Get()) {
        label->gameObject()->SetActive(true);
        label->text = SettingController::IsShowComboStatus() ? "x" + combo : std::string();
        // Setting the whole colour also brings back the alpha that the previous fade took to 0.
        label->color = ColorOf(state);
        label->sortingOrder = sortingOrder;
        // Starts at half size. The sequence then takes 0.1 s to grow, 0.5 s to stay and 0.4 s to
        // fade, 1 s in all.
        label->transform()->SetLocalScale({0.5f, 0.5f, 0});
        sequence.Append(engine::tween::Scale(label->transform(), {1, 1, 1}, 0.1f))
            .AppendInterval(0.5f)
            .Append(FadeOutText(label, 0.4f));
    } else {
        // Without a label the image alone stays for the same second.
        sequence.AppendInterval(1.0f);
    }
    const engine::ObjectHandle self = Handle();
    const engine::Ref<engine::GameObject> shown(image);
    sequence.SetTarget(gameObject()).OnComplete([self, shown] {
        // The image does not fade here; it is switched off when the time is up.
        if (engine::GameObject* go = shown.Get()) go->SetActive(false);
        // Back to the pool as the full popup goes: the game takes a popup per hit.
        if (auto* popup = Live<TextScoreBonusEffect>(self)) popup->Finish();
    });
}

// Sets the pieces directly and starts no tween, so nothing ends the preview or returns it to the
// pool. It ignores the show settings, and the popup's own object has to be active already.
void TextScoreBonusEffect::Preview() {
    if (engine::GameObject* c = container.Get()) c->SetActive(true);
    if (engine::GameObject* g = ratingContainer.Get()) g->SetActive(true);
    if (engine::GameObject* g = comboContainer.Get()) g->SetActive(true);
    for (engine::Ref<engine::GameObject>* each : {&gTextBad, &gTextCool, &gTextGood, &gTextPerfect})
        if (engine::GameObject* go = each->Get()) go->SetActive(each == &gTextPerfect);
    if (engine::GameObject* perfect = gTextPerfect.Get())
        if (auto* r = perfect->GetComponent<engine::gfx::SpriteRenderer>()) r->sortingOrder = 200;
    for (std::size_t i = 0; i < numSprites.size(); ++i)
        if (engine::gfx::SpriteRenderer* slot = numSprites[i].Get()) {
            // Slot i shows picture i; slots beyond the supplied pictures are hidden.
            slot->gameObject()->SetActive(i < numSpritesSource.size());
            if (i < numSpritesSource.size()) slot->sprite = numSpritesSource[i];
            slot->sortingOrder = 200;
        }
    // A simple popup has no digits: its combo text, in its PERFECT colour, is what tells it apart.
    if (!container)
        if (engine::text::TextRenderer* label = mainText.Get()) {
            label->gameObject()->SetActive(true);
            label->text = "x12";
            label->color = colorEffectPerfect;
            label->sortingOrder = 200;
            label->transform()->SetLocalScale({1, 1, 1});
        }
}

void TextScoreBonusEffect::Hide() {
    // Killing comes first, so that the sequence's completion cannot call Finish a second time
    // after the object is back in the pool.
    engine::tween::KillAll(gameObject());
    Finish();
}

// The common end of both variants and of Hide. The object is switched off before the pool gets it,
// and a popup without a pool is just left inactive.
void TextScoreBonusEffect::Finish() {
    gameObject()->SetActive(false);
    if (pool) pool->ReturnToPool(gameObject());
}

namespace {
// The rating pictures, hidden, in a group under `parent`.
engine::GameObject* AddRatingImages(TextScoreBonusEffect& effect, engine::Transform* parent) {
    engine::GameObject* ratings = engine::GameObject::Create("Rating", parent);
    ratings->transform()->SetLocalScale({0.45f, 0.45f, 1});
    const std::pair<const char*, engine::Ref<engine::GameObject>*> words[] = {
        {"perfect", &effect.gTextPerfect},
        {"good", &effect.gTextGood},
        {"cool", &effect.gTextCool},
        {"bad", &effect.gTextBad}};
    // Each name serves as both the object's name and the picture's file name, and the paired
    // pointer lets the loop fill in the matching field of the effect.
    for (const auto& [name, field] : words) {
        engine::GameObject* word = engine::GameObject::Create(name, ratings->transform());
        auto* renderer = word->AddComponent<engine::gfx::SpriteRenderer>();
        auto texture = engine::gfx::TextureCache::Load(std::string("sprites/judgements/") + name + ".png");
        // If the picture does not load, the object still exists and is still assigned, but its
        // renderer gets no sprite here.
        if (texture) renderer->sprite = engine::gfx::Sprite::FromTexture(texture);
        renderer->sortingOrder = 100;
        word->SetActive(false);
        *field = word;
    }
    return ratings;
}

void SetDefaultColours(TextScoreBonusEffect& effect) {
    effect.colorEffectPerfect = {1.0f, 0.84f, 0.2f, 1.0f};
    effect.colorEffectGood = {0.35f, 0.9f, 0.35f, 1.0f};
    effect.colorEffectCool = {0.3f, 0.75f, 1.0f, 1.0f};
    effect.colorEffectBad = {0.95f, 0.3f, 0.3f, 1.0f};
}
} // namespace

engine::GameObject* TextScoreBonusEffect::CreateTemplate(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("TextScoreBonusEffect", parent);
    auto* effect = go->AddComponent<TextScoreBonusEffect>();
    SetDefaultColours(*effect);

    engine::GameObject* box = engine::GameObject::Create("Container", go->transform());
    engine::GameObject* ratings = AddRatingImages(*effect, box->transform());
    engine::GameObject* digits = engine::GameObject::Create("Combo", box->transform());
    digits->transform()->SetLocalPosition({0, -0.62f, 0});
    digits->transform()->SetLocalScale({0.4f, 0.4f, 1});
    for (int i = 0; i < 10; ++i) {
        auto texture = engine::gfx::TextureCache::Load("sprites/digits/digit_" + std::to_string(i) + ".png");
        // A missing picture still takes its place as an empty sprite; otherwise every later digit
        // would slide down one index and show the wrong number.
        effect->numSpritesSource.push_back(texture ? engine::gfx::Sprite::FromTexture(texture)
                                                   : engine::gfx::Sprite{});
    }
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* slot =
            engine::GameObject::Create("Digit" + std::to_string(i), digits->transform());
        // Centres the three slots at x = -1.05, 0 and 1.05. Under the group's scale of 0.4 that is
        // a spacing of 0.42.
        slot->transform()->SetLocalPosition({(static_cast<float>(i) - 1.0f) * 1.05f, 0, 0});
        auto* renderer = slot->AddComponent<engine::gfx::SpriteRenderer>();
        renderer->sortingOrder = 100;
        effect->numSprites.emplace_back(renderer);
    }
    engine::GameObject* timing = engine::GameObject::Create("Timing", box->transform());
    timing->transform()->SetLocalPosition({0, -1.08f, 0});
    auto* label = timing->AddComponent<engine::text::TextRenderer>();
    label->style.fontSize = 48;
    label->style.alignment = engine::text::HorizontalAlignment::CENTER;
    label->sortingOrder = 100;
    effect->mainText = label;
    // Setting the container is what makes PlayEffectByState choose the full path.
    effect->container = box;
    effect->ratingContainer = ratings;
    effect->comboContainer = digits;
    box->SetActive(false);
    // PlayFull switches the container on, but no method here activates the root, so whoever takes
    // a popup must do that.
    go->SetActive(false);
    return go;
}

// Leaves the container, the groups and the digit slots unset, so its popups play through
// PlaySimple and the label carries the combo.
engine::GameObject* TextScoreBonusEffect::CreateSimpleTemplate(engine::Transform* parent, int fontSize) {
    engine::GameObject* go = engine::GameObject::Create("TextScoreBonusEffect", parent);
    auto* effect = go->AddComponent<TextScoreBonusEffect>();
    SetDefaultColours(*effect);
    AddRatingImages(*effect, go->transform());
    engine::GameObject* combo = engine::GameObject::Create("Combo", go->transform());
    combo->transform()->SetLocalPosition({0, -0.7f, 0});
    auto* label = combo->AddComponent<engine::text::TextRenderer>();
    label->style.fontSize = fontSize;
    label->style.alignment = engine::text::HorizontalAlignment::CENTER;
    label->sortingOrder = 100;
    effect->mainText = label;
    go->SetActive(false);
    return go;
}

} // namespace game

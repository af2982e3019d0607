// The text mini game.
//   Start-up   Start (instance, letter atlas, panel, outcome lists), OnDestroy
//   Draw       RandomText
//   Play       Play, OnTapLetter, Close, OnTextGameTimeOut, End
//   Data       describe, RegisterComponentType

#include "game/modes/textgame/TextGameController.h"

#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/debug/Log.h"
#include "engine/gfx/SpriteAtlas.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/objects/DoTrigger.h"
#include "game/songs/MapData.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* QUESTION_PREFIX = "1QUESTION";
constexpr float NO_PUZZLE_TIME = 12.0f;
constexpr const char* NO_PUZZLE_TEXT = "HAHA";
constexpr float ROW_GAP = 8.0f;

engine::ui::Text* TileLabel(engine::ui::Button& tile) {
    return tile.gameObject()->GetComponentInChildren<engine::ui::Text>(true);
}

// The stage object a path names: paths start at the stage's root, as the stage's other rules do.
engine::Transform* StageRoot(engine::Transform* from) {
    // Climbs to the nearest object carrying MapData, starting with `from` itself. When no ancestor
    // has one, the answer is `from`, so the paths are then looked up below the controller's own
    // object.
    engine::Transform* at = from;
    while (at->parent() && !at->gameObject()->GetComponent<MapData>()) at = at->parent();
    return at->gameObject()->GetComponent<MapData>() ? at : from;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Start-up

void TextGameController::Start() {
    Instance = engine::Ref<TextGameController>(this);
    if (missingAlphaBet.empty() && !missingAlphaBetPath.empty()) {
        const engine::gfx::SpriteAtlas atlas = engine::gfx::SpriteAtlas::Load(missingAlphaBetPath);
        missingAlphaBet = atlas.sprites();
        if (missingAlphaBet.empty())
            ENGINE_LOG_WARN("text game: no letter frames in '{}'", missingAlphaBetPath);
    }
    // A panel is built only when neither slots nor tiles are wired. canvas_ stays empty for a
    // wired panel, so OnDestroy removes only a canvas that was built here.
    if (missingTextList.empty() && textList.empty())
        canvas_ = engine::Ref<engine::GameObject>(BuildTextGamePanel(*this));
    if (panel) panel->SetActive(false);
    BindOutcomes();
}

void TextGameController::OnDestroy() {
    // Another controller may have taken the slot since; clearing it unconditionally would drop
    // that one.
    if (Instance.Get() == this) Instance = {};
    if (engine::GameObject* canvas = canvas_.Get()) engine::Destroy(canvas);
}

// Resolves the paths once, at start, and connects every DoTrigger on each object found to the
// outcome's signal. A path that leads nowhere is logged and skipped, and the others still bind.
void TextGameController::BindOutcomes() {
    engine::Transform* root = StageRoot(transform());
    auto bind = [&](const std::vector<std::string>& paths, engine::Signal<>& signal) {
        for (const std::string& path : paths) {
            engine::Transform* at = root->Find(path);
            if (!at) {
                ENGINE_LOG_WARN("text game: no object '{}' to trigger", path);
                continue;
            }
            for (DoTrigger* action : at->gameObject()->GetComponents<DoTrigger>()) {
                // The signal keeps a Ref, not the pointer, so an action destroyed before the
                // outcome fires is passed over.
                engine::Ref<DoTrigger> ref(action);
                signal.Connect([ref] {
                    if (DoTrigger* t = ref.Get()) t->Trigger();
                });
            }
        }
    };
    bind(onCompleteTriggers, onCompleteText);
    bind(onOutOfTimeTriggers, onOutOfTime);
    bind(onWrongTriggers, onWrongText);
    bind(onTrueTriggers, onTrueText);
    bind(onCloseTriggers, onClose);
}

// ---------------------------------------------------------------------------------------------
// Draw

void TextGameController::RandomText(float maxTime) {
    // A weighted draw: the weights need not add up to 1 or 100, as r is drawn from their sum. With
    // weights 1 and 3 the total is 4; r = 2.5 is not below 1, becomes 1.5, and is below 3, so the
    // second entry wins. An entry of weight 0 is not picked.
    std::vector<const TextGameTextList*> kept;
    float total = 0;
    for (const TextGameTextList& entry : dataConfig)
        // An entry with nothing to ask would end every draw that lands on it with no text.
        if (entry.time <= maxTime && !entry.listText.empty()) {
            kept.push_back(&entry);
            total += entry.percent;
        }
    engine::Random& random = engine::Random::Global();
    float r = random.Range(0.0f, total);
    for (const TextGameTextList* entry : kept) {
        if (r < entry->percent) {
            // The fraction of a second is dropped: 7.8 becomes 7.
            timeLimit_ = static_cast<int>(entry->time);
            text_ = entry->listText[static_cast<std::size_t>(
                random.Range(0, static_cast<int>(entry->listText.size())))];
            return;
        }
        r -= entry->percent;
    }
    // Reached when no entry fits maxTime, since `kept` is then empty; the puzzle still gets a text
    // and a time.
    timeLimit_ = static_cast<int>(NO_PUZZLE_TIME);
    text_ = NO_PUZZLE_TEXT;
}

// ---------------------------------------------------------------------------------------------
// Play

void TextGameController::Play(int maxTime) {
    // The draw comes first because the countdown below starts from the timeLimit_ it sets.
    RandomText(static_cast<float>(maxTime));
    if (panel) panel->SetActive(true);
    index_ = 0;
    running_ = true;
    if (TimeCountDown* countdown = timeCountDown.Get()) {
        // The countdown's callback may come after the controller is gone, so it holds a Ref and
        // checks it.
        engine::Ref<TextGameController> self(this);
        countdown->StartRun(
            static_cast<float>(timeLimit_),
            [self](bool) {
                if (TextGameController* me = self.Get()) me->OnTextGameTimeOut();
            },
            [](int) {});
    }
    // Spaces go before the cut, so that only characters needing a slot count against the room: "GO
    // ON" takes four places.
    text_.erase(std::remove(text_.begin(), text_.end(), ' '), text_.end());
    // A text is asked for only as far as there are both slots to show it and tiles to answer it.
    const std::size_t room = std::min(missingTextList.size(), textList.size());
    // From here on an index below text_.size() is valid in both lists; the loops below, CentreRows
    // and OnTapLetter rely on it. With 8 slots and 6 tiles, "BUTTERFLY" is asked as "BUTTER".
    if (text_.size() > room) text_.resize(room);

    // The last puzzle may have been longer and has hidden the placeholders of found letters, so
    // the slots are reset before the new text claims its own.
    for (std::size_t i = 0; i < missingTextList.size(); ++i) {
        if (ImageAnimate* slot = missingTextList[i].Get()) {
            slot->gameObject()->SetActive(false);
            if (slot->transform()->childCount() > 0)
                slot->transform()->GetChild(0)->gameObject()->SetActive(true);
        }
        if (i < textList.size())
            if (engine::ui::Button* tile = textList[i].Get()) tile->gameObject()->SetActive(false);
    }
    for (std::size_t i = 0; i < text_.size(); ++i) {
        ImageAnimate* slot = missingTextList[i].Get();
        if (!slot) continue;
        slot->gameObject()->SetActive(true);
        const std::string prefix = text_[i] == '?' ? std::string(QUESTION_PREFIX) : std::string(1, text_[i]);
        std::vector<engine::gfx::Sprite> frames;
        // rfind from position 0 tests only the start of the name, and case counts: "K" matches
        // "K1" but not "k1".
        for (const engine::gfx::Sprite& s : missingAlphaBet)
            if (s.name.rfind(prefix, 0) == 0) frames.push_back(s);
        if (!frames.empty()) {
            // A letter without frames keeps the slot as it was: there is no shape to fit.
            auto* rect = engine::ui::RectTransform::Ensure(slot->gameObject());
            const engine::Vec2 frame = frames.front().frameSize();
            const float height = rect->sizeDelta().y;
            // The slot keeps its height and takes the width of the first frame's shape: a 50 by
            // 100 frame in a slot 74 high becomes 37 wide.
            if (frame.y > 0) rect->SetSizeDelta({frame.x * height / frame.y, height});
        } else {
            ENGINE_LOG_WARN("text game: no letter frames for '{}'", prefix);
        }
        // The move empties `frames`, so the size has to be read from it before this.
        slot->UpdateSpriteList(std::move(frames));
        if (engine::ui::Button* tile = textList[i].Get()) tile->gameObject()->SetActive(true);
    }
    // Must follow the loop above, which settles the slot widths that the centring adds up.
    CentreRows();

    // Letters are taken at random from the pool until it is empty: picking index 2 of "KITE"
    // yields T and leaves "KIE". Repeated letters all survive, so there are as many tiles as
    // letters.
    std::string pool = text_, shuffled;
    while (!pool.empty()) {
        const auto pick =
            static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(pool.size())));
        shuffled += pool[pick];
        pool.erase(pick, 1);
    }
    std::string order;
    for (std::size_t j = 0; j < shuffled.size(); ++j) {
        engine::ui::Button* tile = textList[j].Get();
        if (!tile) continue;
        if (engine::ui::Text* label = TileLabel(*tile)) label->SetText(std::string(1, shuffled[j]));
        // Named after its letter, so that a script (or a developer) finds the tile to press.
        tile->gameObject()->name = std::string("TextTile_") + shuffled[j];
        order += shuffled[j];
    }
    ENGINE_LOG_INFO("text game: '{}' in {} s, tiles {}", text_, timeLimit_, order);
    tilesToLog_ = true;
}

void TextGameController::LateUpdate() {
    // The countdown runs on real time, but a paused game is not the player's time to answer: the
    // seconds of the pause are given back.
    if (running_ && engine::Time::timeScale() == 0.0f)
        if (TimeCountDown* countdown = timeCountDown.Get(); countdown && countdown->isRunning)
            countdown->lastTickTime += engine::Time::unscaledDeltaTime();
    if (!tilesToLog_) return;
    // Cleared first, so each puzzle's tiles are logged at most once.
    tilesToLog_ = false;
    // Fractions of the screen from its top-left corner, as a player (or a window check) points.
    const engine::Vec2 screen = engine::ui::Canvas::ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    for (std::size_t j = 0; j < text_.size() && j < textList.size(); ++j) {
        engine::ui::Button* tile = textList[j].Get();
        if (!tile) continue;
        const engine::Rect r = engine::ui::RectTransform::Ensure(tile->gameObject())->GetScreenRect();
        // The first 9 characters are the "TextTile_" that Play puts before the letter. The screen
        // rect counts y from the bottom, hence the 1 minus: a centre at 600 of 1000 is logged as
        // 0.4 from the top.
        ENGINE_LOG_DEBUG("text game: tile {} at {:.4f} {:.4f}", tile->gameObject()->name.substr(9),
                         (r.x + r.width * 0.5f) / screen.x, 1.0f - (r.y + r.height * 0.5f) / screen.y);
    }
}

// The rows are centred on the text's length: a short word sits in the middle of the panel, not at
// the start of a row laid out for the longest.
void TextGameController::CentreRows() {
    const std::size_t n = text_.size();
    auto centre = [](const std::vector<engine::ui::RectTransform*>& rects) {
        // Places each rect by its own width and keeps its y. Widths 62 and 37 with a gap of 8 make
        // a row of 107, from -53.5 to 53.5, with centres at -22.5 and 35.
        float width = 0;
        for (auto* r : rects) width += r->sizeDelta().x + ROW_GAP;
        float x = -(width - ROW_GAP) * 0.5f;
        for (auto* r : rects) {
            const engine::Vec2 at = r->anchoredPosition();
            r->SetAnchoredPosition({x + r->sizeDelta().x * 0.5f, at.y});
            x += r->sizeDelta().x + ROW_GAP;
        }
    };
    std::vector<engine::ui::RectTransform*> slots, tiles;
    for (std::size_t i = 0; i < n; ++i) {
        if (ImageAnimate* slot = missingTextList[i].Get())
            slots.push_back(engine::ui::RectTransform::Ensure(slot->gameObject()));
        if (engine::ui::Button* tile = textList[i].Get())
            tiles.push_back(engine::ui::RectTransform::Ensure(tile->gameObject()));
    }
    centre(slots);
    centre(tiles);
}

// Tiles are judged by the letter they show, not by which tile they are: in "KITTEN" either T
// answers the third letter. A tile without a label counts as wrong.
void TextGameController::OnTapLetter(engine::ui::Button& tile) {
    if (!running_ || index_ >= static_cast<int>(text_.size())) return;
    engine::ui::Text* label = TileLabel(tile);
    const char expected = text_[static_cast<std::size_t>(index_)];
    if (label && label->text() == std::string(1, expected)) {
        if (ImageAnimate* slot = missingTextList[static_cast<std::size_t>(index_)].Get())
            if (slot->transform()->childCount() > 0)
                slot->transform()->GetChild(0)->gameObject()->SetActive(false);
        ++index_;
        AudioManager2::Instance()->PlaySFX("clickText");
        // A used tile disappears, so it cannot be tapped again for a later equal letter.
        tile.gameObject()->SetActive(false);
        // Listeners of onTrueText and onClose may destroy the controller; the Ref is checked after
        // each before members are touched again.
        engine::Ref<TextGameController> self(this);
        onTrueText.Emit();
        if (!self) return;
        if (index_ >= static_cast<int>(text_.size())) {
            ENGINE_LOG_INFO("text game: '{}' solved", text_);
            running_ = false;
            // A solved puzzle closes before it reports completion, the reverse of End, where the
            // outcome comes before onClose.
            Close();
            if (self) onCompleteText.Emit();
        }
        return;
    }
    ENGINE_LOG_INFO("text game: '{}' wrong tile at letter {}", text_, index_ + 1);
    End(onWrongText);
}

void TextGameController::OnTextGameTimeOut() {
    // A timeout arriving after the puzzle has ended would otherwise raise a second outcome.
    if (!running_) return;
    ENGINE_LOG_INFO("text game: '{}' out of time", text_);
    End(onOutOfTime);
}

void TextGameController::End(engine::Signal<>& outcome) {
    // Cleared before the signal goes out, so a tap or timeout raised by a listener finds no
    // running puzzle and cannot end it twice.
    running_ = false;
    engine::Ref<TextGameController> self(this);
    outcome.Emit();
    if (self) Close();
}

// Called directly during a puzzle, this ends it with onClose alone and no outcome signal.
void TextGameController::Close() {
    running_ = false;
    if (TimeCountDown* countdown = timeCountDown.Get()) countdown->Stop();
    if (panel) panel->SetActive(false);
    onClose.Emit();
}

// ---------------------------------------------------------------------------------------------
// Data

void TextGameController::describe(engine::res::Fields<TextGameController>& f) {
    // The outcome keys carry the signals' names but fill the path lists, and "missingAlphaBet"
    // fills the atlas path; Start turns both into live objects, so the data must be in place
    // before it runs.
    f.Field("dataConfig", &TextGameController::dataConfig)
        .Field("missingAlphaBet", &TextGameController::missingAlphaBetPath)
        .Field("slotCount", &TextGameController::slotCount)
        .Field("tileCount", &TextGameController::tileCount)
        .Field("onCompleteText", &TextGameController::onCompleteTriggers)
        .Field("onOutOfTime", &TextGameController::onOutOfTimeTriggers)
        .Field("onWrongText", &TextGameController::onWrongTriggers)
        .Field("onTrueText", &TextGameController::onTrueTriggers)
        .Field("onClose", &TextGameController::onCloseTriggers);
}

void TextGameController::RegisterComponentType() {
    // The string is the "type" that stage templates write.
    engine::res::Resources::RegisterComponentType<TextGameController>("TextGameController");
}

} // namespace game

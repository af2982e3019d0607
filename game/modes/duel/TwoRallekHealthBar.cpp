/*
 * Turns the two scores into one share between 0 and 1 and drives the whole bar from it. The fill
 * and the icon slider glide to their new places by tweens, while the singers' icons and the score
 * texts change at once. Start sets the orientation once, before any scores come in.
 */
#include "game/modes/duel/TwoRallekHealthBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/gfx/TextureCache.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/TwoRallekScoreBoard.h"
#include "game/presentation/widgets/UiUtils.h"
#include "game/songs/LevelController.h"
#include "game/songs/MapData.h"
#include "game/songs/Singer.h"

#include <fmt/format.h>

namespace game {

float TwoRallekHealthBar::ScoreShare(int first, int second) {
    // The sum is widened first, since two large int scores could overflow when added. Scores of
    // 300 and 100 give 0.75.
    const long long sum = static_cast<long long>(first) + second;
    return sum >= 1 ? static_cast<float>(static_cast<double>(first) / static_cast<double>(sum)) : 0.5f;
}

std::string TwoRallekHealthBar::RatioText(float ratio) {
    return fmt::format("Score x{}", ratio);
}

void TwoRallekHealthBar::Start() {
    HealthBar::Start();
    UpdateHealthText(0, 0);
    const LevelController* level = LevelController::ins();
    if (!level || !level->isSelectPlayer1) return;
    // A negative scale is the half turn the renderer draws; texts turned back read the right way.
    engine::Transform* t = transform();
    const engine::Vec3 s = t->localScale();
    // The scales are negated rather than set, so running this twice would undo the turn. For a
    // text under the bar the two flips, one in y and one in x, add up to a half turn in the plane
    // instead of a mirror image.
    t->SetLocalScale({s.x, -s.y, s.z});
    for (engine::ui::Text* text : {txtPlayerHealth.Get(), txtOpponentHealth.Get(), txtPlayerScoreRatio.Get(),
                                   txtOpponentScoreRatio.Get()})
        if (text) {
            engine::Transform* tt = text->transform();
            const engine::Vec3 ts = tt->localScale();
            tt->SetLocalScale({-ts.x, ts.y, ts.z});
        }
}

void TwoRallekHealthBar::UpdateBar(const TwoRallekScoreBoard& board) {
    const int s1 = board.GetPlayer1Score().GetScore();
    const int s2 = board.GetPlayer2Score().GetScore();
    const float x = ScoreShare(s1, s2);
    if (auto* fill = fillImage.Get()) {
        // The tween outlives this call, so its callbacks hold a handle and look the image up each
        // time; one destroyed midway is skipped. The cast relies on the handle having been taken
        // from an Image.
        const engine::ObjectHandle f = fill->Handle();
        // A tween still running from the previous score is ended first, or two would write the
        // same fill. This works because each new tween names the fill as its target.
        engine::tween::KillAll(fill);
        engine::tween::To(
            [f] {
                auto* image = static_cast<engine::ui::Image*>(engine::ObjectRegistry::Get(f));
                return image ? image->fillAmount : 0.0f;
            },
            [f](float v) {
                if (auto* image = static_cast<engine::ui::Image*>(engine::ObjectRegistry::Get(f)))
                    image->fillAmount = v;
            },
            1.0f - x, BAR_TWEEN_TIME)
            .SetTarget(fill);
    }
    if (auto* slider = iconSlider.Get()) {
        const engine::ObjectHandle h = slider->Handle();
        engine::tween::KillAll(slider);
        engine::tween::To(
            [h] {
                auto* live = static_cast<engine::ui::Slider*>(engine::ObjectRegistry::Get(h));
                return live ? live->normalizedValue() : 0.0f;
            },
            [h](float v) {
                if (auto* live = static_cast<engine::ui::Slider*>(engine::ObjectRegistry::Get(h)))
                    live->SetNormalizedValue(v);
            },
            x, BAR_TWEEN_TIME)
            .SetTarget(slider);
    }
    MapData* stage = stage_.Get();
    engine::ui::Image* mine = myIcon.Get();
    engine::ui::Image* theirs = opIcon.Get();
    if (!stage || !mine || !theirs) return;
    const Singer* me = stage->myPlayer.Get();
    const Singer* op = stage->opPlayer.Get();
    // A singer wears the losing icon once their side holds a quarter of the sum or less. At 100 to
    // 300 the share is exactly 0.25 and the first player's icon changes; at 300 to 100 it is the
    // other one. Both can't be losing at the same time.
    if (me) ShowIcon(mine, x <= 0.25f ? me->iconDie : me->icon);
    if (op) ShowIcon(theirs, x >= 0.75f ? op->iconDie : op->icon);
    UpdateHealthText(s1, s2);
}

// An empty path leaves the image untouched. If the texture fails to load, the old sprite stays and
// only the height is fitted again.
void TwoRallekHealthBar::ShowIcon(engine::ui::Image* image, const std::string& path) {
    if (path.empty()) return;
    if (auto texture = engine::gfx::TextureCache::Load(path))
        image->sprite = engine::gfx::Sprite::FromTexture(texture);
    UiUtils::SetImageHeightByAspect(image);
}

void TwoRallekHealthBar::UpdateScoreRatioText(float player, float opponent) {
    if (auto* t = txtPlayerScoreRatio.Get()) t->SetText(RatioText(player));
    if (auto* t = txtOpponentScoreRatio.Get()) t->SetText(RatioText(opponent));
}

void TwoRallekHealthBar::UpdateHealthText(int first, int second) {
    if (auto* t = txtPlayerHealth.Get()) t->SetText(std::to_string(first));
    if (auto* t = txtOpponentHealth.Get()) t->SetText(std::to_string(second));
    // The inherited health text is blanked on every update, as a duel has no single value to show
    // there.
    if (auto* t = txtHealth.Get()) t->SetText("");
}

} // namespace game

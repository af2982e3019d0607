/*
 * Runs a draw from payment to reward popup while a highlight circles the slots. DrawGacha settles
 * the outcome in one frame and sets rewardPending_, then StartSpin prepares the animation. Update
 * advances the ring through StepSpin and, after a short pause, calls ShowPendingReward. Close
 * takes a shortcut to that same call. The flags isSpinning and rewardPending_ together block a
 * second draw until the first has been presented.
 */
#include "game/progression/rewards/GachaPopup.h"

#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/debug/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/time/Time.h"
#include "game/core/analytics/AnalyticsEventNames.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/TextTranslator.h"
#include "game/presentation/flow/ToastManager.h"
#include "game/progression/rewards/GachaDraw.h"
#include "game/progression/rewards/RewardSystem.h"

#include <algorithm>

namespace game {
namespace {
// An empty path or a failed load yields an empty sprite, so a slot does not keep its former
// picture.
engine::gfx::Sprite SpriteAt(const std::string& path) {
    auto texture = path.empty() ? nullptr : engine::gfx::TextureCache::Load(path);
    return texture ? engine::gfx::Sprite::FromTexture(texture) : engine::gfx::Sprite{};
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since an empty one matches at every
// position.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
} // namespace

void GachaRewardItemUI::SetInfo(const std::string& id, const std::string& iconPath, int num) {
    rewardId = id;
    if (auto* image = icon.Get()) image->sprite = SpriteAt(iconPath);
    if (auto* t = numText.Get()) t->SetText(num >= 1 ? "x" + std::to_string(num) : "");
}

void GachaRewardItemUI::SetBackground(const std::string& sprite, engine::Color colour) {
    auto* image = backgroundImg.Get();
    if (!image) return;
    // Without a picture of its own the slot keeps the one it has, and only the colour changes.
    if (!sprite.empty()) image->sprite = SpriteAt(sprite);
    image->color = colour;
}

void GachaRewardItemUI::SetSelectedAlpha(float alpha) {
    if (auto* image = selected.Get()) image->color.a = alpha;
}

void GachaPopup::Open(const GachaMaster& gacha) {
    // The gacha passed in is copied on the first call only; later calls refresh the counts from
    // that copy. A popup therefore stays with one gacha, and the controller looks popups up by id
    // to respect this.
    if (!isInitialized) {
        isInitialized = true;
        SetupRewards(gacha);
    }
    UpdateInfo();
    gameObject()->SetActive(true);
}

void GachaPopup::SetupRewards(const GachaMaster& gacha) {
    gachaMaster = gacha;
    const std::size_t n = gacha.listRewards.size();
    // The test on n keeps the modulo below from dividing by zero. With 8 slots and 3 rows, slot 7
    // shows row 1, so rewards repeat around the ring.
    for (std::size_t i = 0; i < listRewardUI.size() && n > 0; ++i) {
        GachaRewardItemUI* slot = listRewardUI[i].Get();
        if (!slot) continue;
        const GachaRewardMaster& row = gacha.listRewards[i % n];
        slot->SetInfo(row.reward.id, row.icon, row.reward.num);
        slot->SetBackground(row.customBgIcon, row.customColor);
        slot->SetSelectedAlpha(0);
    }
    if (auto* image = iconItemInfo.Get()) image->sprite = SpriteAt(gacha.itemRequireIcon);
    if (auto* image = iconItemInButton.Get()) image->sprite = SpriteAt(gacha.itemRequireIcon);
    if (auto* t = numItemPerRoundText.Get()) t->SetText("x" + std::to_string(gacha.numItemPerRound));
}

void GachaPopup::UpdateInfo() {
    const int count = PlayerDataStore::GetGachaItemCount(gachaMaster.itemRequireId);
    if (auto* t = numPlayerItemText.Get()) t->SetText(std::to_string(count));
    const bool affordable = count >= gachaMaster.numItemPerRound;
    if (auto* effect = buttonDrawEffect.Get()) effect->SetActive(affordable);
    // Dimming is only a look: the button can still be pressed, and DrawGacha checks the count
    // itself.
    if (auto* image = buttonDrawImg.Get()) image->color.a = affordable ? 1.0f : 0.6f;
    // The data writes a line break as T_T.
    if (auto* t = descriptionText.Get())
        t->SetText(ReplaceAll(gachaMaster.DescriptionByCurrentLanguage(), "T_T", "\n"));
}

void GachaPopup::UpdateAllShown() {
    // Hidden popups are left out because Open refreshes them when they are shown again.
    for (GachaPopup* popup : engine::FindObjectsOfType<GachaPopup>())
        if (popup->gameObject()->activeInHierarchy()) popup->UpdateInfo();
}

void GachaPopup::DrawGacha() {
    // The second flag covers the pause between the ring's stop and the reward popup, when
    // isSpinning is already false.
    if (isSpinning || rewardPending_) return;
    RewardSystem* rewards = RewardSystem::ins.Get();
    // Checked before anything is paid: a draw that cannot grant must cost nothing.
    if (!rewards || !GachaDraw::CanDraw(gachaMaster)) {
        ENGINE_LOG_ERROR("gacha {}: cannot draw ({})", gachaMaster.id,
                         rewards ? "no rewards or a weight not above 0" : "no reward system in the scene");
        return;
    }
    // The cost comes with the gacha's data: at 0 or below every draw would be free (or pay out).
    if (gachaMaster.numItemPerRound <= 0) {
        ENGINE_LOG_ERROR("gacha {}: a cost of {} per draw is refused", gachaMaster.id,
                         gachaMaster.numItemPerRound);
        return;
    }
    const int count = PlayerDataStore::GetGachaItemCount(gachaMaster.itemRequireId);
    if (count < gachaMaster.numItemPerRound) {
        ToastManager::Instance()->showToast(
            TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault("Not enough item!!!"));
        return;
    }
    const auto row = GachaDraw::DrawReward(gachaMaster, engine::Random::Global());
    // Comes before the payment, so a draw without a row costs nothing.
    if (!row) return;
    PlayerDataStore::AddGachaItemCount(gachaMaster.itemRequireId, -gachaMaster.numItemPerRound);
    if (auto* t = numPlayerItemText.Get()) t->SetText(std::to_string(count - gachaMaster.numItemPerRound));
    // Granted now, in the frame of the draw; only its popup waits for the ring.
    const RewardData& reward = gachaMaster.listRewards[*row].reward;
    // Drops whatever was still queued, so the popup after the spin presents this draw's reward
    // only.
    rewards->popupQueue.clear();
    RewardSystem::GrantReward(reward, &rewards->popupQueue);
    rewardPending_ = true;
    ENGINE_LOG_INFO("gacha {}: drew {}", gachaMaster.id, reward.id);
    StartSpin(reward.id);
    AnalyticsHub::Instance().GameEvents().LogDesignEvent(AnalyticsEventNames::GachaDraw(gachaMaster.id));
    UpdateInfo();
}

int GachaPopup::ChooseTargetSlot(const std::string& rewardId) const {
    std::vector<int> matching;
    for (std::size_t i = 0; i < listRewardUI.size(); ++i)
        if (const GachaRewardItemUI* slot = listRewardUI[i].Get(); slot && slot->rewardId == rewardId)
            matching.push_back(static_cast<int>(i));
    const int slots = static_cast<int>(listRewardUI.size());
    if (slots == 0) return 0;
    // A reward that no slot shows still stops the ring somewhere; it was granted all the same.
    if (matching.empty()) return engine::Random::Global().Range(0, slots);
    // Picks at random among the slots showing the reward, so a repeated reward does not always
    // stop at the same place. Using the result as an index relies on Range leaving out its upper
    // bound.
    return matching[static_cast<std::size_t>(
        engine::Random::Global().Range(0, static_cast<int>(matching.size())))];
}

void GachaPopup::StartSpin(const std::string& rewardId) {
    slotCount = std::max(1, static_cast<int>(listRewardUI.size()));
    targetIndex = ChooseTargetSlot(rewardId);
    // The highlight starts from where the last spin stopped; the modulo keeps it in range if the
    // number of slots has changed.
    currentIndex %= slotCount;
    roundCount = 0;
    spinTimer = 0;
    afterStopTimer_ = 0;
    isSpinning = true;
    if (!drawSoundEff.empty()) AudioManager2::Instance()->PlaySFX(drawSoundEff);
}

void GachaPopup::SetTrail(int index, float alpha) {
    // The trail reaches behind slot 0, where % gives a negative result in C++. With 10 slots,
    // index -2 becomes (-2 + 10) % 10 = 8.
    const int wrapped = ((index % slotCount) + slotCount) % slotCount;
    if (static_cast<std::size_t>(wrapped) < listRewardUI.size())
        if (GachaRewardItemUI* slot = listRewardUI[static_cast<std::size_t>(wrapped)].Get())
            slot->SetSelectedAlpha(alpha);
}

void GachaPopup::StepSpin() {
    spinTimer += engine::Time::deltaTime();
    if (spinTimer < spinStepInterval) return;
    // Reset to zero instead of reduced by the interval, so a frame moves the ring by one slot at
    // most, however long it took. At 60 frames a second and an interval of 0.02 the ring moves
    // every second frame.
    spinTimer = 0;
    currentIndex += 1;
    if (currentIndex >= slotCount) {
        currentIndex = 0;
        roundCount += 1;
    }
    // Alphas run 1.0, 0.8, 0.6, 0.4, 0.2 from the current slot backwards.
    for (int k = 0; k < 5; ++k) SetTrail(currentIndex - k, static_cast<float>(5 - k) / 5.0f);
    // A round is counted when the index wraps to 0, not after a full circle. With 10 slots, a
    // start at 3, target 7 and 5 rounds, the fifth wrap comes at step 47 and the stop at step 54.
    if (roundCount >= minRounds && currentIndex == targetIndex) {
        for (int k = 0; k < 5; ++k) SetTrail(currentIndex - k, k == 0 ? 1.0f : 0.0f);
        isSpinning = false;
    }
}

void GachaPopup::ShowPendingReward() {
    if (!rewardPending_) return;
    // Cleared before the popup is shown, so one draw presents its reward once; this also allows
    // the next draw.
    rewardPending_ = false;
    if (RewardSystem* rewards = RewardSystem::ins.Get()) rewards->ShowRewardReceivedPopup();
    UpdateInfo();
}

void GachaPopup::Update() {
    if (isSpinning) {
        StepSpin();
        return;
    }
    if (!rewardPending_) return;
    // Counts from the frame after the stop, leaving the winning slot visible for 0.2 seconds.
    afterStopTimer_ += engine::Time::deltaTime();
    if (afterStopTimer_ >= 0.2f) ShowPendingReward();
}

void GachaPopup::Close() {
    // Ends the spin without moving the highlight to the target. ShowPendingReward does nothing
    // when no draw is waiting, so closing an idle popup just hides it.
    isSpinning = false;
    ShowPendingReward();
    gameObject()->SetActive(false);
}

void GachaPopup::OnDestroy() {
    // Only the presentation is dropped; the reward itself was granted in DrawGacha.
    rewardPending_ = false;
}

} // namespace game

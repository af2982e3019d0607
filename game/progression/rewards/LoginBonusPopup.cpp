/*
 * Show builds a cell for each day of a bonus, and each cell reads its claimed state and the login
 * day from PlayerDataStore instead of keeping its own copy. A claim goes through the cell, which
 * stores it, passes the rewards to RewardSystem and calls back to the popup to refresh the claim
 * button. Cells are rebuilt only when the bonus id changes.
 */
#include "game/progression/rewards/LoginBonusPopup.h"

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/gfx/TextureCache.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/TextTranslator.h"
#include "game/progression/rewards/RewardSystem.h"

#include <fmt/format.h>

namespace game {

void LoginBonusItem::Init(const std::string& bonusId, const LoginBonusDayMaster& day,
                          std::function<void()> claimed) {
    // The id and day are stored first because StateColor, called at the end, reads them.
    loginBonusId = bonusId;
    dayMaster = day;
    onClaimed = std::move(claimed);
    // The day's own text wins. Otherwise the translated word and the number are joined, as in "DAY
    // 3" for day 3.
    if (auto* t = txtDay.Get())
        t->SetText(!day.dayText.empty()
                       ? day.dayText
                       : TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault("DAY") + " " +
                             std::to_string(day.day));
    // With an empty path or a failed load the image keeps the sprite it already has.
    if (auto* image = iconReward.Get(); image && !day.iconReward.empty())
        if (auto texture = engine::gfx::TextureCache::Load(day.iconReward))
            image->sprite = engine::gfx::Sprite::FromTexture(texture);
    if (auto* mark = iconRewardClaimed.Get())
        mark->SetActive(PlayerDataStore::IsLoginBonusRewardClaimed(loginBonusId, day.day));
    if (auto* image = iconDay.Get()) image->color = StateColor();
}

// Earlier unclaimed days stay claimable: at login day 3, days 1 to 3 qualify and day 4 does not.
bool LoginBonusItem::HasRewardToClaim() const {
    return !PlayerDataStore::IsLoginBonusRewardClaimed(loginBonusId, dayMaster.day) &&
           PlayerDataStore::GetLoginDay(loginBonusId) >= dayMaster.day;
}

engine::Color LoginBonusItem::StateColor() const {
    // Claimed is tested first, since a claimed day has normally been reached too and would
    // otherwise get the claimable colour.
    if (PlayerDataStore::IsLoginBonusRewardClaimed(loginBonusId, dayMaster.day)) return CLAIMED;
    if (PlayerDataStore::GetLoginDay(loginBonusId) < dayMaster.day) return UPCOMING;
    return CLAIMABLE;
}

bool LoginBonusItem::ClaimReward() {
    if (!HasRewardToClaim()) return false;
    RewardSystem* rewards = RewardSystem::ins.Get();
    if (!rewards) {
        ENGINE_LOG_ERROR("login bonus {} day {}: no reward system here; nothing claimed", loginBonusId,
                         dayMaster.day);
        return false;
    }
    // The claim is stored before the rewards go out, so a repeated call stops at the check above
    // and cannot grant the day twice.
    PlayerDataStore::SetLoginBonusRewardClaimed(loginBonusId, dayMaster.day, 1);
    rewards->HandleReceivedRewards(dayMaster.rewards);
    ENGINE_LOG_INFO("login bonus {}: day {} claimed", loginBonusId, dayMaster.day);
    if (auto* image = iconDay.Get()) image->color = CLAIMED;
    if (auto* mark = iconRewardClaimed.Get()) mark->SetActive(true);
    if (onClaimed) onClaimed();
    return true;
}

void LoginBonusPopup::Show(const LoginBonusMaster& bonus) {
    loginBonus = bonus;
    if (bonus.id != shownLoginBonusId) {
        for (const auto& item : items)
            if (LoginBonusItem* i = item.Get()) engine::Destroy(i->gameObject());
        items.clear();
        // The callback holds a Ref and tests it, so a cell that outlives the popup does not call
        // into a destroyed object.
        engine::Ref<LoginBonusPopup> self(this);
        for (const LoginBonusDayMaster& day : bonus.days) {
            LoginBonusItem* item = makeItem && container ? makeItem(container->transform()) : nullptr;
            if (!item) continue;
            item->Init(bonus.id, day, [self] {
                if (self) self->RefreshClaimButton();
            });
            items.emplace_back(item);
        }
        shownLoginBonusId = bonus.id;
    }
    if (auto* t = loginDayTxt.Get()) {
        const std::string format =
            TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault("Login Day: {0}");
        // The format comes from a translation, so a bad placeholder shows up only at run time, as
        // an exception. The fixed English text then takes over, as in "Login Day: 3".
        try {
            t->SetText(fmt::format(fmt::runtime(format), PlayerDataStore::GetLoginDay(bonus.id)));
        } catch (const fmt::format_error&) {
            t->SetText(fmt::format("Login Day: {}", PlayerDataStore::GetLoginDay(bonus.id)));
        }
    }
    gameObject()->SetActive(true);
    RefreshClaimButton();
}

void LoginBonusPopup::Claim() {
    for (const auto& item : items)
        if (LoginBonusItem* i = item.Get(); i && i->HasRewardToClaim()) {
            i->ClaimReward();
            break;
        }
    // A successful claim has already refreshed the button through the callback; this call also
    // covers a press that claimed nothing.
    RefreshClaimButton();
}

void LoginBonusPopup::RefreshClaimButton() {
    if (auto* b = btnClaim.Get()) b->SetActive(loginBonus.HasRewardToClaim());
}

void LoginBonusPopup::Hide() {
    gameObject()->SetActive(false);
}

bool LoginBonusPopup::IsShown() const {
    return gameObject()->activeSelf();
}

} // namespace game

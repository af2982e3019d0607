/*
 * Builds the widget trees of the ordinary, challenge and food result scenes in code, then
 * registers one builder per scene name with the scene manager. Small helpers make the labels,
 * buttons, coin rows and boost offers. The scene builders place them and store the pieces in the
 * fields of the panel components and controllers, which decide later what is shown. Clicks run the
 * other way: a button's lambda holds a Ref to its panel or controller, tests it, and calls the
 * matching handler. A controller has to exist before the panels that capture it, so each scene
 * adds it to the root canvas first.
 */
#include "game/scenes/GameResultScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/text/NumberRunning.h"
#include "game/core/text/TextTranslatorUI.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/modes/challenge/ChallengeGameResultController.h"
#include "game/modes/challenge/ChallengeResultAdOffer.h"
#include "game/modes/food/FoodGameResultController.h"
#include "game/modes/food/QivGameResultFood.h"
#include "game/presentation/flow/BannerAds.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/widgets/PlaySoundOnShow.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/presentation/widgets/SmallWidgets.h"
#include "game/progression/achievements/AchievementEventHandler.h"
#include "game/progression/rewards/CoinRewardInfo.h"
#include "game/scenes/AchievementScenes.h"
#include "game/scenes/CrossPromotionBuilding.h"
#include "game/scenes/LeaderboardScene.h"
#include "game/scenes/ModeSelectScene.h"
#include "game/scenes/RewardScenes.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/GameResultSceneController.h"
#include "game/screens/popups/NoticeControllers.h"
#include "game/screens/popups/RatePopup.h"
#include "game/screens/results/QivGameResult.h"
#include "game/screens/results/QivWeekClear.h"
#include "game/selection/songs/SongUI.h"
#include "game/selection/songs/WeekProgressionUI.h"

#include <functional>
#include <string>

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;

// Makes an empty label hung from the top centre of its parent, so a negative y moves it down. A
// height of 0 means one line's worth, one and a half times the font size: size 72 gives a band 108
// high. Pass a height for text that runs over several lines.
engine::ui::Text* Label(Transform* parent, const std::string& name, float y, int size, float height = 0) {
    return MakeLabel(parent, name, "", {0.5f, 1.0f},
                     {560, height > 0 ? height : static_cast<float>(size) * 1.5f}, {0, y}, size);
}

// A result panel's headline: one line that shrinks to its band rather than wrap into the lines.
engine::ui::Text* Headline(Transform* parent) {
    engine::ui::Text* headline = Label(parent, "Result", -90, 72);
    headline->wrap = false;
    headline->bestFit = true;
    headline->bestFitMinSize = 32;
    headline->bestFitMaxSize = 72;
    return headline;
}

// A result panel's lines, growing down from the top of their band and shrinking to fit it.
engine::ui::Text* ResultLines(Transform* parent, float y, float height) {
    // Upper alignment keeps the first line still while more lines are added below it. The size
    // given to the label is also the upper limit of the fit, so short text shows at 28 and longer
    // text may drop to 12.
    engine::ui::Text* lines = Label(parent, "Lines", y, 28, height);
    lines->alignment = engine::ui::TextAnchor::UPPER_CENTER;
    lines->bestFit = true;
    lines->bestFitMinSize = 12;
    lines->bestFitMaxSize = 28;
    return lines;
}

GameObject* Panel(Transform* parent, const std::string& name, engine::Vec2 size) {
    return MakePanel(parent, name, size);
}

// A button at the bottom of its parent; `onClick` runs on each click.
GameObject* BottomButton(Transform* parent, const std::string& caption, engine::Vec2 offset,
                         std::function<void()> onClick, engine::Vec2 size = {180, 100}) {
    // The object is named after the caption with "Button" added, so "Home" becomes "HomeButton".
    // Changing a caption therefore also changes the name that a lookup would need. The object is
    // returned rather than its Button component, because callers mostly switch the whole button on
    // and off.
    GameObject* go = GameObject::Create(caption + "Button", parent);
    PlaceRect(go, {0.5f, 0.0f}, size, offset);
    go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    go->AddComponent<engine::ui::Button>()->onClick.AddListener(std::move(onClick));
    MakeCaption(go->transform(), caption, size, 30);
    return go;
}

// The coins, the boost button and three item slots.
CoinRewardInfo* BuildCoinPanel(Transform* parent, float y) {
    // Shared by the ordinary result, both week-clear panels and the finished challenge. Only the
    // parent and the height differ, so a change of size here has to fit all of them.
    GameObject* go = GameObject::Create("CoinRewardInfo", parent);
    PlaceRect(go, {0.5f, 1.0f}, {540, 150}, {0, y});
    auto* info = go->AddComponent<CoinRewardInfo>();
    GameObject* coin = GameObject::Create("Coin", go->transform());
    PlaceRect(coin, {0.0f, 1.0f}, {48, 48}, {40, -36});
    coin->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/icon_coin.png");
    info->coinText = MakeLabel(go->transform(), "CoinText", "", {0.0f, 1.0f}, {200, 56}, {170, -36}, 36);
    info->coinText->gameObject()->AddComponent<NumberRunning>();
    // The handler keeps a Ref instead of the raw pointer and tests it at click time, so a click
    // that arrives after the panel has gone does nothing. The other handlers in these scenes
    // follow the same pattern.
    engine::Ref<CoinRewardInfo> self(info);
    info->boostCoinButton = BottomButton(go->transform(), "x3 Coins", {150, 100},
                                         [self] {
                                             if (self) self->OnBoostCoin();
                                         },
                                         {190, 64});
    // Slots are 150 wide and stand 160 apart, at x = 90, 250 and 410, which leaves a gap of 10
    // between them and keeps the last one inside the 540 of the row.
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = GameObject::Create("Item" + std::to_string(i), go->transform());
        PlaceRect(slot, {0.0f, 0.0f}, {150, 56}, {90 + 160.0f * static_cast<float>(i), 34});
        GameObject* icon = GameObject::Create("Icon", slot->transform());
        PlaceRect(icon, {0.0f, 0.5f}, {48, 48}, {28, 0});
        auto* image = icon->AddComponent<engine::ui::Image>();
        image->sprite = LoadSprite("sprites/ui/icon_star.png");
        // The three lists run in parallel: index i in each belongs to the same slot, so they must
        // be filled together and in the same order. A slot starts hidden, and showing it shows its
        // icon and number too.
        info->listItemReward.emplace_back(slot);
        info->listItemRewardIcon.emplace_back(image);
        info->listItemRewardNum.emplace_back(
            MakeLabel(slot->transform(), "Num", "", {1.0f, 0.5f}, {90, 50}, {-45, 0}, 30));
        slot->SetActive(false);
    }
    return info;
}

// A small card of a recommended song: a click on an open one plays it, on a locked one offers the ad.
SongUI* BuildRecommendCard(Transform* parent) {
    // Serves as the factory behind the result panel's songPrefab, called with the parent that the
    // card should join. Its 170 by 104 size matches the cell size of the strip's grid; change both
    // together.
    GameObject* go = GameObject::Create("RecommendCard", parent);
    PlaceRect(go, {0.0f, 0.5f}, {170, 104});
    auto* back = go->AddComponent<engine::ui::Image>();
    back->sprite = LoadSprite("sprites/ui/panel.png");
    back->type = engine::ui::ImageType::SLICED;
    back->border = {20, 20, 20, 20};
    auto* card = go->AddComponent<SongUI>();
    card->mainBackground = back;
    card->songNameTxt = MakeLabel(go->transform(), "Name", "", {0.5f, 1.0f}, {160, 34}, {0, -22}, 22);
    card->singerTxt = MakeLabel(go->transform(), "Singer", "", {0.5f, 1.0f}, {160, 26}, {0, -50}, 16);
    // The stars sit at x = -24, 0 and 24 around the middle of the card, and are listed from left
    // to right.
    for (int i = 0; i < 3; ++i) {
        GameObject* star = GameObject::Create("Star" + std::to_string(i), go->transform());
        PlaceRect(star, {0.5f, 0.0f}, {20, 20}, {-24.0f + 24.0f * static_cast<float>(i), 18});
        star->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/icon_star.png");
        card->Stars.emplace_back(star);
    }
    // This object draws nothing. It is there for its active flag, which marks the card as open and
    // which the click handler reads.
    GameObject* open = GameObject::Create("UnlockGroup", go->transform());
    PlaceRect(open, {0.5f, 0.5f}, {170, 104});
    card->unlockGroup = open;
    GameObject* lock = GameObject::Create("Lock", go->transform());
    PlaceRect(lock, {1.0f, 1.0f}, {28, 28}, {-16, -16});
    lock->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/icon_lock.png");
    card->iconLock = lock;
    // Despite its name this object has no Button component. It carries the count of ads, and its
    // active flag tells the card's single button that an ad can be offered.
    GameObject* ad = GameObject::Create("UnlockButton", go->transform());
    PlaceRect(ad, {0.0f, 0.0f}, {60, 30}, {34, 18});
    card->unlockButton = ad;
    card->numAdsRemainText = MakeLabel(ad->transform(), "Ads", "", {0.5f, 0.5f}, {60, 30}, {}, 18);
    engine::Ref<SongUI> self(card);
    // One button covers the whole card and decides at click time from the current flags. The open
    // state is tested first, so it wins if both groups are active; with neither active the click
    // does nothing.
    go->AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
        SongUI* c = self.Get();
        if (!c) return;
        if (c->unlockGroup && c->unlockGroup->activeSelf())
            c->Play();
        else if (c->unlockButton && c->unlockButton->activeSelf())
            c->viewAdsToUnlock();
    });
    return card;
}

// The strip of recommended songs between the coins and the panel's buttons, scrolled sideways: under
// the panel it would lie under the bottom banner that shows after an ad.
GameObject* BuildRecommendStrip(Transform* panel) {
    // The outer object is the fixed window that clips and scrolls; the inner "Content" object is
    // the wide row that moves behind it. The inner one is returned, since cards have to be added
    // there to be laid out and scrolled.
    GameObject* view = GameObject::Create("RecommendedSongs", panel);
    PlaceRect(view, {0.5f, 1.0f}, {570, 112}, {0, -650});
    view->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 0.01f};
    view->AddComponent<engine::ui::RectMask>();
    auto* scroll = view->AddComponent<engine::ui::ScrollView>();
    scroll->vertical = false;
    GameObject* content = GameObject::Create("Content", view->transform());
    auto* rect = engine::ui::RectTransform::Ensure(content);
    // Anchored to the window's left edge over its full height, with the pivot on the left as well,
    // so the extra width runs off to the right and the first card is the one in view.
    rect->SetAnchors({0, 0}, {0, 1});
    rect->SetPivot({0, 0.5f});
    // Room for the ten songs a recommendation holds at most.
    rect->SetSizeDelta({10 * 180.0f, 0});
    scroll->content = engine::Ref<engine::ui::RectTransform>(rect);
    // Ten cards of 170, nine gaps of 10 and the padding of 4 at both ends need 1798, which fits
    // the 1800 given to the content. In height, 112 less the padding above and below leaves
    // exactly the 104 of a card. A new card size, gap or limit means redoing both sums.
    auto* grid = content->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = {170, 104};
    grid->spacing = {10, 0};
    grid->padding = {4, 4, 4, 4};
    grid->constraint = engine::ui::GridConstraint::FIXED_ROW_COUNT;
    grid->constraintCount = 1;
    grid->startAxis = engine::ui::GridAxis::VERTICAL;
    return content;
}

// The rating question, over everything else; it slides up into view and down out of it.
RatePopup* BuildRatePopup(Transform* root) {
    // BuildGameResultCanvas looks this object up by name to move it in front of its siblings, so
    // the name must be the same in both places.
    GameObject* overlay = GameObject::Create("RateQuestion", root);
    overlay->SetActive(false);
    auto* rect = engine::ui::RectTransform::Ensure(overlay);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* rate = overlay->AddComponent<RatePopup>();
    // The two marks are children of the root and not of the overlay. They are the end points of
    // the slide, and as children they would travel along with the very object that moves between
    // them.
    auto place = [root](const char* name, engine::Vec2 at) {
        auto* mark = engine::ui::RectTransform::Ensure(GameObject::Create(name, root));
        mark->SetAnchoredPosition(at);
        return mark;
    };
    rate->showPos = place("RateShown", {0, 0});
    rate->hidePos = place("RateHidden", {0, -2400});
    overlay->AddComponent<engine::ui::Canvas>()->sortingOrder = 30;
    overlay->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 0.7f};
    GameObject* panel = Panel(overlay->transform(), "Panel", {560, 380});
    rate->status = MakeLabel(panel->transform(), "Status", "", {0.5f, 1.0f}, {500, 190}, {0, -120}, 30);
    // The buttons get an empty click handler here, and the popup receives the Button components
    // themselves through btnYes and btnNo.
    auto button = [&](const std::string& name, float x) {
        return BottomButton(panel->transform(), name, {x, 70}, [] {}, {220, 90})
            ->GetComponent<engine::ui::Button>();
    };
    rate->btnYes = button("RateYes", -120);
    rate->btnNo = button("RateNo", 120);
    // The popup writes its answers into the captions itself, in the player's language.
    for (engine::ui::Button* answer : {rate->btnYes.Get(), rate->btnNo.Get()})
        if (auto* own = answer->gameObject()->GetComponentInChildren<TextTranslatorUI>(true))
            own->ForgetOrigin();
    rate->popup = overlay;
    if (auto clip = LoadEffectClip("confirmMenu"))
        overlay->AddComponent<PlaySoundOnEnable>()->listAudioClip.push_back(std::move(clip));
    overlay->SetActive(false);
    return rate;
}

// The panel stays active when this returns, unlike the week-clear panels and boost offers, which
// are built hidden. The controller is given the panel object, with the QivGameResult component
// sitting on it.
void BuildResultPanel(Transform* root, GameResultSceneController* controller) {
    GameObject* panel = Panel(root, "Panel", {600, 900});
    auto* result = panel->AddComponent<QivGameResult>();
    Transform* p = panel->transform();
    // Headline, result lines and coins stack in bands that never meet: each text shrinks to its
    // band rather than run into the next (long song and singer names, long translations). The
    // lines grow downwards from the top of theirs as they are revealed.
    result->gameResultText = Headline(p);
    result->txtResult = ResultLines(p, -277.5f, 235);
    result->coinRewardInfo = BuildCoinPanel(p, -480);
    engine::Ref<QivGameResult> r(result);
    // Home stays in the middle, where a player (and the smoke test) finds it.
    result->btnHome = BottomButton(p, "Home", {0, 110}, [r] {
        if (r) r->OnClickBtnHome();
    });
    // Home answers the back key, and further down Next gets the default role. The ad and coin
    // variants of the buttons are given no role.
    engine::ui::KeyShortcut::Mark(result->btnHome.Get(), engine::ui::KeyShortcut::Role::BACK);
    result->btnReplay = BottomButton(p, "Replay", {-195, 110}, [r] {
        if (r) r->OnClickBtnReplay();
    });
    // Stands exactly where Replay stands, just as "Ad+Next" stands on Next. Both of a pair are
    // created active here, so the panel has to leave at most one of them showing or they cover
    // each other.
    result->btnUnlockAndReplay = BottomButton(p, "Ad+Replay", {-195, 110}, [r] {
        if (r) r->OnClickBtnUnlockAndReplay();
    });
    result->txtNumAdsRemainCurrentSong =
        MakeLabel(result->btnUnlockAndReplay->transform(), "Ads", "", {0.5f, 0.0f}, {180, 30}, {0, 12}, 22);
    result->btnNext = BottomButton(p, "Next", {195, 110}, [r] {
        if (r) r->OnClickBtnNext();
    });
    engine::ui::KeyShortcut::Mark(result->btnNext.Get(), engine::ui::KeyShortcut::Role::DEFAULT);
    result->btnUnlockAndNext = BottomButton(p, "Ad+Next", {195, 110}, [r] {
        if (r) r->OnClickBtnUnlockAndNext();
    });
    result->txtNumAdsRemainNextSong =
        MakeLabel(result->btnUnlockAndNext->transform(), "Ads", "", {0.5f, 0.0f}, {180, 30}, {0, 12}, 22);
    result->btnUnlockByCoinAndNext = BottomButton(p, "Coins+Next", {195, 230}, [r] {
        if (r) r->OnClickButtonUnlockByCoinAndNext();
    });
    result->txtNumCoinNeedNextSong = MakeLabel(result->btnUnlockByCoinAndNext->transform(), "Price", "",
                                               {0.5f, 0.0f}, {180, 30}, {0, 12}, 22);
    // The week's cross-promotion slot above the panel; the panel names its banner.
    result->banner = BuildPromotionStrip(root, "", -60);
    result->banner->gameObject()->SetActive(false);
    // These two fields work as a pair: container is the row inside the scrolling strip, and
    // songPrefab is a function that builds a card under the parent it is given, in place of a
    // stored template.
    result->container = BuildRecommendStrip(p);
    result->songPrefab = BuildRecommendCard;
    result->ratePopup = BuildRatePopup(root);
    controller->gGameResult = panel;
}

// The week-clear panel; the seasonal one differs in its title and colour only.
GameObject* BuildWeekClearPanel(Transform* root, GameResultSceneController* controller,
                                const std::string& name, const std::string& title, engine::Color tint) {
    GameObject* panel = Panel(root, name, {620, 1060});
    panel->GetComponent<engine::ui::Image>()->color = tint;
    // Hidden before the sound component below is added, so that building the scene does not count
    // as showing the panel and the cheer waits for a real week clear.
    panel->SetActive(false);
    // The crowd cheers each time a week is cleared.
    panel->AddComponent<PlayOnEnable>()->soundFx = "cheeringppl";
    auto* clear = panel->AddComponent<QivWeekClear>();
    Transform* p = panel->transform();
    InScriptTextTranslatorUI::Show(*Label(p, "Title", -90, 64), title);
    clear->txtResult = Label(p, "Lines", -170, 30, 160);
    clear->coinRewardInfo = BuildCoinPanel(p, -340);
    // Caption and song list share one parent, so a single switch on gUnlockWeek shows or hides the
    // whole announcement. It starts hidden, as does the week map below it.
    GameObject* unlock = GameObject::Create("UnlockWeek", p);
    PlaceRect(unlock, {0.5f, 1.0f}, {560, 200}, {0, -540});
    MakeLabel(unlock->transform(), "Caption", "New week unlocked!", {0.5f, 1.0f}, {560, 50}, {0, -25}, 32);
    clear->txtResult2 = MakeLabel(unlock->transform(), "Songs", "", {0.5f, 1.0f}, {560, 120}, {0, -110}, 28);
    unlock->SetActive(false);
    clear->gUnlockWeek = unlock;
    WeekProgressionUI* map = BuildWeekMap(p, {0.5f, 1.0f}, {0, -770});
    map->gameObject()->SetActive(false);
    clear->weekProgressionUI = map;
    // Continue reports to the controller and not to the panel component, because leaving the
    // week-clear panel is a step in the flow of the whole scene.
    engine::Ref<GameResultSceneController> c(controller);
    // Raised off the panel's bottom, which reaches under the banner's strip.
    GameObject* proceed = BottomButton(p, "Continue", {0, 130},
                                       [c] {
                                           if (c) c->OnBtnClearWeekClick();
                                       },
                                       {260, 100});
    engine::ui::KeyShortcut::Mark(proceed, engine::ui::KeyShortcut::Role::DEFAULT);
    return panel;
}

// The boost offered before a lost game is replayed: taking it or not lets the replay start.
GameObject* BuildBoostOffer(Transform* root, GameResultSceneController* controller, const std::string& name,
                            const std::string& text, bool* flag) {
    // The flag is kept as a raw pointer inside the click handler, so it must outlive the panel.
    // The callers pass static members of ScoreMultiplierState, which last as long as the program.
    // Pass nothing shorter-lived, and never null, as the handler writes through it without a test.
    GameObject* panel = Panel(root, name, {560, 420});
    panel->SetActive(false);
    if (auto clip = LoadEffectClip("confirmMenu"))
        panel->AddComponent<PlaySoundOnEnable>()->listAudioClip.push_back(std::move(clip));
    MakeLabel(panel->transform(), "Text", text, {0.5f, 1.0f}, {500, 160}, {0, -110}, 34);
    engine::Ref<GameResultSceneController> c(controller);
    engine::Ref<GameObject> self(panel);
    // The order matters: the flag is set before AllowActiveNextLevel lets the flow go on, so
    // whatever starts next already finds the boost chosen.
    BottomButton(panel->transform(), "Use", {-110, 70}, [c, self, flag] {
        *flag = true;
        if (self) self->SetActive(false);
        if (c) c->AllowActiveNextLevel();
    });
    // Declining leaves the flag as it was and does not clear it. The flow still has to be released
    // here, or the replay would wait for an answer that has already been given.
    BottomButton(panel->transform(), "No", {110, 70}, [c, self] {
        if (self) self->SetActive(false);
        if (c) c->AllowActiveNextLevel();
    });
    return panel;
}

// Fits the shared canvas builder to the signature that the scene manager registers, and drops the
// returned root.
void BuildGameResult(engine::Scene&) {
    BuildGameResultCanvas();
}

// The challenge result: the finished-play and broken-challenge panels, each with its buttons where
// the result panel has them (the skip where Next is, which it never shows with).
template <class PanelType>
PanelType* ChallengePanel(Transform* root, const char* name, engine::Ref<ChallengeResultAdOffer> skip) {
    // Works for any panel component that has the score text, the three button fields and the Home
    // and Replay handlers used below. What differs between the two panels, such as headline, body
    // text and coins, is added by the caller afterwards.
    GameObject* panel = Panel(root, name, {600, 900});
    auto* result = panel->AddComponent<PanelType>();
    Transform* p = panel->transform();
    result->txtScore = Label(p, "Score", -190, 26);
    engine::Ref<PanelType> r(result);
    result->btnHome = BottomButton(p, "Home", {0, 110}, [r] {
        if (r) r->OnClickBtnHome();
    });
    engine::ui::KeyShortcut::Mark(result->btnHome.Get(), engine::ui::KeyShortcut::Role::BACK);
    result->btnReplay = BottomButton(p, "Replay", {-195, 110}, [r] {
        if (r) r->OnClickBtnReplay();
    });
    // Skip goes to the ad offer component on the root canvas, which both challenge panels share,
    // and not to a handler of the panel itself.
    result->btnUnlockWithAds = BottomButton(p, "Skip (ad)", {195, 110}, [skip] {
        if (skip) skip->OnClick();
    });
    // Replaces the name that BottomButton derived from the caption, so the object can be found
    // under a name that does not change with the wording.
    result->btnUnlockWithAds->name = "GetOverByAdButton";
    panel->SetActive(false);
    return result;
}

// Both panels are built hidden and handed to the controller, which is left to show the one that
// fits the outcome.
void BuildChallengeGameResult(engine::Scene&) {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    auto* controller = root->AddComponent<ChallengeGameResultController>();
    engine::Ref<ChallengeResultAdOffer> skip(root->AddComponent<ChallengeResultAdOffer>());

    auto* finished = ChallengePanel<ChallengeGameResult>(root->transform(), "ChallengeGameResult", skip);
    Transform* f = finished->transform();
    finished->txtGameResult = Headline(f);
    // Lower than in the ordinary result, because the score line comes between: it ends at about
    // 210 below the top, and this band starts at 220.
    finished->txtResult = ResultLines(f, -320, 200);
    finished->coinRewardInfo = BuildCoinPanel(f, -480);
    engine::Ref<ChallengeGameResult> fr(finished);
    finished->btnNext = BottomButton(f, "Next", {195, 110}, [fr] {
        if (fr) fr->OnClickBtnNext();
    });
    engine::ui::KeyShortcut::Mark(finished->btnNext.Get(), engine::ui::KeyShortcut::Role::DEFAULT);
    finished->btnBack = BottomButton(f, "Back", {-195, 110}, [fr] {
        if (fr) fr->OnClickBtnNext();
    });
    controller->challengeGameResult = finished;

    auto* broken =
        ChallengePanel<ChallengeBrokenGameResult>(root->transform(), "ChallengeBrokenGameResult", skip);
    Transform* b = broken->transform();
    broken->txtTitle = Headline(b);
    // Set up like ResultLines, with the same lower limit of 12, but under its own name and with a
    // largest size of 30.
    engine::ui::Text* content = Label(b, "Content", -320, 30, 200);
    content->alignment = engine::ui::TextAnchor::UPPER_CENTER;
    content->bestFit = true;
    content->bestFitMinSize = 12;
    content->bestFitMaxSize = 30;
    broken->txtContent = content;
    controller->challengeBrokenGameResult = broken;

    // The offers take a GameResultSceneController, so the challenge controller has to remain
    // derived from it. Each offer is tied to its own flag; the text and the flag passed together
    // must speak of the same boost.
    controller->itemBoostUseAutoPopup =
        BuildBoostOffer(root->transform(), controller, "HealthBoostOffer",
                        "Start the replay with a health boost?", &ScoreMultiplierState::isHealthBoost);
    controller->itemGhostTappingBoostUseAutoPopup =
        BuildBoostOffer(root->transform(), controller, "GhostTapBoostOffer",
                        "Start the replay with ghost tapping?", &ScoreMultiplierState::isGhostTapBoost);
    controller->itemLuckyStarBoostUseAutoPopup =
        BuildBoostOffer(root->transform(), controller, "LuckyStarBoostOffer",
                        "Start the replay with a lucky star?", &ScoreMultiplierState::isLuckyStarBoost);
    AddRewardSystem(root->transform());
    CommonPopup::AddToScene();
}

// The food run's result: its two lines, Replay and Home. The panel's other buttons exist hidden,
// as the panel's rule switches them off.
void BuildFoodGameResult(engine::Scene&) {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    auto* controller = root->AddComponent<FoodGameResultController>();
    GameObject* panel = Panel(root->transform(), "FoodResultPanel", {600, 700});
    auto* result = panel->AddComponent<QivGameResultFood>();
    Transform* p = panel->transform();
    result->gameResultText = Headline(p);
    InScriptTextTranslatorUI::Show(*result->gameResultText, "<color=#FBEF73>FOOD</color>");
    result->txtResult = ResultLines(p, -240, 200);
    engine::Ref<QivGameResultFood> r(result);
    // With only two visible buttons the row is centred on its own: 180 wide at x = -110 and 110,
    // they leave a gap of 40 in the middle.
    result->btnHome = BottomButton(p, "Home", {110, 110}, [r] {
        if (r) r->OnClickBtnHome();
    });
    engine::ui::KeyShortcut::Mark(result->btnHome.Get(), engine::ui::KeyShortcut::Role::BACK);
    result->btnReplay = BottomButton(p, "Replay", {-110, 110}, [r] {
        if (r) r->OnClickBtnReplay();
    });
    // Replay takes the default role here, since the Next button of this panel stays hidden.
    engine::ui::KeyShortcut::Mark(result->btnReplay.Get(), engine::ui::KeyShortcut::Role::DEFAULT);
    // The loop runs over the addresses of the fields, so each new button is stored in the panel
    // itself and not in a copy. All three share a place and an empty handler, which does no harm
    // as long as they remain hidden.
    for (auto* button : {&result->btnNext, &result->btnUnlockAndNext, &result->btnUnlockAndReplay}) {
        *button = BottomButton(p, "Next", {0, 230}, [] {});
        (*button)->SetActive(false);
    }
    controller->gGameResult = panel;
    CommonPopup::AddToScene();
}
} // namespace

// Kept apart from the registered scene builder so that other code can raise the same result canvas
// and hold on to its root. The order inside matters: the controller comes first because the panels
// capture it, and the rating question is moved to the front last, once its siblings exist.
GameObject* BuildGameResultCanvas() {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    auto* controller = root->AddComponent<GameResultSceneController>();
    BuildResultPanel(root->transform(), controller);
    // Both week-clear panels are always built and start hidden, so choosing the seasonal one is
    // only a matter of which field the controller shows.
    controller->gWeekClear = BuildWeekClearPanel(root->transform(), controller, "WeekClearPanel",
                                                 "<color=#FBEF73>WEEK CLEAR</color>", {1, 1, 1, 1});
    controller->gWeekClearXmas =
        BuildWeekClearPanel(root->transform(), controller, "SeasonalWeekClearPanel",
                            "<color=#FF5F5F>HOLIDAY WEEK CLEAR</color>", {0.75f, 1.0f, 0.8f, 1});
    controller->itemBoostUseAutoPopup =
        BuildBoostOffer(root->transform(), controller, "HealthBoostOffer",
                        "Start the replay with a health boost?", &ScoreMultiplierState::isHealthBoost);
    controller->itemGhostTappingBoostUseAutoPopup =
        BuildBoostOffer(root->transform(), controller, "GhostTapBoostOffer",
                        "Start the replay with ghost tapping?", &ScoreMultiplierState::isGhostTapBoost);
    controller->itemLuckyStarBoostUseAutoPopup =
        BuildBoostOffer(root->transform(), controller, "LuckyStarBoostOffer",
                        "Start the replay with a lucky star?", &ScoreMultiplierState::isLuckyStarBoost);

    // Achievements are judged where the finished game is announced; their rewards pop up here.
    auto* achievements = root->AddComponent<AchievementEventHandler>();
    achievements->achievementNotificationController = BuildAchievementNotificationPanel(root->transform());
    AddResultLeaderboard(root->transform());
    AddRewardSystem(root->transform());
    CommonPopup::AddToScene();
    // The replay and next buttons ask first when the song's week has a new version.
    GameObject::Create("NoticeNewVersion", root->transform())->AddComponent<NoticeNewVersionController>();
    // The rating question is asked over everything the result shows, its notifications included
    // (a canvas inside this one draws in the order of its siblings).
    if (Transform* rating = root->transform()->Find("RateQuestion")) rating->SetAsLastSibling();
    return root;
}

// Hands over the builders without running them, so no result widgets are made at this point. It
// has to run before a result scene is loaded by name.
void RegisterGameResultScene() {
    // The result scene of result-screen version 0.
    engine::SceneManager::Register(SceneNames::GameResultSceneFor(0), BuildGameResult);
    engine::SceneManager::Register(SceneNames::SCENE_CHALLENGE_GAME_RESULT, BuildChallengeGameResult);
    engine::SceneManager::Register(SceneNames::SCENE_FOOD_GAME_RESULT, BuildFoodGameResult);
}

} // namespace game

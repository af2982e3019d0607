/*
 * Plays the part of an ads provider by building its own canvases and raising callbacks from
 * chained threads. Load marks a kind as held, Show uses that up and opens a panel, the panel's
 * Update runs the countdown, and Close decides the reward and raises the last events. The settable
 * outcome steers loading, showing and rewarding. Events run one after another off the main thread
 * and are joined by an engine system each frame, so callbacks that need the main thread go through
 * RunOnMainThread.
 */
#include "engine/services/PlaceholderAdsSdk.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

namespace engine::services {

// Ignores case but not blanks: "Skipped" gives SKIPPED, while " skipped" gives the fallback.
AdOutcome ParseAdOutcome(std::string_view text, AdOutcome fallback) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "shown") return AdOutcome::SHOWN;
    if (lower == "none") return AdOutcome::NONE;
    if (lower == "failed") return AdOutcome::FAILED;
    if (lower == "skipped") return AdOutcome::SKIPPED;
    if (lower == "rewarded") return AdOutcome::REWARDED;
    return fallback;
}

// Gives the same words ParseAdOutcome reads, so a name parses back to its outcome. The return
// after the switch serves a value outside the enumerators.
std::string_view AdOutcomeName(AdOutcome outcome) {
    switch (outcome) {
    case AdOutcome::SHOWN:
        return "shown";
    case AdOutcome::NONE:
        return "none";
    case AdOutcome::FAILED:
        return "failed";
    case AdOutcome::SKIPPED:
        return "skipped";
    case AdOutcome::REWARDED:
        return "rewarded";
    }
    return "shown";
}

std::string_view AdKindName(AdKind kind) {
    switch (kind) {
    case AdKind::BANNER:
        return "banner";
    case AdKind::INTERSTITIAL:
        return "interstitial";
    case AdKind::REWARDED:
        return "rewarded";
    case AdKind::REWARDED_INTERSTITIAL:
        return "rewardedInterstitial";
    case AdKind::APP_OPEN:
        return "appOpen";
    }
    return "interstitial";
}

namespace {
// Above every canvas the game makes, loading screens included.
constexpr int PANEL_SORTING_ORDER = 30000;
// Below the panel's order, so a full-screen ad covers the banner.
constexpr int BANNER_SORTING_ORDER = 29000;

// The kind's number is the index into held_, which has five entries; a kind numbered 5 or higher
// would need a larger array.
std::size_t Slot(AdKind kind) {
    return static_cast<std::size_t>(kind);
}

bool IsRewardedKind(AdKind kind) {
    return kind == AdKind::REWARDED || kind == AdKind::REWARDED_INTERSTITIAL;
}

/// Joins the provider's event threads before the frame's main-thread queue runs.
class EventJoin : public EngineSystem {
public:
    void OnPumps() override { PlaceholderAdsSdk::Instance().JoinEvents(); }
    // Joined here too, so that pending callbacks finish before shutdown goes on.
    void OnShutdown() override { PlaceholderAdsSdk::Instance().JoinEvents(); }
    int Order() const override { return -100; }
};

/// Counts the panel down, fills the clip's progress bar and lets the panel be closed.
class AdPanel : public Component {
public:
    ENGINE_COMPONENT(AdPanel)

    float total = 0;
    // Seconds left. Close reads it as well: zero or less means the ad was watched to its end.
    float remaining = 0;
    bool closeByItself = false;
    bool rewarded = false;
    // A skipped clip opens already run out yet pays nothing, so it must not claim the reward.
    bool earns = false;
    Ref<ui::Text> countdownText;
    // Set for rewarded kinds only; it stays empty on an interstitial or app-open panel.
    Ref<ui::Image> progress;
    Ref<GameObject> closeButton;

    void Update() override {
        // A finished countdown does nothing more, so Close is asked for once, on the frame that
        // crosses zero.
        if (remaining <= 0) return;
        const int before = static_cast<int>(std::ceil(remaining));
        remaining -= Time::unscaledDeltaTime();
        // The text shows whole seconds rounded up, so it is rewritten only when that number
        // changes: going from 2.01 to 1.99 turns 3 into 2, while 2.99 to 2.97 stays 3.
        const int after = static_cast<int>(std::ceil(std::max(remaining, 0.0f)));
        if (ui::Image* bar = progress.Get())
            bar->fillAmount = total > 0 ? std::clamp(1.0f - remaining / total, 0.0f, 1.0f) : 1.0f;
        if (after != before) ShowRemaining();
        if (remaining > 0) return;
        // Kept last, because Close destroys the object this component sits on.
        if (closeByItself) PlaceholderAdsSdk::Instance().Close();
    }

    void ShowRemaining() {
        const int seconds = static_cast<int>(std::ceil(std::max(remaining, 0.0f)));
        if (ui::Text* text = countdownText.Get()) {
            if (seconds <= 0)
                text->SetText(earns ? "Reward earned" : "");
            else
                text->SetText((rewarded ? "Reward in " : "Close in ") + std::to_string(seconds));
        }
        // A rewarded clip can be closed at any time (and then pays nothing); an interstitial only
        // once its countdown has run out.
        if (GameObject* button = closeButton.Get()) button->SetActive(rewarded || seconds <= 0);
    }
};

// Sets anchors, size and offset together; equal anchors pin the rectangle to a point, while {0, 0}
// to {1, 1} with zero size stretches it over its parent.
ui::RectTransform* Place(GameObject* go, Vec2 anchorMin, Vec2 anchorMax, Vec2 size, Vec2 offset) {
    auto* rect = ui::RectTransform::Ensure(go);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

ui::Text* Label(Transform* parent, const char* name, const std::string& text, int fontSize, Vec2 anchor,
                Vec2 size, Vec2 offset) {
    GameObject* go = GameObject::Create(name, parent);
    Place(go, anchor, anchor, size, offset);
    auto* label = go->AddComponent<ui::Text>();
    label->fontSize = fontSize;
    label->alignment = ui::TextAnchor::MIDDLE_CENTER;
    // Labels let touches through, so a press on the close button's "X" reaches the button under
    // it.
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

GameObject* Overlay(const char* name, int sortingOrder) {
    GameObject* root = GameObject::Create(name);
    // Keeps the ad on screen when the game changes scenes while it is up.
    DontDestroyOnLoad(root);
    root->AddComponent<ui::Canvas>()->sortingOrder = sortingOrder;
    root->AddComponent<ui::CanvasScaler>();
    return root;
}
} // namespace

PlaceholderAdsSdk& PlaceholderAdsSdk::Instance() {
    static PlaceholderAdsSdk instance;
    return instance;
}

// Destroying a std::thread that is still joinable ends the process, so the last one is joined
// first.
PlaceholderAdsSdk::~PlaceholderAdsSdk() {
    JoinEvents();
}

void PlaceholderAdsSdk::EnsureFrameHook() {
    // The hook is held weakly: while another owner keeps it alive no second one is added, and once
    // it is gone the next Raise registers a new one.
    if (!frameHook_.expired()) return;
    auto hook = std::make_shared<EventJoin>();
    frameHook_ = hook;
    Engine::Instance().AddSystem(hook);
}

// Callable from any thread that may raise an event. The previous thread's handle moves into the
// new thread, which leaves lastEvent_ empty and ready to be assigned; assigning over a joinable
// thread would end the process.
void PlaceholderAdsSdk::Raise(std::function<void()> event) {
    EnsureFrameHook();
    std::lock_guard lock(eventMutex_);
    // Each event thread waits for the one before it: the SDK's order holds across threads.
    lastEvent_ = std::thread([before = std::move(lastEvent_), event = std::move(event)]() mutable {
        if (before.joinable()) before.join();
        if (event) event();
    });
}

// Joining the newest thread is enough, as it has itself joined the one before it, and so on down
// the chain. The handle is taken out under the lock but joined outside it; otherwise an event that
// calls Raise would wait for the mutex while this call waits for the event.
void PlaceholderAdsSdk::JoinEvents() {
    std::thread last;
    {
        std::lock_guard lock(eventMutex_);
        last = std::move(lastEvent_);
    }
    if (last.joinable()) last.join();
}

// Event threads are joined ahead of the main-thread queue, so an action posted by an event joined
// in a frame is already queued when that frame's queue runs.
void PlaceholderAdsSdk::RunOnMainThread(std::function<void()> action) {
    Engine::Instance().Post(std::move(action));
}

void PlaceholderAdsSdk::Initialize(std::function<void()> onComplete) {
    ENGINE_LOG_INFO("[Ads] initialising the house ads provider ({})", AdOutcomeName(outcome));
    Raise(std::move(onComplete));
}

void PlaceholderAdsSdk::UpdateConsent(std::function<void(std::string)> onDone) {
    Raise([onDone = std::move(onDone)] {
        if (onDone) onDone("");
    });
}

// Reads the setting directly, whether or not UpdateConsent has been called.
bool PlaceholderAdsSdk::CanRequestAds() const {
    return consentGranted;
}

void PlaceholderAdsSdk::Load(AdKind kind, const std::string& unitId,
                             std::function<void(bool, std::string)> onLoaded) {
    ++loadCount_;
    // NONE is the one outcome that fails a load. FAILED and SKIPPED still load, and take effect
    // later in Show and Close.
    const bool loaded = outcome != AdOutcome::NONE;
    // Set before the callback is raised, so CanShow is already right when onLoaded runs. A load
    // without fill also drops an ad held from before.
    held_[Slot(kind)] = loaded;
    ENGINE_LOG_DEBUG("[Ads] load {} '{}': {}", AdKindName(kind), unitId, loaded ? "loaded" : "no fill");
    // The banner may have been asked for before it was loaded; it appears now.
    if (kind == AdKind::BANNER && loaded && bannerWanted_) SetBannerVisible(true);
    Raise([loaded, onLoaded = std::move(onLoaded)] {
        if (onLoaded) onLoaded(loaded, loaded ? "" : "No fill.");
    });
}

// One full-screen ad at a time: a held ad has to wait until the open panel is closed.
bool PlaceholderAdsSdk::CanShow(AdKind kind) const {
    return held_[Slot(kind)] && !IsShowing();
}

void PlaceholderAdsSdk::Destroy(AdKind kind) {
    held_[Slot(kind)] = false;
    if (kind == AdKind::BANNER) {
        // Forgetting the wish keeps a later banner load from bringing the strip back unasked.
        bannerWanted_ = false;
        // The engine's function needs its full name here, because the member Destroy hides it.
        if (GameObject* strip = banner_.Get()) engine::Destroy(strip);
        banner_ = {};
    }
}

bool PlaceholderAdsSdk::IsShowing() const {
    return static_cast<bool>(panel_);
}

void PlaceholderAdsSdk::Show(AdKind kind, AdShowEvents events) {
    // The banner is shown through SetBannerVisible; asking for it here raises no event.
    if (kind == AdKind::BANNER) return;
    if (!CanShow(kind) || outcome == AdOutcome::FAILED) {
        ENGINE_LOG_INFO("[Ads] {} failed to show ({})", AdKindName(kind), AdOutcomeName(outcome));
        // A failed attempt uses up the ad too, so the kind must be loaded again before another
        // try.
        held_[Slot(kind)] = false;
        Raise([failed = std::move(events.onFailedToShow)] {
            if (failed) failed("The ad failed to show.");
        });
        return;
    }
    ENGINE_LOG_INFO("[Ads] {} shown ({})", AdKindName(kind), AdOutcomeName(outcome));
    held_[Slot(kind)] = false;
    // Taken out first, since the remaining callbacks move into the panel and wait there for Close.
    auto opened = std::move(events.onOpened);
    // The panel is up before onOpened is raised, so that callback sees IsShowing as true.
    // OpenPanel never closes the panel itself, which keeps onOpened ahead of the reward and close
    // events.
    OpenPanel(kind, std::move(events));
    Raise(std::move(opened));
}

// Builds the canvas, then the countdown component, then the close button, and publishes the root
// in panel_ at the end. The callbacks are kept in panelEvents_ until Close takes them.
void PlaceholderAdsSdk::OpenPanel(AdKind kind, AdShowEvents events) {
    ++shownCount_;
    panelKind_ = kind;
    panelEvents_ = std::move(events);
    const bool rewarded = IsRewardedKind(kind);
    GameObject* root = Overlay("AdvertisementCanvas", PANEL_SORTING_ORDER);
    GameObject* back = GameObject::Create("Background", root->transform());
    Place(back, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    back->AddComponent<ui::Image>()->color =
        rewarded ? Color{0.06f, 0.14f, 0.12f, 1.0f} : Color{0.08f, 0.09f, 0.16f, 1.0f};
    GameObject* frame = GameObject::Create("Frame", root->transform());
    Place(frame, {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 300}, {0, 40});
    auto* frameImage = frame->AddComponent<ui::Image>();
    frameImage->color = rewarded ? Color{0.3f, 0.85f, 0.6f, 1.0f} : Color{0.95f, 0.75f, 0.2f, 1.0f};
    frameImage->raycastTarget = false;
    const Color ink{0.1f, 0.1f, 0.15f, 1.0f};
    Label(frame->transform(), "Title", rewarded ? "rewarded clip" : "advertisement", 48, {0.5f, 0.5f},
          {500, 120}, {0, 30})
        ->color = ink;
    Label(frame->transform(), "Subtitle",
          rewarded ? "Watch to the end for your reward" : "Your game continues after this message", 22,
          {0.5f, 0.5f}, {500, 60}, {0, -60})
        ->color = ink;

    auto* panel = root->AddComponent<AdPanel>();
    panel->rewarded = rewarded;
    panel->earns = rewarded && outcome != AdOutcome::SKIPPED;
    // A negative setting counts as zero, which gives a panel that can be closed at once.
    panel->total = std::max(countdownSeconds, 0.0f);
    // A skipped ad starts with its countdown over: with 3 seconds set, total is 3 and remaining is
    // 0.
    panel->remaining = outcome == AdOutcome::SKIPPED ? 0.0f : panel->total;
    panel->closeByItself = closeByItself || Engine::Instance().headless();
    panel->countdownText = Label(root->transform(), "Countdown", "", 30, {1, 1}, {260, 60}, {-150, -60});
    if (rewarded) {
        GameObject* track = GameObject::Create("ProgressTrack", root->transform());
        Place(track, {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 24}, {0, -160});
        auto* trackImage = track->AddComponent<ui::Image>();
        trackImage->color = Color{0.2f, 0.25f, 0.25f, 1.0f};
        trackImage->raycastTarget = false;
        GameObject* fill = GameObject::Create("Progress", track->transform());
        Place(fill, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto* bar = fill->AddComponent<ui::Image>();
        bar->color = Color{0.3f, 0.85f, 0.6f, 1.0f};
        bar->type = ui::ImageType::FILLED;
        bar->fillMethod = ui::FillMethod::HORIZONTAL;
        bar->fillAmount = 0;
        bar->raycastTarget = false;
        panel->progress = bar;
    }

    GameObject* close = GameObject::Create("CloseButton", root->transform());
    Place(close, {1, 1}, {1, 1}, {80, 80}, {-60, -140});
    close->AddComponent<ui::Image>()->color = Color{0.85f, 0.2f, 0.25f, 1.0f};
    close->AddComponent<ui::Button>()->onClick.AddListener([] { PlaceholderAdsSdk::Instance().Close(); });
    Label(close->transform(), "X", "X", 44, {0.5f, 0.5f}, {80, 80}, {0, 0});
    panel->closeButton = close;
    // Needs countdownText and closeButton to be set. Update refreshes them only when the number
    // changes, so without this call the first second would show no text and the wrong button
    // state.
    panel->ShowRemaining();
    // Update returns early at zero and would never reach Close, so a panel that closes itself
    // needs a little time left.
    if (panel->remaining <= 0 && panel->closeByItself)
        panel->remaining = 0.0001f; // closes on its first frame
    panel_ = root;
}

// Reached from the close button, from the countdown and from outside; a second call finds panel_
// empty and raises nothing.
void PlaceholderAdsSdk::Close() {
    GameObject* root = panel_.Get();
    if (!root) return;
    const AdPanel* panel = root->GetComponent<AdPanel>();
    // Read before the panel is destroyed. A rewarded clip closed with 1.2 seconds left is not
    // watched, so it raises onClosed without onRewardEarned.
    const bool watched = !panel || panel->remaining <= 0;
    // A skipped clip has nothing remaining and would pass as watched, hence the separate test of
    // the outcome.
    const bool earned = IsRewardedKind(panelKind_) && watched && outcome != AdOutcome::SKIPPED;
    // Cleared before the events are raised, so onClosed finds no ad showing and may start the next
    // one.
    panel_ = {};
    engine::Destroy(root);
    AdShowEvents events = std::move(panelEvents_);
    panelEvents_ = {};
    ENGINE_LOG_INFO("[Ads] {} closed{}", AdKindName(panelKind_), earned ? ": reward earned" : "");
    // Both callbacks share one event, which fixes their order: the reward comes before the close.
    Raise([earned, reward = std::move(events.onRewardEarned), closed = std::move(events.onClosed)] {
        if (earned && reward) reward();
        if (closed) closed();
    });
}

void PlaceholderAdsSdk::SetBannerVisible(bool visible) {
    // The wish is remembered even when no banner is held, and Load acts on it once one arrives.
    bannerWanted_ = visible;
    if (!visible || !held_[Slot(AdKind::BANNER)]) {
        if (GameObject* strip = banner_.Get()) engine::Destroy(strip);
        banner_ = {};
        return;
    }
    // Repeated calls keep the strip that is already up instead of stacking a second one.
    if (banner_) return;
    GameObject* root = Overlay("BannerAdCanvas", BANNER_SORTING_ORDER);
    GameObject* strip = GameObject::Create("BannerStrip", root->transform());
    // Anchored along the bottom edge at full width; the 112-pixel strip is raised by half its
    // height, 56, to stand on that edge.
    Place(strip, {0, 0}, {1, 0}, {0, static_cast<float>(BANNER_HEIGHT)}, {0, BANNER_HEIGHT * 0.5f});
    auto* stripImage = strip->AddComponent<ui::Image>();
    stripImage->color = Color{0.95f, 0.75f, 0.2f, 0.92f};
    // The house banner leads nowhere: touches go through it to the screen below, whose bottom
    // buttons it would otherwise take.
    stripImage->raycastTarget = false;
    Label(strip->transform(), "Caption", "house banner - play more rhythm games", 26, {0.5f, 0.5f}, {700, 80},
          {0, 0})
        ->color = Color{0.1f, 0.1f, 0.15f, 1.0f};
    banner_ = root;
}

bool PlaceholderAdsSdk::IsBannerVisible() const {
    return static_cast<bool>(banner_);
}

// Width and height follow the held ad, not the strip: a banner that is loaded but hidden still
// reports 720 by 112, and one not held reports 0.
int PlaceholderAdsSdk::BannerWidth() const {
    return held_[Slot(AdKind::BANNER)] ? BANNER_WIDTH : 0;
}

int PlaceholderAdsSdk::BannerHeight() const {
    return held_[Slot(AdKind::BANNER)] ? BANNER_HEIGHT : 0;
}

// Only recorded for volume() to report; the panels play no sound.
void PlaceholderAdsSdk::SetVolume(float volume) {
    volume_ = volume;
}

void PlaceholderAdsSdk::Reset() {
    // Joined first, so no event already raised is still running while the state below is put back.
    JoinEvents();
    // The panel is removed directly rather than through Close, which would raise its reward and
    // close events.
    if (GameObject* root = panel_.Get()) DestroyImmediate(root);
    if (GameObject* strip = banner_.Get()) DestroyImmediate(strip);
    panel_ = {};
    banner_ = {};
    bannerWanted_ = false;
    panelEvents_ = {};
    held_ = {};
    outcome = AdOutcome::SHOWN;
    consentGranted = true;
    countdownSeconds = DEFAULT_COUNTDOWN_SECONDS;
    closeByItself = false;
    shownCount_ = 0;
    loadCount_ = 0;
    volume_ = 1.0f;
}

} // namespace engine::services

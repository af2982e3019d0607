/*
 * Drives four lane receptors in two parallel ways: Fire sends named triggers to the animator, and
 * SetLane records a lane's state and swaps its layer-1 sprite. Taps and misses start a timed flash
 * that Update counts down to rest, while a hold stays until another call changes the lane. Drawing
 * order is kept apart from this: the sprites' original orders are captured once, and later offsets
 * are measured from them.
 */
#include "game/gameplay/TapAreaController.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace game {
namespace {
// The remainder of a negative number is negative in C++, so 4 is added and the remainder taken
// again: -1 gives -1, then 3, while 6 gives 2, then 6, then 2. The result is a valid index into
// lanes_ for either sign.
int LaneIndex(int lane) {
    return ((lane % 4) + 4) % 4;
}

int Smallest(const std::vector<int>& orders) {
    return orders.empty() ? 0 : *std::min_element(orders.begin(), orders.end());
}

void SetOrders(std::vector<engine::Ref<engine::gfx::SpriteRenderer>>& layer, int order) {
    for (auto& sprite : layer)
        if (sprite) sprite->sortingOrder = order;
}

// Adds to the captured order and not to the current one, so repeated calls don't pile up: base 5
// with offset 10 gives 15 however often it is applied. Sprites beyond the end of the captured list
// keep their order.
void OffsetOrders(std::vector<engine::Ref<engine::gfx::SpriteRenderer>>& layer, const std::vector<int>& base,
                  int offset) {
    for (std::size_t i = 0; i < layer.size() && i < base.size(); ++i)
        if (layer[i]) layer[i]->sortingOrder = base[i] + offset;
}

std::vector<int> OrdersOf(const std::vector<engine::Ref<engine::gfx::SpriteRenderer>>& layer) {
    std::vector<int> out;
    out.reserve(layer.size());
    // An empty slot still takes an entry, which keeps each order at the same index as its sprite.
    for (const auto& sprite : layer) out.push_back(sprite ? sprite->sortingOrder : 0);
    return out;
}
} // namespace

std::string TapAreaController::TriggerName(const std::string& action, int lane, bool noteUp) {
    return (noteUp ? "NoteUp" : "") + action + std::to_string(LaneIndex(lane));
}

void TapAreaController::EnsureBaseOrders() {
    // Once only, before any order is changed; a scene that wires the sprites after creating the
    // component gets them taken at the first use or at start.
    if (baseOrdersTaken_ || (sNotesLayer1.empty() && sNotesLayer2.empty())) return;
    layer1BaseSortingOrders = OrdersOf(sNotesLayer1);
    layer2BaseSortingOrders = OrdersOf(sNotesLayer2);
    baseOrdersTaken_ = true;
}

void TapAreaController::Awake() {
    EnsureBaseOrders();
}

void TapAreaController::Start() {
    EnsureBaseOrders();
    if (!animator) animator = GetComponent<engine::anim::Animator>();
    // Only lanes at rest are set, so a flash or hold begun before Start isn't cut off.
    for (int lane = 0; lane < 4; ++lane)
        if (lanes_[static_cast<std::size_t>(lane)].state == ReceptorState::IDLE)
            SetLane(lane, ReceptorState::IDLE, 0);
}

void TapAreaController::Fire(const std::string& action, int lane, bool noteUp) {
    auto* a = animator.Get();
    if (!a) return;
    const std::string name = TriggerName(action, lane, noteUp);
    // A trigger the animator doesn't define is skipped, so a set may leave out some actions and
    // still show them through its sprites.
    if (a->HasParameter(name)) a->SetTrigger(name);
}

void TapAreaController::ClearHoldTriggers(int lane) {
    auto* a = animator.Get();
    if (!a) return;
    // The triggers were set under the lane mod 4, so that is the name to clear: a hold on lane 6
    // must not leave a stale "EndLongTouch2" that ends the next hold at once.
    const std::string digit = std::to_string(LaneIndex(lane));
    // Both the plain and the "NoteUp" names are cleared, whichever set the hold was played with.
    for (const char* action : {"LongTouch", "EndLongTouch", "NoteUpLongTouch", "NoteUpEndLongTouch"}) {
        const std::string name = action + digit;
        if (a->HasParameter(name)) a->ResetTrigger(name);
    }
}

// A time of 0 means no countdown, because Update passes over such lanes; this is how a hold stays
// lit. State and time are stored even when the lane has no sprite to show, so GetLaneState doesn't
// depend on the artwork.
void TapAreaController::SetLane(int lane, ReceptorState state, float seconds) {
    const int index = LaneIndex(lane);
    lanes_[static_cast<std::size_t>(index)] = {state, seconds};
    const auto& sprites = state == ReceptorState::CONFIRM ? confirmSprites
                          : state == ReceptorState::PRESS ? pressSprites
                                                          : idleSprites;
    const auto i = static_cast<std::size_t>(index);
    if (i < sprites.size() && i < sNotesLayer1.size() && sNotesLayer1[i] && sprites[i])
        sNotesLayer1[i]->sprite = sprites[i];
}

void TapAreaController::PlayTouchAnim(int lane, bool noteUp) {
    Fire("Touch", lane, noteUp);
    SetLane(lane, ReceptorState::CONFIRM, flashTime);
}

void TapAreaController::PlayMissAnim(int lane, bool noteUp) {
    Fire("Miss", lane, noteUp);
    SetLane(lane, ReceptorState::PRESS, flashTime);
}

void TapAreaController::StartLongTouchAnim(int lane, bool noteUp) {
    // Has to come before Fire, or it would clear the trigger just set.
    ClearHoldTriggers(lane);
    Fire("LongTouch", lane, noteUp);
    SetLane(lane, ReceptorState::CONFIRM, 0);
}

void TapAreaController::EndLongTouchAnim(int lane, bool noteUp) {
    ClearHoldTriggers(lane);
    Fire("EndLongTouch", lane, noteUp);
    SetLane(lane, ReceptorState::IDLE, 0);
}

ReceptorState TapAreaController::GetLaneState(int lane) const {
    return lanes_[static_cast<std::size_t>(LaneIndex(lane))].state;
}

// With a flash of 0.12 s and frames of 0.05 s, the time left goes 0.07, 0.02, -0.03, and the lane
// rests on the third frame.
void TapAreaController::Update() {
    const float dt = engine::Time::deltaTime();
    for (int lane = 0; lane < 4; ++lane) {
        Lane& l = lanes_[static_cast<std::size_t>(lane)];
        if (l.remaining <= 0) continue;
        l.remaining -= dt;
        if (l.remaining <= 0) SetLane(lane, ReceptorState::IDLE, 0);
    }
}

void TapAreaController::UpdateTransparent(float alpha) {
    for (auto* layer : {&sNotesLayer1, &sNotesLayer2})
        for (auto& sprite : *layer)
            if (sprite) sprite->color.a = alpha;
}

void TapAreaController::ChangeLayer1(int order) {
    // The original orders must be captured before they are overwritten, or later offsets would
    // start from the flattened value.
    EnsureBaseOrders();
    SetOrders(sNotesLayer1, order);
}

void TapAreaController::ChangeLayer2(int order) {
    EnsureBaseOrders();
    SetOrders(sNotesLayer2, order);
}

void TapAreaController::ChangeSortingOrderLayer1ByOffset(int offset) {
    EnsureBaseOrders();
    OffsetOrders(sNotesLayer1, layer1BaseSortingOrders, offset);
}

void TapAreaController::ChangeSortingOrderLayer2ByOffset(int offset) {
    EnsureBaseOrders();
    OffsetOrders(sNotesLayer2, layer2BaseSortingOrders, offset);
}

// Being const, it can't capture the orders itself, so until that has happened it reads the
// sprites' present ones. Afterwards the answer no longer follows ChangeLayer1 or the offsets.
int TapAreaController::SortingOrderLayer1() const {
    return Smallest(baseOrdersTaken_ ? layer1BaseSortingOrders : OrdersOf(sNotesLayer1));
}

int TapAreaController::SortingOrderLayer2() const {
    return Smallest(baseOrdersTaken_ ? layer2BaseSortingOrders : OrdersOf(sNotesLayer2));
}

} // namespace game

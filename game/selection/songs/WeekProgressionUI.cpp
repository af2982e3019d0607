/*
 * Builds the week nodes from the level controller's week list, then marks, joins, scrolls and
 * animates them. LoadWeekProgression runs once: it makes the nodes, sets their states and hands
 * the line drawing to a routine. SetStates re-reads the unlocked and cleared weeks from
 * PlayerDataStore each time it runs. DrawLine notes which line leads to which week, and the unlock
 * animation needs that note to recolour the right one. Scroll moves and both animations have the
 * map as their tween target, so starting an animation stops whichever of them is under way.
 */
#include "game/selection/songs/WeekProgressionUI.h"

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/online/delivery/RoutineDelay.h"
#include "game/presentation/widgets/UiUtils.h"
#include "game/selection/songs/SelectionArt.h"
#include "game/selection/songs/WeekSelect.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <cstdint>

namespace game {
namespace {
// The lock and clear marks are hidden by alpha rather than by switching their objects off, which
// lets the unlock animation fade them from their present value.
void SetAlpha(engine::ui::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}
} // namespace

// --- Node ---

engine::Vec2 WeekProgressionItem::Position() const {
    auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    return rect ? rect->anchoredPosition() : engine::Vec2{};
}

void WeekProgressionItem::SetInfo(int weekNumber, const std::string& id, const std::string& icon,
                                  const std::string& name, bool unlocked, bool cleared) {
    week = weekNumber;
    weekId = id;
    // An empty icon name keeps the picture already set; SetStates relies on this when it refreshes
    // only the marks.
    if (weekIcon && !icon.empty()) {
        weekIcon->sprite = SelectionArt::CharacterIcon(icon);
        UiUtils::SetImageHeightByAspect(weekIcon.Get());
    }
    if (weekName) weekName->SetText(name);
    SetAlpha(lockIcon.Get(), unlocked ? 0.0f : 1.0f);
    SetAlpha(clearIcon.Get(), cleared ? 1.0f : 0.0f);
}

void WeekProgressionItem::SetWeekSelected(bool selected) {
    isSelected = selected;
    if (border) border->SetActive(selected);
    ShowLines(selected);
}

void WeekProgressionItem::SetScale(float scale) {
    if (container) container->transform()->SetLocalScale({scale, scale, scale});
}

void WeekProgressionItem::ShowLines(bool value) {
    for (const auto& path : linePaths)
        if (path) path->gameObject()->SetActive(value);
}

bool WeekProgressionItem::DrawLine(WeekProgressionItem& next, int index) {
    if (index < 0 || index >= static_cast<int>(linePaths.size())) return false;
    LinePathUI* path = linePaths[static_cast<std::size_t>(index)].Get();
    if (!path) return false;
    auto anchor = [](const WeekProgressionItem& item, int i) {
        // A node with too few anchors falls back to its own centre.
        const engine::Vec2 p = i < static_cast<int>(item.points.size())
                                   ? item.points[static_cast<std::size_t>(i)]
                                   : engine::Vec2{};
        return engine::Vec3{p.x, p.y, 0};
    };
    // The other node's anchors, seen from this node.
    const engine::Vec2 offset = next.Position() - Position();
    // Path points are in this node's space. With this node at x 100 and the next at x 400 the
    // shift is 300, so the next node's anchor at x -20 becomes 280.
    const engine::Vec3 shift{offset.x, offset.y, 0};
    path->Clear();
    path->AddPoint(anchor(*this, 0));
    if (index > 0) {
        path->AddPoint(anchor(*this, index));
        path->AddPoint(anchor(next, index) + shift);
    }
    path->AddPoint(anchor(next, 0) + shift);
    path->DrawLines();
    LevelController* level = LevelController::ins();
    // Without a level controller the line takes the closed colour.
    const bool open = level && PlayerDataStore::IsWeekUnlocked(level->gameMode, next.weekId);
    // FinishUnlockNextWeek looks the line up here by week id.
    lineOfNextWeek[next.weekId] = index;
    ColorLine(index, open ? WEEK_LINE_OPEN : WEEK_LINE_CLOSED);
    // A line drawn for an unselected node has to stay hidden until the node is selected.
    ShowLines(isSelected);
    return true;
}

void WeekProgressionItem::ColorLine(int index, engine::Color color) {
    if (index < 0 || index >= static_cast<int>(linePaths.size())) return;
    if (LinePathUI* path = linePaths[static_cast<std::size_t>(index)].Get()) path->SetColor(color);
}

// --- Map ---

float WeekProgressionUI::ScrollFraction(int week, int maxWeek) {
    // Guards the division. Week 3 of 6 gives 0.5, and a week past the last is held at 1.
    if (maxWeek <= 0) return 0.0f;
    return std::min(static_cast<float>(week) / static_cast<float>(maxWeek), 1.0f);
}

void WeekProgressionUI::Start() {
    ins = engine::Ref<WeekProgressionUI>(this);
    LoadWeekProgression();
}

void WeekProgressionUI::OnEnable() {
    // Before the nodes exist there is nothing to refresh; LoadWeekProgression calls UpdateState
    // itself.
    if (isLoaded) UpdateState();
}

void WeekProgressionUI::OnDestroy() {
    // Another map may have taken over the shared reference since, and that one must stay.
    if (ins.Get() == this) ins = {};
}

void WeekProgressionUI::LoadWeekProgression() {
    // Returning before isLoaded is set leaves a later call free to build the map once makeItem and
    // the container are there.
    if (isLoaded || !makeItem || !weekContainer) return;
    isLoaded = true;
    LevelController* level = LevelController::Instance();
    int index = 0;
    for (const WeekInfo& info : level->weeksInfo) {
        WeekProgressionItem* item = makeItem(weekContainer->transform(), index++);
        if (!item) continue;
        // Every node starts locked and uncleared; UpdateState below puts in the stored state.
        item->SetInfo(info.week, info.weekId, info.iconOP, info.weekName, false, false);
        weekItems.emplace_back(item);
    }
    UpdateState();
    engine::Ref<WeekProgressionUI> self(this);
    // DrawLine reads node positions and looks up nodes by id, so the lines come after all nodes
    // are made. The reference is checked because the map may be gone when the routine runs.
    StartCoroutine(RoutineDelay::RunAfterDelay(0.0f, [self] {
        if (self) self->DrawConnections();
    }));
}

WeekProgressionItem* WeekProgressionUI::ItemOfWeek(int week) const {
    for (const auto& item : weekItems)
        if (item && item->week == week) return item.Get();
    return nullptr;
}

WeekProgressionItem* WeekProgressionUI::ItemOfWeekId(const std::string& id) const {
    for (const auto& item : weekItems)
        if (item && item->weekId == id) return item.Get();
    return nullptr;
}

void WeekProgressionUI::DrawConnections() {
    LevelController* level = LevelController::Instance();
    // Writing n + 1 on the left keeps an empty list from wrapping the unsigned size. The last node
    // draws no lines of its own.
    for (std::size_t n = 0; n + 1 < weekItems.size(); ++n) {
        WeekProgressionItem* item = weekItems[n].Get();
        if (!item) continue;
        auto relation = std::find_if(level->listWeekRelationships.begin(), level->listWeekRelationships.end(),
                                     [&](const WeekRelationship& r) { return r.weekId == item->weekId; });
        if (relation == level->listWeekRelationships.end() || relation->nextWeeksId.empty()) continue;
        const WeekProgressionItem* first = ItemOfWeekId(relation->nextWeeksId.front());
        const int offset = first && first->week - item->week > 1 ? 1 : 0;
        for (std::size_t j = 0; j < relation->nextWeeksId.size(); ++j) {
            // A next week the map has no node for, or more lines than the node has, draws nothing.
            WeekProgressionItem* next = ItemOfWeekId(relation->nextWeeksId[j]);
            if (next) item->DrawLine(*next, static_cast<int>(j) + offset);
        }
    }
}

void WeekProgressionUI::SetStates(int selectedWeek) {
    LevelController* level = LevelController::Instance();
    for (auto& ref : weekItems) {
        WeekProgressionItem* item = ref.Get();
        if (!item) continue;
        // SetInfo always rewrites the caption, so the present text is read first and passed back
        // unchanged.
        const std::string name = item->weekName ? item->weekName->text() : std::string();
        item->SetInfo(item->week, item->weekId, "", name,
                      PlayerDataStore::IsWeekUnlocked(level->gameMode, item->weekId),
                      PlayerDataStore::IsWeekComplete(level->gameMode, item->weekId));
        const bool selected = item->week == selectedWeek;
        item->SetScale(selected ? 1.1f : 1.0f);
        item->SetWeekSelected(selected);
    }
}

void WeekProgressionUI::UpdateState() {
    LevelController* level = LevelController::Instance();
    SetStates(level->currentWeek);
    if (scrollRect)
        scrollRect->SetHorizontalNormalizedPosition(ScrollFraction(level->currentWeek, level->GetMaxWeek()));
}

// Marks the given week as selected without touching the level's currentWeek, so the next
// UpdateState goes back to the current one.
void WeekProgressionUI::ScrollToWeek(int week, float seconds) {
    SetStates(week);
    MoveTo(ScrollFraction(week, LevelController::Instance()->GetMaxWeek()), seconds);
}

void WeekProgressionUI::ScrollToCurrent(float seconds) {
    LevelController* level = LevelController::Instance();
    MoveTo(ScrollFraction(level->currentWeek, level->GetMaxWeek()), seconds);
}

void WeekProgressionUI::MoveTo(float fraction, float seconds) {
    if (!scrollRect) return;
    // Comes before the immediate jump too, since a move still running would overwrite the new
    // position on its next step.
    engine::tween::Kill(ScrollTweenId());
    if (seconds <= 0.0f) {
        scrollRect->SetHorizontalNormalizedPosition(fraction);
        return;
    }
    engine::Ref<engine::ui::ScrollView> view = scrollRect;
    // The tween can outlive the scroll view, so both callbacks check the reference.
    engine::tween::To([view] { return view ? view->horizontalNormalizedPosition() : 0.0f; },
                      [view](float x) {
                          if (view) view->SetHorizontalNormalizedPosition(x);
                      },
                      fraction, seconds)
        .SetId(ScrollTweenId())
        .SetTarget(this);
}

// The map's address in the id keeps the moves of two maps apart.
std::string WeekProgressionUI::ScrollTweenId() const {
    // One scroll move at a time per map; a new move replaces the one under way.
    return "WeekMapScroll" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

namespace {
engine::tween::Tween FadeImage(engine::ui::Image* image, float alpha, float seconds) {
    engine::Ref<engine::ui::Image> ref(image);
    return engine::tween::Fade([ref] { return ref ? ref->color : engine::Color{}; },
                               [ref](engine::Color c) {
                                   if (ref) ref->color = c;
                               },
                               alpha, seconds);
}
} // namespace

void WeekProgressionUI::PlayAnimUnlockNextWeek() {
    engine::tween::KillAll(this);
    LevelController* level = LevelController::Instance();
    const int currentWeek = level->currentWeek;
    auto sequence = engine::tween::Sequence::Create();
    bool any = false;
    // Appended steps run one after another. A week with both marks that opens two weeks with lock
    // icons makes four fades of 0.2 s, 0.8 s in all. A missing image adds no step.
    auto fade = [&](const engine::Ref<engine::ui::Image>& image, float alpha) {
        if (!image) return;
        sequence.Append(FadeImage(image.Get(), alpha, 0.2f));
        any = true;
    };
    if (WeekProgressionItem* current = ItemOfWeek(currentWeek)) {
        fade(current->lockIcon, 0.0f);
        fade(current->clearIcon, 1.0f);
    }
    // The weeks it opens lose their locks one after the other, in node order.
    for (int w : LevelController::GetNextWeeksCanUnlock(currentWeek))
        if (WeekProgressionItem* next = ItemOfWeek(w)) fade(next->lockIcon, 0.0f);
    engine::Ref<WeekProgressionUI> self(this);
    auto finish = [self, currentWeek] {
        if (self) self->FinishUnlockNextWeek(currentWeek);
    };
    sequence.SetTarget(this);
    if (any)
        sequence.OnComplete(finish);
    else {
        // With no fades to wait for, the empty sequence is dropped and the final scales and line
        // colours are set at once.
        sequence.Kill();
        finish();
    }
}

void WeekProgressionUI::FinishUnlockNextWeek(int currentWeek) {
    WeekProgressionItem* current = ItemOfWeek(currentWeek);
    // Moves the enlarged look from the current node to the opened ones. Border and line visibility
    // stay as they are, since those follow SetWeekSelected.
    if (current) current->SetScale(1.0f);
    for (int w : LevelController::GetNextWeeksCanUnlock(currentWeek))
        if (WeekProgressionItem* next = ItemOfWeek(w)) next->SetScale(1.1f);
    if (!current) return;
    // The line to each opened week is the one DrawLine drew to it (its index carries the offset).
    for (const std::string& id : LevelController::GetNextWeeksIdCanUnlock(currentWeek)) {
        auto line = current->lineOfNextWeek.find(id);
        // A week that no line was drawn to has no entry and is skipped.
        if (line != current->lineOfNextWeek.end()) current->ColorLine(line->second, WEEK_LINE_OPEN);
    }
}

void WeekProgressionUI::PlayAnimClearWeek(int week) {
    engine::tween::KillAll(this);
    WeekProgressionItem* item = ItemOfWeek(week);
    if (!item || !item->weekIcon) return;
    engine::Transform* icon = item->weekIcon->transform();
    // The icon swells to 1.5 and returns to 1 in 0.4 s; only the icon is scaled, so the container
    // scale set by SetScale is kept.
    engine::tween::Sequence::Create()
        .Append(engine::tween::Scale(icon, 1.5f, 0.2f))
        .Append(engine::tween::Scale(icon, 1.0f, 0.2f))
        .SetTarget(this);
}

} // namespace game

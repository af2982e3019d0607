/*
 * Finds the timeline entries that come due, using three lists of indices sorted by seconds, steps
 * and beats. Index builds the lists, and TakeDue then moves a cursor through each of them. The
 * isTrigger mark on an entry is shared by all three, so an entry is returned once however many
 * timings it has.
 */
#include "game/gameplay/events/ChartEventTimeline.h"

#include <algorithm>

namespace game {

void ChartEventTimeline::Index() {
    auto build = [this](View& view, auto timed, auto key) {
        view = {};
        // A negative moment means the entry has no timing of this kind and stays out of the view.
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (timed(entries[i])) view.order.push_back(i);
        std::stable_sort(view.order.begin(), view.order.end(),
                         [&](std::size_t a, std::size_t b) { return key(entries[a]) < key(entries[b]); });
    };
    build(
        byTime_, [](const NoteEventData& e) { return e.startTime >= 0; },
        [](const NoteEventData& e) { return e.startTime; });
    build(
        byStep_, [](const NoteEventData& e) { return e.curStep >= 0; },
        [](const NoteEventData& e) { return e.curStep; });
    build(
        byBeat_, [](const NoteEventData& e) { return e.curBeat >= 0; },
        [](const NoteEventData& e) { return e.curBeat; });
    // Sized for every entry at once, so that no frame that fires entries grows it.
    due_.clear();
    due_.reserve(entries.size());
}

template <class Due>
void ChartEventTimeline::Advance(View& view, Due due) {
    // With moments 1, 2 and 5 and a time of 3, the cursor stops at the third entry and resumes
    // there on the next call.
    while (view.cursor < view.order.size() && due(entries[view.order[view.cursor]])) {
        NoteEventData& e = entries[view.order[view.cursor++]];
        if (e.isTrigger) continue;
        e.isTrigger = true;
        due_.push_back(&e - entries.data());
    }
}

const std::vector<std::size_t>& ChartEventTimeline::TakeDue(float time, std::int32_t step,
                                                            std::int32_t beat) {
    due_.clear();
    Advance(byTime_, [time](const NoteEventData& e) { return e.startTime <= time; });
    Advance(byStep_, [step](const NoteEventData& e) { return e.curStep <= step; });
    Advance(byBeat_, [beat](const NoteEventData& e) { return e.curBeat <= beat; });
    // The three views add their indices one after another, so sorting restores list order. The
    // result is overwritten by the next call.
    if (due_.size() > 1) std::sort(due_.begin(), due_.end());
    return due_;
}

} // namespace game

#pragma once
// The entries of a stage's event timeline with what makes the per-frame test cheap: per kind of
// timing (seconds, steps, beats) the entries sorted by their moment and a cursor past those that
// are due. Entries only go from not fired to fired, so a cursor never steps back; a frame costs
// the entries that come due in it, not the whole list.

#include "game/gameplay/events/NoteEventData.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

class ChartEventTimeline {
public:
    /// The entries, in list order (firing order within a frame).
    std::vector<NoteEventData> entries;

    /// Rebuilds the sorted views; call after changing `entries`.
    void Index();
    /// Marks fired and returns, in list order, every unfired entry due at a song time, step and
    /// beat: startTime <= time, or curStep <= step, or curBeat <= beat.
    const std::vector<std::size_t>& TakeDue(float time, std::int32_t step, std::int32_t beat);

private:
    struct View {
        std::vector<std::size_t> order;
        std::size_t cursor = 0;
    };
    template <class Due>
    void Advance(View& view, Due due);

    View byTime_, byStep_, byBeat_;
    std::vector<std::size_t> due_;
};

} // namespace game

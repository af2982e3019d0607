/*
 * Derives a note's hold state and end time from length.
 */
#include "game/songs/BoxBaseData.h"

namespace game {

bool BoxBaseData::IsLongNote() const {
    return length > 0.0f;
}

float BoxBaseData::end_time() const {
    return start_time + length;
}

} // namespace game

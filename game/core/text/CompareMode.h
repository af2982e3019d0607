#pragma once

namespace game {

/// How achievement and challenge conditions compare a measured value with their target. The numbers
/// are stored in condition data.
enum class CompareMode : int {
    EQUALS = 0,    ///< measured = target
    LESS_THAN = 1, ///< measured < target
    MORE_THAN = 2, ///< measured > target
};

} // namespace game

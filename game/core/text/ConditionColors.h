#pragma once
// The two rich-text colours of condition descriptions, so that every screen marks met and unmet
// conditions alike.

#include <string_view>

namespace game {

/// Colours of unmet and met conditions, indexed by the condition's result.
struct ConditionColors {
    /// Condition not met; also the colour of comparison signs in condition descriptions.
    static constexpr std::string_view Unmet = "#FF0000";
    /// Condition met.
    static constexpr std::string_view Met = "#00FF00";

    /// Met when `met` is true, else Unmet.
    static constexpr std::string_view Get(bool met) { return met ? Met : Unmet; }
};

} // namespace game

#pragma once
// Reading the text arguments of stage clip events. Numbers are read the same way on every device
// (a point as the decimal separator, whatever the player's language), so a stage behaves alike
// everywhere. A text that does not read is malformed stage data: the reader logs it with the
// operation's name and gives nothing, and the operation does nothing.
//   pair   "a:b"               split at the colons, the first two parts used ("1.5:2", "0.3:0:x")
//   range  "x,y,z:x,y,z"       two points; missing coordinates are 0 ("1,2:3,4")

#include "engine/anim/AnimationEventArg.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

/// The two texts of a pair; none (logged) without a colon.
std::optional<std::pair<std::string, std::string>> ReadTextPair(std::string_view operation,
                                                                std::string_view text);
/// The two numbers of a pair; none (logged) without a colon or when a part is not a number.
std::optional<std::pair<float, float>> ReadNumberPair(std::string_view operation, std::string_view text);
/// The two corners of a range; none (logged) without a colon or when a coordinate is not a number.
std::optional<std::pair<engine::Vec3, engine::Vec3>> ReadRange(std::string_view operation,
                                                               std::string_view text);
/// A whole text read as a number in the invariant format (surrounding blanks allowed); none when
/// it is not one.
std::optional<float> ReadInvariantNumber(std::string_view text);
/// The number an argument carries: its float, or its int when it holds one.
float ArgNumber(const engine::anim::AnimationEventArg& arg);

} // namespace game

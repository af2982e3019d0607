#pragma once
// The letters of the word puzzle: one atlas of two frames per letter (a shimmer), A to Z and the
// question mark, whose frames are named "1QUESTION_n" as the puzzle looks them up.

#include <string>

namespace contentgen {

/// Writes letters.png and letters.xml into `folder`; false on failure.
bool WriteLetters(const std::string& folder);

} // namespace contentgen

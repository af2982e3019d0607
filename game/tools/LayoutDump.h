#pragma once
// The layout check of the screen on show, for window checks and their debugging: with a dump file
// given on the command line, F12 appends one JSON line to it naming the shown controls that lie
// under the bottom banner, the controls that another control hides from a tap at their centre, and
// the labels whose text runs out of their box. Nothing runs without the file.

#include <filesystem>
#include <string>

namespace game {

/// What is wrong with the layout on show now, as one JSON object (text): "scene", "banner" (the
/// strip's screen rectangle, or null), "underBanner" (control names), "covered" (control and the
/// control over it), "overflowing" (label and its text), "controls" (how many were looked at).
std::string DescribeLayoutProblems();

/// Arms F12 to append DescribeLayoutProblems() to `file` (replaced at the first press); false with
/// `error` when the file cannot be written.
bool StartLayoutDump(const std::filesystem::path& file, std::string& error);

} // namespace game

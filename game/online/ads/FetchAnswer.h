#pragma once
// One GET whose final answer is all the caller wants: the 2xx answer, or none with the error
// written to the log.

#include "engine/routine/Routine.h"
#include "game/online/backend/RequestReports.h"

#include <optional>
#include <string>

namespace game {

/// Runs a GET of `url` to its end and leaves its 2xx answer in `answer` (untouched on failure).
/// The answer is kept by the caller, which awaits this routine.
engine::Routine FetchAnswer(std::string url, std::optional<RawResponse>& answer);

} // namespace game

// Backend answers: the leaderboard and score-post replies. Their callers receive parsed JSON, so
// the text goes through the bounded reader first, as any caller's must.
#include "FuzzInput.h"
#include "engine/res/BoundedJson.h"
#include "game/core/services/GetGameModeLeaderboardResponse.h"
#include "game/core/services/PostGameModeScoreResponse.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json answer = engine::res::ParseBoundedJson(fuzz::Text(data, size), "fuzz");
    if (answer.is_discarded()) return 0;
    game::GetGameModeLeaderboardResponse::FromJson(answer);
    game::PostGameModeScoreResponse::FromJson(answer);
    return 0;
}

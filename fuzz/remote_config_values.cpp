// Remote configuration answers, and each value through the readers the game applies to it.
#include "FuzzInput.h"
#include "engine/services/RemoteConfigService.h"
#include "game/core/config/ConfigValueParse.h"
#include "game/core/config/HtmlColor.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto values = engine::services::RemoteConfigService::ParseValues(fuzz::Text(data, size), "fuzz");
    // Refused text ends the run here; there are no values to read.
    if (!values) return 0;
    // Each value goes through all four readers whatever its key, so a colour such as "#fff" also
    // reaches ParseInt, and a number reaches ParseHtmlColor.
    for (const auto& [key, value] : *values) {
        game::config_parse::ParseInt(value);
        game::config_parse::ParseFloat(value);
        game::config_parse::ParseBool(value);
        game::ParseHtmlColor(value);
    }
    return 0;
}

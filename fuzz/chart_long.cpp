// Charts in the long form ("song" with sections of notes).
#include "FuzzInput.h"
#include "game/songs/LongChartParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    game::IsLongChartText(text);
    game::ParseLongChart(text, 1.0f);
    return 0;
}

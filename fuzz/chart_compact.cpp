// Charts in the compact form (short keys), as bundles and the song folder deliver them.
#include "FuzzInput.h"
#include "game/songs/CompactChartParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::ParseCompactChart(fuzz::Text(data, size));
    return 0;
}

// Song catalogues (the packaged SongData files and their downloaded copies).
#include "FuzzInput.h"
#include "game/songs/SongData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::SongData::FromJsonText(fuzz::Text(data, size));
    return 0;
}

// Scripted touch timelines (--touches and the tests' input scripts).
#include "FuzzInput.h"
#include "engine/input/ScriptedInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::input::ScriptedInput::Parse(fuzz::Text(data, size), "fuzz");
    return 0;
}

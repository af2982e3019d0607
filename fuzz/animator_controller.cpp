// Animator controllers read from JSON, with sprites resolved to blanks.
#include "FuzzInput.h"
#include "engine/anim/AnimatorControllerJson.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::anim::ParseAnimatorController(fuzz::Text(data, size),
                                          [](const std::string&) { return engine::gfx::Sprite{}; });
    return 0;
}

// Sprite atlas indexes (XML), cut against a texture that is never drawn.
#include "FuzzInput.h"
#include "engine/gfx/SpriteAtlas.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto atlas = engine::gfx::SpriteAtlas::Parse(fuzz::Text(data, size), nullptr);
    atlas.Find("a");
    return 0;
}

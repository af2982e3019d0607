/*
 * Remembers, per thread, which tree copy newly copied Refs register with.
 */
#include "engine/core/Ref.h"

namespace engine {
namespace {
thread_local RefRemap* current = nullptr;
}
RefRemap* RefRemap::Current() {
    return current;
}
void RefRemap::SetCurrent(RefRemap* remap) {
    current = remap;
}
} // namespace engine

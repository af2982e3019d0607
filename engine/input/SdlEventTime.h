#pragma once
// SDL stamps each event with SDL_GetTicks() when it takes the event from the system (milliseconds
// since SDL started, 32 bits); game code judges touches on the run's clock. The event's age at the
// moment the frame reads it carries it over: it happened that long before now. A stamp from the
// future or from before the previous frame is clamped into the frame it is handled in.

#include <cstdint>

namespace engine::input {

/// The run-clock time of an SDL event stamped `eventTicks` (ms), read when SDL_GetTicks64() is
/// `nowTicks` and the run's clock is `clockNow` (seconds); never later than `clockNow`, never
/// earlier than `earliest` (the previous frame's clock). Stamps wrap after 49 days like SDL's.
double SdlEventTime(std::uint32_t eventTicks, std::uint64_t nowTicks, double clockNow, double earliest);

} // namespace engine::input

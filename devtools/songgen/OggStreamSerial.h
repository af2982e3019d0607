#pragma once
// The Ogg encoder picks a random stream serial number for every file it writes, so the same
// track would come out as different bytes on every build. Rewriting the serial of every page
// (and its checksum) makes the generated files reproducible.

#include <cstdint>
#include <string_view>
#include <vector>

namespace songgen {

/// Sets the stream serial of every Ogg page in the bytes and recomputes each page's checksum.
/// False, with the bytes possibly half rewritten, when they are not a well-formed page sequence.
bool SetOggStreamSerial(std::vector<std::uint8_t>& bytes, std::uint32_t serial);

/// A stable serial number for a file name (FNV-1a).
std::uint32_t SerialForName(std::string_view name);

} // namespace songgen

/*
 * Walks a buffer of Ogg pages from front to back, stamps one serial number into each page header
 * and recomputes the page checksum, which covers the header and so goes stale with the serial.
 * Each page's size comes from its own segment table, which tells the walk where the next page
 * starts. A serial can be derived from a name by hashing, which gives the same number on every
 * run.
 */
#include "devtools/songgen/OggStreamSerial.h"

#include <array>
#include <cstring>

namespace songgen {
namespace {

// Ogg page header layout.
constexpr std::size_t HEADER_SIZE = 27;
constexpr std::size_t SERIAL_AT = 14;
constexpr std::size_t CRC_AT = 22;
constexpr std::size_t SEGMENT_COUNT_AT = 26;

// CRC-32 as Ogg uses it: polynomial 0x04c11db7, not reflected, starting at 0, no final xor.
std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t r = i << 24;
        for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) != 0 ? (r << 1) ^ 0x04c11db7u : r << 1;
        table[i] = r;
    }
    return table;
}

std::uint32_t OggCrc(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = MakeCrcTable();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xffu];
    return crc;
}

void PutLittleEndian(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace

bool SetOggStreamSerial(std::vector<std::uint8_t>& bytes, std::uint32_t serial) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < HEADER_SIZE || std::memcmp(&bytes[at], "OggS", 4) != 0) return false;
        const std::size_t segments = bytes[at + SEGMENT_COUNT_AT];
        const std::size_t headerSize = HEADER_SIZE + segments;
        if (bytes.size() - at < headerSize) return false;
        std::size_t bodySize = 0;
        // The table holds one length byte per segment, so a 600-byte body is listed as 255, 255,
        // 90 and the page takes 27 + 3 + 600 = 630 bytes.
        for (std::size_t s = 0; s < segments; ++s) bodySize += bytes[at + HEADER_SIZE + s];
        const std::size_t pageSize = headerSize + bodySize;
        if (bytes.size() - at < pageSize) return false;

        PutLittleEndian(&bytes[at + SERIAL_AT], serial);
        // The checksum is defined over the page with its own field zeroed, so the old value must
        // be cleared before OggCrc runs.
        PutLittleEndian(&bytes[at + CRC_AT], 0);
        PutLittleEndian(&bytes[at + CRC_AT], OggCrc(&bytes[at], pageSize));
        at += pageSize;
    }
    // Empty input never enters the loop and counts as a failure.
    return !bytes.empty();
}

std::uint32_t SerialForName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace songgen

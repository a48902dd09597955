/*
 * Makes, prints and reads 16-byte identifiers. NewGuid and SeedGenerator share one generator
 * reached through AppState, so after seeding the same calls give the same identifiers. ToString
 * and Parse agree on the layout, so text written by one reads back through the other.
 */
#include "engine/core/Guid.h"

#include <random>

#include "engine/core/AppStates.h"
#include "engine/core/Random.h"

namespace eng {
namespace {

// Device-seeded with each App, until a run seeds it.
struct GuidGenerator {
    Random generator{std::random_device{}() ^ (static_cast<uint64_t>(std::random_device{}()) << 32)};
};

Random& Generator() { return AppState<GuidGenerator>().generator; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

void Guid::SeedGenerator(uint64_t seed) { Generator().Seed(seed); }

Guid Guid::NewGuid() {
    Guid g;
    // Drawn in separate statements so that their order, and with it a seeded run, is fixed.
    const uint64_t a = Generator().NextUInt64();
    const uint64_t b = Generator().NextUInt64();
    for (size_t i = 0; i < 8; ++i) {
        g._bytes[i] = static_cast<uint8_t>(a >> (8 * i));
        g._bytes[8 + i] = static_cast<uint8_t>(b >> (8 * i));
    }
    // Marks version 4 and the RFC variant: 0xab in byte 6 becomes 0x4b, 0xff in byte 8 becomes
    // 0xbf.
    g._bytes[6] = static_cast<uint8_t>((g._bytes[6] & 0x0f) | 0x40);
    g._bytes[8] = static_cast<uint8_t>((g._bytes[8] & 0x3f) | 0x80);
    return g;
}

std::string Guid::ToString() const {
    static constexpr char hex[] = "0123456789abcdef";
    std::string s;
    s.reserve(36);
    for (size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
        s += hex[_bytes[i] >> 4];
        s += hex[_bytes[i] & 0x0f];
    }
    return s;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    // The fixed length keeps text[i + 1] in range and makes the pairs fill exactly 16 bytes;
    // either letter case is accepted.
    if (text.size() != 36) return std::nullopt;
    Guid g;
    size_t b = 0;
    for (size_t i = 0; i < 36;) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        const int hi = HexValue(text[i]);
        const int lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        g._bytes[b++] = static_cast<uint8_t>(hi * 16 + lo);
        i += 2;
    }
    return g;
}

} // namespace eng

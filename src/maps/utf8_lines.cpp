// SPDX-License-Identifier: MIT
// Map text as UTF-8 with line feeds, as fast as the bytes can be copied:
// runs of ASCII without a CR go sixteen bytes at a time (eight without SSE2),
// and each other byte on its own through the same rules as Windows1252ToUtf8
// and ToLineFeeds.
#include "maps/utf8_lines.h"
#include "maps/maps.h"
#include "maps/utf8.h"
#include "maps/windows1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace maps {

namespace {

#if !(defined(__SSE2__) || defined(_M_X64))
constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// The high bit of each of the eight bytes that is beyond ASCII or a CR; a
// byte after the first such one may be marked wrongly, never one before it.
std::uint64_t NeedsWork(std::uint64_t bytes)
{
    const std::uint64_t crs = bytes ^ (kEveryByte * '\r');
    return (bytes | ((crs - kEveryByte) & ~crs)) & kHighBits;
}
#endif

// Each byte's UTF-8, looked up rather than worked out: a map may hold a byte
// beyond ASCII in every word. A CR has no entry: its line ending is one LF.
struct Encoded {
    char bytes[4];
    std::size_t length;  // 0 for the CR
};

const std::array<Encoded, 256>& EncodedBytes()
{
    static const std::array<Encoded, 256> table = [] {
        std::array<Encoded, 256> encoded{};
        for (int code = 0; code < 256; ++code) {
            std::string text;
            AppendUtf8(text, Windows1252Character(static_cast<unsigned char>(code)));
            Encoded& entry = encoded[static_cast<std::size_t>(code)];
            std::copy(text.begin(), text.end(), entry.bytes);
            entry.length = code == '\r' ? 0 : text.size();
        }
        return encoded;
    }();
    return table;
}

}  // namespace

// A piece is handed over once it holds this much: a run of sixteen bytes
// that each grow to three then still fits within kTextPieceBytes.
constexpr std::size_t kPieceFull = kTextPieceBytes - 48;
// Room past the piece's end for the widest store: sixteen bytes copied at
// once, and then the four of an encoded byte.
constexpr std::size_t kPieceSlack = 32;

Utf8LineWriter::Utf8LineWriter(const TextPieceWriter& write) : write_(write), piece_(kTextPieceBytes + kPieceSlack) {}

void Utf8LineWriter::Add(std::string_view bytes)
{
    const std::array<Encoded, 256>& encoded = EncodedBytes();
    char* const full = piece_.data() + kPieceFull;
    char* out = piece_.data() + used_;
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    if (afterCr_ && at < end && *at == '\n')
        ++at;
    afterCr_ = false;
    // The byte at `at` needs its own encoding; a CR's ending is one LF.
    const auto encodeOne = [&] {
        const Encoded& entry = encoded[static_cast<unsigned char>(*at++)];
        if (entry.length != 0) {
            std::memcpy(out, entry.bytes, 4);
            out += entry.length;
        } else {
            *out++ = '\n';
            if (at == end)
                afterCr_ = true;
            else if (*at == '\n')
                ++at;
        }
    };
    while (at < end) {
        if (out >= full) {
            write_(std::string_view(piece_.data(), static_cast<std::size_t>(out - piece_.data())));
            out = piece_.data();
        }
#if defined(__SSE2__) || defined(_M_X64)
        // Sixteen bytes at a time: a run with nothing to encode is copied
        // whole, and in any other the bytes that need work are found from
        // one mask and encoded in turn, each run between them copied at once.
        // A map may hold a byte beyond ASCII in every word and a CR in every
        // line. Sixteen bytes past the run stay readable, so a CR at its end
        // may look at the LF after it and a copy may reach past it.
        const __m128i crs = _mm_set1_epi8('\r');
        while (end - at >= 32 && out < full) {
            const char* const run = at;
            const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(run));
            auto work = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(sixteen, _mm_cmpeq_epi8(sixteen, crs))));
            if (work == 0) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), sixteen);
                at += 16;
                out += 16;
                continue;
            }
            do {
                // The byte after a CR that is skipped is a LF, never marked.
                const char* const next = run + std::countr_zero(work);
                work &= work - 1;
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
                out += next - at;
                at = next;
                encodeOne();
            } while (work != 0);
            if (at < run + 16) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
                out += run + 16 - at;
                at = run + 16;
            }
        }
#else
        // Eight bytes copied at once up to the first that needs its own
        // encoding, found from the word's mask (the lowest byte first), and
        // that byte encoded in the same loop: a map may hold one in every word.
        if constexpr (std::endian::native == std::endian::little) {
            while (end - at >= 8 && out < full) {
                std::uint64_t eight = 0;
                std::memcpy(&eight, at, 8);
                const std::uint64_t work = NeedsWork(eight);
                std::memcpy(out, at, 8);
                if (work == 0) {
                    at += 8;
                    out += 8;
                    continue;
                }
                const auto plain = static_cast<std::size_t>(std::countr_zero(work) / 8);
                at += plain;
                out += plain;
                encodeOne();
            }
        }
#endif
        if (at < end && out < full) {
            if (static_cast<unsigned char>(*at) < 0x80 && *at != '\r')
                *out++ = *at++;
            else
                encodeOne();
        }
    }
    used_ = static_cast<std::size_t>(out - piece_.data());
}

void Utf8LineWriter::Finish()
{
    if (used_ > 0)
        write_(std::string_view(piece_.data(), used_));
    used_ = 0;
}

}  // namespace maps

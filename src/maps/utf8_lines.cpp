// SPDX-License-Identifier: MIT
// Map text as UTF-8 with line feeds, as fast as the bytes can be copied:
// runs of ASCII without a CR are copied whole (with SSE2, found sixty-four
// bytes at a time; eight without), and each other byte goes through the same
// rules as Windows1252ToUtf8 and ToLineFeeds.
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

#if defined(__SSE2__) || defined(_M_X64)
// A bit for each of the 64 bytes at `bytes` that is beyond ASCII or a CR,
// the lowest for the first byte.
std::uint64_t WorkMask(const char* bytes)
{
    const __m128i crs = _mm_set1_epi8('\r');
    std::uint64_t mask = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * i));
        const auto marked = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(sixteen, _mm_cmpeq_epi8(sixteen, crs))));
        mask |= static_cast<std::uint64_t>(marked) << (16 * i);
    }
    return mask;
}

// Copies the bytes from `from` up to `to` 32 at a time, and moves both on:
// up to 31 bytes past `to` are read, and as many past the copy written.
void CopyRun(char*& out, const char*& from, const char* to)
{
    const std::size_t length = static_cast<std::size_t>(to - from);
    for (std::size_t done = 0; done < length; done += 32) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + done));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + done + 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done + 16), high);
    }
    out += length;
    from = to;
}
#else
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
// beyond ASCII in every word. A CR's is the LF its line ending becomes.
struct Encoded {
    char bytes[4];
    std::size_t length;
};

const std::array<Encoded, 256>& EncodedBytes()
{
    static const std::array<Encoded, 256> table = [] {
        std::array<Encoded, 256> encoded{};
        for (int code = 0; code < 256; ++code) {
            std::string text;
            AppendUtf8(text, code == '\r' ? U'\n' : Windows1252Character(static_cast<unsigned char>(code)));
            Encoded& entry = encoded[static_cast<std::size_t>(code)];
            std::copy(text.begin(), text.end(), entry.bytes);
            entry.length = text.size();
        }
        return encoded;
    }();
    return table;
}

}  // namespace

// A piece is handed over once it holds this much: the most one step adds,
// 127 bytes that each grow to three, then still fits within kTextPieceBytes.
constexpr std::size_t kPieceFull = kTextPieceBytes - 384;
// Room past the piece's end for the widest store: 32 bytes copied at once.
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
        const char byte = *at++;
        std::memcpy(out, encoded[static_cast<unsigned char>(byte)].bytes, 4);
        out += encoded[static_cast<unsigned char>(byte)].length;
        if (byte == '\r') {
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
        // Sixty-four bytes scanned at a time for the bytes that need work, one
        // mask for all of them; the runs between those bytes are copied 32
        // bytes at once, and each byte is encoded without a branch on what it
        // is. A map may hold a byte beyond ASCII in every word and a CR in
        // every line: what costs here is a branch the processor cannot guess,
        // so the loop has as few as the work allows. Reads and copies may
        // reach 32 bytes past a run: the loop stops with 96 bytes left, and
        // the piece has the slack for the stores.
        const char* scan = at;
        while (end - scan >= 96 && out < full) {
            std::uint64_t work = WorkMask(scan);
            if (work == 0) {
                CopyRun(out, at, scan + 64);
                scan += 64;
                continue;
            }
            do {
                const char* const next = scan + std::countr_zero(work);
                work &= work - 1;
                CopyRun(out, at, next);
                const unsigned char byte = static_cast<unsigned char>(*next);
                std::memcpy(out, encoded[byte].bytes, 4);
                out += encoded[byte].length;
                // The LF of a CRLF is skipped; it is never marked, so no
                // byte the mask marks is skipped.
                at = next + 1 + (byte == '\r' && next[1] == '\n');
            } while (work != 0);
            scan += 64;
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

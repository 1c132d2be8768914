// SPDX-License-Identifier: MIT
// Map text as UTF-8 with line feeds, as fast as the bytes can be copied:
// sixty-four bytes at a time, converted whole where the processor has the
// AVX-512 byte instructions, and otherwise (with SSE2) scanned for the bytes
// that need work, the runs between them copied whole; eight bytes at a time
// without SSE2. Every byte goes through the same rules as Windows1252ToUtf8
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
#include <memory>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#define QUELLMIR_SSE2_STEPS 1
#include <emmintrin.h>
#endif
// Not on Windows: mingw's compiler keeps the stack aligned to 16 bytes only,
// and may spill a 64-byte register there with an aligned store.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(_WIN32)
#define QUELLMIR_WIDE_STEPS 1
#include <immintrin.h>
#if __has_include(<sys/platform/x86.h>)
#include <sys/platform/x86.h>
#endif
#endif

namespace maps {

namespace {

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

#ifdef QUELLMIR_SSE2_STEPS
// A step takes the 64 bytes at `at` and writes what they become at `out`,
// which it moves on. It reads the byte after them (a CR before a LF is
// dropped and the LF kept, whichever step takes it), may read 31 more, and
// may write 64 past what it writes.
constexpr std::size_t kStepBytes = 64;
constexpr std::size_t kStepReach = 96;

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

// The bytes of the step at `step` that need work found from one mask and
// encoded in turn, each run between them copied at once; a map may hold a
// byte beyond ASCII in every word and a CR in every line. The run after the
// last of them is left for the next step to copy with its own (`from` stays
// behind), unless the step has none.
void ScanStep(char*& out, const char*& from, const char* step, const std::array<Encoded, 256>& encoded)
{
    std::uint64_t work = WorkMask(step);
    if (work == 0) {
        CopyRun(out, from, step + kStepBytes);
        return;
    }
    do {
        const char* const next = step + std::countr_zero(work);
        work &= work - 1;
        CopyRun(out, from, next);
        const auto byte = static_cast<unsigned char>(*next);
        std::memcpy(out, encoded[byte].bytes, 4);
        out += encoded[byte].length - static_cast<std::size_t>(byte == '\r' && next[1] == '\n');
        from = next + 1;
    } while (work != 0);
}

// The steps from `at` while kStepReach bytes are left and the piece has
// room; `at` may stay behind by the run a step left.
void ScannedSteps(char*& out, const char*& at, const char* end, const char* full,
                  const std::array<Encoded, 256>& encoded)
{
    for (const char* step = at; end - step >= static_cast<std::ptrdiff_t>(kStepReach) && out < full;
         step += kStepBytes)
        ScanStep(out, at, step, encoded);
}
#endif

#ifdef QUELLMIR_WIDE_STEPS
#define QUELLMIR_WIDE_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vbmi2,bmi2,popcnt")))

#if __has_include(<sys/platform/x86.h>)
// What the C library found as the program started, with the system's
// support for the registers: asking the processor again would cost every
// start of the program, not only a view, and each question costs much in a
// virtual machine.
bool HasWideSteps()
{
    return CPU_FEATURE_ACTIVE(AVX512F) && CPU_FEATURE_ACTIVE(AVX512BW) && CPU_FEATURE_ACTIVE(AVX512_VBMI) &&
           CPU_FEATURE_ACTIVE(AVX512_VBMI2) && CPU_FEATURE_ACTIVE(BMI2) && CPU_FEATURE_ACTIVE(POPCNT);
}
#else
bool HasWideSteps()
{
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vbmi2") &&
           __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
}
#endif

// Where each byte of two 32-byte halves goes when it is paired with its
// UTF-8 lead byte: lead, byte, lead, byte...
struct PairIndexes {
    alignas(64) std::uint8_t first[64];
    alignas(64) std::uint8_t second[64];
};

constexpr PairIndexes kPairIndexes = [] {
    PairIndexes indexes{};
    for (int i = 0; i < 32; ++i) {
        indexes.first[2 * i] = static_cast<std::uint8_t>(i);
        indexes.first[2 * i + 1] = static_cast<std::uint8_t>(64 + i);
        indexes.second[2 * i] = static_cast<std::uint8_t>(32 + i);
        indexes.second[2 * i + 1] = static_cast<std::uint8_t>(96 + i);
    }
    return indexes;
}();

// Writes the pairs of 32 bytes that are kept: a lead where its byte is
// beyond ASCII (a bit of `beyond`), the byte where it is not dropped.
QUELLMIR_WIDE_TARGET void PackPairs(char*& out, __m512i pairs, std::uint64_t beyond, std::uint64_t kept)
{
    const std::uint64_t keep = _pdep_u64(beyond & 0xFFFFFFFFu, 0x5555555555555555ULL) |
                               _pdep_u64(kept & 0xFFFFFFFFu, 0xAAAAAAAAAAAAAAAAULL);
    _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(keep, pairs));
    out += std::popcount(keep);
}

// The whole step in a few vector instructions, without a branch on where the
// bytes that need work are: each byte paired with its Latin-1 lead byte, then
// the pairs packed, keeping a lead only before a byte beyond ASCII and
// dropping a CR before a LF. False, having written nothing, when a byte of
// 0x80..0x9F is there, whose character is not Latin-1's.
QUELLMIR_WIDE_TARGET bool WideStep(char*& out, const char* at)
{
    const __m512i bytes = _mm512_loadu_si512(at);
    const __mmask64 beyond = _mm512_movepi8_mask(bytes);
    if (_mm512_mask_cmplt_epu8_mask(beyond, bytes, _mm512_set1_epi8(static_cast<char>(0xA0))) != 0)
        return false;
    const __mmask64 crs = _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('\r'));
    const __mmask64 dropped =
        crs & _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(at + 1), _mm512_set1_epi8('\n'));
    // A byte beyond ASCII keeps its low six bits after its lead, C2 or C3.
    __m512i text = _mm512_mask_mov_epi8(bytes, crs, _mm512_set1_epi8('\n'));
    text = _mm512_mask_mov_epi8(text, beyond, _mm512_and_si512(text, _mm512_set1_epi8(static_cast<char>(0xBF))));
    const __m512i leads = _mm512_mask_mov_epi8(_mm512_set1_epi8(static_cast<char>(0xC2)),
                                               _mm512_cmpge_epu8_mask(bytes, _mm512_set1_epi8(static_cast<char>(0xC0))),
                                               _mm512_set1_epi8(static_cast<char>(0xC3)));
    const std::uint64_t kept = ~dropped;
    PackPairs(out, _mm512_permutex2var_epi8(leads, _mm512_load_si512(kPairIndexes.first), text), beyond, kept);
    PackPairs(out, _mm512_permutex2var_epi8(leads, _mm512_load_si512(kPairIndexes.second), text), beyond >> 32,
              kept >> 32);
    return true;
}

// The steps from `at` while kStepReach bytes are left and the piece has
// room, each taken whole where it can be. Kept in locals, the two pointers
// stay in registers: a store through a char pointer might change them.
QUELLMIR_WIDE_TARGET void WideSteps(char*& out, const char*& at, const char* end, const char* full,
                                    const std::array<Encoded, 256>& encoded)
{
    char* to = out;
    const char* from = at;
    for (const char* step = from; end - step >= static_cast<std::ptrdiff_t>(kStepReach) && to < full;
         step += kStepBytes) {
        CopyRun(to, from, step);
        if (WideStep(to, step)) {
            from = step + kStepBytes;
            continue;
        }
        // Rare, and taken out of line, so only these two copies leave registers.
        char* scannedTo = to;
        const char* scannedFrom = from;
        ScanStep(scannedTo, scannedFrom, step, encoded);
        to = scannedTo;
        from = scannedFrom;
    }
    out = to;
    at = from;
}
#endif

#if !defined(QUELLMIR_SSE2_STEPS)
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

}  // namespace

// A piece is handed over once it holds this much: the most one step adds,
// the 63 bytes the step before it left and its own 64, each grown to three,
// then still fits within kTextPieceBytes.
constexpr std::size_t kPieceFull = kTextPieceBytes - 384;
// Room past the piece's end for the widest store.
constexpr std::size_t kPieceSlack = 64;

Utf8LineWriter::Utf8LineWriter(const TextPieceWriter& write, Steps steps)
    : write_(write), piece_(std::make_unique_for_overwrite<char[]>(kTextPieceBytes + kPieceSlack))
{
#ifdef QUELLMIR_WIDE_STEPS
    wide_ = steps == Steps::Fastest && HasWideSteps();
#else
    static_cast<void>(steps);
#endif
}

void Utf8LineWriter::Add(std::string_view bytes)
{
    const std::array<Encoded, 256>& encoded = EncodedBytes();
    char* const full = piece_.get() + kPieceFull;
    char* out = piece_.get() + used_;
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
            write_(std::string_view(piece_.get(), static_cast<std::size_t>(out - piece_.get())));
            out = piece_.get();
        }
#ifdef QUELLMIR_SSE2_STEPS
#ifdef QUELLMIR_WIDE_STEPS
        if (wide_)
            WideSteps(out, at, end, full, encoded);
        else
#endif
            ScannedSteps(out, at, end, full, encoded);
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
    used_ = static_cast<std::size_t>(out - piece_.get());
}

void Utf8LineWriter::Finish()
{
    if (used_ > 0)
        write_(std::string_view(piece_.get(), used_));
    used_ = 0;
}

}  // namespace maps

// SPDX-License-Identifier: MIT
#include "maps/case_folding.h"

#include "maps/maps.h"
#include "maps/text_case.h"
#include "maps/utf8.h"

#include <algorithm>

namespace maps {

// Folds names so that spellings differing only in case come out equal: FoldedFileName walks the
// bytes and passes each decoded character beyond ASCII through SimpleCaseFold. That is a binary
// search, so kSimpleCaseFolding must be sorted by `from`; a character not in it folds to itself.
char32_t SimpleCaseFold(char32_t value)
{
    const CaseFold* end = kSimpleCaseFolding + kSimpleCaseFoldingSize;
    const CaseFold* found = std::lower_bound(kSimpleCaseFolding, end, value,
                                             [](const CaseFold& fold, char32_t v) { return fold.from < v; });
    return found != end && found->from == value ? found->to : value;
}

std::string FoldedFileName(std::string_view name)
{
    std::string folded;
    folded.reserve(name.size());
    for (std::size_t at = 0; at < name.size();) {
        const auto byte = static_cast<unsigned char>(name[at]);
        if (byte < 0x80) {
            folded += FoldAscii(name[at++]);
            continue;
        }
        // Bytes that are no UTF-8 are a name's bytes as they stand: no letters.
        const std::optional<Utf8Sequence> sequence = DecodeUtf8(name, at, true);
        if (!sequence) {
            folded += name[at++];
            continue;
        }
        // The folded character may encode to another length, so `at` advances by the bytes read,
        // not those written.
        AppendUtf8(folded, SimpleCaseFold(sequence->value));
        at += sequence->length;
    }
    return folded;
}

}  // namespace maps

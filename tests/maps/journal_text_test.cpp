// SPDX-License-Identifier: MIT
// The journal's text: every name comes back byte for byte, and a journal
// cut short anywhere, as a killed writer leaves it, reads as not whole.
#include "maps/journal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace maps {
namespace {

// Takes a filled JournalText through WrittenJournal and ParsedJournal and compares the fields,
// then parses the same text cut at each shorter length. The second test feeds ParsedJournal lines
// written by hand. It looks at whether a journal comes back and whether the reason string was
// filled.
TEST(JournalText, EveryNameComesBackAndACutJournalIsNotWhole)
{
    // Every byte a name may hold here, the line's own separators and % among them.
#ifdef _WIN32
    const std::string outside = "/\\:";
#else
    const std::string outside = "/";
#endif
    std::string odd;
    // Starts at 1 because no file name can hold a NUL, and counts in an int because an 8-bit
    // counter never reaches 256. With / left out, 254 bytes remain.
    for (int byte = 1; byte < 256; ++byte)
        if (outside.find(static_cast<char>(byte)) == std::string::npos)
            odd += static_cast<char>(byte);
    JournalText written;
    written.host = "host with space\n";
    written.boot = "b%1";
    written.kind = RunKind::Import;
    // A negative number and one above the largest signed 64-bit value must both survive. The
    // second row's absent value must come back absent, not as zero.
    written.renames = {
        {{".quellmir-import-1-0.tmp", odd + ".mpr"}, {71, -5003307792846956416}, 0xac4ccc4b6bee7f62},
        {{".quellmir-import-1-1.tmp", "plain.mps"}, {0, 1}, std::nullopt},
    };
    written.ready = true;
    const std::string text = WrittenJournal(written);

    std::string why;
    const std::optional<JournalText> read = ParsedJournal(text, why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->host, written.host);
    EXPECT_EQ(read->boot, written.boot);
    EXPECT_EQ(read->kind, written.kind);
    EXPECT_TRUE(read->renames == written.renames);
    EXPECT_TRUE(read->ready);

    // Runs from the empty text to all but the last byte. A line torn in the middle must still
    // parse, so a cut shows in ready and not as a refusal.
    for (std::size_t cut = 0; cut < text.size(); ++cut) {
        const std::optional<JournalText> part = ParsedJournal(text.substr(0, cut), why);
        ASSERT_TRUE(part) << "cut at " << cut << ": " << why;
        EXPECT_FALSE(part->ready) << "cut at " << cut;
    }
}

TEST(JournalText, NamesNoFileOutsideTheFolderAndNoneButMaps)
{
    const std::string head = "quellmir rename journal 1\nhost h\nboot b\nkind ";
    struct Row {
        const char* what;
        std::string text;
        bool trusted;
    };
    const Row rows[] = {
        {"maps of the folder", head + "whole\nrename a.mpr a.mps 1 2 -\nready\n", true},
        {"a folder part", head + "whole\nrename sub/a.mpr a.mps 1 2 -\nready\n", false},
        {"the folder above", head + "whole\nrename a.mpr .. 1 2 -\nready\n", false},
        {"a file that is no map", head + "whole\nrename a.mpr a.txt 1 2 -\nready\n", false},
        {"an import's own temporary", head + "import\nrename .quellmir-import-1-0.tmp a.mpr 1 2 ff\nready\n", true},
        {"another hidden file as an import's", head + "import\nrename .profile a.mpr 1 2 ff\nready\n", false},
        {"a temporary outside an import", head + "whole\nrename .quellmir-import-1-0.tmp a.mpr 1 2 -\nready\n",
         false},
        {"a line after the last", head + "whole\nready\nrename a.mpr a.mps 1 2 -\n", false},
        {"a number that is none", head + "whole\nrename a.mpr a.mps 1x 2 -\nready\n", false},
        {"another first line", "quellmir rename journal 2\nready\n", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string why;
        EXPECT_EQ(ParsedJournal(row.text, why).has_value(), row.trusted) << why;
        // A reason is given exactly when the text is refused; why is new for each row, so no
        // earlier reason lingers.
        EXPECT_EQ(why.empty(), row.trusted);
    }
}

}  // namespace
}  // namespace maps

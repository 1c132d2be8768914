// SPDX-License-Identifier: MIT
#include "maps/journal_text.h"

#include <charconv>
#include <locale>
#include <sstream>

namespace maps {

namespace {

// Turns a journal of renames into text and reads it back. WrittenJournal puts out the first line,
// the host, boot and kind lines, a line for each rename and a closing ready line, passing host,
// boot and file names through Encoded. ParsedJournal cuts the text at its line feeds, splits the
// lines with Fields and undoes the escapes with Decoded. The kind line has to come before the
// renames, as the check of a rename's old name depends on the kind read so far. A change to the
// words or the order of fields on one side needs the same change on the other.
constexpr std::string_view kFirstLine = "quellmir rename journal 1";
constexpr std::string_view kReady = "ready";
// The start of every temporary name of the program's own, the import's among them.
constexpr std::string_view kOwnPrefix = ".quellmir-";

// Names may hold any byte but the separator: those a line or field needs
// are written as %HH.
std::string Encoded(std::string_view name)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char c : name) {
        // Where char is signed, a byte from 0x80 up would be negative: it would pass for a control
        // byte and index kHex out of range.
        const auto code = static_cast<unsigned char>(c);
        // The percent sign is escaped too, or a name holding the text %20 would come back with a
        // space in it. A space gives 0x20 >> 4 = 2 and 0x20 & 15 = 0, so %20.
        if (code <= 0x20 || code == 0x7F || c == '%') {
            out += '%';
            out += kHex[code >> 4];
            out += kHex[code & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> Decoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        if (i + 2 >= text.size())
            return std::nullopt;
        // from_chars stops without an error at the first byte that is no digit: of %4g it reads
        // the 4 alone. Only the comparison of end with the place after both digits catches that.
        const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        if (error != std::errc() || end != text.data() + i + 3)
            return std::nullopt;
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

// The number must fill the whole text: 12x is refused although from_chars reads 12 from it, and so
// is a number too large for its type. value may have been set even when this returns false.
template <typename Number>
bool ParseNumber(std::string_view text, Number& value, int base = 10)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// The fields are views into the line and live no longer than its text. Two spaces in a row give an
// empty field between them, while a space at the very end gives none after it.
std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        fields.push_back(line.substr(0, space));
        if (space == std::string_view::npos)
            break;
        line.remove_prefix(space + 1);
    }
    return fields;
}

// A name of the folder itself, which reaches nothing outside it: on Windows
// a colon too would name a drive or a stream.
bool IsBareName(std::string_view name)
{
#ifdef _WIN32
    constexpr std::string_view kOutside = std::string_view("/\\:\0", 4);
#else
    // The length is given because the literal holds a NUL, where a view made from the pointer
    // alone would end.
    constexpr std::string_view kOutside = std::string_view("/\0", 2);
#endif
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kOutside) == std::string_view::npos;
}

const char* KindWord(RunKind kind)
{
    switch (kind) {
    case RunKind::Whole:
        return "whole";
    case RunKind::Each:
        return "each";
    case RunKind::Import:
        return "import";
    }
    return "whole";
}

}  // namespace

// The ready line is written whatever journal.ready holds; its absence is how a reader tells a text
// that was cut short.
std::string WrittenJournal(const JournalText& journal)
{
    std::ostringstream out;
    // Digits as digits, whatever locale the program set.
    out.imbue(std::locale::classic());
    out << kFirstLine << '\n'
        << "host " << Encoded(journal.host) << '\n'
        << "boot " << Encoded(journal.boot) << '\n'
        << "kind " << KindWord(journal.kind) << '\n';
    for (const JournaledRename& planned : journal.renames) {
        out << "rename " << Encoded(planned.rename.from) << ' ' << Encoded(planned.rename.to) << ' '
            << planned.mark.size << ' ' << planned.mark.modifiedNs << ' ';
        // The hash is in hex, so 255 is written as ff. Without the return to std::dec the next
        // rename's size and time would come out in hex too, and the parser reads those as decimal.
        if (planned.hash)
            out << std::hex << *planned.hash << std::dec;
        else
            out << '-';
        out << '\n';
    }
    out << kReady << '\n';
    return out.str();
}

// why is set only when nothing is returned. An empty text is no error: it gives a journal without
// renames that is not ready, so a caller has to look at ready as well.
std::optional<JournalText> ParsedJournal(std::string_view text, std::string& why)
{
    JournalText journal;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            break;  // a line cut short: the writer was killed while writing
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        const std::vector<std::string_view> fields = Fields(line);
        ++number;
        // Tested before the line is looked at, so that even an empty line after the ready line
        // refuses the journal.
        if (journal.ready) {
            why = "it goes on after its last line";
            return std::nullopt;
        }
        if (number == 1) {
            if (line != kFirstLine) {
                why = "its first line is not a journal's";
                return std::nullopt;
            }
            continue;
        }
        if (line == kReady) {
            journal.ready = true;
            continue;
        }
        if (fields.size() == 2 && (fields[0] == "host" || fields[0] == "boot")) {
            const std::optional<std::string> value = Decoded(fields[1]);
            if (!value) {
                why = "line " + std::to_string(number) + " is not one a journal holds";
                return std::nullopt;
            }
            (fields[0] == "host" ? journal.host : journal.boot) = *value;
            continue;
        }
        if (fields.size() == 2 && fields[0] == "kind") {
            if (fields[1] == "whole")
                journal.kind = RunKind::Whole;
            else if (fields[1] == "each")
                journal.kind = RunKind::Each;
            else if (fields[1] == "import")
                journal.kind = RunKind::Import;
            else {
                why = "its kind of run is not known";
                return std::nullopt;
            }
            continue;
        }
        JournaledRename planned;
        // A line with other than six fields leaves from and to empty. The test below looks at
        // those first, so it never reaches fields[3] to fields[5] of a shorter line.
        const std::optional<std::string> from = fields.size() == 6 ? Decoded(fields[1]) : std::nullopt;
        const std::optional<std::string> to = fields.size() == 6 ? Decoded(fields[2]) : std::nullopt;
        std::uint64_t hash = 0;
        if (!from || !to || fields[0] != "rename" || !ParseNumber(fields[3], planned.mark.size) ||
            !ParseNumber(fields[4], planned.mark.modifiedNs) || (fields[5] != "-" && !ParseNumber(fields[5], hash, 16))) {
            why = "line " + std::to_string(number) + " is not one a journal holds";
            return std::nullopt;
        }
        // A journal in the folder is input like any file there: it may name
        // nothing outside the folder, and nothing but maps and the program's
        // own temporaries.
        const bool fromOurs = journal.kind == RunKind::Import ? from->starts_with(kOwnPrefix) : IsMapFileName(*from);
        // The kind counts as Whole until a kind line is read. A rename of .quellmir-1 to a.mpr
        // passes for an import and is refused for the other kinds.
        if (!IsBareName(*from) || !IsBareName(*to) || !fromOurs || !IsMapFileName(*to)) {
            why = "line " + std::to_string(number) + " names a file that is not a map of the folder";
            return std::nullopt;
        }
        planned.rename = {*from, *to};
        // Zero is a hash like any other, so a dash leaves the hash empty instead of storing 0.
        if (fields[5] != "-")
            planned.hash = hash;
        journal.renames.push_back(std::move(planned));
    }
    return journal;
}

}  // namespace maps

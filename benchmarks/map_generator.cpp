// SPDX-License-Identifier: MIT
#include "map_generator.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <stdexcept>

namespace bench {
namespace {

// Builds made-up maps as text in memory and writes each one out whole. Every map begins with
// HeaderText, which draws from a generator seeded with the map's index. MapText keeps drawing from
// that same generator for its filler, while SmallMapText adds plain numbered notes. HeaderOnly
// cuts a finished map back to its header, for files whose body is measured out in bytes or lines.
// The order of the draws matters: adding, dropping or moving one changes what the later draws of
// that map give.
constexpr std::array kWords{"Ridge", "Harbour", "Pass", "Delta", "Crossing", "Hollow",
                            "Summit", "Basin", "Fjord", "Plateau", "Causeway", "Gorge"};
// Two theaters appear again in another letter case, so the generated files do not all spell them
// alike.
constexpr std::array kTheaters{"TEMPERATE", "SNOW", "INTERIOR", "Temperate", "snow"};
// Kept as text because HeaderText pastes the values straight into the Width and Height lines.
constexpr std::array kSizes{std::pair{"64", "64"}, std::pair{"64", "126"}, std::pair{"126", "64"},
                            std::pair{"96", "96"}, std::pair{"126", "126"}};
constexpr std::size_t kTypicalBytes = 40 * 1024;

void AppendLine(std::string& text, const std::string& line)
{
    text += line;
    text += "\r\n";
}

// Cell, object and note sections of plausible line lengths, up to `bytes`.
void AppendFiller(std::string& text, std::size_t bytes, std::mt19937& random)
{
    std::uniform_int_distribution<int> cell(0, 255);
    std::uniform_int_distribution<int> coordinate(0, 125);
    int line = 0;
    AppendLine(text, "[Cells]");
    // The limits count the whole text, header included: with `bytes` at 40,000 the cells stop at
    // 24,000, the objects at 36,000 and the notes at 40,000. The size is tested before a line is
    // added, so a section can pass its limit by less than one line.
    while (text.size() < bytes * 6 / 10) {
        std::string values;
        for (int i = 0; i < 16; ++i) {
            if (i) {
                values += ',';
            }
            values += std::to_string(cell(random));
        }
        AppendLine(text, std::to_string(line++) + "=" + values);
    }
    AppendLine(text, "");
    AppendLine(text, "[Objects]");
    line = 0;
    while (text.size() < bytes * 9 / 10) {
        AppendLine(text, std::to_string(line++) + "=Crate," + std::to_string(coordinate(random)) + "," +
                             std::to_string(coordinate(random)) + ",North,Idle");
    }
    AppendLine(text, "");
    AppendLine(text, "[Notes]");
    line = 0;
    while (text.size() < bytes) {
        AppendLine(text, std::to_string(line++) + "=Made-up note text for a generated benchmark map.");
    }
}

std::string Extension(std::size_t index, GeneratedStatus status)
{
    switch (status) {
    case GeneratedStatus::Enabled: return "mpr";
    case GeneratedStatus::Disabled: return "mps";
    // Indexes 0, 3, 6 and so on get "mps": ten maps give four "mps" and six "mpr".
    case GeneratedStatus::Mixed: return index % 3 == 0 ? "mps" : "mpr";
    }
    // Reached only by a value outside the enumerators, since the switch covers all three.
    return "mpr";
}

void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    // Binary mode keeps the CRLF pairs and the non-ASCII bytes as they are on every platform.
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing before the test flushes the buffer, so a write that fails only at that point still
    // throws. A failed open is caught by the same test.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// The header lines of the usual layout, and the random numbers that made
// them, for the filler after them.
std::string HeaderText(std::size_t index, std::mt19937& random, Matching matching = Matching::MostMaps)
{
    const char* word = kWords[random() % kWords.size()];
    // One map in twenty is of a theater or size that default criteria reject.
    const bool odd = matching == Matching::MostMaps && index % 20 == 19;
    // Index 19 gets the theater "DESERT" with a drawn size, index 39 a drawn theater with the size
    // 80 x 80, and index 59 "DESERT" again. The fixed value skips its draw, so the player count of
    // such a map comes from an earlier number in the sequence. With EveryMap, `odd` stays false
    // and both values are drawn.
    const char* theater = odd && index % 40 == 19 ? "DESERT" : kTheaters[random() % kTheaters.size()];
    const auto [width, height] = odd && index % 40 == 39 ? std::pair{"80", "80"} : kSizes[random() % kSizes.size()];

    std::string text;
    text.reserve(kTypicalBytes + 256);
    AppendLine(text, "[Basic]");
    AppendLine(text, "Format=2");
    AppendLine(text, "Name=" + std::string(word) + " " + std::to_string(index));
    AppendLine(text, "");
    AppendLine(text, "Author=Benchmark generator");
    // The remainder is 0 to 6, which gives 2 to 8 players.
    AppendLine(text, "Players=" + std::to_string(2 + random() % 7));
    AppendLine(text, "");
    AppendLine(text, "[Map]");
    AppendLine(text, std::string("Theater=") + theater);
    AppendLine(text, "X=1");
    AppendLine(text, "Y=1");
    AppendLine(text, std::string("Width=") + width);
    AppendLine(text, std::string("Height=") + height);
    AppendLine(text, "");
    return text;
}

// The header of the usual map, then notes up to about 1 KB; "\xE9" and "\xFC"
// are Windows-1252 letters.
std::string SmallMapText(std::size_t index, Matching matching = Matching::MostMaps)
{
    std::mt19937 random(static_cast<std::mt19937::result_type>(index));
    std::string text = HeaderText(index, random, matching);
    // Goes in right after the equals sign, so "Name=Ridge 3" becomes "Name=Café Ridge 3" with the
    // accented letter as a single byte.
    text.insert(text.find("Name=") + 5, "Caf\xE9 ");
    AppendLine(text, "[Notes]");
    for (int line = 0; text.size() < 1000; ++line)
        AppendLine(text, std::to_string(line) + "=Gr\xFCn note " + std::to_string(index));
    return text;
}

}  // namespace

std::string MapText(std::size_t index)
{
    std::mt19937 random(static_cast<std::mt19937::result_type>(index));
    std::string text = HeaderText(index, random);
    // About 40 KB, give or take a tenth.
    AppendFiller(text, kTypicalBytes * 9 / 10 + random() % (kTypicalBytes / 5), random);
    return text;
}

std::vector<std::string> GenerateMapFolder(const std::filesystem::path& folder, std::size_t count,
                                           GeneratedStatus status)
{
    std::vector<std::string> names;
    names.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string number = std::to_string(i);
        // Pads to five digits, so index 7 gives "map00007". The min keeps the unsigned subtraction
        // from wrapping once a number has more than five digits; such a number simply gets no
        // padding.
        std::string name = "map" + std::string(5 - std::min<std::size_t>(5, number.size()), '0') + number +
                           "." + Extension(i, status);
        WriteFile(folder / name, MapText(i));
        names.push_back(std::move(name));
    }
    return names;
}

void GenerateSmallMapFolder(const std::filesystem::path& folder, std::size_t count, Matching matching)
{
    for (std::size_t i = 0; i < count; ++i) {
        std::string number = std::to_string(i);
        // Seven digits here, against five in GenerateMapFolder, and always the Mixed extensions.
        WriteFile(folder / ("map" + std::string(7 - std::min<std::size_t>(7, number.size()), '0') + number + "." +
                            Extension(i, GeneratedStatus::Mixed)),
                  SmallMapText(i, matching));
    }
}

void WriteLongMap(const std::filesystem::path& folder, const std::string& fileName, std::size_t bytes)
{
    std::string text = SmallMapText(0);
    // Adds to the notes section that SmallMapText leaves open, numbering from 0 again. A `bytes`
    // below the small map's own size adds nothing.
    for (std::size_t line = 0; text.size() < bytes; ++line)
        AppendLine(text, std::to_string(line) + "=Caf\xE9," + std::to_string(line % 126) + ",North,Idle,cell note");
    WriteFile(folder / fileName, text);
}

std::vector<maps::MapEntry> RegularFileEntries(const std::vector<std::string>& fileNames)
{
    std::vector<maps::MapEntry> entries;
    entries.reserve(fileNames.size());
    for (const std::string& name : fileNames)
        entries.push_back({name, maps::EntryType::RegularFile});
    return entries;
}

void WriteTypicalMap(const std::filesystem::path& folder, const std::string& fileName)
{
    // Index 7 is not one of the odd maps, so its theater and size are drawn from the usual lists.
    WriteFile(folder / fileName, MapText(7));
}

namespace {

// The header of a generated map up to the blank line after its "[Map]" lines.
std::string HeaderOnly()
{
    const std::string text = MapText(0);
    // The search starts at "[Map]" because the "[Basic]" section has blank lines of its own.
    // Adding 2 keeps the CRLF that ends the Height line, so whatever is appended starts on a new
    // line.
    return text.substr(0, text.find("\r\n\r\n", text.find("[Map]")) + 2);
}

}  // namespace

// Needs at least one line, and `bytes` large enough for the header and the line breaks: the sizes
// are unsigned, so a smaller value would wrap round to a huge length.
void WriteMapOfLines(const std::filesystem::path& folder, const std::string& fileName, std::size_t bytes,
                     std::size_t lines)
{
    std::string text = HeaderOnly();
    // Every line but the last ends in CRLF; the bytes left are spread evenly.
    const std::size_t content = bytes - text.size() - 2 * (lines - 1);
    text.reserve(bytes);
    for (std::size_t i = 0; i < lines; ++i) {
        // The first `content % lines` lines take one extra byte. With 10 bytes over 3 lines the
        // lengths are 4, 3 and 3, so the file comes to exactly `bytes`.
        text.append(content / lines + (i < content % lines ? 1 : 0), 'x');
        if (i + 1 < lines)
            text += "\r\n";
    }
    WriteFile(folder / fileName, text);
}

void WriteMapOfEmptyLines(const std::filesystem::path& folder, const std::string& fileName, std::size_t bytes)
{
    std::string text = HeaderOnly();
    // The max stops resize from cutting into the header; with `bytes` at 0 the header is written
    // unchanged.
    text.resize(std::max(bytes, text.size()), '\n');
    WriteFile(folder / fileName, text);
}

}  // namespace bench

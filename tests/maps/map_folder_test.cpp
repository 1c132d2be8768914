// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "error_of.h"
#include "support/links.h"
#include "support/scratch_folder.h"
#include "support/utf8_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace maps {
namespace {

using testing::ErrorOf;
using test_support::MakeSymlink;
using test_support::ScratchFolder;
using test_support::Utf8Path;
namespace fs = std::filesystem;

// Lists, measures and reads maps in scratch folders made for one test each, and compares the
// results with names, bytes and whole error sentences. This helper reduces a listing to its file
// names in the order ListFolder gave them, so a comparison checks order as well as content. The
// reading tests come in two kinds: ReadMapText must return the bytes as they are, while
// WriteMapText passes converted text on in pieces.
std::vector<std::string> MapNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const MapEntry& entry : ListFolder(folder).maps)
        names.push_back(entry.fileName);
    return names;
}

TEST(ListFolder, ListsEveryNonFolderNamedLikeAMapInCaseInsensitiveOrder)
{
    ScratchFolder folder;
#ifdef _WIN32
    // Names that differ only in case are one name, and names are UTF-16, given
    // to the core as UTF-8 (a surrogate pair as one character). No FIFO here.
    const std::vector<std::string> names{"c.Mpr", "B.mpr", "a.mps", "Caf\xC3\xA9.mpr", "\xF0\x9F\x97\xBA.mps"};
    std::vector<std::string> expected{"a.mps", "B.mpr", "c.Mpr", "Caf\xC3\xA9.mpr", "\xF0\x9F\x97\xBA.mps"};
#else
    // Four names equal but for case, made in neither their order nor its
    // reverse, so that the directory's order cannot stand in for the bytes'.
    const std::vector<std::string> names{"c.Mpr", "a.MPS", "B.mpr", "A.MPS", "a.mps", "A.mps", "\xFF\xFE.mpr"};
    // Case is ignored first, which puts B.mpr between the a names and c.Mpr, where plain byte
    // order would put it ahead of a.MPS. Names that are then equal go by their bytes, A (0x41)
    // before a (0x61). The 0xFF name comes last because bytes compare as unsigned; as a signed
    // char it would be -1 and come first.
    std::vector<std::string> expected{"A.MPS", "A.mps", "a.MPS", "a.mps", "B.mpr", "c.Mpr", "pipe.MPS", "\xFF\xFE.mpr"};
    // A FIFO is no folder, so it is listed. With no writer, opening it for reading in the usual
    // way would block, so a listing that opened its entries could hang here.
    ASSERT_EQ(::mkfifo((folder.path() / "pipe.MPS").c_str(), 0600), 0);
#endif
    for (const std::string& name : names)
        std::ofstream(folder.path() / Utf8Path(name));
    // Near misses: no dot, another character in its place, an ending too long or too short, and a
    // map ending that is not the last one.
    for (const char* name : {"notes.txt", "mpr", "xmpr", "x_mps", "x.mprx", "x.mp", "b.mpr.bak"})
        folder.Write(name, "");
    fs::create_directory(folder.path() / "folder.mpr");
    // Inserts just before the first name that sorts after both links, pipe.MPS or, on Windows, the
    // one starting with 0xF0. A second call lands behind the first, so the links must be added in
    // sorted order.
    const auto insertLink = [&](const std::string& name) {
        expected.insert(std::find_if(expected.begin(), expected.end(),
                                     [](const std::string& listed) { return listed == "pipe.MPS" || listed[0] == '\xF0'; }),
                        name);
    };
    if (MakeSymlink(folder.path() / "nowhere", folder.path() / "dangling.mpr"))
        insertLink("dangling.mpr");
    // A link named as a map is a map, unfollowed, even where it leads to a folder.
    if (MakeSymlink(folder.path() / "folder.mpr", folder.path() / "link_to_folder.mps")) {
#ifndef _WIN32
        // On Windows the link is made too, but the name stays out of the expected list there.
        insertLink("link_to_folder.mps");
#endif
    }

    EXPECT_EQ(MapNames(folder.path().string()), expected);
}

TEST(ListFolder, GivesTheMapsAndTheSubfoldersOfOneReading)
{
    ScratchFolder folder;
    for (const char* name : {"b.mpr", "a.mps", "notes.txt"})
        folder.Write(name, "");
    fs::create_directory(folder.path() / "Sub");
    fs::create_directory(folder.path() / "folder.mpr");
    fs::create_directory(folder.path() / ".hidden");
    // Kept in byte order, . before S before f, to match the sorted listing below; "link" still
    // fits at the end. folder.mpr belongs here and not among the maps, whatever its name.
    std::vector<std::string> subfolders{".hidden", "Sub", "folder.mpr"};
    if (MakeSymlink(folder.path() / "Sub", folder.path() / "link"))
        subfolders.push_back("link");
    // The result is not looked at: a link that leads nowhere and is not named as a map is in
    // neither list, so the expectations hold with or without it.
    MakeSymlink(folder.path() / "nowhere", folder.path() / "dangling");

    const FolderListing listing = ListFolder(folder.path().string());
    ASSERT_EQ(listing.maps.size(), 2u);
    EXPECT_EQ(listing.maps[0].fileName, "a.mps");
    EXPECT_EQ(listing.maps[1].fileName, "b.mpr");
    // In the order the system gives them.
    std::vector<std::string> listed = listing.subfolders;
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, subfolders);
}

TEST(ListFolder, EmptyFolderGivesNoNames)
{
    ScratchFolder folder;
    EXPECT_TRUE(MapNames(folder.path().string()).empty());
}

TEST(ListFolder, MissingFolderNamesTheFolder)
{
    ScratchFolder folder;
    const std::string missing = (folder.path() / "gone").string();
    EXPECT_EQ(ErrorOf([&] { ListFolder(missing); }),
              "Cannot list the maps of the folder \"" + missing + "\": No such file or directory.");
}

TEST(MapFileSize, GivesTheLengthThroughLinks)
{
    ScratchFolder folder;
    const std::string file = folder.Write("alpha.mpr", std::string(1234, 'x'));
    EXPECT_EQ(MapFileSize(file), 1234u);
    if (MakeSymlink(file, folder.path() / "link.mpr")) {
        // The length is that of the file the link leads to, not of the link itself, whose own size
        // would be that of the path it stores.
        EXPECT_EQ(MapFileSize((folder.path() / "link.mpr").string()), 1234u);
    }

    const std::string missing = (folder.path() / "gone.mpr").string();
    EXPECT_EQ(ErrorOf([&] { MapFileSize(missing); }),
              "Cannot take the size of map \"" + missing + "\": No such file or directory.");
}

#ifndef _WIN32
// The viewer's reading, through the current directory held open.
std::string ReadMapText(const std::string& fileName, std::uintmax_t maxBytes)
{
    // The three arguments select the library's function, so this helper does not call itself.
    return maps::ReadMapText(OpenFolder::Current("."), fileName, maxBytes);
}

TEST(ReadMapText, GivesEveryByteUpToTheLimit)
{
    ScratchFolder folder;
    std::string content = "[Basic]\r\nName=Caf\xE9\r\n";
    // Added as a single char, since a NUL inside the literal would end the string there.
    content += '\0';
    content += std::string(100000, 'z');  // more than one read's worth
    const std::string file = folder.Write("alpha.mpr", content);
    // A limit equal to the size still passes, and so does an empty file with a limit of 0.
    EXPECT_EQ(ReadMapText(file, content.size()), content);
    EXPECT_EQ(ReadMapText(folder.Write("empty.mpr", ""), 0), "");
}

TEST(ReadMapText, RefusesAFileOverTheLimitWithItsSize)
{
    ScratchFolder folder;
    const std::string file = folder.Write("big.mpr", std::string(101, 'x'));
    EXPECT_EQ(ErrorOf([&] { ReadMapText(file, 100); }),
              "Cannot show map \"" + file + "\": the file is too large to show (101 bytes).");
}
#endif

// The viewer's text as it is read: the same as the whole text converted, a
// CRLF across two reads one line ending, and a file over the limit refused
// before anything is written.
TEST(WriteMapText, WritesTheConvertedTextAsItIsReadAndRefusesBeforeWriting)
{
    ScratchFolder folder;
    // The CR is byte 262,144, the last of the first 256 KiB, and its LF opens the next block. The
    // later CR has no LF after it, and 0xE9 grows to two bytes in UTF-8, so the output differs in
    // length from the file.
    std::string content = std::string(256 * 1024 - 1, 'a') + "\r\nCaf\xE9\rX\n";
    content += std::string(300000, 'z');
    const std::string file = folder.Write("alpha.mpr", content);
    std::string written;
    const auto write = [&written](std::string_view piece) { written += piece; };
    WriteMapText(file, content.size(), write);
    std::string converted = Windows1252ToUtf8(content);
    ToLineFeeds(converted);
    EXPECT_EQ(written, converted);

    // Emptied so that a single piece written before the refusal would show in the check below.
    written.clear();
    EXPECT_EQ(ErrorOf([&] { WriteMapText(file, content.size() - 1, write); }),
              "Cannot show map \"" + file + "\": the file is too large to show (" + std::to_string(content.size()) +
                  " bytes).");
    EXPECT_EQ(written, "");
    const std::string missing = (folder.path() / "gone.mpr").string();
    EXPECT_EQ(ErrorOf([&] { WriteMapText(missing, 1000, write); }),
              "Cannot read map \"" + missing + "\": No such file or directory.");
}

#ifndef _WIN32
TEST(ReadMapText, RefusesWhatIsNotARegularFile)
{
    ScratchFolder folder;
    const std::string fifo = (folder.path() / "pipe.mpr").string();
    // No writer ever opens this pipe, so a plain blocking open would hang the test instead of
    // failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string missing = (folder.path() / "gone.mpr").string();

    EXPECT_EQ(ErrorOf([&] { ReadMapText(fifo, 1000); }), "Cannot read map \"" + fifo + "\": it is not a regular file.");
    EXPECT_EQ(ErrorOf([&] { ReadMapText(folder.path().string(), 1000); }),
              "Cannot read map \"" + folder.path().string() + "\": it is not a regular file.");
    EXPECT_EQ(ErrorOf([&] { ReadMapText(missing, 1000); }),
              "Cannot read map \"" + missing + "\": No such file or directory.");
}
#endif

}  // namespace
}  // namespace maps

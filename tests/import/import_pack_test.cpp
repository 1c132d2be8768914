// SPDX-License-Identifier: MIT
// Imports from packs the tests write themselves: what is taken, what is
// refused and why, and packs that cannot be read.
#include <gtest/gtest.h>

#include "import_fixture.h"
#include "pack_writer.h"

namespace importing::testing {

namespace {

const std::string kA = Map("A");
const std::string kB = Map("B");

struct Imported {
    ImportReport report;
    Files folder;
};

// Writes the pack, imports it into an empty folder, and checks the pack is unchanged.
Imported ImportPack(PackFormat format, const std::vector<PackEntry>& entries, const std::string& passphrase = {})
{
    const maps::testing::TempFolder folder;
    const maps::testing::TempFolder downloads;
    const std::string pack = Name(downloads.path() / (std::string("pack.") + PackFormatName(format)));
    WritePack(pack, format, entries, passphrase);
    const Files before = Contents(downloads.path());
    Imported imported{ImportMaps({pack}, Name(folder.path()), {}), Contents(folder.path())};
    EXPECT_EQ(Contents(downloads.path()), before) << "the pack is never changed";
    for (EntryReport& entry : imported.report.entries)
        entry.source.erase(0, pack.size() + 2);  // "pack.zip: " off
    return imported;
}

TEST(ImportFromPack, SubfoldersAndReadMeFilesInEveryFormat)
{
    const std::vector<PackEntry> entries = {
        {"Pack/maps/Alpha.MPR", kA}, {"Pack/maps/more/beta.mps", kB}, {"Pack/README.txt", "read me"},
        {"Pack/shots/alpha.png", "\x89PNG"}, {"Pack/extras.zip", "PK"},
    };
    for (const PackFormat format : {PackFormat::Zip, PackFormat::TarGz, PackFormat::TarBz2, PackFormat::TarXz,
                                    PackFormat::TarZst, PackFormat::SevenZip}) {
        SCOPED_TRACE(PackFormatName(format));
        const Imported imported = ImportPack(format, entries);
        EXPECT_EQ(Lines(imported.report), (std::vector<std::string>{"+ Alpha.mps", "+ beta.mps"}));
        EXPECT_EQ(imported.folder, (Files{{"Alpha.mps", kA}, {"beta.mps", kB}}));
        EXPECT_EQ(imported.report.passedOver, 3u);
        ASSERT_EQ(imported.report.notes.size(), 1u) << "the pack inside is named, not opened";
        EXPECT_NE(imported.report.notes[0].find("extras.zip"), std::string::npos);
    }
}

TEST(ImportFromPack, NamesKeepNoFolderAndUnsafeOnesAreRefused)
{
    const Imported imported = ImportPack(PackFormat::TarGz, {
        {"../../up.mpr", Map("up")},
        {"/etc/root.mpr", Map("root")},
        {"C:\\Games\\win.mpr", Map("win")},
        {"..\\back.mpr", Map("back")},
        {"maps/bell\x07.mpr", kA},
        {"maps/co:lon.mpr", kA},
        {"maps/" + std::string(252, 'n') + ".mpr", kA},
        {"maps/link.mpr", "/etc/passwd", PackEntry::Symlink},
        {"maps/hard.mpr", "../../up.mpr", PackEntry::HardLink},
    });
    EXPECT_EQ(Lines(imported.report), (std::vector<std::string>{
        "+ up.mpr", "+ root.mpr", "+ win.mpr", "+ back.mpr",
        "- maps/bell\x07.mpr: its name holds a control character",
        "- maps/co:lon.mpr: its name holds \":\", which FAT and NTFS drives refuse",
        "- maps/" + std::string(252, 'n') + ".mpr: its name is longer than 255 bytes",
        "- maps/link.mpr: it is a link, which an import does not follow",
        "- maps/hard.mpr: it is a hard link, which an import does not follow",
    }));
    EXPECT_EQ(imported.folder.size(), 4u);
}

TEST(ImportFromPack, OnlyMapsAndBounded)
{
    // Zeros deflate a thousandfold: a small entry that inflates past the cap.
    const std::string bomb = kA + std::string(maps::kMaxMapTextBytes, '\0');
    const Imported imported = ImportPack(PackFormat::Zip, {
        {"bomb.mpr", bomb}, {"notes.mpr", "just notes\n"}, {"fine.mpr", kB}});
    EXPECT_EQ(Lines(imported.report), (std::vector<std::string>{
        "- bomb.mpr: it unpacks to more than 16 MiB, more than any map",
        "- notes.mpr: it is not a map that can be read: it has no \"[Basic]\" section",
        "+ fine.mpr",
    }));
    EXPECT_EQ(imported.folder, (Files{{"fine.mpr", kB}}));
}

TEST(ImportFromPack, EncryptedEntriesAreRefused)
{
    const Imported imported = ImportPack(PackFormat::Zip, {{"secret.mpr", kA}}, "password");
    EXPECT_EQ(Lines(imported.report), (std::vector<std::string>{"- secret.mpr: it is encrypted"}));
    EXPECT_TRUE(imported.folder.empty());
}

TEST(ImportFromPack, DamagedPacksAndOtherFilesImportNothing)
{
    const maps::testing::TempFolder folder;
    const maps::testing::TempFolder downloads;
    const std::string zip = Name(downloads.path() / "pack.zip");
    const std::string tar = Name(downloads.path() / "pack.tar.gz");
    WritePack(zip, PackFormat::Zip, {{"a.mpr", kA}, {"b.mpr", kB}});
    WritePack(tar, PackFormat::TarGz, {{"a.mpr", kA}, {"b.mpr", kB}});
    Files packs = Contents(downloads.path());
    // A zip cut short, a tar.gz whose compressed stream is garbled after its first bytes.
    downloads.Write("cut.zip", packs["pack.zip"].substr(0, packs["pack.zip"].size() / 2));
    std::string garbled = packs["pack.tar.gz"];
    for (std::size_t i = 20; i < garbled.size(); ++i)
        garbled[i] = static_cast<char>(garbled[i] ^ 0x5A);
    downloads.Write("garbled.tar.gz", garbled);
    downloads.Write("readme.txt", "not a pack\n");
    for (const char* name : {"cut.zip", "garbled.tar.gz", "readme.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(ImportMaps({zip, Name(downloads.path() / name)}, Name(folder.path()), {}), ImportError);
        EXPECT_TRUE(Contents(folder.path()).empty());
    }
}

}  // namespace

}  // namespace importing::testing

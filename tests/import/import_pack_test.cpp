// SPDX-License-Identifier: MIT
// Imports from packs the tests write themselves: what is taken, what is
// refused and why, and packs that cannot be read.
#include <gtest/gtest.h>

#include <functional>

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
    const test_support::ScratchFolder folder;
    const test_support::ScratchFolder downloads;
    const std::string pack = Utf8String(downloads.path() / (std::string("pack.") + PackFormatName(format)));
    WritePack(pack, format, entries, passphrase);
    const Files before = TreeContents(downloads.path());
    Imported imported{ImportMaps({pack}, Utf8String(folder.path()), {}), TreeContents(folder.path())};
    EXPECT_EQ(TreeContents(downloads.path()), before) << "the pack is never changed";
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
#ifdef _WIN32
    GTEST_SKIP() << "its tar holds names beyond the ANSI code page, which libarchive 3.6's tar writer cannot take "
                    "on Windows";
#endif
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
        {"maps/csi\xc2\x9b" "2J.mpr", kA},
        {"maps/photo\xe2\x80\xaegpj.mpr", kA},
        {"maps/isolate\xe2\x81\xa6.mpr", kA},
        {"maps/del\x7f.mpr", kA},
        {"maps/.MPR", kA},
        {"maps/nul.mpr", kA},
        {"maps/Com9.tar.mps", kA},
        {"maps/AUX .mpr", kA},
        {"maps/com0.mpr", kA},
        {"maps/console.mpr", kA},
    });
    EXPECT_EQ(Lines(imported.report), (std::vector<std::string>{
        "+ up.mpr", "+ root.mpr", "+ win.mpr", "+ back.mpr",
        "- maps/bell\x07.mpr: its name holds a control character",
        "- maps/co:lon.mpr: its name holds \":\", which FAT and NTFS drives refuse",
        "- maps/" + std::string(252, 'n') + ".mpr: its name is longer than 255 bytes",
        "- maps/link.mpr: it is a link, which an import does not follow",
        "- maps/hard.mpr: it is a hard link, which an import does not follow",
        "- maps/csi\xc2\x9b" "2J.mpr: its name holds a control character",
        "- maps/photo\xe2\x80\xaegpj.mpr: its name holds a bidirectional control, which shows it in another order",
        "- maps/isolate\xe2\x81\xa6.mpr: its name holds a bidirectional control, which shows it in another order",
        "- maps/del\x7f.mpr: its name holds a control character",
        "- maps/.MPR: its name is an extension alone",
        "- maps/nul.mpr: its name is that of a device, which Windows opens instead of a file",
        "- maps/Com9.tar.mps: its name is that of a device, which Windows opens instead of a file",
        "- maps/AUX .mpr: its name is that of a device, which Windows opens instead of a file",
        "+ com0.mpr", "+ console.mpr",
    }));
    EXPECT_EQ(imported.folder.size(), 6u);
}

TEST(ImportFromPack, OnlyMapsAndBounded)
{
    // Zeros deflate a thousandfold: a small entry that inflates past the cap.
    const std::string bomb = kA + std::string(maps::kMaxMapTextBytes, '\0');
    // The second declares no size, as a streamed entry: stopped by the count.
    const Imported imported = ImportPack(PackFormat::Zip, {
        {"bomb.mpr", bomb}, {"streamed.mpr", bomb, PackEntry::File, 1 << 20, 0}, {"notes.mpr", "just notes\n"},
        {"fine.mpr", kB}});
    EXPECT_EQ(Lines(imported.report), (std::vector<std::string>{
        "- bomb.mpr: it unpacks to more than 16 MiB, more than any map",
        "- streamed.mpr: it unpacks to more than 16 MiB, more than any map",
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

TEST(ImportFromPack, NamesBeyondAsciiInEveryFormat)
{
    // Read whatever the locale: the tests, as the program, set none. On
    // Windows libarchive 3.6's tar writer takes only names of the ANSI code
    // page.
#ifdef _WIN32
    for (const PackFormat format : {PackFormat::Zip, PackFormat::SevenZip}) {
#else
    for (const PackFormat format : {PackFormat::Zip, PackFormat::SevenZip, PackFormat::Tar, PackFormat::TarZst}) {
#endif
        SCOPED_TRACE(PackFormatName(format));
        const Imported imported =
            ImportPack(format, {{"cartes/café.mpr", kA}, {"日本.mps", kB}, {"lisez-moi été.txt", "lisez"}});
        EXPECT_EQ(Lines(imported.report), (std::vector<std::string>{"+ café.mpr", "+ 日本.mps"}));
        EXPECT_EQ(imported.folder, (Files{{"café.mpr", kA}, {"日本.mps", kB}}));
        EXPECT_EQ(imported.report.passedOver, 1u);
    }
}

TEST(ImportFromPack, ANameThatCannotBeReadIsRefusedOnItsOwn)
{
    // Latin-1 bytes, as an old tool wrote them, no UTF-8 flag: the map gets
    // its line, the read-me is still one. Windows reads such names in its
    // ANSI code page, as the system's own zip tools write them.
    const Imported imported =
        ImportPack(PackFormat::ZipOfBytes, {{"caf\xe9.mpr", kA}, {"caf\xe9.txt", "notes"}, {"fine.mpr", kB}});
#ifdef _WIN32
    EXPECT_EQ(Lines(imported.report), (std::vector<std::string>{"+ café.mpr", "+ fine.mpr"}));
#else
    EXPECT_EQ(Lines(imported.report),
              (std::vector<std::string>{"- caf\xe9.mpr: its name cannot be read as UTF-8", "+ fine.mpr"}));
#endif
    EXPECT_EQ(imported.report.passedOver, 1u);
}

TEST(ImportFromPack, LinksAndOtherEntriesAreCountedApart)
{
    const Imported imported = ImportPack(PackFormat::Tar, {
        {"readme.txt", "read me"}, {"docs/link.txt", "../readme.txt", PackEntry::Symlink},
        {"docs/hard.txt", "readme.txt", PackEntry::HardLink}, {"a.mpr", kA}});
    EXPECT_EQ(Lines(imported.report), (std::vector<std::string>{"+ a.mpr"}));
    EXPECT_EQ(imported.report.passedOver, 1u);
    EXPECT_EQ(imported.report.notRegular, 2u);
}

TEST(ImportFromPack, ReasonsAreLibarchivesWithoutItsLineFeed)
{
    // A zip whose directory says less than its entry unpacks to.
    const Imported imported = ImportPack(PackFormat::Zip, {{"a.mpr", kA, PackEntry::File, 0, 20}, {"b.mpr", kB}});
    EXPECT_EQ(Lines(imported.report), (std::vector<std::string>{
        "- a.mpr: it cannot be unpacked (ZIP uncompressed data is wrong size (read " + std::to_string(kA.size()) +
            ", expected 20))",
        "+ b.mpr"}));
}

// The message of the ImportError the import of the pack ends in, or empty.
std::string Failure(PackFormat format, const std::vector<PackEntry>& entries, ImportOptions options = {},
                    const std::function<void(const std::string& pack)>& damage = {})
{
    const test_support::ScratchFolder folder;
    const test_support::ScratchFolder downloads;
    const std::string pack = Utf8String(downloads.path() / (std::string("pack.") + PackFormatName(format)));
    WritePack(pack, format, entries);
    if (damage)
        damage(pack);
    try {
        ImportMaps({pack}, Utf8String(folder.path()), options);
    } catch (const ImportError& error) {
        EXPECT_TRUE(TreeContents(folder.path()).empty());
        std::string message = error.what();
        for (std::size_t at; (at = message.find(pack)) != std::string::npos;)
            message.replace(at, pack.size(), "PACK");
        return message;
    }
    return {};
}

TEST(ImportFromPack, EncryptedListsOfFilesSaySo)
{
    EXPECT_EQ(Failure(PackFormat::SevenZip, {{"a.mpr", kA}}, {}, EncryptSevenZipHeader),
              "Cannot import \"PACK\": the pack is encrypted, even the names of its files, and an import opens no "
              "encrypted pack.");
}

TEST(ImportFromPack, ReadMeBombsAreBounded)
{
    // The header declares 7 GiB: refused before a byte is unpacked.
    EXPECT_EQ(Failure(PackFormat::TarZst,
                      {{"a.mpr", kA}, {"readme.txt", "x", PackEntry::File, 0, std::uint64_t(7) << 30}, {"b.mpr", kB}}),
              "Cannot import \"PACK: readme.txt\": its header says it unpacks to 7.0 GiB, and an import unpacks at "
              "most 4.0 GiB, far more than any map pack.");
    // Streamed entries that declare no size: what they unpack to is counted,
    // and the second passes the total cap.
    const std::uint64_t half = (std::uint64_t(2) << 30) + (64 << 20);
    EXPECT_EQ(Failure(PackFormat::Zip, {{"a.txt", "", PackEntry::File, half, 0}, {"b.txt", "", PackEntry::File, half, 0},
                                        {"c.mpr", kA}}),
              "Cannot import: the sources unpack to more than 4.0 GiB, far more than any map pack (\"PACK: b.txt\" "
              "went past it).");
}

TEST(ImportFromPack, CancelIsHeardWhileAReadMeIsUnpacked)
{
    const test_support::ScratchFolder folder;
    const test_support::ScratchFolder downloads;
    const std::string pack = Utf8String(downloads.path() / "pack.tar.zst");
    WritePack(pack, PackFormat::TarZst, {{"readme.txt", "", PackEntry::File, 256 << 20}, {"a.mpr", kA}});
    ImportOptions options;
    std::vector<std::size_t> calls;  // the entries read at each call
    // Asked as the pack opens (no file read yet), then as its read-me is
    // read and while it is unpacked; Cancel then. The pack is no file read.
    options.progress = [&](std::size_t read) {
        calls.push_back(read);
        return calls.size() < 3;
    };
    const ImportReport report = ImportMaps({pack}, Utf8String(folder.path()), options);
    EXPECT_TRUE(report.cancelled);
    EXPECT_EQ(calls, (std::vector<std::size_t>{0, 1, 1})) << "stopped within the read-me";
    EXPECT_TRUE(TreeContents(folder.path()).empty());
}

TEST(ImportFromPack, SourcesWithoutMapsSaySo)
{
    const test_support::ScratchFolder folder;
    const test_support::ScratchFolder downloads;
    const std::string empty = Utf8String(downloads.path() / "empty.tar");
    const std::string docs = Utf8String(downloads.path() / "docs.zip");
    const std::string maps = Utf8String(downloads.path() / "maps.zip");
    WritePack(empty, PackFormat::Tar, {});
    WritePack(docs, PackFormat::Zip, {{"readme.txt", "read me"}, {"shot.png", "\x89PNG"}});
    WritePack(maps, PackFormat::Zip, {{"a.mpr", kA}});
    const ImportReport report = ImportMaps({empty, maps, docs}, Utf8String(folder.path()), {});
    EXPECT_EQ(Lines(report), (std::vector<std::string>{"+ a.mpr"}));
    EXPECT_EQ(report.withoutMaps, (std::vector<std::string>{empty, docs}));
}

TEST(ImportFromPack, DamagedPacksAndOtherFilesImportNothing)
{
    const test_support::ScratchFolder folder;
    const test_support::ScratchFolder downloads;
    const std::string zip = Utf8String(downloads.path() / "pack.zip");
    const std::string tar = Utf8String(downloads.path() / "pack.tar.gz");
    WritePack(zip, PackFormat::Zip, {{"a.mpr", kA}, {"b.mpr", kB}});
    WritePack(tar, PackFormat::TarGz, {{"a.mpr", kA}, {"b.mpr", kB}});
    Files packs = TreeContents(downloads.path());
    // A zip cut short, a tar.gz whose compressed stream is garbled after its first bytes.
    downloads.Write("cut.zip", packs["pack.zip"].substr(0, packs["pack.zip"].size() / 2));
    std::string garbled = packs["pack.tar.gz"];
    for (std::size_t i = 20; i < garbled.size(); ++i)
        garbled[i] = static_cast<char>(garbled[i] ^ 0x5A);
    downloads.Write("garbled.tar.gz", garbled);
    downloads.Write("readme.txt", "not a pack\n");
    for (const char* name : {"cut.zip", "garbled.tar.gz", "readme.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(ImportMaps({zip, Utf8String(downloads.path() / name)}, Utf8String(folder.path()), {}), ImportError);
        EXPECT_TRUE(TreeContents(folder.path()).empty());
    }
}

}  // namespace

}  // namespace importing::testing

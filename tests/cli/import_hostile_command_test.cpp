// SPDX-License-Identifier: MIT
// quellmir-cli import over packs and sources as users' downloads and hostile
// packs hold them: names beyond ASCII, names that cannot be read or that
// deceive, read-me bombs, sources that are no files, packs without maps.
// The packs are written through libarchive's writer.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "import/pack_writer.h"
#include "import_run.h"

namespace {

using cli_testing::ImportResult;
using cli_testing::Map;
using cli_testing::RunImport;
using importing::testing::PackEntry;
using importing::testing::PackFormat;
using importing::testing::WritePack;

// The bytes of a readable map, used by nearly all cases. Where one pack holds two maps, the second
// has ";" appended, so that their contents differ.
const std::string kA = Map("A", "SNOW", "64", "64");

// One run: make fills the source folder, then the arguments are run and all three results
// compared.
struct SourceCase {
    const char* label;
    // Puts the sources into the folder SRC stands for.
    std::function<void(const std::filesystem::path& src)> make;
    std::vector<std::string> arguments;
    std::string out;
    // Compared exactly like the output, so an empty text here demands that no message was printed.
    std::string err;
    int status;
};

// Puts off the writing until the loop has a source folder to write to, as the cases are built
// before any folder exists.
std::function<void(const std::filesystem::path&)> Pack(const char* name, PackFormat format,
                                                       std::vector<PackEntry> entries)
{
    // Captures copies, since the entries given are gone by the time the function is called. Of the
    // name only the pointer is copied, so it has to be a literal or live as long.
    return [=](const std::filesystem::path& src) { WritePack((src / name).string(), format, entries); };
}

std::function<void(const std::filesystem::path&)> Files(std::vector<std::pair<std::string, std::string>> files)
{
    return [=](const std::filesystem::path& src) {
        // An ofstream creates no folders, so "in" must be there before the first file is opened.
        std::filesystem::create_directory(src / "in");
        // The stream is a temporary that closes at the end of the statement, so the bytes are on
        // disk before the import runs.
        for (const auto& [name, bytes] : files)
            std::ofstream(src / "in" / name, std::ios::binary) << bytes;
    };
}

TEST(QuellmirCliImport, HostilePacksAndSources)
{
    // A refused entry gives a line and status 1, a source that cannot be opened a message and
    // status 2. The read-me of the tar.zst holds one byte, but its header declares 7 << 30 bytes,
    // 7.0 GiB, so the refusal must come from the header alone. The zip entry declared as 20 bytes
    // is refused only once it is unpacked. The deceiving names are expected sorted without regard
    // to case: CON stands between "back" and "csi", where byte order would put it before both.
    const SourceCase cases[] = {
        {"names beyond ASCII in a zip with the UTF-8 flag",
         Pack("pack.zip", PackFormat::Zip, {{"maps/café.mpr", kA}, {"日本.mps", kA + ";"}}),
         {"SRC/pack.zip"},
         "+ café.mpr (from SRC/pack.zip: maps/café.mpr)\n+ 日本.mps (from SRC/pack.zip: 日本.mps)\n",
         "",
         0},
        {"names beyond ASCII in a 7z",
         Pack("pack.7z", PackFormat::SevenZip, {{"café.mpr", kA}}),
         {"SRC/pack.7z"},
         "+ café.mpr (from SRC/pack.7z: café.mpr)\n",
         "",
         0},
        {"a name that is no UTF-8 gets its own line, shown escaped",
         Pack("pack.zip", PackFormat::ZipOfBytes, {{"caf\xe9.mpr", kA}}),
         {"SRC/pack.zip"},
         "! SRC/pack.zip: caf\\xe9.mpr: its name cannot be read as UTF-8\n",
         "",
         1},
        {"a read-me whose header declares more than the caps: refused at once",
         Pack("pack.tar.zst", PackFormat::TarZst,
              {{"readme.txt", "x", PackEntry::File, 0, std::uint64_t(7) << 30}, {"a.mpr", kA}}),
         {"SRC/pack.tar.zst"},
         "",
         "quellmir-cli: Cannot import \"SRC/pack.tar.zst: readme.txt\": its header says it unpacks to 7.0 GiB, "
         "and an import unpacks at most 4.0 GiB, far more than any map pack.\n",
         2},
        {"a FIFO named like a pack never blocks",
         [](const std::filesystem::path& src) { ASSERT_EQ(::mkfifo((src / "x.zip").c_str(), 0644), 0); },
         {"SRC/x.zip"},
         "",
         "quellmir-cli: Cannot import \"SRC/x.zip\": it is a named pipe (FIFO), not a file or folder.\n",
         2},
        {"a link to a device",
         [](const std::filesystem::path& src) { std::filesystem::create_symlink("/dev/zero", src / "zero.zip"); },
         {"SRC/zero.zip"},
         "",
         "quellmir-cli: Cannot import \"SRC/zero.zip\": it is a device, not a file or folder.\n",
         2},
        {"an empty tar holds no map",
         Pack("empty.tar", PackFormat::Tar, {}),
         {"SRC/empty.tar"},
         "",
         "quellmir-cli: No map in \"SRC/empty.tar\": nothing was imported from it.\n",
         1},
        {"a pack of read-me files holds no map, its links counted apart",
         Pack("docs.tar.gz", PackFormat::TarGz,
              {{"readme.txt", "read me"}, {"link.txt", "readme.txt", PackEntry::Symlink},
               {"hard.txt", "readme.txt", PackEntry::HardLink}}),
         {"SRC/docs.tar.gz"},
         "",
         "quellmir-cli: No map in \"SRC/docs.tar.gz\": nothing was imported from it.\n"
         "quellmir-cli: 1 file that is no map (read-me files, pictures) passed over.\n"
         "quellmir-cli: 2 links and other entries that are not regular files passed over.\n",
         1},
        {"an encrypted list of files says so",
         [](const std::filesystem::path& src) {
             // The pack is written in the normal way first, because the next step changes a
             // finished file in place.
             WritePack((src / "secret.7z").string(), PackFormat::SevenZip, {{"a.mpr", kA}});
             importing::testing::EncryptSevenZipHeader((src / "secret.7z").string());
         },
         {"SRC/secret.7z"},
         "",
         "quellmir-cli: Cannot import \"SRC/secret.7z\": the pack is encrypted, even the names of its files, and an "
         "import opens no encrypted pack.\n",
         2},
        {"libarchive's own line feed is no part of the reason",
         Pack("pack.zip", PackFormat::Zip, {{"a.mpr", kA, PackEntry::File, 0, 20}}),
         {"SRC/pack.zip"},
         "! SRC/pack.zip: a.mpr: it cannot be unpacked (ZIP uncompressed data is wrong size (read " +
             std::to_string(kA.size()) + ", expected 20))\n",
         "",
         1},
        {"names that deceive, a backslash in a folder's file name",
         Files({{"csi\xc2\x9b" "2J.mpr", kA}, {"photo\xe2\x80\xaegpj.mpr", kA}, {"back\\slash.mpr", kA},
                {".mpr", kA}, {"CON.mpr", kA}, {"lpt1.backup.MPS", kA}}),
         {"SRC/in"},
         "! SRC/in/.mpr: its name is an extension alone\n"
         "! SRC/in/back\\\\slash.mpr: its name holds \"\\\\\", which FAT and NTFS drives refuse\n"
         "! SRC/in/CON.mpr: its name is that of a device, which Windows opens instead of a file\n"
         "! SRC/in/csi\\xc2\\x9b2J.mpr: its name holds a control character\n"
         "! SRC/in/lpt1.backup.MPS: its name is that of a device, which Windows opens instead of a file\n"
         "! SRC/in/photo\xe2\x80\xaegpj.mpr: its name holds a bidirectional control, which shows it in another "
         "order\n",
         "",
         1},
        {"name bytes that are not UTF-8 are escaped",
         Files({{"raw\x9b.mpr", kA}}),
         {"SRC/in"},
         "+ raw\\x9b.mpr (from SRC/in/raw\\x9b.mpr)\n",
         "",
         0},
    };
    // The label in the trace is the only hint at which case failed.
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The maps folder starts empty, so no case meets a conflict with a map that was there
        // before.
        const test_support::ScratchFolder folder;
        const test_support::ScratchFolder source;
        // Has to come before the run. An ASSERT inside make leaves only make itself, so the run
        // below still follows it.
        c.make(source.path());

        // Nothing ever writes to the FIFO of its case, so an import that opened it for plain
        // reading would hang here and not just fail.
        const ImportResult result = RunImport(folder, source, c.arguments);

        // The line for a refused entry belongs to the output, beside the lines of imported maps;
        // messages about a whole source are in err.
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.status, c.status);
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
#include "files.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "utf8_path.h"

namespace test_support {

namespace {

// Writes fixture files and reads folders back into maps from UTF-8 name to bytes, which tests can
// compare whole. Put and SaveOver write through WriteFile, while FolderContents and TreeContents
// read through Bytes; binary mode keeps line endings as they are.
std::string Bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void WriteFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing pushes buffered bytes out while an error can still be seen; the stream's destructor
    // would swallow it. A failed open is caught here too.
    if (!out.flush())
        throw std::runtime_error("cannot write the fixture " + file.string());
}

Files FolderContents(const std::filesystem::path& folder)
{
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[Utf8String(entry.path().filename())] = Bytes(entry.path());
    return files;
}

Files TreeContents(const std::filesystem::path& folder)
{
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_directory())
            continue;
        // The generic form separates folders with "/" on every platform, so "a/b.txt" is the same
        // key everywhere.
        const std::u8string name = entry.path().lexically_relative(folder).generic_u8string();
        files[std::string(name.begin(), name.end())] = Bytes(entry.path());
    }
    return files;
}

void Put(const std::filesystem::path& folder, const Files& files)
{
    for (const auto& [name, bytes] : files) {
        const std::filesystem::path file = folder / Utf8Path(name);
        // A name such as "a/b.txt" needs folder "a" before the file can be opened; existing
        // folders are left alone.
        std::filesystem::create_directories(file.parent_path());
        WriteFile(file, bytes);
    }
}

bool SaveOver(const std::string& name, const std::string& content)
{
    WriteFile("save.tmp", content);
    return std::rename("save.tmp", name.c_str()) == 0;
}

}  // namespace test_support

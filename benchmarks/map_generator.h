// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "maps/maps.h"

namespace bench {

// Which generated maps the default search criteria accept.
enum class Matching { MostMaps, EveryMap };

// Which extension the generated maps get.
enum class GeneratedStatus { Enabled, Disabled, Mixed };

// The text of one made-up map of about 40 KB: the header lines first, in the
// usual layout with CRLF line ends, then other sections of filler. The same
// index always gives the same text.
std::string MapText(std::size_t index);

// Writes `count` maps into `folder` (which must exist) and returns their bare
// file names in the order written. Most of them match the default search
// criteria; a few have a theater or a size that no search accepts.
std::vector<std::string> GenerateMapFolder(const std::filesystem::path& folder, std::size_t count,
                                           GeneratedStatus status);

// Writes `count` small maps of about 1 KB, CRLF lines with bytes beyond
// ASCII in the name and the notes, as most downloaded maps are: the reads,
// not the bytes, are what a folder of them costs.
void GenerateSmallMapFolder(const std::filesystem::path& folder, std::size_t count,
                            Matching matching = Matching::MostMaps);

// A map of about `bytes` bytes of CRLF lines, each with a byte beyond ASCII,
// as `folder/fileName`.
void WriteLongMap(const std::filesystem::path& folder, const std::string& fileName, std::size_t bytes);

// Generated maps as a folder's listing gives them to a search: regular files.
std::vector<maps::MapEntry> RegularFileEntries(const std::vector<std::string>& fileNames);

// A typical map of the generated kind, written as `folder/fileName`.
void WriteTypicalMap(const std::filesystem::path& folder, const std::string& fileName);

// A map of `bytes` bytes: a header, then `lines` lines of equal length, the
// most a viewer has to show of that many lines, since every line costs it
// and so does every byte. Written as `folder/fileName`.
void WriteMapOfLines(const std::filesystem::path& folder, const std::string& fileName, std::size_t bytes,
                     std::size_t lines);

// A map of `bytes` bytes: a header, then nothing but line feeds, the most
// lines that many bytes hold; the header alone when it is as long.
void WriteMapOfEmptyLines(const std::filesystem::path& folder, const std::string& fileName, std::size_t bytes);

}  // namespace bench

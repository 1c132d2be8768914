// SPDX-License-Identifier: MIT
// The map-file core: reading a map's header, its status, renaming it to a
// status, and testing it against search criteria. Standard library only.
//
// Texts are bytes as they stand in the file (map files are 8-bit text), and
// file names are bytes as on disk, resolved against the current directory.
#pragma once

#include "maps/drives.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace maps {

// The four texts a map's header gives, untrimmed where the reading rules say so.
struct MapHeader {
    std::string name;
    std::string theater;
    std::string width;
    std::string height;
};

enum class MapStatus { Enabled, Disabled };

// Every failure of the core; what() names the file (or pattern) and the
// reason, and the parts are kept apart too, so that a caller words its own
// message without taking the text apart.
// What a failed call was doing, for callers that word the message in
// another language from file() and reason(); Other where the message holds
// more than those parts.
enum class MapFailure { Other, ReadMap, EnableMap, DisableMap, ListFolder, TakeSize, InvalidPattern };

class MapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    MapError(const std::string& message, std::string file, std::string reason,
             std::vector<std::string> leftUndone = {})
        : std::runtime_error(message), file_(std::move(file)), reason_(std::move(reason)),
          leftUndone_(std::move(leftUndone))
    {
    }
    MapError(MapFailure failure, const std::string& message, std::string file, std::string reason)
        : MapError(message, std::move(file), std::move(reason))
    {
        failure_ = failure;
    }
    MapFailure failure() const { return failure_; }
    // The file (or pattern) it is about; empty where the message names several.
    const std::string& file() const { return file_; }
    // Why, in words as the message has them ("the file does not exist"); empty where not kept apart.
    const std::string& reason() const { return reason_; }
    // The names a run could not give back: files left as another program
    // changed them, or under a name they did not have before.
    const std::vector<std::string>& leftUndone() const { return leftUndone_; }

private:
    std::string file_;
    std::string reason_;
    std::vector<std::string> leftUndone_;
    MapFailure failure_ = MapFailure::Other;
};

// --- Reading -----------------------------------------------------------------

// Reads the name, theater, width and height lines of a map file.
MapHeader ReadMapHeader(const std::string& fileName);

// The same reading of a map's bytes held in memory; messages name `fileName`.
MapHeader ReadMapHeaderFromText(std::string_view text, const std::string& fileName);

// "SNOW" -> "Snow". Throws MapError for an empty theater.
std::string TerrainCaption(std::string_view theater);

// "96", "64" -> "96x64".
std::string SizeText(std::string_view width, std::string_view height);

// " (Small)", " (Medium)", " (Large)", " (Huge)" or " (Unknown)".
std::string SizeClassSuffix(std::string_view sizeText);

// The sizes the size test tells apart, and the terrains the terrain test
// does: each a box of the search window and a word of quellmir-cli's filters.
enum class SizeKind { Small, MediumTall, MediumWide, Large, Huge };
enum class TerrainKind { Temperate, Snow, Interior };

// The size a SizeText is to the size test: one of five exact texts ("64x64"
// is Small, "126x64" MediumWide); empty for any other, " 64x64" included.
std::optional<SizeKind> SizeKindOf(std::string_view sizeText);

// The terrain a theater is to the terrain test, in any letter case; empty
// for any other.
std::optional<TerrainKind> TerrainKindOf(std::string_view theater);

// A width or height text as a number, where the text is one exactly as the
// size texts write them: decimal digits with no sign, space or leading zero
// ("0" alone), at most 2^53 - 1 so that any JSON reader holds it exactly.
// Empty for any other text (" 64", "064", "+64", "6.4").
std::optional<std::uint64_t> SizeNumber(std::string_view text);

// Enabled when the name ends in "mpr" exactly, Disabled otherwise.
MapStatus StatusOf(std::string_view fileName);

// Whether the name is a map's: it ends in ".mpr" or ".mps" in any letter case.
bool IsMapFileName(std::string_view name);

// A file name with its letters folded as the program compares names where
// letter case is ignored (Unicode's simple case folding, which drives that
// ignore case come close to): names equal so are one name, on every file
// system. Bytes that are no UTF-8 stay as they are. The listing's order
// folds ASCII letters alone.
std::string FoldedFileName(std::string_view name);

// --- The folder ----------------------------------------------------------------

// Marks the calling thread as a window's (true) or unmarks it once (false),
// counted. In debug and sanitizer builds every call below that asks a folder
// something ends the process with a message when made on a marked thread: a
// folder that stops answering would freeze the window there. Release builds
// check nothing.
void KeepFolderCallsOffThisThread(bool keep);


// The type the directory reading gave an entry; Unknown where the file system gives none.
enum class EntryType { RegularFile, Symlink, Other, Unknown };

struct MapEntry {
    std::string fileName;                 // bytes as on disk
    EntryType type = EntryType::Unknown;
};

// A folder's map files (IsMapFileName; whatever is not a folder), sorted
// ignoring ASCII case, ties by their bytes, and its subfolders (links to
// folders included, "." and ".." not) in the order the system gives them,
// from one reading of the folder: a folder of thousands of maps costs a
// reading each time it is listed.
struct FolderListing {
    std::vector<MapEntry> maps;
    std::vector<std::string> subfolders;
};
// Throws MapError when the folder cannot be read.
FolderListing ListFolder(const std::string& folder);

// The length of a file in bytes. Throws MapError when it cannot be taken.
std::uintmax_t MapFileSize(const std::string& fileName);

// The largest map text the programs show: many times any real map, and
// small enough that the viewer opens any such file in a fraction of a second.
inline constexpr std::uintmax_t kMaxMapTextBytes = 16 * 1024 * 1024;

// A folder on the way from the root down to a path.
struct FolderStep {
    std::string name;  // its name in the folder above; the root as it is written ("/")
    std::string path;  // the whole path to it
};

// The folders from the root down to `path`, the last being the folder itself.
// A relative path has no root to start from: it is one step, named whole
// ("." for an empty one). Empty steps ("a//b", a trailing separator) are no
// folders.
std::vector<FolderStep> FolderChain(std::string_view path);

// The path of the entry `name` of `folder`.
std::string PathBelow(std::string_view folder, std::string_view name);

// Where a way ("..", "../..", a subfolder's name) leads from a folder.
struct FolderWay {
    std::string path;
    // The way climbs to a folder with an absolute path, which is best
    // reached down from the root (OpenFolder::Absolute): a way through the
    // folder left asks that folder first, and it may be the one that does
    // not answer.
    bool fromRoot = false;
};

// Worked out from the names alone, as the user moves through the folders
// shown: ".." is a step back (none above the root), "." and empty steps are
// none, and the path ends in a separator only when it is the root.
FolderWay WayFrom(std::string_view folder, std::string_view way);

// --- Mounts ------------------------------------------------------------------

struct MountPoint {
    std::string path;  // bytes as the kernel gives them, escapes decoded
    std::string type;  // the file system's type: "ext4", "fuse.sshfs"
};

// This process's mount points, in the kernel's table's order, each once with
// the type of its last mount, which covers the others, without the kernel's
// own pseudo file systems (proc, sysfs, cgroup and their like). From the
// table alone: no volume is asked anything, so one that does not answer
// holds nothing up. Empty on Windows and where the table cannot be read.
std::vector<MountPoint> ListMountPoints();

// The mount points that hold a user's files, for a list of drives: those of
// `mounts` outside the system's own folders /dev, /sys, /proc and /run
// (/dev/shm, /run/user/1000 and their like), with removable drives under
// /run/media kept.
std::vector<MountPoint> DriveMountPoints(const std::vector<MountPoint>& mounts);

// The mount point holding the absolute `path`: the longest that is the path
// itself or a folder above it. Empty when none does.
std::optional<std::size_t> MountPointOf(const std::vector<MountPoint>& mounts, std::string_view path);

// --- Text ----------------------------------------------------------------------

// Map text (Windows-1252) as UTF-8; every byte stands for a character.
std::string Windows1252ToUtf8(std::string_view bytes);

// CR, LF and CRLF line endings, mixed as they come, all as LF, in place:
// a text too large to hold twice is converted where it is.
void ToLineFeeds(std::string& text);

// A regular file's text as UTF-8 with line feeds (Windows1252ToUtf8, then
// ToLineFeeds, in one pass), handed to `write` in pieces as it is read: a
// 16 MiB map is shown as fast as it can be copied, and never held twice.
// Refused with MapError before anything is written when the file is beyond
// maxBytes; one that grows beyond it while it is read has its first maxBytes
// written, and then the same MapError.
using TextPieceWriter = std::function<void(std::string_view piece)>;
void WriteMapText(const std::string& fileName, std::uintmax_t maxBytes, const TextPieceWriter& write);

// A Windows name (UTF-16) as the core's UTF-8. A lone surrogate, which a
// Windows name may hold, is written as the three bytes UTF-8 would give its
// value (WTF-8), so that every name comes back to exactly the same UTF-16.
std::string Utf8FromUtf16(std::u16string_view text);

// Whether the bytes are UTF-8 in shortest form, without surrogates: the
// text JSON and a terminal take as it stands.
bool IsValidUtf8(std::string_view text);

// The UTF-16 of such a name; empty for bytes no Windows name gives
// (malformed or overlong UTF-8, values beyond U+10FFFF, a surrogate pair
// written as two lone halves).
std::optional<std::u16string> Utf16FromUtf8(std::string_view text);

// --- Renaming ------------------------------------------------------------------

// The name without its last three characters, followed by "mpr" or "mps".
// Throws MapError for a name shorter than three characters.
std::string NameForStatus(std::string_view fileName, MapStatus status);

// Renames the file to NameForStatus and returns the new name; never replaces
// an existing file. Throws MapError naming the file and the reason.
std::string SetMapStatus(const std::string& fileName, MapStatus status);

// Renames the file to `to`, never replacing an existing file, also where the
// two names differ only in letter case on a file system that ignores case.
// Throws MapError naming the file and the reason.
void RenameMapFile(const std::string& from, const std::string& to);

// Whether renaming `from` to `to` now would meet another file there, as
// SetMapStatus and RenameMapFile decide it: the file itself under a spelling
// that differs only in letter case (a file system that ignores case) is no
// other file. A name the system cannot look at counts as taken.
bool RenameWouldReplace(const std::string& from, const std::string& to);

// How many temporary names of its own a program tries beside a file (a
// rename's hidden name, a set file's new version): enough to get past names
// left by earlier failures, few enough to give up quickly in a folder that
// refuses every name.
inline constexpr int kTemporaryNameAttempts = 100;

// Renames every listed map's other-status name to the wanted status,
// ignoring each failure.
void SetAllStatus(const std::vector<std::string>& fileNames, MapStatus status);

// A rename made, or to be made: the file `from` gets the name `to`.
struct MapRename {
    std::string from;
    std::string to;
    bool operator==(const MapRename&) const = default;
};

// Asked before each rename of a run with its index and the run's length;
// false stops the run there. Each rename is atomic, so a run stopped
// between two leaves no file half renamed.
using RenameProgress = std::function<bool(std::size_t index, std::size_t count)>;

// Told of each rename carried out, those that give a name back included.
using RenameDone = std::function<void(const MapRename& rename)>;

// --- Runs of renames, and what a killed one left -----------------------------
//
// Every run of renames is journaled: before its first rename it writes, into
// the folder's hidden file kJournalName, every rename it will make with what
// tells each file from another program's (its size and modification time,
// an import's also the hash of its bytes), puts that on the disk, and holds
// the file locked while it runs; it removes the file when it ends. The next
// change of the folder finds a journal whose lock nobody holds, the trace of
// a run that was killed, and takes its renames back, each only where the
// file is still the one the journal names.

inline constexpr std::string_view kJournalName = ".quellmir-journal";

// The renames of one run: bare names of one folder.
struct RenameRun {
    std::string folder;  // "" for the current directory, else its path
    std::vector<MapRename> renames;
    // An import's: each rename's `from` is a temporary file of its own, and
    // `hashes` (ContentHash, in the renames' order) tell its bytes; a killed
    // import's maps are then removed rather than renamed back, and its
    // temporaries with them.
    bool fromTemporaries = false;
    std::vector<std::uint64_t> hashes;
};

// A hash of a file's bytes that every build of the program computes alike.
std::uint64_t ContentHash(std::string_view bytes);

// The renames in order, as a whole: each is checked first, and when a file
// is missing or a new name is taken (by a file, or by another of them),
// nothing is renamed. A rename that fails midway, or a stop asked by
// `proceed`, undoes the renames already made, each only while the file is
// still the one it renamed. Never replaces a file.
// Returns false when stopped; throws MapError naming the files and the
// reason, and what could not be given its name back (leftUndone).
bool RenameAsWhole(const RenameRun& run, const RenameProgress& proceed = {}, const RenameDone& done = {});
inline bool RenameAsWhole(const std::vector<MapRename>& renames, const RenameProgress& proceed = {},
                          const RenameDone& done = {})
{
    return RenameAsWhole(RenameRun{{}, renames, false, {}}, proceed, done);
}

// Told of a rename that failed in a run that goes on: the MapError names the
// file and keeps the reason apart.
using RenameFailed = std::function<void(const MapRename& rename, const MapError& error)>;

// The renames in order, each failure told and skipped, never replacing a
// file; returns those made. `proceed` may stop the run between two renames.
std::vector<MapRename> RenameEach(const RenameRun& run, const RenameProgress& proceed = {},
                                  const RenameDone& done = {}, const RenameFailed& failed = {});

// What the take-back of a killed run did.
struct InterruptedChange {
    std::string host;                // the machine that ran it, as it named itself
    std::vector<MapRename> undone;   // each as it was taken back: `from` the name the run gave
    std::vector<std::string> kept;   // files changed since by another program: left as they are
    std::size_t temporariesRemoved = 0;
};

// Called first by every command that changes the folder: takes back what a
// killed run left there. Empty when no run was killed. When another run holds
// the journal, waits a moment for it; throws MapError when it goes on, or
// when the journal is not one to trust (a link, another user's, not written
// by this program), which is then left as it is.
std::optional<InterruptedChange> RecoverInterruptedChange(const std::string& folder = {});

// Whether the folder holds a journal, for a check that changes nothing.
enum class JournalState {
    None,
    UnderWay,     // its writer runs
    Interrupted,  // its writer was killed; the next change takes its renames back
    NotOurs,      // not one this program wrote, or not one to trust
};
JournalState FindJournal(const std::string& folder = {});

// The renames that take back the given ones: each the other way round, the
// last first.
std::vector<MapRename> Reversed(const std::vector<MapRename>& renames);

// --- Sets of enabled maps --------------------------------------------------------
//
// A set file names the enabled maps of a folder, one file name a line; both
// programs read and write them alike.

// The most a set file is read: a set of 100,000 names of 255 bytes is 26 MiB.
inline constexpr std::size_t kMaxSetFileBytes = 64 * 1024 * 1024;
// The longest line taken; a map's name is at most 255 bytes.
inline constexpr std::size_t kMaxSetLineBytes = 4096;

// The start of a text that may be long (a line of a set file), to quote in
// a message: at most 64 bytes of it, never cut inside a UTF-8 sequence, and
// "..." when it goes on.
std::string QuotedStart(std::string_view text);

// The line that names the map: a name starting with "#" gets "./" before it,
// so it is not read back as a comment.
std::string SetLine(std::string_view mapName);

struct SetFile {
    std::vector<std::string> names;  // each as it stands
    // The maps folder the set was saved from, when its first line says so.
    std::optional<std::string> savedFrom;
};

// A set file's text as it is read: blank lines and lines starting with "#"
// are ignored, a leading "./" is dropped, CRLF is taken as LF. Throws
// MapError for a line longer than kMaxSetLineBytes: its reason, and as its
// file the line's first bytes, to quote.
SetFile ReadSetText(std::string_view text);

// The text of a set of these enabled maps, first the comment naming the
// folder it is saved from when `savedFrom` is given. A name holding a line
// feed cannot stand on a line: it is left out and added to `leftOut`.
std::string SetText(const std::vector<std::string>& enabledNames, const std::optional<std::string>& savedFrom,
                    std::vector<std::string>& leftOut);

// What applying a set to a folder does: the renames that make its enabled
// maps exactly the set.
struct SetPlan {
    std::vector<MapRename> renames;
    std::size_t enabling = 0;
    std::size_t disabling = 0;
    // The set's names that are no map of the folder, each once, in the set's order.
    std::vector<std::string> missing;
    // Maps left as they are: a disabled map whose enabled name is another
    // file, the map enabled already (`from`, `to` its enabled name).
    std::vector<MapRename> enabledElsewhere;
    // Renames that cannot be made: the new name is taken.
    std::vector<MapRename> blocked;
    // Nothing stands in the way, missing names aside.
    bool CanApply() const { return blocked.empty(); }
    // The folder's enabled maps are exactly the set.
    bool Matches() const { return renames.empty() && blocked.empty() && missing.empty(); }
};

// Plans the set for the folder's listed maps. A name may be a map's enabled
// or disabled file name; a disabled one stands for its enabled name. Whether
// a new name is taken is asked of the folder, as the renames would meet it.
SetPlan PlanSet(const std::vector<MapEntry>& listing, const std::vector<std::string>& names);

// Whether the listed maps' enabled ones are exactly the set, from the names
// alone: the folder is asked nothing.
bool MatchesSet(const std::vector<MapEntry>& listing, const std::vector<std::string>& names);

// Why the name cannot be a file's on every drive (FAT and NTFS refuse more
// than Linux does), in words as a message quotes them: "its name holds
// ":", which FAT and NTFS drives refuse". Empty for a name that can.
std::string UnsafeFileNameReason(std::string_view name);

// --- Matching ------------------------------------------------------------------

struct SearchCriteria {
    std::string namePattern = "*";
    bool temperate = true;
    bool snow = true;
    bool interior = true;
    bool small = true;
    bool mediumTall = true;
    bool mediumWide = true;
    bool large = true;
    bool huge = true;
};

// The pattern a user typed (UTF-8) as the matcher reads map text. A character
// that Windows-1252 lacks matches no byte: as a literal it makes the pattern
// match no name, in a list it adds nothing. Throws MapError naming the pattern
// as typed, with positions in characters, when it is not valid.
std::string PatternFromUtf8(std::string_view typed);

// Map text lower-cased as the name test compares names.
std::string LowerCaseMapText(std::string_view text);

// Whole-text wildcard match: ? * # [list] [!list]. Throws MapError for an
// invalid pattern, whatever the text.
bool WildcardMatch(std::string_view text, std::string_view pattern);

// The name, terrain and size tests, in that order.
bool MatchesCriteria(const MapHeader& header, const SearchCriteria& criteria);

// --- Searching -----------------------------------------------------------------

// Which tests a search applies; a test that is off passes every map.
struct SearchTests { bool name = true; bool terrain = true; bool size = true; };

struct MapSearch {
    SearchCriteria criteria;     // the pattern and flags used by the tests that are on
    SearchTests tests;           // all on: the search window's search
    bool firstMatchOnly = false;
};

struct SearchResult {
    std::string fileName;
    std::optional<MapHeader> header;   // empty when the map could not be read
    std::string error;                 // why it could not be read (the MapError's message)
    bool matched = false;              // false for a map that could not be read
    // The file's length when it was opened; known also for a map whose header
    // could not be read, once the file itself could be opened.
    std::optional<std::uintmax_t> bytes;
    std::string prepared;  // what VisitSearchResults's preparer made of it
};

// Called after each map is read and tested, except the one that ends a first-match-only run.
using SearchProgress = std::function<void(std::size_t index, std::size_t count)>;

// Checks the pattern (when the name test is on) before any file is read: throws MapError.
// Reads and tests the maps, a few at once, and gives the results in listing
// order; with firstMatchOnly it stops after the first match in that order.
// One result per map read, in listing order.
std::vector<SearchResult> SearchMaps(const std::vector<MapEntry>& maps, const MapSearch& search,
                                     const SearchProgress& progress = {});

// Called on the caller's thread with each result of a search, in listing
// order, as soon as it and the ones before it are read; the result may be
// moved from.
using SearchVisitor = std::function<void(SearchResult& result, std::size_t index)>;

// Called on a reader's thread with each result once it is read and tested,
// before it waits its turn: the work a caller does with every result (its
// line of output) is then shared among the readers instead of following
// them on one thread. It must not touch what the visitor uses; what it
// returns is handed over as the result's `prepared`.
using SearchPreparer = std::function<std::string(const SearchResult& result)>;

// Starts the readers of this thread's next search now, on a thread of their
// own, so that starting them, which costs as much as a listing on a busy
// machine, happens while the folder is listed and sorted rather than after.
// The next search on this thread uses them (as many as it wants) and
// waits for them all to end; those of no search end with this object.
class ReadersAhead {
public:
    ReadersAhead();
    // For a search of the next listing's maps as it lists them: the readers
    // also read the maps while the folder is listed, `mostEarlyReads` at
    // most (and no more than 16,384), and the search takes those results,
    // which it holds until their turn: a caller that knows its folder to be
    // far larger may ask for fewer, to hold less. The listing of the current
    // folder or of an OpenFolder, and a search through the same; a search of
    // other entries reads them itself.
    explicit ReadersAhead(const MapSearch& search, std::size_t mostEarlyReads = kMostEarlyReads);
    static constexpr std::size_t kMostEarlyReads = 16384;
    ~ReadersAhead();
    ReadersAhead(const ReadersAhead&) = delete;
    ReadersAhead& operator=(const ReadersAhead&) = delete;

    class Parked;
    // For the search: the readers, once; null when there are none.
    Parked* TakeParked();
    // For the core: the readers still parked; null when there are none.
    Parked* parked() const { return parked_.get(); }

private:
    ReadersAhead(const MapSearch* listedSearch, std::size_t mostEarlyReads);
    std::unique_ptr<Parked> parked_;
};

// SearchMaps handing each result over instead of keeping them all, so that a
// folder of a million maps can be written out as it is read.
void VisitSearchResults(const std::vector<MapEntry>& maps, const MapSearch& search, const SearchVisitor& visit,
                        const SearchPreparer& prepare = {});

#ifndef _WIN32

// --- Whether an entry changed (POSIX) -----------------------------------------

// What tells that an entry changed: its times, size and identity, links not
// followed. Not present when the entry cannot be looked up.
struct EntryStamp {
    bool present = false;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    std::uintmax_t size = 0;
    std::uintmax_t inode = 0;
    bool operator==(const EntryStamp&) const = default;
};

// May block as long as the entry's file system does.
EntryStamp StampOf(const std::string& path);

// --- The current directory, and a folder held open (POSIX) -----------------------

// The current directory's path; "." when the system cannot give it (the
// folder was removed, say, or its path is too long).
std::string CurrentFolderPath();

// Makes the folder at `path` (absolute, or from the current directory) the
// current directory; false when it cannot be entered.
bool EnterFolder(const std::string& path);

// A folder held by a descriptor that opens nothing of it (O_PATH). The calls
// below that take one resolve their names against it, whatever the current
// directory becomes meanwhile, so a call made on another thread reaches the
// folder it was given. Their messages name files as given, as the forms
// without a folder do; shownPath is how a message names the folder itself.
class OpenFolder {
public:
    // The current directory. Throws MapError naming shownPath.
    static OpenFolder Current(const std::string& shownPath);

    // The folder `relativePath` leads to from this one ("..", "../..", a
    // subfolder's name), taken a step at a time so that no path has to fit
    // in PATH_MAX. Throws MapError naming shownPath.
    OpenFolder Open(const std::string& relativePath, const std::string& shownPath) const;

    // The folder at an absolute path, taken a step at a time from the root:
    // no folder below the path's own steps is asked anything, so a folder
    // above one that does not answer can be reached. Throws MapError naming
    // shownPath.
    static OpenFolder Absolute(const std::string& path, const std::string& shownPath);

    // Makes it the process's current directory. Throws MapError naming shownPath.
    void MakeCurrent(const std::string& shownPath) const;

    int descriptor() const { return fd_; }

    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) noexcept;
    ~OpenFolder();

private:
    explicit OpenFolder(int fd) : fd_(fd) {}
    // This folder moved along the path's steps.
    OpenFolder Walk(const std::string& relativePath, const std::string& shownPath) &&;
    int fd_ = -1;
};

// Calls `entryRead` after each entry, so that a caller can tell a long
// listing over a slow share from one that stalls.
FolderListing ListFolder(const OpenFolder& folder, const std::string& shownPath,
                         const std::function<void()>& entryRead = {});
std::uintmax_t MapFileSize(const OpenFolder& folder, const std::string& fileName);
MapHeader ReadMapHeader(const OpenFolder& folder, const std::string& fileName);
// The whole content of a regular file, refused with MapError beyond
// maxBytes. Calls `chunkRead` after each read of at most 1 MiB.
std::string ReadMapText(const OpenFolder& folder, const std::string& fileName, std::uintmax_t maxBytes,
                        const std::function<void()>& chunkRead = {});
std::string SetMapStatus(const OpenFolder& folder, const std::string& fileName, MapStatus status);
// SetAllStatus in the folder, returning the renames it made, in list order:
// what an undo has to reverse, also when `proceed` stopped it early.
// `proceed` is asked before each rename, so that a caller can tell a long
// run of renames from one that stalls.
std::vector<MapRename> SetAllStatusRenames(const OpenFolder& folder, const std::vector<std::string>& fileNames,
                                           MapStatus status, const RenameProgress& proceed = {});
bool RenameWouldReplace(const OpenFolder& folder, const std::string& from, const std::string& to);
SetPlan PlanSet(const OpenFolder& folder, const std::vector<MapEntry>& listing, const std::vector<std::string>& names);
// RenameAsWhole and the take-back of a killed run, in the folder; the run's
// `folder` is then ignored.
bool RenameAsWhole(const OpenFolder& folder, const RenameRun& run, const RenameProgress& proceed = {},
                   const RenameDone& done = {});
std::optional<InterruptedChange> RecoverInterruptedChange(const OpenFolder& folder);
// Where the entry `name` of the folder leads when it is a symbolic link, as
// the link says it (relative to the folder, or absolute); empty when it is
// none. Asks the folder's file system alone, never the target's.
std::optional<std::string> LinkTarget(const OpenFolder& folder, const std::string& name);
// StampOf the entry `name` of the folder, or of the folder itself when empty.
EntryStamp StampOf(const OpenFolder& folder, const std::string& name);
std::vector<SearchResult> SearchMaps(const OpenFolder& folder, const std::vector<MapEntry>& maps,
                                     const MapSearch& search, const SearchProgress& progress = {});
void VisitSearchResults(const OpenFolder& folder, const std::vector<MapEntry>& maps, const MapSearch& search,
                        const SearchVisitor& visit);

#endif

}  // namespace maps

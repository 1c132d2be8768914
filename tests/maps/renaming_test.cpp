// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/no_replace_rename.h"
#include "maps/platform.h"
#include "maps/scratch_names.h"
#include "error_of.h"
#include "support/current_directory.h"
#include "support/scratch_folder.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#endif

namespace maps {
namespace {

using testing::ErrorOf;
using test_support::ScratchFolder;
namespace fs = std::filesystem;
using test_support::Files;
using test_support::SaveOver;

// Runs in a fresh folder made the current directory, as the program works
// with bare names resolved against it.
class RenamingTest : public ::testing::Test {
protected:
    void Put(const Files& files) const { test_support::Put(folder_.path(), files); }

    Files Contents() const { return test_support::FolderContents(folder_.path()); }

    ScratchFolder folder_;
    const test_support::CurrentDirectory inFolder_{folder_.path()};
};

// The last three characters are replaced whatever they are: no dot is looked for and no old
// extension is checked, so "notes.txt" becomes "notes.mps" and "abc" becomes just "mpr". The rest
// keeps its case while the new extension is in small letters, as "BETA.MPS" giving "BETA.mpr"
// shows.
TEST(NameForStatus, SwapsTheLastThreeCharacters)
{
    EXPECT_EQ(NameForStatus("alpha.mpr", MapStatus::Disabled), "alpha.mps");
    EXPECT_EQ(NameForStatus("alpha.mpr", MapStatus::Enabled), "alpha.mpr");
    EXPECT_EQ(NameForStatus("BETA.MPS", MapStatus::Enabled), "BETA.mpr");
    EXPECT_EQ(NameForStatus("notes.txt", MapStatus::Disabled), "notes.mps");
    EXPECT_EQ(NameForStatus("abc", MapStatus::Enabled), "mpr");
}

// Three characters is the lower limit: "abc" above still works, while "ab" and the empty name have
// nothing to swap and must throw instead of cutting before the start of the string.
TEST(NameForStatus, NameShorterThanThreeCharactersFails)
{
    EXPECT_EQ(ErrorOf([] { NameForStatus("ab", MapStatus::Enabled); }),
              "Cannot give \"ab\" a map extension: the name is shorter than three characters.");
    EXPECT_THROW(NameForStatus("", MapStatus::Disabled), MapError);
}

// One call of SetMapStatus with the folder before and after it. For a refused rename, after equals
// before, which proves that a failure changes nothing on disk.
struct RenameCase {
    const char* what;
    Files before;
    std::string fileName;
    MapStatus status;
    std::string result;  // the new name, or the error's message
    Files after;
};

// Returned names and error messages go into one string, so a case that should fail but succeeds,
// or the reverse, shows as a plain mismatch of texts.
TEST_F(RenamingTest, SetMapStatusCases)
{
    const auto E = MapStatus::Enabled;
    const auto D = MapStatus::Disabled;
    // The two contents differ so that a replaced or swapped file would be noticed; the names alone
    // would look right in either event.
    const Files both{{"alpha.mpr", "enabled copy"}, {"alpha.mps", "disabled copy"}};
    // A map that already has the wanted extension keeps its name without an error, but "gamma.MPR"
    // counts as needing a rename even when it is to be enabled, since the target name is
    // "gamma.mpr". On a file system that ignores case that target seems to exist already, and it
    // must not be reported as taken.
    const RenameCase cases[] = {
        {"disable", {{"alpha.mpr", "A"}}, "alpha.mpr", D, "alpha.mps", {{"alpha.mps", "A"}}},
        {"enable", {{"beta.mps", "B"}}, "beta.mps", E, "beta.mpr", {{"beta.mpr", "B"}}},
        {"already enabled", {{"alpha.mpr", "A"}}, "alpha.mpr", E, "alpha.mpr", {{"alpha.mpr", "A"}}},
        {"already disabled", {{"beta.mps", "B"}}, "beta.mps", D, "beta.mps", {{"beta.mps", "B"}}},
        {"capital extension enabled", {{"gamma.MPR", "G"}}, "gamma.MPR", E, "gamma.mpr", {{"gamma.mpr", "G"}}},
        {"capital extension disabled", {{"gamma.MPR", "G"}}, "gamma.MPR", D, "gamma.mps", {{"gamma.mps", "G"}}},
        {"disable onto a taken name", both, "alpha.mpr", D,
         "Cannot disable \"alpha.mpr\": \"alpha.mps\" already exists.", both},
        {"enable onto a taken name", both, "alpha.mps", E,
         "Cannot enable \"alpha.mps\": \"alpha.mpr\" already exists.", both},
        {"source missing", {}, "beta.mps", E, "Cannot enable \"beta.mps\": the file does not exist.", {}},
#ifdef _WIN32
        // Windows takes a path through a file for a path that is not there.
        {"folder part is a file", {{"notes.txt", "N"}}, "notes.txt/delta.mpr", D,
         "Cannot disable \"notes.txt/delta.mpr\": the file does not exist.", {{"notes.txt", "N"}}},
#else
        {"folder part is a file", {{"notes.txt", "N"}}, "notes.txt/delta.mpr", D,
         "Cannot disable \"notes.txt/delta.mpr\": Not a directory.", {{"notes.txt", "N"}}},
#endif
        {"short name", {{"ab", "S"}}, "ab", E,
         "Cannot enable \"ab\": the name is shorter than three characters.", {{"ab", "S"}}},
        {"empty name", {}, "", D, "Cannot disable \"\": the name is shorter than three characters.", {}},
    };
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Contents() returns a finished map, so removing files inside the loop does not disturb a
        // running directory listing. The bare names work because the fixture made the folder the
        // current directory.
        for (const auto& [name, content] : Contents())
            fs::remove(name);
        Put(c.before);
        std::string result;
        try {
            result = SetMapStatus(c.fileName, c.status);
        } catch (const MapError& error) {
            result = error.what();
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Contents(), c.after);
    }
}

#ifndef _WIN32
// (A second spelling of a name cannot be another file on Windows, where the
// case-only renames of the table above cover the detour.)
TEST_F(RenamingTest, SetMapStatusRefusesAnotherNameOfTheSameFile)
{
    // Two names of one file pass the same-file test a case-insensitive file
    // system gives; the detour must still refuse and restore the old name.
    Put({{"omega.MPR", "O"}});
    // A hard link gives the file its second name. This must succeed for the test to mean anything:
    // without "omega.mpr" in place the rename would rightly go through.
    ASSERT_EQ(::link("omega.MPR", "omega.mpr"), 0);
    EXPECT_EQ(ErrorOf([] { SetMapStatus("omega.MPR", MapStatus::Enabled); }),
              "Cannot enable \"omega.MPR\": \"omega.mpr\" already exists.");
    // Both names show "O" because they lead to the same file. POSIX rename() does nothing and
    // reports success for two links to one file, so its return value alone could not reveal that
    // the old name is still there.
    EXPECT_EQ(Contents(), (Files{{"omega.MPR", "O"}, {"omega.mpr", "O"}}));
}

#endif

#ifdef _WIN32
// Windows's usual refusal: another program has the map open and does not
// share its deletion, which a rename needs.
TEST_F(RenamingTest, SetMapStatusReportsADeniedRename)
{
    Put({{"alpha.mpr", "A"}});
    // The share mode leaves out FILE_SHARE_DELETE, so Windows answers a rename with a sharing
    // violation for as long as this handle is open.
    const HANDLE holder = ::CreateFileW(L"alpha.mpr", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    // The message is kept first and compared after the handle is closed, because a map still held
    // open could not be deleted with the folder at the end.
    const std::string error = ErrorOf([] { SetMapStatus("alpha.mpr", MapStatus::Disabled); });
    ::CloseHandle(holder);
    // In the system's own words, which differ between Windows and Wine.
    EXPECT_EQ(error, "Cannot disable \"alpha.mpr\": " + platform::ErrorText(-ERROR_SHARING_VIOLATION) + ".");
    EXPECT_EQ(Contents(), (Files{{"alpha.mpr", "A"}}));
}
#else
TEST_F(RenamingTest, SetMapStatusReportsADeniedRename)
{
    Put({{"alpha.mpr", "A"}});
    // A rename changes the folder's entries, not the file, so it is the folder that loses its
    // write permission. Read and execute stay, as the names in it must still be found.
    fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
    // Root, for one, may write here in spite of the permissions, and then no refusal can be
    // provoked. The permissions are given back before the skip too, or the folder could not be
    // emptied on removal.
    if (::access(".", W_OK) == 0) {
        fs::permissions(folder_.path(), fs::perms::owner_all);
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    const std::string error = ErrorOf([] { SetMapStatus("alpha.mpr", MapStatus::Disabled); });
    // Restored before the checks, so that the fixture can delete the folder whatever they find.
    fs::permissions(folder_.path(), fs::perms::owner_all);
    EXPECT_EQ(error, "Cannot disable \"alpha.mpr\": Permission denied.");
    EXPECT_EQ(Contents(), (Files{{"alpha.mpr", "A"}}));
}
#endif

// One call of SetAllStatus. There is no field for an error because failures of single names are
// not thrown; they show only as files that kept their names.
struct BulkCase {
    const char* what;
    Files before;
    // Names in the order they are handled. They need not exist or be valid, which the case with
    // failures in the middle relies on.
    std::vector<std::string> list;
    MapStatus status;
    Files after;
};

TEST_F(RenamingTest, SetAllStatusCases)
{
    const auto E = MapStatus::Enabled;
    const auto D = MapStatus::Disabled;
    const Files mixed{{"alpha.mpr", "A"}, {"beta.mps", "B"}, {"gamma.mpr", "G"}};
    const std::vector<std::string> mixedList{"alpha.mpr", "beta.mps", "gamma.mpr"};
    const Files both{{"alpha.mpr", "enabled copy"}, {"alpha.mps", "disabled copy"}};
    // With both names taken, enabling leaves "alpha.mpr" as it is and cannot move "alpha.mps" onto
    // it, so nothing changes. In the last case five of the seven names fail, for being empty, too
    // short, missing, blocked by a taken name or below a file, yet "last.mpr" after them must
    // still be renamed.
    const BulkCase cases[] = {
        {"disable a mixed list", mixed, mixedList, D, {{"alpha.mps", "A"}, {"beta.mps", "B"}, {"gamma.mps", "G"}}},
        {"enable a mixed list", mixed, mixedList, E, {{"alpha.mpr", "A"}, {"beta.mpr", "B"}, {"gamma.mpr", "G"}}},
        {"enable with both names taken", both, {"alpha.mpr", "alpha.mps"}, E, both},
        {"disable with both names taken", both, {"alpha.mpr", "alpha.mps"}, D, both},
        {"empty list", mixed, {}, E, mixed},
        {"failures in the middle",
         {{"first.mpr", "1"}, {"taken.mpr", "T1"}, {"taken.mps", "T2"}, {"ab", "S"}, {"notes.txt", "N"}, {"last.mpr", "L"}},
         {"first.mpr", "", "ab", "missing.mpr", "taken.mpr", "notes.txt/x.mpr", "last.mpr"},
         D,
         {{"first.mps", "1"}, {"taken.mpr", "T1"}, {"taken.mps", "T2"}, {"ab", "S"}, {"notes.txt", "N"}, {"last.mps", "L"}}},
    };
    for (const BulkCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [name, content] : Contents())
            fs::remove(name);
        Put(c.before);
        // A bulk change carries on past names it cannot rename, so even the list with five bad
        // names must not throw.
        EXPECT_NO_THROW(SetAllStatus(c.list, c.status));
        EXPECT_EQ(Contents(), c.after);
    }
}

#ifndef _WIN32
// What an undo of a bulk change has to reverse: exactly the renames made.
TEST_F(RenamingTest, SetAllStatusRenamesReturnsTheRenamesMade)
{
    Put({{"alpha.mpr", "A"}, {"beta.mps", "B"}, {"taken.mpr", "T1"}, {"taken.mps", "T2"}, {"gamma.mps", "G"}});
    const std::vector<std::string> list{"alpha.mpr", "beta.mps", "taken.mpr", "gamma.mps"};
    const OpenFolder here = OpenFolder::Current(".");
    // "alpha.mpr" already has its status and "taken.mpr" does too, so neither is in the result.
    // Listing them would make an undo rename maps that the change never touched.
    EXPECT_EQ(SetAllStatusRenames(here, list, MapStatus::Enabled),
              (std::vector<MapRename>{{"beta.mps", "beta.mpr"}, {"gamma.mps", "gamma.mpr"}}));

    // Stopped before its third name, it made the renames of the first two.
    std::vector<std::size_t> asked;
    // Asked before each name with its index and the length of the list; the answer false ends the
    // run before that name is handled.
    const auto stopAtTwo = [&](std::size_t index, std::size_t count) {
        asked.push_back(index);
        EXPECT_EQ(count, list.size());
        return index < 2;
    };
    EXPECT_EQ(SetAllStatusRenames(here, list, MapStatus::Disabled, stopAtTwo),
              (std::vector<MapRename>{{"alpha.mpr", "alpha.mps"}, {"beta.mpr", "beta.mps"}}));
    // Index 2 was asked about and refused, and nothing is asked after a refusal.
    EXPECT_EQ(asked, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(Contents(), (Files{{"alpha.mps", "A"}, {"beta.mps", "B"}, {"taken.mpr", "T1"}, {"taken.mps", "T2"},
                                 {"gamma.mpr", "G"}}));
}

TEST_F(RenamingTest, ReversedRenamesTakeBackABulkChange)
{
    Put({{"alpha.mpr", "A"}, {"beta.mps", "B"}});
    const std::vector<MapRename> made =
        SetAllStatusRenames(OpenFolder::Current("."), {"alpha.mpr", "beta.mps"}, MapStatus::Enabled);
    // "alpha.mpr" was enabled beforehand, so it is not among the renames made. An undo that
    // disabled the whole list would lose that state; swapping old and new name of the recorded
    // renames keeps it.
    EXPECT_EQ(Reversed(made), (std::vector<MapRename>{{"beta.mpr", "beta.mps"}}));
    EXPECT_TRUE(RenameAsWhole(Reversed(made)));
    EXPECT_EQ(Contents(), (Files{{"alpha.mpr", "A"}, {"beta.mps", "B"}}));
}
#endif

// One call of RenameAsWhole, which makes all of its renames or none. The error is the text ErrorOf
// gives, "no error" when nothing was thrown.
struct WholeCase {
    const char* what;
    Files before;
    std::vector<MapRename> renames;
    Files after;
    std::string error;
};

TEST_F(RenamingTest, RenameAsWholeCases)
{
    const Files pair{{"alpha.mpr", "A"}, {"beta.mpr", "B"}};
    const std::vector<MapRename> disablePair{{"alpha.mpr", "alpha.mps"}, {"beta.mpr", "beta.mps"}};
    // All renames are checked before the first is made: in the case of the taken name "alpha.mpr"
    // could be renamed but stays. The message names the first problem and counts the others, so
    // two missing files give "1 more file". New names are also checked against each other: the
    // second rename to "x.mps" is refused although no such file exists yet.
    const WholeCase cases[] = {
        {"all made", pair, disablePair, {{"alpha.mps", "A"}, {"beta.mps", "B"}}, "no error"},
        {"none", pair, {}, pair, "no error"},
        {"a new name taken meanwhile", {{"alpha.mpr", "A"}, {"beta.mpr", "B"}, {"beta.mps", "other"}}, disablePair,
         {{"alpha.mpr", "A"}, {"beta.mpr", "B"}, {"beta.mps", "other"}},
         "Cannot rename \"beta.mpr\" to \"beta.mps\": \"beta.mps\" already exists. Nothing was renamed."},
        {"a file gone meanwhile", {{"beta.mpr", "B"}}, disablePair, {{"beta.mpr", "B"}},
         "Cannot rename \"alpha.mpr\" to \"alpha.mps\": the file does not exist. Nothing was renamed."},
        {"two problems", {}, disablePair, {},
         "Cannot rename \"alpha.mpr\" to \"alpha.mps\": the file does not exist. Nothing was renamed. "
         "1 more file cannot be renamed either."},
        {"two renames to one name", pair, {{"alpha.mpr", "x.mps"}, {"beta.mpr", "x.mps"}}, pair,
         "Cannot rename \"beta.mpr\" to \"x.mps\": \"x.mps\" already exists. Nothing was renamed."},
        {"a case-only change", {{"omega.MPR", "O"}}, {{"omega.MPR", "omega.mpr"}}, {{"omega.mpr", "O"}}, "no error"},
    };
    for (const WholeCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [name, content] : Contents())
            fs::remove(name);
        Put(c.before);
        // The inner check covers the return value of runs that finish. When RenameAsWhole throws,
        // that check is never reached and the message goes to the outer comparison.
        EXPECT_EQ(ErrorOf([&] { EXPECT_TRUE(RenameAsWhole(c.renames)); }), c.error);
        EXPECT_EQ(Contents(), c.after);
    }
}

// Another program takes a name after the check; the run then gives back
// what it renamed, and a stop does the same.
TEST_F(RenamingTest, RenameAsWholeUndoesItsOwnRenamesWhenItFailsOrStops)
{
    const Files before{{"alpha.mpr", "A"}, {"beta.mpr", "B"}, {"gamma.mpr", "G"}};
    const std::vector<MapRename> renames{
        {"alpha.mpr", "alpha.mps"}, {"beta.mpr", "beta.mps"}, {"gamma.mpr", "gamma.mps"}};
    Put(before);
    const auto takeGammaFirst = [&](std::size_t index, std::size_t) {
        if (index == 2)
            folder_.Write("gamma.mps", "other");
        return true;
    };
    EXPECT_EQ(ErrorOf([&] { RenameAsWhole(renames, takeGammaFirst); }),
              "Cannot rename \"gamma.mpr\" to \"gamma.mps\": \"gamma.mps\" already exists. "
              "The renames already made were undone.");
    Files withOther = before;
    withOther["gamma.mps"] = "other";
    EXPECT_EQ(Contents(), withOther);

    fs::remove("gamma.mps");
    EXPECT_FALSE(RenameAsWhole(renames, [](std::size_t index, std::size_t) { return index < 2; }));
    EXPECT_EQ(Contents(), before);
}

// While a run renames, its journal is held: another change (here one made
// from inside the run, through a handle of its own) waits a moment and is
// refused, and check sees the run under way. On Windows the lock is the
// system's file locking, under Wine too.
TEST_F(RenamingTest, ARunHoldsTheFoldersJournalUntilItEnds)
{
    Put({{"alpha.mpr", "A"}, {"beta.mpr", "B"}});
    JournalState seen = JournalState::None;
    std::string refusal;
    EXPECT_TRUE(RenameAsWhole(std::vector<MapRename>{{"alpha.mpr", "alpha.mps"}}, [&](std::size_t, std::size_t) {
        seen = FindJournal();
        refusal = ErrorOf([] { SetAllStatus({"beta.mpr"}, MapStatus::Disabled); });
        return true;
    }));
    EXPECT_EQ(seen, JournalState::UnderWay);
    EXPECT_EQ(refusal, "Cannot change the folder \".\": another change is under way there. Nothing was renamed.");
    EXPECT_EQ(FindJournal(), JournalState::None);
    EXPECT_EQ(Contents(), (Files{{"alpha.mps", "A"}, {"beta.mpr", "B"}}));
}

#ifndef _WIN32
// The fallbacks for file systems that refuse the no-replace flag, run here
// directly since ext4 and tmpfs take the flag; the same runs on real FUSE
// file systems in the FUSE tests.
TEST_F(RenamingTest, FallbacksRenameWithoutReplacing)
{
    for (const auto rename : {&RenameByLink, &RenameOntoClaim}) {
        for (const auto& [name, content] : Contents())
            fs::remove(name);
        Put({{"alpha.mps", "A"}, {"beta.mps", "B"}, {"beta.mpr", "taken"}});
        EXPECT_EQ(rename("alpha.mps", "alpha.mpr", {}).error, 0);
        EXPECT_EQ(rename("beta.mps", "beta.mpr", {}).error, EEXIST);
        EXPECT_EQ(rename("gone.mps", "gone.mpr", {}).error, ENOENT);
        EXPECT_EQ(Contents(), (Files{{"alpha.mpr", "A"}, {"beta.mps", "B"}, {"beta.mpr", "taken"}}));
    }
}

// Another program saves at a step of a fallback: at a fallback's last step,
// which takes its own link or placeholder off the new name again, that can
// be a save under the new name, which must stay.
struct SaveMeanwhileCase {
    const char* what;
    RenameResult (*rename)(const std::string&, const std::string&, const RenameSeam&);
    std::string from;                          // "alpha.mps" holds "old", "gone.mps" is missing
    std::map<std::string, std::string> saves;  // step: the name saved under then
    // The steps expected, in order. They fix the points at which a save can come in between, so a
    // fallback that gains, loses or reorders a step fails here.
    std::vector<std::string> steps;
    int error;
    // Tells of a save under the old name that came after the link was made. The rename then still
    // has error 0, though the old name exists again with the newer content.
    bool replacedMeanwhile;
    Files after;  // each save holds "saved at " and its step
};

TEST_F(RenamingTest, FallbacksKeepEveryFileSavedBetweenTheirSteps)
{
    // In the first case "alpha.mpr" is linked to the old file, then a save puts a new file under
    // "alpha.mps". That new file must stay, so the link is removed instead and "alpha.mps" alone
    // is left. In the second case a save also replaces the link just before its removal, and
    // deleting "alpha.mpr" by name without another look would destroy it.
    const SaveMeanwhileCase cases[] = {
        {"linked, then the old name saved", &RenameByLink, "alpha.mps", {{"linked", "alpha.mps"}},
         {"linked", "removing"}, 0, true, {{"alpha.mps", "saved at linked"}}},
        {"and the new name saved as the link goes", &RenameByLink, "alpha.mps",
         {{"linked", "alpha.mps"}, {"removing", "alpha.mpr"}}, {"linked", "removing"}, 0, true,
         {{"alpha.mps", "saved at linked"}, {"alpha.mpr", "saved at removing"}}},
        {"the new name saved as the claim of a missing file goes", &RenameOntoClaim, "gone.mps",
         {{"removing", "gone.mpr"}}, {"claimed", "removing"}, ENOENT, false, {{"gone.mpr", "saved at removing"}}},
    };
    for (const SaveMeanwhileCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [name, content] : Contents())
            fs::remove(name);
        // For "gone.mps" nothing is written, since that case needs the old name to be missing.
        if (c.from == "alpha.mps")
            Put({{"alpha.mps", "old"}});
        std::vector<std::string> steps;
        // The fallback calls this at each of its steps. It records the step and, if the case has a
        // save for it, performs that save at once, so the race happens at the same point in each
        // run.
        const RenameResult result = c.rename(c.from, NameForStatus(c.from, MapStatus::Enabled), [&](const char* step) {
            steps.emplace_back(step);
            if (const auto save = c.saves.find(step); save != c.saves.end()) {
                EXPECT_TRUE(SaveOver(save->second, "saved at " + steps.back()));
            }
        });
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.replacedMeanwhile, c.replacedMeanwhile);
        EXPECT_EQ(result.leftAt, "");
        EXPECT_EQ(Contents(), c.after);
    }
}

TEST_F(RenamingTest, FallbacksReplaceNoFileThatTakesTheNewNameBetweenTheirSteps)
{
    for (const auto rename : {&RenameByLink, &RenameOntoClaim}) {
        for (const auto& [name, content] : Contents())
            fs::remove(name);
        Put({{"alpha.mps", "A"}});
        // Saves at each step, so the new name is taken over as soon as the fallback has put its
        // link or placeholder there. SaveOver renames a fresh file over the name instead of
        // writing into it; writing through the link would change "alpha.mps" as well, as both are
        // one file.
        const RenameResult taken = rename("alpha.mps", "alpha.mpr", [](const char*) {
            EXPECT_TRUE(SaveOver("alpha.mpr", "theirs"));
        });
        EXPECT_EQ(taken.error, EEXIST);
        EXPECT_EQ(Contents(), (Files{{"alpha.mps", "A"}, {"alpha.mpr", "theirs"}}));
    }
}

TEST_F(RenamingTest, RenameOntoClaimRenamesWhatASaveMeanwhilePutUnderTheOldName)
{
    Put({{"alpha.mps", "A"}});
    // The last step moves whatever then lies under the old name, so the newer save arrives at the
    // new name and is not lost. A step announced after that move would save "alpha.mps" again and
    // fail the comparison below.
    EXPECT_EQ(RenameOntoClaim("alpha.mps", "alpha.mpr", [](const char*) { EXPECT_TRUE(SaveOver("alpha.mps", "saved")); }).error, 0);
    EXPECT_EQ(Contents(), (Files{{"alpha.mpr", "saved"}}));
}
#endif

// The detour a case-only rename takes on a file system that ignores case,
// with names that include their folder.
TEST_F(RenamingTest, RenameThroughTemporaryNameSkipsTakenNamesAndReplacesNothing)
{
    const std::string stale = ScratchName(0);
#ifdef _WIN32
    // Both spellings cannot be two files here: the taken name is another one.
    const std::string taken = "tau.mpr";
    const char* separator = "\\";
#else
    const std::string taken = "sigma.mpr";
    const char* separator = "/";
#endif
    Put({{"omega.MPR", "O"}, {"sigma.MPR", "S"}, {taken, "other"}, {stale, "left over"}});
    const std::string dir = folder_.path().string() + separator;

    EXPECT_EQ(RenameThroughTemporaryName(dir + "omega.MPR", dir + "omega.mpr").error, 0);
    EXPECT_EQ(RenameThroughTemporaryName(dir + "sigma.MPR", dir + taken).error, EEXIST);
    EXPECT_EQ(RenameThroughTemporaryName(dir + "gone.MPR", dir + "gone.mpr").error, ENOENT);
    EXPECT_EQ(Contents(),
              (Files{{"omega.mpr", "O"}, {"sigma.MPR", "S"}, {taken, "other"}, {stale, "left over"}}));
}

}  // namespace
}  // namespace maps

// SPDX-License-Identifier: MIT
// Temporary files written beside the files they become (an import's maps, a
// set file's new version, a copy of standard input), and what runs that
// were killed leave of them.
//
// A run first makes its run file in the folder, ".quellmir-TOKEN.run" (16
// random hexadecimal digits), naming the machine it runs on, and holds it
// under the journal's kind of lock for as long as it lives; its temporaries
// are named after it, ".quellmir-TOKEN-N.tmp", hidden and never a map's
// name. A killed run's lock goes with its process, so a run file of this
// machine that nobody holds is a killed run's, and it and its temporaries
// are removed. A process id never decides it: on a share it may be another
// machine's, and an ended process's id is given to the next. Nothing is
// removed on a guess: where the file system takes no locks (an NFS share
// without its lock service) a run has no run file, and another machine's
// run file stays, since a share may take locks on each machine alone.
#pragma once

#include <memory>
#include <string>

namespace maps {

class TemporaryFiles {
public:
    // A run in `folder` ("" for the current directory), made after
    // RemoveLeftovers(folder). Never fails: where the run file cannot be
    // made, the run goes on without one.
    explicit TemporaryFiles(std::string folder);
    // Removes the run file; the run's temporaries must be gone by then,
    // renamed into place or removed by their writer.
    ~TemporaryFiles();
    TemporaryFiles(const TemporaryFiles&) = delete;
    TemporaryFiles& operator=(const TemporaryFiles&) = delete;

    // The bare name of the run's next temporary. The caller creates it
    // exclusively, and asks again when another file has the name.
    std::string NextName();
    // NextName within the folder.
    std::string NextPath();

    // Whether the run holds its run file, so that a kill's leftovers go.
    bool held() const;

private:
    struct Run;
    std::unique_ptr<Run> run_;
};

// Removes from `folder` ("" for the current directory) the run files that
// nobody holds with their temporaries, and the temporaries of earlier
// versions' killed runs (".quellmir-import-ID-N.tmp", "NAME.quellmir-new-ID-N"),
// by their process id as those versions did, since they made no run file.
void RemoveLeftovers(const std::string& folder);

}  // namespace maps

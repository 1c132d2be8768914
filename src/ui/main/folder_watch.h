// SPDX-License-Identifier: MIT
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <memory>
#include <string>

#include "main/folder_probe.h"
#include "shared/folder_call.h"

// Tells when the folder the list shows, or the selected map, was changed by
// another program: once the changes have been quiet for a moment, and at the
// latest a little after the first of a burst that never settles. Local file
// systems announce their changes (inotify, no cost at rest); on FUSE and
// network mounts, which do not announce changes made elsewhere, the folder
// and the map are checked every couple of seconds, one check at a time, as
// a call on the folder in the background (shared/folder_call.h).
class FolderWatch : public QObject {
    Q_OBJECT

public:
    explicit FolderWatch(QObject* parent = nullptr);
    ~FolderWatch() override;

    // Watches this folder from now on; its path is the full path, bytes as
    // on disk.
    void Watch(const HeldFolder& folder);
    // The map whose rewriting counts too: the one the attributes show.
    // Where changes are announced, only a map `announced` as a regular file
    // by the folder's listing is watched; the checks look at any.
    void WatchMap(const std::string& fileName, bool announced);
    // Checking every couple of seconds, and the first check is back.
    bool Polling() const { return poll_.isActive() && folderKnown_; }

signals:
    void changed();

private:
    QString MapPath() const;
    void Poke();
    void Settle();
    void Check();
    void Checked(unsigned generation, const std::string& map, const FolderStamp& stamp);

    struct Relay;
    std::shared_ptr<Relay> relay_;
    QFileSystemWatcher watcher_;
    QTimer quiet_;
    QTimer latest_;
    QTimer poll_;
    HeldFolder folder_;
    std::string map_;
    // Tells a check of an earlier folder from one of this folder.
    unsigned generation_ = 0;
    bool checking_ = false;
    bool folderKnown_ = false;
    bool mapKnown_ = false;
    bool mapAnnounced_ = false;
    FolderStamp stamp_;
};

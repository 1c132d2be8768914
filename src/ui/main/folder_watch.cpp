// SPDX-License-Identifier: MIT
#include "main/folder_watch.h"
#include "shared/file_names.h"

#include <QMetaObject>
#include <exception>
#include <memory>

namespace {

using namespace std::chrono_literals;
constexpr auto kQuiet = 300ms;
constexpr auto kLatest = 2s;
constexpr auto kPollEvery = 2s;

}  // namespace

// Hands a check's answer to the watch, unless the watch has gone meanwhile:
// a check of a folder that stopped answering can outlive it. Used on the
// window's thread alone.
struct FolderWatch::Relay {
    FolderWatch* watch = nullptr;
};

FolderWatch::FolderWatch(QObject* parent)
    : QObject(parent), relay_(std::make_shared<Relay>())
{
    setObjectName("FolderWatch");
    relay_->watch = this;
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuiet);
    latest_.setSingleShot(true);
    latest_.setInterval(kLatest);
    poll_.setInterval(kPollEvery);
    connect(&quiet_, &QTimer::timeout, this, &FolderWatch::Settle);
    connect(&latest_, &QTimer::timeout, this, &FolderWatch::Settle);
    connect(&poll_, &QTimer::timeout, this, &FolderWatch::Check);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::Poke);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) {
        Poke();
        // The name may lead to another file now (a map saved through a
        // temporary name), or to none: watch what it leads to.
        watcher_.removePath(path);
        if (!map_.empty() && mapAnnounced_ && !poll_.isActive())
            watcher_.addPath(MapPath());
    });
}

FolderWatch::~FolderWatch()
{
    relay_->watch = nullptr;
}

void FolderWatch::Watch(const HeldFolder& folder)
{
    if (!watcher_.files().isEmpty() || !watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.files() + watcher_.directories());
    folder_ = folder;
    map_.clear();
    mapAnnounced_ = false;
    ++generation_;
    folderKnown_ = false;
    mapKnown_ = false;
    quiet_.stop();
    latest_.stop();
    poll_.stop();
    if (NeedsPolling(MountTypeOf(folder.path))) {
        poll_.start();
        // What the first check sees is what the list shows.
        Check();
    } else
        watcher_.addPath(DisplayFileName(folder.path));
}

void FolderWatch::WatchMap(const std::string& fileName, bool announced)
{
    if (fileName == map_ && announced == mapAnnounced_)
        return;
    if (!map_.empty() && mapAnnounced_)
        watcher_.removePath(MapPath());
    map_ = fileName;
    mapAnnounced_ = announced;
    mapKnown_ = false;
    if (!map_.empty() && mapAnnounced_ && !poll_.isActive())
        watcher_.addPath(MapPath());
}

QString FolderWatch::MapPath() const
{
    return DisplayFileName(folder_.path + "/" + map_);
}

void FolderWatch::Poke()
{
    quiet_.start();
    if (!latest_.isActive())
        latest_.start();
}

void FolderWatch::Settle()
{
    quiet_.stop();
    latest_.stop();
    emit changed();
}

void FolderWatch::Check()
{
    // One check at a time: a folder that does not answer gets no pile of
    // stuck calls.
    if (checking_)
        return;
    auto stamp = std::make_shared<FolderStamp>();
    // Another call on the folder is pending: the next tick looks again.
    checking_ = CallInBackground(
        folder_.path,
        [stamp, folder = folder_, map = map_] {
            // A folder that cannot be held open now has no stamp: it differs.
            try {
                *stamp = ProbeFolder(*FolderToCall(folder), map);
            } catch (const std::exception&) {
            }
        },
        [relay = relay_, generation = generation_, map = map_, stamp] {
            if (relay->watch)
                relay->watch->Checked(generation, map, *stamp);
        });
}

void FolderWatch::Checked(unsigned generation, const std::string& map, const FolderStamp& stamp)
{
    checking_ = false;
    if (generation != generation_)
        return;
    bool differs = folderKnown_ && !(stamp.folder == stamp_.folder);
    stamp_.folder = stamp.folder;
    folderKnown_ = true;
    // A check begun before another map was shown tells nothing of this one.
    if (map == map_) {
        differs = differs || (mapKnown_ && !(stamp.map == stamp_.map));
        stamp_.map = stamp.map;
        mapKnown_ = true;
    }
    if (differs)
        Poke();
}

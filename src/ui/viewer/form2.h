// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "shared/folder_call.h"

class MapTextView;

// The map the viewer shows at its next showing, handed in by its caller.
struct ViewedMap {
    // The displayed map's name, for the caption.
    QString name;
    // The file to show; empty when no map is picked.
    std::string fileName;
    // Told to the user in place of the text when no map is picked.
    QString noFileMessage;
};

// The source viewer: a map file's whole text. Each activation loads the file
// anew, so the view always shows what is on disk now.
class Form2 : public QDialog {
    Q_OBJECT

public:
    explicit Form2(QWidget* parent = nullptr);

    // `folder` holds the map's file.
    void SetMap(ViewedMap map, HeldFolder folder = {});

private:
    void OnActivated();
    // Empties and hides the viewer, then reports over the window below it.
    void ReportLoadFailure(const QString& message);

    ViewedMap map_;
    HeldFolder folder_;
    // An activation while the file is being read, which waiting lets
    // through, reads nothing again.
    bool loading_ = false;
    MapTextView* textView_ = nullptr;
};

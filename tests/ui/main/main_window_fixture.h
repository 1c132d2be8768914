#pragma once

#include <QByteArray>
#include <QDir>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <string>

#include "main/form1.h"

class QLabel;

// A fresh folder as the process's current directory for one test; the
// previous current directory comes back when it goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();

    QString Path() const { return folder_.path(); }
    bool IsValid() const { return folder_.isValid(); }

private:
    QString previous_;
    QTemporaryDir folder_;
};

struct MapFields {
    QByteArray name = "Alpha";
    QByteArray theater = "TEMPERATE";
    QByteArray width = "64";
    QByteArray height = "64";
};

// A map file in the usual layout, CRLF line endings, padded with a trailing
// section to `minimumSize` bytes.
QByteArray MapBytes(const MapFields& fields, int minimumSize = 0);
void WriteFile(const QString& path, const QByteArray& bytes);
void WriteMap(const QString& path, const MapFields& fields = {}, int minimumSize = 0);

// The map files in the current directory, sorted.
QStringList FilesOnDisk();

// Answers every message box the program shows while it lives: records its
// text and closes it, so a test never hangs on one and asserts afterwards.
class MessageAnswerer : public QObject {
public:
    MessageAnswerer();
    QStringList messages;

private:
    QTimer timer_;
};

// The main window shown and loaded in the current directory.
std::unique_ptr<Form1> ShowMainWindow();

QString LabelText(const Form1& form1, const char* name);

// A control of the main window by its objectName.
template <typename T>
T* Child(const Form1& form1, const char* name)
{
    return form1.findChild<T*>(name);
}

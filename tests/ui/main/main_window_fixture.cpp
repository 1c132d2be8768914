/*
 * Gives the main window's tests their surroundings: a scratch current directory, map files written
 * into it, the window loaded from it, and a timer that closes message boxes. Form1 is shown in the
 * current directory, so the ScratchFolder and its maps must exist before ShowMainWindow.
 */
#include "main_window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include "main/form1.h"

ScratchFolder::ScratchFolder()
    : previous_(QDir::currentPath())
{
    QDir::setCurrent(folder_.path());
}

// Leaves the folder before the members go: folder_ removes its directory only after this body,
// when the process no longer stands in it.
ScratchFolder::~ScratchFolder()
{
    QDir::setCurrent(previous_);
}

QByteArray MapBytes(const MapFields& fields, int minimumSize)
{
    QByteArray bytes = "[Basic]\r\nFormat=2\r\nName=" + fields.name + "\r\n\r\n[Map]\r\nTheater=" + fields.theater
                       + "\r\nX=1\r\nY=1\r\nWidth=" + fields.width + "\r\nHeight=" + fields.height
                       + "\r\n\r\n[Notes]\r\n";
    while (bytes.size() < minimumSize)
        bytes += "Pad=0000000000\r\n";
    return bytes;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
}

void WriteMap(const QString& path, const MapFields& fields, int minimumSize)
{
    WriteFile(path, MapBytes(fields, minimumSize));
}

QStringList FilesOnDisk()
{
    return QDir::current().entryList({"*.mpr", "*.mps"}, QDir::Files, QDir::Name);
}

MessageAnswerer::MessageAnswerer()
{
    // A modal box runs its own event loop, in which this timer still fires; that is how a box gets
    // closed while the code that opened it waits.
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messages << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    timer_.start(10);
}

std::unique_ptr<Form1> ShowMainWindow()
{
    auto form1 = std::make_unique<Form1>();
    form1->show();
    if (!QTest::qWaitForWindowExposed(form1.get()))
        qWarning("the main window was never exposed");
    return form1;
}

QString LabelText(const Form1& form1, const char* name)
{
    const auto* label = form1.findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

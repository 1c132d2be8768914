// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

// What a message box showed, taken before it was answered.
struct SeenBox {
    QString title;
    QString text;
    QString informativeText;
    QString detailedText;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Answers the program's modal windows while a command runs, as a user would,
// and records each message box. Tests check the records once the command has
// returned, so that a failed check never leaves a window open and the test
// hung. A box gets the next of the given answers; once they are used up it
// gets Cancel where offered, else its default button. Other modal windows are
// handed to the window handler, and left alone without one.
class ModalAnswerer : public QObject {
public:
    using Answer = std::function<void(QMessageBox&)>;
    // Called on every poll while another modal window is up.
    using WindowHandler = std::function<void(QWidget& modal)>;

    explicit ModalAnswerer(QList<Answer> answers = {});

    static Answer Click(QMessageBox::StandardButton button);
    static Answer Key(Qt::Key key);

    void SetWindowHandler(WindowHandler handler) { windowHandler_ = std::move(handler); }
    // Runs as each box is seen, before it is answered: to note what the
    // windows showed at that moment.
    void SetBoxWatcher(std::function<void(const QMessageBox&)> watcher) { boxWatcher_ = std::move(watcher); }

    QList<SeenBox> boxes;
    // Each box's text, its details after a line feed when it has any.
    QStringList Texts() const;
    void Clear() { boxes.clear(); }

private:
    void Poll();

    QList<Answer> answers_;
    WindowHandler windowHandler_;
    std::function<void(const QMessageBox&)> boxWatcher_;
    QPointer<QMessageBox> lastBox_;
    QTimer timer_;
};

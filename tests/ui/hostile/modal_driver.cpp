// SPDX-License-Identifier: MIT
#include "modal_driver.h"

#include <QAction>
#include <QTextDocument>

#include "search/form3.h"
#include "search_window.h"
#include "viewer/form2.h"
#include "widgets.h"

ModalDriver::ModalDriver()
{
    SetWindowHandler([this](QWidget& modal) { Handle(modal); });
    SetBoxWatcher([this](const QMessageBox& box) {
        lastSeen_ = nullptr;
        if (box.textFormat() != Qt::PlainText && Qt::mightBeRichText(box.text()))
            asMarkup_ << box.text();
    });
}

QStringList ModalDriver::AsMarkup() const
{
    return asMarkup_;
}

void ModalDriver::Forget()
{
    Clear();
    viewed.clear();
}

void ModalDriver::Handle(QWidget& modal)
{
    sightings_ = &modal == lastSeen_ ? sightings_ + 1 : 1;
    lastSeen_ = &modal;
    // A window the test has no answer for is left alone this long first, so
    // that one still busy with its own work is not taken for it.
    constexpr int kPatience = 200;

    if (auto* viewer = qobject_cast<Form2*>(&modal)) {
        // Twice in a row, so that a failed load has had its turn to hide the
        // viewer first; a viewer never activated is left after two seconds.
        const bool loaded = viewer->windowTitle().startsWith("Quellmir: Source code for map \"");
        if (sightings_ < (loaded ? 2 : kPatience))
            return;
        lastSeen_ = nullptr;
        if (loaded)
            viewed << AccessibleText(*Child<QWidget>(*viewer, "RichTextBox1"));
        else
            unexpected << "a viewer that never loaded";
        viewer->findChild<QAction*>("EX")->trigger();
    } else if (auto* search = qobject_cast<Form3*>(&modal)) {
        if (searchPattern_.isEmpty()) {
            if (sightings_ < kPatience)
                return;
            unexpected << "a search window left open";
            search->reject();
            return;
        }
        StartSearch(*search, searchPattern_, true);
        searchPattern_.clear();
    } else if (sightings_ >= kPatience) {
        unexpected << modal.metaObject()->className();
        modal.close();
    }
}

// SPDX-License-Identifier: MIT
#include "viewer/form2.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <exception>
#include <optional>
#include <utility>

#include "maps/maps.h"
#include "shared/centre_on_screen.h"
#include "shared/file_names.h"
#include "shared/program_activation.h"
#include "shared/twips.h"
#include "shared/warning.h"
#include "viewer/view_text.h"

Form2::Form2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName("Form2");
    setWindowTitle(tr("Quellmir: Source code for map <untitled>."));

    auto* menuBar = new QMenuBar(this);
    // A top-level entry with no menu: a click on it triggers the action.
    QAction* exitAction = menuBar->addAction(tr("Click here to exit back to the Quellmir"));
    exitAction->setObjectName("EX");
    connect(exitAction, &QAction::triggered, this, &QWidget::hide);

    // Read-only, since edits are never written back; still selectable so that
    // parts of a map can be copied.
    textView_ = new QPlainTextEdit(this);
    textView_->setObjectName("RichTextBox1");
    textView_->setReadOnly(true);
    textView_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Map text is line-oriented: wrapping would show one line as several.
    textView_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixedPitch = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixedPitch.setPixelSize(QFontInfo(font()).pixelSize());
    textView_->setFont(fixedPitch);
    textView_->setFixedSize(Twips(6735), Twips(2655));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(textView_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(new ProgramActivation(*this), &ProgramActivation::activated, this, &Form2::OnActivated);
}

void Form2::SetMap(ViewedMap map, HeldFolder folder)
{
    map_ = std::move(map);
    folder_ = std::move(folder);
}

void Form2::OnActivated()
{
    CentreOnScreen(*this);
    setWindowTitle(tr("Quellmir: Source code for map \"%1.\"").arg(map_.name));

    // After a change of folder the button stays enabled with nothing picked.
    if (map_.fileName.empty()) {
        ReportLoadFailure(map_.noFileMessage);
        return;
    }
    if (loading_)
        return;
    const QScopedValueRollback loading(loading_, true);
    std::optional<QString> text;
    try {
        const std::optional<std::string> mapText =
            CallForResult(folder_.path, [folder = folder_, fileName = map_.fileName](CallProgress& progress) {
                return maps::ReadMapText(*FolderToCall(folder), fileName, maps::kMaxMapTextBytes,
                                         [&progress] { progress.Made(); });
            });
        if (!mapText) {
            ReportLoadFailure(FolderDoesNotAnswer(folder_.path));
            return;
        }
        text = TextForView(*mapText);
    } catch (const std::exception& error) {
        ReportLoadFailure(ErrorText(error));
        return;
    }
    if (!text) {
        ReportLoadFailure(tr("Cannot show map \"%1\": it has more lines than the viewer shows (%L2).")
                              .arg(DisplayFileName(map_.fileName))
                              .arg(kMaxShownLines));
        return;
    }
    textView_->setPlainText(*text);
}

void Form2::ReportLoadFailure(const QString& message)
{
    textView_->clear();
    // The box closing would activate the viewer again, and so load and fail
    // again without end; with the viewer hidden first, one failure is one
    // message. Queued, so that the hiding surely falls inside the modal loop
    // that it ends.
    QMetaObject::invokeMethod(
        this,
        [this, message] {
            hide();
            ShowWarning(parentWidget(), tr("Quellmir"), message);
        },
        Qt::QueuedConnection);
}

// SPDX-License-Identifier: MIT
#include "viewer/form2.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <exception>
#include <utility>

#include "maps/maps.h"
#include "shared/centre_on_screen.h"
#include "shared/failure_text.h"
#include "shared/file_names.h"
#include "shared/program_activation.h"
#include "shared/twips.h"
#include "shared/warning.h"
#include "viewer/map_text_view.h"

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
    // parts of a map can be copied. Lines are not wrapped: map text is
    // line-oriented, and long lines scroll sideways.
    textView_ = new MapTextView(this);
    textView_->setObjectName("RichTextBox1");
    textView_->setAccessibleName(tr("Map source code"));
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
    try {
        std::optional<std::string> mapText =
            CallForResult(folder_.path, [folder = folder_, fileName = map_.fileName](CallProgress& progress) {
                return maps::ReadMapText(*FolderToCall(folder), fileName, maps::kMaxMapTextBytes,
                                         [&progress] { progress.Made(); });
            });
        if (!mapText) {
            ReportLoadFailure(FolderDoesNotAnswer(folder_.path));
            return;
        }
        textView_->SetMapText(std::move(*mapText));
    } catch (const std::exception& error) {
        ReportLoadFailure(FailureText(error, tr("Cannot show map \"%1\"").arg(DisplayFileName(map_.fileName))));
        return;
    }
}

void Form2::ReportLoadFailure(const QString& message)
{
    textView_->Clear();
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

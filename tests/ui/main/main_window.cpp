// SPDX-License-Identifier: MIT
#include "main_window.h"

#include <QLabel>
#include <QTest>
#include <algorithm>

#include "main/pick_list.h"
#include "search/form3.h"
#include "shared/file_names.h"
#include "widgets.h"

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
    return Child<QLabel>(form1, name)->text();
}

PickList& FileList(const Form1& form1)
{
    return *Child<PickList>(form1, "File1");
}

PickList& ResultsList(const Form1& form1)
{
    return *Child<PickList>(form1, "List1");
}

std::vector<std::string> Names(const PickList& list)
{
    std::vector<std::string> names;
    for (const QString& entry : Entries(list))
        names.push_back(entry.toStdString());
    return names;
}

std::string SelectedName(const PickList& list)
{
    const QModelIndexList selected = list.selectionModel()->selectedIndexes();
    return selected.size() == 1 ? selected.front().data(Qt::DisplayRole).toString().toStdString() : std::string();
}

bool Pick(PickList& list, const std::string& name)
{
    const std::vector<std::string> names = Names(list);
    const auto found = std::find(names.begin(), names.end(), DisplayFileName(name).toStdString());
    if (found == names.end())
        return false;
    // Cleared first, so that picking the selected entry again shows it again.
    list.clearSelection();
    list.setCurrentIndex(list.model()->index(static_cast<int>(found - names.begin()), 0));
    return true;
}

bool InResultsView(const Form1& form1)
{
    return Child<QWidget>(form1, "Picture1")->isVisible();
}

void ShowResults(Form1& form1, const std::vector<std::string>& names)
{
    auto* search = form1.findChild<Form3*>();
    if (!search)
        qFatal("the main window has no search window");
    emit search->runStarted();
    emit search->matchesListed(names);
    emit search->resultsShown(QStringLiteral("%1 matches found").arg(names.size()));
}

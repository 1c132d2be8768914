#include "main/form1.h"

#include "search/form3.h"
#include "viewer/form2.h"

Form1::Form1(QWidget* parent)
    : QMainWindow(parent)
{
}

Form1::~Form1() = default;

void Form1::ScreenCheck() {}
std::string Form1::SelectedMapName() const { return {}; }
QString Form1::DisplayedMapName() const { return {}; }
bool Form1::InResultsView() const { return false; }
int Form1::FileCount() const { return 0; }
std::string Form1::FileEntry(int) const { return {}; }
void Form1::SelectFileIndex(int) {}
void Form1::ClearResults() {}
void Form1::AddResult(const std::string&) {}
int Form1::ResultCount() const { return 0; }
void Form1::SelectResultIndex(int) {}
void Form1::EnterResultsView(const QString&) {}

#pragma once

#include <QString>

class QWidget;

// A modal warning whose text is shown exactly as it stands: file names and
// patterns come from outside and must never be drawn as markup.
void ShowWarning(QWidget* parent, const QString& title, const QString& text);

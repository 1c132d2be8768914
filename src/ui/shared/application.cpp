// SPDX-License-Identifier: MIT
#include "shared/application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "shared/named_combo_box.h"

namespace {

// English needs a catalog of its own for its plural forms alone; it stays
// installed under whichever language the windows speak.
std::unique_ptr<QTranslator> englishForms;
std::unique_ptr<QTranslator> ownCatalog;
std::unique_ptr<QTranslator> qtCatalog;

}  // namespace

void NameTheProgram()
{
    QCoreApplication::setApplicationName("Quellmir");
    QCoreApplication::setApplicationVersion(QUELLMIR_VERSION);
    // Lets desktops link the windows to the launcher entry and its icon.
    QGuiApplication::setDesktopFileName("org.example.Quellmir");
}

void SetUpApplication(const QLocale& locale)
{
    Q_INIT_RESOURCE(resources);
    NameTheProgram();
    QApplication::setWindowIcon(QIcon(":/quellmir.svg"));
    NameComboBoxesByTheirAccessibleName();
    UseLanguage(locale);

    // The windows have fixed layouts; a condensed face at this size is the
    // largest with which every caption fits its control, in every language.
    QFont font("DejaVu Sans Condensed");
#ifdef Q_OS_WIN
    // Built in there (no Windows has it), and named apart by Windows and by
    // FreeType, which takes it for a style of DejaVu Sans.
    for (const char* face : {":/fonts/DejaVuSansCondensed.ttf", ":/fonts/DejaVuSansCondensed-Bold.ttf"})
        QFontDatabase::addApplicationFont(face);
    font.setFamilies({"DejaVu Sans Condensed", "DejaVu Sans"});
    font.setStretch(QFont::SemiCondensed);
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    font.setPixelSize(10);
    QApplication::setFont(font);
}

bool UseLanguage(const QLocale& locale)
{
    for (std::unique_ptr<QTranslator>* catalog : {&ownCatalog, &qtCatalog})
        if (*catalog) {
            QCoreApplication::removeTranslator(catalog->get());
            catalog->reset();
        }
    // Numbers follow the windows' language, not the locale's formats:
    // English windows group as they always did.
    QLocale spoken(QLocale::English, QLocale::UnitedStates);
    // Built in, so that no installed path can be wrong.
    if (!englishForms) {
        englishForms = std::make_unique<QTranslator>();
        if (englishForms->load(":/i18n/quellmir_en.qm"))
            QCoreApplication::installTranslator(englishForms.get());
    }
    auto own = std::make_unique<QTranslator>();
    if (own->load(locale, "quellmir", "_", ":/i18n") && QLocale(own->language()).language() != QLocale::English) {
        spoken = QLocale(own->language());
        QCoreApplication::installTranslator(own.get());
        ownCatalog = std::move(own);
        auto qt = std::make_unique<QTranslator>();
        // Built in where the system has none (Windows), else the system's.
        if (qt->load(spoken, "qtbase", "_", ":/i18n") ||
            qt->load(spoken, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            qtCatalog = std::move(qt);
        }
    }
    QLocale::setDefault(spoken);
    return ownCatalog != nullptr;
}

QString GroupedNumber(std::uintmax_t number)
{
    // Always by threes, also where the language's own rule leaves four
    // digits together.
    const QString digits = QString::number(static_cast<qulonglong>(number));
    const QString separator = QLocale().groupSeparator();
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

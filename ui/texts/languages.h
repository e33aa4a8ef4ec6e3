#pragma once

#include "ui/settings/settings.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace quorvel::ui {

// The interface languages built into the program, as codes such as "de" or
// "pt_BR", sorted. English is the program's own and is not among them.
QStringList shippedLanguages();

// A language's name in that language ("Deutsch", "Français").
QString languageName(const QString& code);

// The shipped language the user's ordered preferences (uiLanguages) ask for;
// empty when English, C or no shipped language comes first.
QString languageFor(const QStringList& uiLanguages, const QStringList& shipped);

// Installs the translations for a choice and lays the windows out in the
// language's direction. Returns the language now shown ("en" for English).
QString applyLanguage(const QString& choice);
// The same, with the system's preferences given (tests).
QString applyLanguage(const QString& choice, const QStringList& uiLanguages);

// The locale of the language shown, for dates and names in its texts. It is
// also QLocale's default, so QLocale() and "%L1" follow the interface.
QLocale interfaceLocale();

// A date (with its year in full) and time in the interface language's own
// short format: "13.12.2026 17:23", "2026/12/13 17:23".
QString dateTimeText(const QDateTime& time);
// An English text as it stands in the interface: in a right-to-left one it
// starts with a left-to-right mark, so that "1 -1" does not read "-1 1".
QString leftToRight(const QString& english);

// A day without its year, for the labels of a day axis: "13.12", "12/13".
QString dayText(QDate day);

}  // namespace quorvel::ui

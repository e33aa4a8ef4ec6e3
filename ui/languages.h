#pragma once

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

// The learner's choice: empty for the system's language, "en" for English,
// or a shipped code.
QString savedLanguage();
void saveLanguage(const QString& choice);

// Installs the translations for a choice and lays the windows out in the
// language's direction. Returns the language now shown ("en" for English).
QString applyLanguage(const QString& choice);
// The same, with the system's preferences given (tests).
QString applyLanguage(const QString& choice, const QStringList& uiLanguages);

// The locale of the language shown, for dates and names in its texts.
QLocale interfaceLocale();

}  // namespace quorvel::ui

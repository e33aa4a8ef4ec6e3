#include "ui/texts/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace quorvel::ui {
namespace {

const QString kEnglish = QStringLiteral("en");
const QString kResourceFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("quorvel_");

// The program's own texts and Qt's (dialog buttons, file dialog).
struct Translators {
    QPointer<QTranslator> program;
    QPointer<QTranslator> qt;
};

Translators& installed()
{
    static Translators translators;
    return translators;
}

void removeInstalled()
{
    for (auto* slot : {&installed().program, &installed().qt}) {
        if (!*slot) continue;
        QCoreApplication::removeTranslator(*slot);
        delete slot->data();
    }
}

QTranslator* loaded(const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder)) return translator;
    delete translator;
    return nullptr;
}

}  // namespace

QStringList shippedLanguages()
{
    QStringList codes;
    // Matched by hand: a name filter would compile a regular expression, and
    // with it PCRE's compiler, at every start.
    for (const auto& file : QDir(kResourceFolder).entryList(QDir::Files)) {
        if (file.startsWith(kPrefix) && file.endsWith(QStringLiteral(".qm")))
            codes << file.mid(kPrefix.size()).chopped(3);
    }
    codes.sort();
    return codes;
}

QString languageName(const QString& code)
{
    // Where the locale data names one country's variety ("español de España",
    // "简体中文 (中国)") for a translation meant for all its speakers.
    static const QHash<QString, QString> plainer{
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")}};
    if (const auto name = plainer.find(code); name != plainer.end()) return *name;
    const QLocale locale(code);
    QString name = locale.nativeLanguageName();
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    // Only a code with a territory asks for one variety of its language.
    if (code.contains(u'_')) name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
    return name;
}

QString languageFor(const QStringList& uiLanguages, const QStringList& shipped)
{
    for (const auto& preference : uiLanguages) {
        const QLocale locale(preference);
        const auto language = locale.language();
        if (language == QLocale::English) return {};
        // QLocale reads a name it does not know as C; only "C" itself asks for it.
        if (language == QLocale::C) {
            if (preference == u"C" || preference == u"POSIX") return {};
            continue;
        }
        const QString candidates[] = {QString(preference).replace(u'-', u'_'), locale.name(),
                                      QLocale::languageToCode(language)};
        for (const auto& candidate : candidates) {
            if (shipped.contains(candidate)) return candidate;
        }
    }
    return {};
}

QString& shownLanguage()
{
    static QString language = QStringLiteral("en");
    return language;
}

QLocale interfaceLocale()
{
    return QLocale(shownLanguage());
}

namespace {

// The short date format with the year written in full; the two-digit year of
// some locales ("13.12.26") reads as a day.
QString fullYearDateFormat(const QLocale& locale)
{
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    return locale.dateFormat(QLocale::ShortFormat).replace(shortYear, QStringLiteral("yyyy"));
}

}  // namespace

QString dateTimeText(const QDateTime& time)
{
    const auto locale = interfaceLocale();
    return locale.toString(
        time, fullYearDateFormat(locale) + u' ' + locale.timeFormat(QLocale::ShortFormat));
}

QString dayText(QDate day)
{
    // The year and the separator that joins it, at either end of the format.
    static const QRegularExpression year(QStringLiteral("^y+[^dMy]*|[^dMy]*y+$"));
    const auto locale = interfaceLocale();
    return locale.toString(day, fullYearDateFormat(locale).remove(year));
}

QString leftToRight(const QString& english)
{
    constexpr QChar kMark(0x200e);
    QString text = english.startsWith(kMark) ? english.mid(1) : english;
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft) text.prepend(kMark);
    return text;
}

QString applyLanguage(const QString& choice)
{
    return applyLanguage(choice, QLocale::system().uiLanguages());
}

QString applyLanguage(const QString& choice, const QStringList& uiLanguages)
{
    const auto shipped = shippedLanguages();
    QString language = choice.isEmpty() ? languageFor(uiLanguages, shipped) : choice;
    if (!shipped.contains(language)) language = kEnglish;

    removeInstalled();
    if (language != kEnglish) {
        auto& translators = installed();
        translators.program = loaded(kPrefix + language, kResourceFolder);
        translators.qt = loaded(QStringLiteral("qtbase_") + language,
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // Qt looks for the most recently installed first: the program's own wins.
        if (translators.qt) QCoreApplication::installTranslator(translators.qt);
        if (translators.program) QCoreApplication::installTranslator(translators.program);
    }
    shownLanguage() = language;
    QLocale::setDefault(QLocale(language));
    QGuiApplication::setLayoutDirection(QLocale(language).textDirection());
    // Open windows retranslate now, not at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return language;
}

}  // namespace quorvel::ui

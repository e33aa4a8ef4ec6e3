/*
 * Checks the texts the main window shows in each language, from choosing a language to the layout
 * of the translated window. The data comes from three places: language codes compiled in by the
 * build, the .ts files on disk, and tables of expected English texts and sample drill results
 * built in the helpers below. A test usually puts a language in force, then opens the window and
 * compares what its widgets show, or it opens the window first and switches language through the
 * menu. The language in force and the saved choice outlive a window, so both are put back after
 * each test. Dialogs are answered by handlers that have to be queued before the click that opens
 * them.
 */
#include "ui/texts/languages.h"
#include "core/failure_text.h"
#include "ui/main/tf_prepositions.h"
#include "ui/texts/drill_texts.h"
#include "ui/texts/failure_texts.h"

#include "drill/drill.h"
#include "exercise/sheet_writer.h"
#include "tests/ui/window_fixture.h"

#include <QAction>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>
#include <stdexcept>

using quorvel::drill::BlankCheck;
using quorvel::drill::Correction;
using quorvel::fixtures::Box;
using quorvel::fixtures::Command;
using quorvel::fixtures::MainWindowParts;
using quorvel::fixtures::Menu;
using quorvel::fixtures::shownText;

namespace {

// Languages whose translation is complete; set in tests/CMakeLists.txt.
QStringList finishedLanguages()
{
    return QString::fromLatin1(QUORVEL_FINISHED_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

// Sorted, because everyShippedLanguageLoads compares this list with shippedLanguages() element by
// element, and the order in the build definition should not matter.
QStringList allLanguages()
{
    auto codes = QString::fromLatin1(QUORVEL_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
    codes.sort();
    return codes;
}

using ShownTexts = std::vector<std::pair<const QObject*, const char*>>;

// Every text the window shows before the first question, as it always was.
ShownTexts todaysTexts(const QWidget* window)
{
    // The table holds bare pointers into the window, so it must be used while that window still
    // exists. Shortcut marks are part of the expected texts.
    const MainWindowParts parts(window);
    return {
        {window, "English Grammar"},
        {parts.title(), "English Grammar: Prepositions."},
        {parts.heading(), "Question"},
        {parts.answerCaption(), "Correct answer:"},
        {parts.evaluationCaption(), "Evaluation:"},
        {parts.boxCaption(Box::Questions), "Questions"},
        {parts.boxCaption(Box::Correct), "Correct"},
        {parts.boxCaption(Box::False), "False"},
        {parts.boxCaption(Box::NoAnswer), "No answer"},
        {parts.boxCaption(Box::Success), "Success"},
        {parts.questionButton(), "&Question"},
        {parts.answerButton(), "&Answer"},
        {parts.menu(Menu::Test), "&Test"},
        {parts.action(Command::TestNew), "&New"},
        {parts.action(Command::TestExit), "E&xit"},
        {parts.menu(Menu::Options), "&Options"},
        {parts.action(Command::OptionsQuestions), "&Number of questions..."},
        {parts.menu(Menu::OptionsEval), "Answer &evaluation"},
        {parts.action(Command::OptionsEval1), "1  0"},
        {parts.action(Command::OptionsEval2), "1 -1"},
        {parts.action(Command::OptionsEval3), "1   0   -1"},
        {parts.menu(Menu::OptionsLanguage), "&Language"},
        {parts.action(Command::OptionsLanguageSystem), "&System default"},
        {parts.menu(Menu::Extras), "&Extras"},
        {parts.action(Command::ExtrasEx), "&Create exercise file..."},
        {parts.menu(Menu::Help), "&Help"},
        {parts.action(Command::HelpAbout), "&About"},
    };
}

// Collects every difference instead of stopping at the first, so that a failed comparison with an
// empty list shows the texts that are wrong, each as object name, equals sign and shown text.
QStringList textsDiffering(const ShownTexts& texts)
{
    QStringList differing;
    for (const auto& [object, text] : texts) {
        const auto shown = shownText(object);
        if (shown != QString::fromUtf8(text)) {
            // Both values go into one arg() call: a shown text that itself contains %1 or %2 is
            // then not filled in a second time.
            differing << QStringLiteral("%1=%2").arg(object->objectName(), shown);
        }
    }
    return differing;
}

QStringList textsDifferingFromToday(const QWidget* window)
{
    return textsDiffering(todaysTexts(window));
}

// The failures the window words: a module's, as its loader reports it, and
// the sheet writer's, as it really fails.
std::vector<quorvel::Failure> sampleFailures()
{
    // The order counts: drillTextsAtTheWindow expects the missing part at index 0 and the file
    // name failure at index 1.
    std::vector<quorvel::Failure> failures{
        quorvel::missingPart("Cannot load library libquorvel_zip: (not found)")};
    // The length 7 covers a, the null character and b.txt. Without it the string would end at the
    // null character and the name would be a plain "a", which gives no failure over a forbidden
    // character.
    const auto written = quorvel::writeAllOrNone(
        quorvel::exercise::sheetFiles({}, {std::string("a\0b.txt", 7), "unused"}));
    // If the write went through, the list stays at one entry. The caller therefore checks for a
    // size of 2 before it uses index 1.
    if (!written) failures.push_back(written.error());
    return failures;
}

// Corrections that differ in the number of blanks, in the two flags and in the changes to the rest
// of the sentence, so that the window's wording and the command line's are compared over several
// shapes. The entry at index 1 is also checked word for word in German, so new entries belong at
// the end.
std::vector<Correction> sampleCorrections()
{
    // The right word comes first, then what was typed: this one reads as "at" written where "on"
    // is right.
    const BlankCheck typedWrong{"on", "at", true, 0, 2};
    // A blank nobody filled in still holds its underscores as the typed text, and is worded as
    // left empty instead of as a wrong word.
    const BlankCheck leftBlank{"in", "___", true, 5, 2};
    const BlankCheck right{"of", "of", false, 9, 2};
    using Change = quorvel::drill::RestChange;
    const std::vector<Change> twoChanges{{Change::Kind::WordChanged, "home", "house"},
                                         {Change::Kind::FullStopMissing, ".", ""}};
    return {{{typedWrong}, false, false, {}},
            {{right, leftBlank, typedWrong}, false, false, {}},
            {{typedWrong, right}, true, false, {}},
            {{leftBlank, right}, false, true, {}},
            {{leftBlank, right}, false, true, twoChanges}};
}

// What is wrong with one .ts file: entries a translator still has to do, and
// translations that lost a placeholder or a shortcut mark.
QStringList problemsOf(const QString& path, const QString& code)
{
    // The result is empty for a file in order. An unreadable file counts as a problem too, so a
    // wrong path cannot pass as a finished translation.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("cannot read ") + path};
    QStringList problems;
    QXmlStreamReader xml(&file);
    QString source;
    // Matches %1 to %9 only. The %n of a plural message is not compared, so a plural form may do
    // without the number.
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    const auto placeholders = [](const QString& text) {
        QStringList found;
        for (auto match = placeholder.globalMatch(text); match.hasNext();)
            found << match.next().captured();
        // Sorted, since a translation may need another word order: "%2 of %1" matches "%1: %2".
        // Repeats are kept, so a placeholder used twice in the source has to appear twice in the
        // translation.
        found.sort();
        return found;
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"TS") {
            // Only the language is compared, not the territory: a file marked pt passes for the
            // code pt_BR, one marked de does not.
            const QLocale language(xml.attributes().value(QLatin1String("language")).toString());
            if (language.language() != QLocale(code).language()) {
                problems << QStringLiteral("language is %1").arg(language.name());
            }
        } else if (xml.name() == u"source") {
            // Kept for the translation element that follows in the same message. It is what the
            // forms are compared with and what names the message in a problem.
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // Read before the loop below moves on, because the attributes belong to the start tag
            // the reader is standing on.
            const auto type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural message holds one form per plural of the language.
            QString text;
            QStringList forms;
            // Reads up to the closing translation tag. readElementText() stops at the end of each
            // numerusform, so the loop goes on with the next form. The white space between forms
            // lands in text, which is used only when there are no forms.
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                                     xml.name() == u"translation")) {
                if (xml.isCharacters()) text += xml.text();
                if (xml.isStartElement() && xml.name() == u"numerusform") {
                    forms << xml.readElementText();
                }
            }
            // A message without plurals is treated as one with a single form. An empty element
            // gives one empty form, which is then reported as unfinished.
            if (forms.isEmpty()) forms << text;
            // Entries whose source text has left the program need no translation. The element has
            // been read to its end by now, so skipping here leaves the reader in the right place.
            if (type == u"vanished" || type == u"obsolete") continue;
            for (const auto& form : forms) {
                if (type == u"unfinished" || form.isEmpty()) {
                    problems << QStringLiteral("unfinished: ") + source;
                } else if (placeholders(source) != placeholders(form)) {
                    // For example, "Question %1/%2" translated as "Frage %1" gives the lists %1,
                    // %2 and %1, which differ.
                    problems << QStringLiteral("placeholders differ: ") + source;
                } else if (source.contains(u'&') != form.contains(u'&')) {
                    // Only the presence of the mark is compared, since the letter it stands before
                    // is the translator's choice: "E&xit" and "&Beenden" agree.
                    problems << QStringLiteral("shortcut mark differs: ") + source;
                }
            }
        }
    }
    // A malformed file also ends the loop above, because atEnd() turns true on an error. Without
    // this line the part after the error would go unread and unreported.
    if (xml.hasError()) problems << xml.errorString();
    return problems;
}

}  // namespace

// QObject has to be the first base class, as moc requires. The fixture supplies the window, the
// lookups of its parts and the queue of expected dialogs. Qt Test runs the private slots in the
// order declared here, and a slot named with _data fills the table for its namesake.
class LanguagesTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void todaysTextsUnderCAndEnglish_data();
    void todaysTextsUnderCAndEnglish();
    void systemLanguageIsEnglishHere();
    void preferredLanguage_data();
    void preferredLanguage();
    void everyShippedLanguageLoads();
    void translationFilesAreFinished_data();
    void translationFilesAreFinished();
    void drillTextsAtTheWindow();
    void switchingRetranslatesTheOpenWindow();
    void choiceIsRemembered();
    void noTextIsClipped_data();
    void noTextIsClipped();
    void longerTextsGrowTheWindow();
    void arabicIsRightToLeft();

private:
    // Hides the fixture's function of the same name, so that every test in this class opens the
    // window with the same number.
    void openWindow() { WindowFixture::openWindow(1234u); }
    void choose(const char* code);
};

// cleanup() runs only after a test, so a choice left from an earlier run has to be cleared here
// before the first one.
void LanguagesTest::initTestCase()
{
    prepareProcess();
    quorvel::ui::saveLanguage(QString());
}

// Runs after every test and every data row, failed ones included, and also after tests that opened
// no window. An empty saved language stands for the system default. English is applied again
// because several tests compare English texts without choosing a language first.
void LanguagesTest::cleanup()
{
    closeWindow();
    quorvel::ui::saveLanguage(QString());
    quorvel::ui::applyLanguage(QStringLiteral("en"));
}

// Goes through the menu entry as a user would, so the choice is saved and the open window
// retranslated in one step. The window must be open.
void LanguagesTest::choose(const char* code)
{
    languageAction(QString::fromLatin1(code))->trigger();
}

// Each row is a system's list of preferred languages that has to end in English. The last one
// shows that German further down does not win over English at the top.
void LanguagesTest::todaysTextsUnderCAndEnglish_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::newRow("C") << QStringList{QStringLiteral("C")};
    QTest::newRow("en_US") << QStringList{QStringLiteral("en-US"), QStringLiteral("en")};
    QTest::newRow("English before German")
        << QStringList{QStringLiteral("en-GB"), QStringLiteral("de-DE")};
}

void LanguagesTest::todaysTextsUnderCAndEnglish()
{
    QFETCH(QStringList, uiLanguages);
    // The empty first argument means that no choice was saved, so the given list decides. The
    // return value is the code of the language now in force.
    QCOMPARE(quorvel::ui::applyLanguage(QString(), uiLanguages), QStringLiteral("en"));
    openWindow();
    QCOMPARE(textsDifferingFromToday(window.get()), QStringList());
    QCOMPARE(questionMemo()->toolTip(),
             QStringLiteral("Type each preposition over its blank. F3 selects the next blank, "
                            "Enter answers and then asks the next question, Shift+Enter starts "
                            "a new line."));
    QCOMPARE(window->layoutDirection(), Qt::LeftToRight);
    QVERIFY(action(Command::OptionsLanguageSystem)->isChecked());

    // The same system asking for German shows the window in German.
    window.reset();
    // Applied while no window exists, so this covers a window built in German;
    // switchingRetranslatesTheOpenWindow covers one translated while open.
    QCOMPARE(quorvel::ui::applyLanguage(QString(), {QStringLiteral("de-DE")}),
             QStringLiteral("de"));
    openWindow();
    QCOMPARE(shownText(answerCaption()), QStringLiteral("Richtige Antwort:"));
}

// ctest runs this under LC_ALL=C and under en_US.UTF-8: the real start-up path.
void LanguagesTest::systemLanguageIsEnglishHere()
{
    const auto system = QLocale::system();
    if (system.language() != QLocale::C && system.language() != QLocale::English) {
        QSKIP("the system language is neither C nor English");
    }
    // The saved language is empty here, since initTestCase() and cleanup() clear it, so the
    // language comes from the system's own settings.
    QCOMPARE(quorvel::ui::applyLanguage(quorvel::ui::savedLanguage()), QStringLiteral("en"));
    openWindow();
    QCOMPARE(textsDifferingFromToday(window.get()), QStringList());
}

// The names are tried in order and the first match with a shipped translation wins. English or C
// ends the search with an empty result, which means the built-in English texts. A code without
// territory serves every territory, so de-AT gets de, while pt_BR does not serve pt-PT and zh_CN
// does not serve zh-TW.
void LanguagesTest::preferredLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << QStringList() << QString();
    QTest::newRow("German of Germany") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("German of Austria") << QStringList{"de-AT"} << "de";
    QTest::newRow("English first") << QStringList{"en-US", "de-DE"} << QString();
    QTest::newRow("C") << QStringList{"C"} << QString();
    QTest::newRow("unknown name skipped") << QStringList{"xx-YY", "de"} << "de";
    QTest::newRow("not shipped, then German") << QStringList{"nl-NL", "de"} << "de";
    QTest::newRow("nothing shipped") << QStringList{"nl-NL", "sv-SE"} << QString();
    QTest::newRow("Brazilian") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("Portugal has no translation") << QStringList{"pt-PT", "en"} << QString();
    QTest::newRow("simplified Chinese with script") << QStringList{"zh-Hans-CN"} << "zh_CN";
    QTest::newRow("traditional Chinese") << QStringList{"zh-TW"} << QString();
}

void LanguagesTest::preferredLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);
    // A fixed list, so that the rows keep their meaning when translations are added to the
    // program.
    const QStringList shipped{"de", "pt_BR", "zh_CN"};
    QCOMPARE(quorvel::ui::languageFor(uiLanguages, shipped), expected);
}

void LanguagesTest::everyShippedLanguageLoads()
{
    // The translations reach the program only if its resources are linked in.
    QCOMPARE(quorvel::ui::shippedLanguages(), allLanguages());
    for (const auto& code : allLanguages()) {
        // Loaded but not installed, so the language in force stays as it is while every file is
        // tried.
        QTranslator translator;
        QVERIFY2(translator.load(QStringLiteral(":/i18n/quorvel_") + code), qPrintable(code));
        QVERIFY2(!quorvel::ui::languageName(code).isEmpty(), qPrintable(code));
    }
    // Languages are named in their own language, whichever one is in force.
    QCOMPARE(quorvel::ui::languageName(QStringLiteral("de")), QStringLiteral("Deutsch"));
    QCOMPARE(quorvel::ui::languageName(QStringLiteral("fr")), QStringLiteral("Français"));
    QCOMPARE(quorvel::ui::languageName(QStringLiteral("ar")), QStringLiteral("العربية"));
}

void LanguagesTest::translationFilesAreFinished_data()
{
    QTest::addColumn<QString>("code");
    // Only languages declared complete get a row; the others may ship with entries still to do.
    for (const auto& code : finishedLanguages())
        QTest::newRow(qPrintable(code)) << code;
}

void LanguagesTest::translationFilesAreFinished()
{
    QFETCH(QString, code);
    const auto path = QStringLiteral(QUORVEL_TRANSLATIONS_DIR "/quorvel_%1.ts").arg(code);
    const auto problems = problemsOf(path, code);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void LanguagesTest::drillTextsAtTheWindow()
{
    using quorvel::ui::failureMessage;
    const auto failures = sampleFailures();
    // Guards the use of failures[1] below: QCOMPARE leaves the test when the sizes differ.
    QCOMPARE(failures.size(), 2u);
    // In English the window says what the command line says.
    for (const auto& failure : failures)
        QCOMPARE(failureMessage(failure), QString::fromStdString(quorvel::failureText(failure)));
    for (const auto& correction : sampleCorrections()) {
        QCOMPARE(quorvel::ui::correctionDescription(correction),
                 QString::fromStdString(quorvel::drill::describeCorrection(correction)));
    }
    // A failure made from a bare text has no translation, so the same words are expected here and
    // again under German.
    const quorvel::Failure plain("No space left on device");
    QCOMPARE(failureMessage(plain), QStringLiteral("No space left on device"));

    quorvel::ui::applyLanguage(QStringLiteral("de"));
    QCOMPARE(failureMessage(failures[0]),
             QStringLiteral("Ein Teil von Quorvel fehlt: Cannot load library libquorvel_zip: (not "
                            "found)"));
    // The null character in the name has to be shown as the two visible characters \0; put into
    // the message as it is, it could not be seen.
    QCOMPARE(failureMessage(failures[1]),
             QStringLiteral("Die Datei „a\\0b.txt“ kann nicht erstellt werden: Der Name enthält "
                            "ein Zeichen, das in Dateinamen nicht erlaubt ist"));
    // Blank 1 is right and goes unmentioned, yet it counts in the numbering: the blank left empty
    // is 2 and the wrong word is 3.
    QCOMPARE(quorvel::ui::correctionDescription(sampleCorrections()[1]),
             QStringLiteral("Lücke 2: leer gelassen, richtig ist in. "
                            "Lücke 3: Sie haben at geschrieben, richtig ist on."));
    QCOMPARE(failureMessage(plain), QStringLiteral("No space left on device"));

    // What the drill reports is worded where the window shows it.
    openWindow();
    QCOMPARE(heading()->text(), QStringLiteral("Frage"));
    QString error;
    // Two dialogs are queued in the order they appear: the number input, then the message that
    // refuses "abc". Both must be queued before trigger(), which does not return until they have
    // been closed.
    modals->expect([](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY(dialog);
        dialog->findChild<QLineEdit*>()->setText(QStringLiteral("abc"));
        dialog->accept();
    });
    modals->expect(quorvel::fixtures::pressOnMessage(&error, QMessageBox::Ok));
    action(Command::OptionsQuestions)->trigger();
    // Only the beginning is compared: the sentence about the bad number and the empty line after
    // it.
    QVERIFY2(error.startsWith(QStringLiteral("„abc“ ist keine gültige ganze Zahl.\n\n")),
             qPrintable(error));

    QString finished;
    modals->expect([&finished](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        finished = box->windowTitle() + u'|' + box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // That is 21 clicks: the first asks question 1, the next 19 ask questions 2 to 20, and the
    // last one brings the closing message. The count is still 20 because the input "abc" was
    // refused.
    for (int k = 0; k <= 20; ++k)  // every question skipped, then the end
        QTest::mouseClick(questionButton(), Qt::LeftButton);
    QCOMPARE(heading()->text(), QStringLiteral("Frage 20/20"));
    QCOMPARE(finished, QStringLiteral("Englische Grammatik|Alle Fragen bearbeitet. Der "
                                      "Präpositionstest ist beendet."));
    // No handler is left over and no dialog came up unannounced, so exactly the three expected
    // ones were shown.
    QCOMPARE(modals->pending(), 0);
    QCOMPARE(modals->unexpected(), QStringList());
}

void LanguagesTest::switchingRetranslatesTheOpenWindow()
{
    openWindow();
    auto* memo = questionMemo();
    auto* feedback = answerMemo();
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    const auto sentence = memo->toPlainText();
    // Replaces the whole sentence, not just the blanks, so that the feedback gets a second line
    // about the changed rest, which is the text that must follow the language.
    memo->setPlainText(QStringLiteral("Something else entirely"));
    QTest::mouseClick(answerButton(), Qt::LeftButton);
    // The first line of the feedback is the correct sentence. It is kept from before the switch to
    // prove that switching leaves it alone.
    const auto correctSentence = feedback->toPlainText().split(u'\n').constFirst();

    choose("de");
    const std::pair<const QObject*, const char*> german[] = {
        {window.get(), "Englische Grammatik"},
        {heading(), "Frage 1/20"},
        {questionButton(), "&Frage"},
        {answerButton(), "&Antwort"},
        {menu(Menu::Test), "&Test"},
        {menu(Menu::Options), "&Optionen"},
        {action(Command::HelpAbout), "&Über"},
        {menu(Menu::OptionsLanguage), "&Sprache"},
        {action(Command::OptionsLanguageSystem), "&Systemstandard"},
        {action(Command::OptionsEval2), "1 -1"}};
    for (const auto& [object, text] : german)
        QCOMPARE(shownText(object), QString::fromUtf8(text));
    QCOMPARE(memo->accessibleDescription(), QStringLiteral("Frage 1/20"));
    // The sentences stay English; the note under them and what a screen
    // reader hears follow the language.
    QCOMPARE(memo->toPlainText(), QStringLiteral("Something else entirely"));
    QCOMPARE(feedback->toPlainText(),
             correctSentence + QStringLiteral("\nAuch der übrige Satz wurde verändert: mehrere "
                                              "Wörter wurden geändert."));
    QVERIFY2(feedback->accessibleDescription().startsWith(
                 QStringLiteral("Auch der übrige Satz wurde verändert: mehrere Wörter wurden "
                                "geändert. Die Präpositionen")),
             qPrintable(feedback->accessibleDescription()));
    QVERIFY(languageAction(QStringLiteral("de"))->isChecked());
    QVERIFY(!sentence.isEmpty());

    memo->setPlainText(QString::fromStdString(window->drill().fields().CurrentAnswer));
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    QCOMPARE(heading()->text(), QStringLiteral("Frage 2/20"));
    // Read again after the click, because the drill has moved to question 2 and its answer differs
    // from the one used above.
    memo->setPlainText(QString::fromStdString(window->drill().fields().CurrentAnswer));
    QTest::mouseClick(answerButton(), Qt::LeftButton);
    QCOMPARE(feedback->toPlainText(), QStringLiteral("Ihre Antwort ist richtig!"));

    // The feedback already on show has to change at once, without another answer.
    choose("en");
    QCOMPARE(feedback->toPlainText(), QStringLiteral("Your answer is correct!"));
    // A new test takes the heading back from "Question 2/20" to a plain "Question", so the table
    // of texts before the first question applies again.
    action(Command::TestNew)->trigger();
    QCOMPARE(textsDifferingFromToday(window.get()), QStringList());
}

void LanguagesTest::choiceIsRemembered()
{
    openWindow();
    choose("de");
    QCOMPARE(quorvel::ui::savedLanguage(), QStringLiteral("de"));
    // Destroying the window and applying the saved language before opening another plays through a
    // restart within one process.
    window.reset();
    // The next start: the saved choice wins over an English system.
    QCOMPARE(quorvel::ui::applyLanguage(quorvel::ui::savedLanguage(), {QStringLiteral("en-US")}),
             QStringLiteral("de"));
    openWindow();
    QVERIFY(languageAction(QStringLiteral("de"))->isChecked());
    QCOMPARE(shownText(action(Command::TestExit)), QStringLiteral("&Beenden"));

    // Going back to the system default empties the saved language, so the next start follows the
    // system again.
    action(Command::OptionsLanguageSystem)->trigger();
    QCOMPARE(quorvel::ui::savedLanguage(), QString());
    QVERIFY(!languageAction(QStringLiteral("de"))->isChecked());
}

void LanguagesTest::noTextIsClipped_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("en") << QStringLiteral("en");
    for (const auto& code : finishedLanguages())
        QTest::newRow(qPrintable(code)) << code;
}

void LanguagesTest::noTextIsClipped()
{
    QFETCH(QString, code);
    // Getting the same code back proves that the translation was found; a fall back to English
    // would otherwise pass the size checks unnoticed.
    QCOMPARE(quorvel::ui::applyLanguage(code), code);
    openWindow();
    QTest::mouseClick(questionButton(), Qt::LeftButton);  // the longer heading
    // Lets the pending layout work finish, so that the sizes measured below are the final ones.
    QApplication::processEvents();
    QStringList clipped;
    for (auto* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow()) continue;
        // Only labels and buttons are measured, as their size hint is the room their whole text
        // needs. Edit fields can scroll, so a smaller size cuts nothing off for good.
        if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QAbstractButton*>(widget)) continue;
        const auto hint = widget->sizeHint();
        // A label 70 wide and 16 high that needs 88 by 16 is listed as its object name followed by
        // "70x16 < 88x16".
        if (widget->width() < hint.width() || widget->height() < hint.height()) {
            clipped << QStringLiteral("%1 %2x%3 < %4x%5")
                           .arg(widget->objectName())
                           .arg(widget->width())
                           .arg(widget->height())
                           .arg(hint.width())
                           .arg(hint.height());
        }
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u", ")));
    // A menu title that does not fit would fold into the bar's overflow button.
    auto* bar = window->menuBar();
    QVERIFY2(bar->sizeHint().width() <= bar->width(), qPrintable(code));
    for (auto* action : bar->actions())
        QVERIFY2(bar->rect().contains(bar->actionGeometry(action)), qPrintable(action->text()));
}

void LanguagesTest::longerTextsGrowTheWindow()
{
    openWindow();
    const int width = window->width();
    for (auto* label : {boxCaption(Box::NoAnswer), answerCaption()})
        label->setText(label->text().repeated(4));
    answerButton()->setText(QStringLiteral("&Answer the question now"));
    // The layout grows the window only once events are handled, so this keeps handling them and
    // checks again until the window is wider or the time runs out.
    QTRY_VERIFY(window->width() > width);
    // The element type is spelled out because labels and a button have different pointer types,
    // from which no common one could be deduced.
    for (auto* widget : std::initializer_list<QWidget*>{boxCaption(Box::NoAnswer), answerCaption(),
                                                        answerButton()}) {
        QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(widget->objectName()));
    }
    // Nothing overlaps: the evaluation row still ends inside the window.
    auto* last = noAnswerBox();
    // Maps the right edge of the box into window coordinates: a box 40 wide that starts at 300
    // ends at 340, which the window's width must cover.
    QVERIFY(last->mapTo(window.get(), QPoint(last->width(), 0)).x() <= window->width());
}

void LanguagesTest::arabicIsRightToLeft()
{
    openWindow();
    // The left edge of a widget in window coordinates, so that widgets with different parents can
    // be compared.
    const auto xOf = [this](const QWidget* widget) {
        return widget->mapTo(window.get(), QPoint(0, 0)).x();
    };
    QVERIFY(xOf(questionMemo()) < xOf(evaluationCaption()));
    choose("ar");
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
    // The mirrored positions exist only after the layout has run again; without this the old ones
    // would be compared.
    QApplication::processEvents();
    QVERIFY(xOf(questionMemo()) > xOf(evaluationCaption()));  // the evaluation block moved left
    QVERIFY(xOf(questionButton()) > xOf(answerButton()));
    auto* bar = window->menuBar();
    QVERIFY(bar->actionGeometry(menu(Menu::Test)->menuAction()).x() >
            bar->actionGeometry(menu(Menu::Help)->menuAction()).x());
    // The sentences are English and read left to right.
    for (const auto* memo : {questionMemo(), answerMemo()})
        QCOMPARE(memo->layoutDirection(), Qt::LeftToRight);

    // Switching back in the same window has to undo the mirroring completely, not just change the
    // texts.
    choose("en");
    QCOMPARE(window->layoutDirection(), Qt::LeftToRight);
    QApplication::processEvents();
    QVERIFY(xOf(questionMemo()) < xOf(evaluationCaption()));
}

// Creates the QApplication the widgets need and runs the test slots. The .moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"

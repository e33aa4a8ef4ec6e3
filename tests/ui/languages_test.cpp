#include "ui/languages.h"
#include "ui/drill_texts.h"
#include "ui/tf_prepositions.h"

#include "drill/drill.h"
#include "drill/question_count.h"
#include "exercise/sheet_writer.h"
#include "tests/ui/find_child.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>
#include <stdexcept>

using quorvel::drill::BlankCheck;
using quorvel::drill::Correction;

namespace {

// Languages whose translation is complete; set in tests/CMakeLists.txt.
QStringList finishedLanguages()
{
    return QString::fromLatin1(QUORVEL_FINISHED_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

QStringList allLanguages()
{
    auto codes = QString::fromLatin1(QUORVEL_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
    codes.sort();
    return codes;
}

// What a widget, action or menu of the window shows, looked up by name.
QString shownText(QWidget* window, const QString& name)
{
    if (name == window->objectName()) return window->windowTitle();
    if (auto* action = window->findChild<QAction*>(name)) return action->text();
    if (auto* menu = window->findChild<QMenu*>(name)) return menu->title();
    if (auto* button = window->findChild<QPushButton*>(name)) return button->text();
    if (auto* label = window->findChild<QLabel*>(name)) return label->text();
    if (auto* memo = window->findChild<QPlainTextEdit*>(name)) return memo->toPlainText();
    return QStringLiteral("<no %1>").arg(name);
}

// Every text the window shows before the first question, as it always was.
const std::pair<const char*, const char*> kTodaysTexts[] = {
    {"fPrepositions", "English Grammar"},
    {"StaticText1", "English Grammar: Prepositions."},
    {"laQuestion", "Question"},
    {"Label7", "Correct answer:"},
    {"Label2", "Evaluation:"},
    {"Label3", "Questions"},
    {"Label4", "Correct"},
    {"Label6", "False"},
    {"Label8", "No answer"},
    {"Label5", "Success"},
    {"btQuestion", "&Question"},
    {"btAnswer", "&Answer"},
    {"mTest", "&Test"},
    {"mTestNew", "&New"},
    {"mTestExit", "E&xit"},
    {"mOptions", "&Options"},
    {"mOptionsQuestions", "&Number of questions ..."},
    {"mOptionsEval", "Answer &evaluation"},
    {"mOptionsEval1", "1  0"},
    {"mOptionsEval2", "1 -1"},
    {"mOptionsEval3", "1   0   -1"},
    {"mOptionsLanguage", "&Language"},
    {"mOptionsLanguageSystem", "&System default"},
    {"mExtras", "&Extras"},
    {"mExtrasEx", "&Create exercise file"},
    {"mHelp", "&Help"},
    {"mHelpAbout", "&About"},
};

QStringList textsDifferingFromToday(QWidget* window)
{
    QStringList differing;
    for (const auto& [name, text] : kTodaysTexts) {
        const auto shown = shownText(window, QString::fromLatin1(name));
        if (shown != QString::fromUtf8(text)) differing << QStringLiteral("%1=%2").arg(name, shown);
    }
    return differing;
}

// The English texts the drill and the sheet writer really produce.
std::vector<std::string> drillOutputs()
{
    std::vector<std::string> texts{
        "Question", "Question 3/20", std::string(quorvel::drill::kFinishedCaption),
        std::string(quorvel::drill::kFinishedText), std::string(quorvel::drill::kCorrectFeedback)};
    try {
        quorvel::drill::questionCountFromText("abc");
    } catch (const std::runtime_error& error) {
        texts.emplace_back(error.what());
    }
    const auto written =
        quorvel::exercise::writeExercise({}, {std::string("a\0b.txt", 7), "unused"});
    if (!written) texts.emplace_back(quorvel::exercise::failureText(written.error()));
    return texts;
}

std::vector<Correction> sampleCorrections()
{
    const BlankCheck typedWrong{"on", "at", true, 0, 2};
    const BlankCheck leftBlank{"in", "___", true, 5, 2};
    const BlankCheck right{"of", "of", false, 9, 2};
    return {{{typedWrong}, false, false},
            {{right, leftBlank, typedWrong}, false, false},
            {{typedWrong, right}, true, false},
            {{leftBlank, right}, false, true}};
}

// What is wrong with one .ts file: entries a translator still has to do, and
// translations that lost a placeholder or a shortcut mark.
QStringList problemsOf(const QString& path, const QString& code)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("cannot read ") + path};
    QStringList problems;
    QXmlStreamReader xml(&file);
    QString source;
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    const auto placeholders = [](const QString& text) {
        QStringList found;
        for (auto match = placeholder.globalMatch(text); match.hasNext();)
            found << match.next().captured();
        found.sort();
        return found;
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"TS") {
            const QLocale language(xml.attributes().value(QLatin1String("language")).toString());
            if (language.language() != QLocale(code).language()) {
                problems << QStringLiteral("language is %1").arg(language.name());
            }
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const auto type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural message holds one form per plural of the language.
            QString text;
            QStringList forms;
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                                     xml.name() == u"translation")) {
                if (xml.isCharacters()) text += xml.text();
                if (xml.isStartElement() && xml.name() == u"numerusform") {
                    forms << xml.readElementText();
                }
            }
            if (forms.isEmpty()) forms << text;
            if (type == u"vanished" || type == u"obsolete") continue;
            for (const auto& form : forms) {
                if (type == u"unfinished" || form.isEmpty()) {
                    problems << QStringLiteral("unfinished: ") + source;
                } else if (placeholders(source) != placeholders(form)) {
                    problems << QStringLiteral("placeholders differ: ") + source;
                } else if (source.contains(u'&') != form.contains(u'&')) {
                    problems << QStringLiteral("shortcut mark differs: ") + source;
                }
            }
        }
    }
    if (xml.hasError()) problems << xml.errorString();
    return problems;
}

}  // namespace

class LanguagesTest : public QObject {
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
    void openWindow();
    void choose(const char* code);
    template <typename T>
    T* child(const char* name) const
    {
        return quorvel::fixtures::childOf<T>(window.get(), name);
    }

    std::unique_ptr<TfPrepositions> window;
};

void LanguagesTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    quorvel::ui::saveLanguage(QString());
}

void LanguagesTest::cleanup()
{
    window.reset();
    quorvel::ui::saveLanguage(QString());
    quorvel::ui::applyLanguage(QStringLiteral("en"));
}

void LanguagesTest::openWindow()
{
    window = std::make_unique<TfPrepositions>(1234u);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void LanguagesTest::choose(const char* code)
{
    child<QAction>((QByteArray("mOptionsLanguage_") + code).constData())->trigger();
}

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
    QCOMPARE(quorvel::ui::applyLanguage(QString(), uiLanguages), QStringLiteral("en"));
    openWindow();
    QCOMPARE(textsDifferingFromToday(window.get()), QStringList());
    QCOMPARE(child<QPlainTextEdit>("edQuestion")->toolTip(),
             QStringLiteral("Type each preposition over its blank. F3 selects the next blank, "
                            "Enter answers and then asks the next question, Shift+Enter starts "
                            "a new line."));
    QCOMPARE(window->layoutDirection(), Qt::LeftToRight);
    QVERIFY(child<QAction>("mOptionsLanguageSystem")->isChecked());

    // The same system asking for German shows the window in German.
    window.reset();
    QCOMPARE(quorvel::ui::applyLanguage(QString(), {QStringLiteral("de-DE")}),
             QStringLiteral("de"));
    openWindow();
    QCOMPARE(shownText(window.get(), QStringLiteral("Label7")),
             QStringLiteral("Richtige Antwort:"));
}

// ctest runs this under LC_ALL=C and under en_US.UTF-8: the real start-up path.
void LanguagesTest::systemLanguageIsEnglishHere()
{
    const auto system = QLocale::system();
    if (system.language() != QLocale::C && system.language() != QLocale::English) {
        QSKIP("the system language is neither C nor English");
    }
    QCOMPARE(quorvel::ui::applyLanguage(quorvel::ui::savedLanguage()), QStringLiteral("en"));
    openWindow();
    QCOMPARE(textsDifferingFromToday(window.get()), QStringList());
}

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
    const QStringList shipped{"de", "pt_BR", "zh_CN"};
    QCOMPARE(quorvel::ui::languageFor(uiLanguages, shipped), expected);
}

void LanguagesTest::everyShippedLanguageLoads()
{
    // The translations reach the program only if its resources are linked in.
    QCOMPARE(quorvel::ui::shippedLanguages(), allLanguages());
    for (const auto& code : allLanguages()) {
        QTranslator translator;
        QVERIFY2(translator.load(QStringLiteral(":/i18n/quorvel_") + code), qPrintable(code));
        QVERIFY2(!quorvel::ui::languageName(code).isEmpty(), qPrintable(code));
    }
    QCOMPARE(quorvel::ui::languageName(QStringLiteral("de")), QStringLiteral("Deutsch"));
    QCOMPARE(quorvel::ui::languageName(QStringLiteral("fr")), QStringLiteral("Français"));
    QCOMPARE(quorvel::ui::languageName(QStringLiteral("ar")), QStringLiteral("العربية"));
}

void LanguagesTest::translationFilesAreFinished_data()
{
    QTest::addColumn<QString>("code");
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
    using quorvel::ui::drillText;
    const auto outputs = drillOutputs();
    QCOMPARE(outputs.size(), 7u);
    for (const auto& text : outputs)
        QCOMPARE(drillText(text), QString::fromStdString(text));
    for (const auto& correction : sampleCorrections()) {
        QCOMPARE(quorvel::ui::correctionDescription(correction),
                 QString::fromStdString(quorvel::drill::describeCorrection(correction)));
    }
    QCOMPARE(drillText("We met at noon."), QStringLiteral("We met at noon."));

    quorvel::ui::applyLanguage(QStringLiteral("de"));
    // A drill text the table no longer knows would stay English here.
    for (const auto& text : outputs)
        QVERIFY2(drillText(text) != QString::fromStdString(text), text.c_str());
    QCOMPARE(drillText("Question 3/20"), QStringLiteral("Frage 3/20"));
    QCOMPARE(drillText(outputs[5]), QStringLiteral("„abc“ ist keine gültige ganze Zahl"));
    QCOMPARE(drillText(outputs[6]),
             QStringLiteral("Die Datei „a\\0b.txt“ kann nicht erstellt werden: Der Name enthält "
                            "ein Zeichen, das in Dateinamen nicht erlaubt ist"));
    QCOMPARE(quorvel::ui::correctionDescription(sampleCorrections()[1]),
             QStringLiteral("Lücke 2: leer gelassen, richtig ist in. "
                            "Lücke 3: Sie haben at geschrieben, richtig ist on."));
    QCOMPARE(drillText("We met at noon."), QStringLiteral("We met at noon."));
}

void LanguagesTest::switchingRetranslatesTheOpenWindow()
{
    openWindow();
    auto* memo = child<QPlainTextEdit>("edQuestion");
    auto* feedback = child<QPlainTextEdit>("edAnswer");
    QTest::mouseClick(child<QPushButton>("btQuestion"), Qt::LeftButton);
    const auto sentence = memo->toPlainText();
    memo->setPlainText(QStringLiteral("Something else entirely"));
    QTest::mouseClick(child<QPushButton>("btAnswer"), Qt::LeftButton);
    const auto correctSentence = feedback->toPlainText().split(u'\n').constFirst();

    choose("de");
    const std::pair<const char*, const char*> german[] = {
        {"fPrepositions", "Englische Grammatik"},
        {"laQuestion", "Frage 1/20"},
        {"btQuestion", "&Frage"},
        {"btAnswer", "&Antwort"},
        {"mTest", "&Test"},
        {"mOptions", "&Optionen"},
        {"mHelpAbout", "&Über"},
        {"mOptionsLanguage", "&Sprache"},
        {"mOptionsLanguageSystem", "&Systemstandard"},
        {"mOptionsEval2", "1 -1"}};
    for (const auto& [name, text] : german)
        QCOMPARE(shownText(window.get(), QString::fromLatin1(name)), QString::fromUtf8(text));
    QCOMPARE(memo->accessibleDescription(), QStringLiteral("Frage 1/20"));
    // The sentences stay English; the note under them and what a screen
    // reader hears follow the language.
    QCOMPARE(memo->toPlainText(), QStringLiteral("Something else entirely"));
    QCOMPARE(feedback->toPlainText(),
             correctSentence + QStringLiteral("\nAuch der übrige Satz wurde verändert."));
    QVERIFY2(feedback->accessibleDescription().startsWith(
                 QStringLiteral("Auch der übrige Satz wurde verändert. Die Präpositionen")),
             qPrintable(feedback->accessibleDescription()));
    QVERIFY(child<QAction>("mOptionsLanguage_de")->isChecked());
    QVERIFY(!sentence.isEmpty());

    memo->setPlainText(QString::fromStdString(window->drill().fields().CurrentAnswer));
    QTest::mouseClick(child<QPushButton>("btQuestion"), Qt::LeftButton);
    QCOMPARE(child<QLabel>("laQuestion")->text(), QStringLiteral("Frage 2/20"));
    memo->setPlainText(QString::fromStdString(window->drill().fields().CurrentAnswer));
    QTest::mouseClick(child<QPushButton>("btAnswer"), Qt::LeftButton);
    QCOMPARE(feedback->toPlainText(), QStringLiteral("Ihre Antwort ist richtig!"));

    choose("en");
    QCOMPARE(feedback->toPlainText(), QStringLiteral("Your answer is correct!"));
    child<QAction>("mTestNew")->trigger();
    QCOMPARE(textsDifferingFromToday(window.get()), QStringList());
}

void LanguagesTest::choiceIsRemembered()
{
    openWindow();
    choose("de");
    QCOMPARE(quorvel::ui::savedLanguage(), QStringLiteral("de"));
    window.reset();
    // The next start: the saved choice wins over an English system.
    QCOMPARE(quorvel::ui::applyLanguage(quorvel::ui::savedLanguage(), {QStringLiteral("en-US")}),
             QStringLiteral("de"));
    openWindow();
    QVERIFY(child<QAction>("mOptionsLanguage_de")->isChecked());
    QCOMPARE(shownText(window.get(), QStringLiteral("mTestExit")), QStringLiteral("&Beenden"));

    child<QAction>("mOptionsLanguageSystem")->trigger();
    QCOMPARE(quorvel::ui::savedLanguage(), QString());
    QVERIFY(!child<QAction>("mOptionsLanguage_de")->isChecked());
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
    QCOMPARE(quorvel::ui::applyLanguage(code), code);
    openWindow();
    QTest::mouseClick(child<QPushButton>("btQuestion"), Qt::LeftButton);  // the longer heading
    QApplication::processEvents();
    QStringList clipped;
    for (auto* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow()) continue;
        if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QAbstractButton*>(widget)) continue;
        const auto hint = widget->sizeHint();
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
    for (auto* label : {child<QLabel>("Label8"), child<QLabel>("Label7")})
        label->setText(label->text().repeated(4));
    child<QPushButton>("btAnswer")->setText(QStringLiteral("&Answer the question now"));
    QTRY_VERIFY(window->width() > width);
    for (auto* widget : std::initializer_list<QWidget*>{
             child<QLabel>("Label8"), child<QLabel>("Label7"), child<QPushButton>("btAnswer")}) {
        QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(widget->objectName()));
    }
    // Nothing overlaps: the evaluation row still ends inside the window.
    auto* last = child<QWidget>("edNoAnsw");
    QVERIFY(last->mapTo(window.get(), QPoint(last->width(), 0)).x() <= window->width());
}

void LanguagesTest::arabicIsRightToLeft()
{
    openWindow();
    const auto xOf = [this](const char* name) {
        auto* widget = child<QWidget>(name);
        return widget->mapTo(window.get(), QPoint(0, 0)).x();
    };
    QVERIFY(xOf("edQuestion") < xOf("Label2"));
    choose("ar");
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
    QApplication::processEvents();
    QVERIFY(xOf("edQuestion") > xOf("Label2"));  // the evaluation block moved left
    QVERIFY(xOf("btQuestion") > xOf("btAnswer"));
    auto* bar = window->menuBar();
    QVERIFY(bar->actionGeometry(child<QMenu>("mTest")->menuAction()).x() >
            bar->actionGeometry(child<QMenu>("mHelp")->menuAction()).x());
    // The sentences are English and read left to right.
    for (const char* memo : {"edQuestion", "edAnswer"})
        QCOMPARE(child<QPlainTextEdit>(memo)->layoutDirection(), Qt::LeftToRight);

    choose("en");
    QCOMPARE(window->layoutDirection(), Qt::LeftToRight);
    QApplication::processEvents();
    QVERIFY(xOf("edQuestion") < xOf("Label2"));
}

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"

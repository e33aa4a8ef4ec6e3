// Every window of the program in every shipped language: accelerators,
// clipped texts, dates, reading direction and the rows of Review.
#include "bench/filled_record.h"
#include "tests/ui/dialog_parts.h"
#include "tests/ui/export_dialog_parts.h"
#include "tests/ui/progress_parts.h"
#include "tests/ui/window_checks.h"
#include "tests/ui/window_fixture.h"
#include "ui/main/answer_choices.h"
#include "ui/record/learner_record.h"
#include "ui/record/progress_window.h"
#include "ui/record/review_window.h"
#include "ui/texts/languages.h"

#include <QAbstractSpinBox>
#include <QAbstractTextDocumentLayout>
#include <QCategoryAxis>
#include <QComboBox>
#include <QDateTime>
#include <QGraphicsSimpleTextItem>
#include <QInputDialog>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QValueAxis>

#include <cctype>
#include <functional>
#include <set>

using quorvel::fixtures::Command;
using quorvel::fixtures::MainWindowParts;
using quorvel::fixtures::ModalWatch;

namespace {

// English is put in front by hand and the shipped languages follow, so the tables built from this
// list have an "en" row that is not taken from shippedLanguages(). A code serves as the row's name
// as well as its value.
QStringList everyLanguage()
{
    QStringList codes{QStringLiteral("en")};
    return codes + quorvel::ui::shippedLanguages();
}

// Texts that are data, not commands: the scoring formulas, a bank's own
// title; the option buttons are chosen by the keys 1 to 4. The languages in
// their own names take one, in their own script. A label takes one when it leads to a field the
// learner fills in, not when it is a heading the drill writes.
bool takesAccelerator(const QObject& entry, const std::set<const QObject*>& data)
{
    // Looked up before the type, so an entry in the set is exempt whether it is an action, a label
    // or a button.
    if (data.count(&entry)) return false;
    // A label is judged by its buddy alone. Without one, the casts below get null, give null back
    // and the answer is false, so a plain heading needs no entry in the set.
    if (const auto* label = qobject_cast<const QLabel*>(&entry)) {
        const auto* field = label->buddy();
        // A read-only field keeps its buddy but takes no input, so its label counts as a heading.
        // The memo below is treated alike.
        if (const auto* line = qobject_cast<const QLineEdit*>(field)) return !line->isReadOnly();
        if (const auto* memo = qobject_cast<const QPlainTextEdit*>(field))
            return !memo->isReadOnly();
        return qobject_cast<const QAbstractSpinBox*>(field) ||
               qobject_cast<const QComboBox*>(field);
    }
    // What is left is no label: actions, buttons and the like need an accelerator unless they were
    // listed as data.
    return true;
}

using Visit = std::function<void(QWidget* window, const QString& name)>;

// Whether each line of a laid-out block is drawn against the side its
// direction reads from, not only asks for it.
bool standsAtItsLeadingEdge(const QTextBlock& block)
{
    // Asked for its place, the memo's layout lays the block out now.
    block.document()->documentLayout()->blockBoundingRect(block);
    const auto* layout = block.layout();
    // A block without lines fails. Otherwise the loop below would have nothing to look at and a
    // layout that never happened would pass.
    if (!layout || layout->lineCount() == 0) return false;
    const bool rightToLeft = block.textDirection() == Qt::RightToLeft;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const auto line = layout->lineAt(i);
        // The line spans the whole width given to it, while this rectangle covers only the text
        // drawn in it. With a line from 4 to 204 and text drawn from 144 to 204, the gap is 0 for
        // right-to-left text and 140 for left-to-right.
        const auto drawn = line.naturalTextRect();
        const auto gap =
            rightToLeft ? line.x() + line.width() - drawn.right() : drawn.left() - line.x();
        // One pixel is left for fractions in the layout. The absolute value also catches text that
        // runs out past its own leading edge.
        if (std::abs(gap) > 1) return false;
    }
    return true;
}

// Digits of another style than the locale's own, "1" among "٢٥".
bool foreignDigits(const QString& text, const QLocale& locale)
{
    // The ten digits of a script follow each other in Unicode, so the locale's zero gives the
    // whole range. For Arabic-Indic digits it is U+0660 to U+0669; "1" is U+0031, a digit outside
    // that range, and so foreign. Text without digits, empty text included, gives false, which
    // callers must handle themselves.
    const auto zero = locale.zeroDigit().at(0).unicode();
    return std::any_of(text.begin(), text.end(), [zero](QChar c) {
        return c.isDigit() && (c.unicode() < zero || c.unicode() > zero + 9);
    });
}

// What a percentage writes around its figure: "%", "\u00a0%", "٪\u061c".
QString percentPattern(QString text)
{
    // Without the Unicode option \d matches ASCII digits only, and Arabic figures would stay in
    // the pattern. Only digits are taken out: "85%" leaves "%", while a decimal separator would
    // remain and make two patterns differ.
    static const QRegularExpression digits(QStringLiteral("\\d"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return text.remove(digits);
}

}  // namespace

// Tests that share one way of working: a language is applied, prepareTest() or a helper that calls
// it makes the test's surroundings, and only then is a window built, so its texts are in that
// language from the start. The checks over the whole program hand a visitor to visitEveryWindow(),
// which opens the windows one after another and closes them again; the visitor collects problems
// as text, and the test fails once at the end with the full list. Other tests open a single window
// and measure it.
class WindowLanguagesTest : public QObject, quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyEntryHasAnAcceleratorOfItsOwn_data();
    void everyEntryHasAnAcceleratorOfItsOwn();
    void everyMessageBearsTheWindowsCaption_data();
    void everyMessageBearsTheWindowsCaption();
    void nothingIsClipped_data();
    void nothingIsClipped();
    void figuresInTheLanguagesOwnStyle_data();
    void figuresInTheLanguagesOwnStyle();
    void datesInTheLanguagesOwnFormat_data();
    void datesInTheLanguagesOwnFormat();
    void progressNamesEachDayOnce_data();
    void progressNamesEachDayOnce();
    void pointsAtTheEdgesAreWhole();
    void barsOfNothingCarryTheirValue();
    void reviewRowsAreAsTallAsTheirSentences_data();
    void reviewRowsAreAsTallAsTheirSentences();
    void englishReadsLeftToRightInArabic();
    void optionsReadInTheInterfacesDirection();
    void keysActRightAfterAChangeOfLanguage();
    void theMemosTakeTheRoomOfALargerWindow();
    void theFeedbackIsReadWholeAtTheDefaultSize_data();
    void theFeedbackIsReadWholeAtTheDefaultSize();

private:
    void openFilledWindow(const QString& code);
    // The Progress window over the filled record, on the period given.
    std::unique_ptr<ProgressWindow> openProgress(int period);
    void visitEveryWindow(const Visit& visit);
    // Opens a modal window through a menu entry and visits it.
    void choose(const char* code) { languageAction(QString::fromLatin1(code))->trigger(); }
    // The main window's entries whose texts are data (above).
    std::set<const QObject*> dataEntries() const;
    void visitWrittenMessages(const Visit& visit);
    void visitModal(Command entry, const QString& name, const Visit& visit,
                    const std::function<void(QWidget*)>& close = {});

    // Progress windows are built on a reference to this record, so it has to outlive them. The
    // tests keep such a window in a local variable, which is gone before cleanup() drops the
    // record.
    std::unique_ptr<LearnerRecord> record_;
};

void WindowLanguagesTest::initTestCase()
{
    prepareProcess();
}

// Qt Test calls this after each test function and each data row, also when a check has ended the
// test early. The next one therefore starts without a window and in English, even if it applies no
// language itself.
void WindowLanguagesTest::cleanup()
{
    closeWindow();
    record_.reset();
    quorvel::ui::applyLanguage(QStringLiteral("en"));
}

void WindowLanguagesTest::openFilledWindow(const QString& code)
{
    // applyLanguage() answers with a code. One that differs from the code asked for fails here,
    // rather than letting the checks run on windows in another language.
    QCOMPARE(quorvel::ui::applyLanguage(code), code);
    prepareTest();
    // Review and Progress show a record of some weeks.
    const auto path = defaultRecordPath();
    // Filled before showWindow() gets the same path, so the windows opened from the menu find
    // entries to show. The current time is handed over, which keeps the record recent on whatever
    // day the test runs.
    QVERIFY(quorvel::benchdata::fillRecord(path, 300, 20, QDateTime::currentSecsSinceEpoch()));
    showWindow(7u, path);
}

// The set holds pointers into the window that is open now. It has to be fetched after the window
// is built and is worthless once that window is gone.
std::set<const QObject*> WindowLanguagesTest::dataEntries() const
{
    std::set<const QObject*> data{action(Command::OptionsEval1), action(Command::OptionsEval2),
                                  action(Command::OptionsEval3), action(Command::TestLoadedBank),
                                  heading()};
    for (int index = 0; index < AnswerChoices::kButtons; ++index)
        data.insert(option(index));
    return data;
}

// Triggers a menu entry and runs the visitor on the modal window that appears. The expectation is
// laid down before the trigger because a modal window runs its own event loop: trigger() comes
// back only after the window has closed, so the visit and the closing both happen inside that
// call.
void WindowLanguagesTest::visitModal(Command entry, const QString& name, const Visit& visit,
                                     const std::function<void(QWidget*)>& close)
{
    bool visited = false;
    modals->expect([&](QWidget* modal) {
        // Lets pending layout and show events run first, so the visitor measures the window as it
        // is displayed.
        QApplication::processEvents();
        visit(modal, name);
        visited = true;
        // A visit ends by cancelling unless the caller supplies another way to close. Cancelling
        // confirms nothing, so passing through the question about forgetting the history does not
        // agree to it, and Review comes after it.
        if (close) {
            close(modal);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    });
    action(entry)->trigger();
    // Checked after the trigger, so an entry that opens no window fails under its name instead of
    // being passed over in silence.
    QVERIFY2(visited, qPrintable(name));
}

// Takes the visitor through the main window and then through the windows behind the menu. Each one
// is closed before the next entry is triggered. The name passed along is only a label for reports
// and filters and stays English in every language, apart from the tab text added for Progress.
void WindowLanguagesTest::visitEveryWindow(const Visit& visit)
{
    // A question is asked and answered first, so that the main window is visited with a sentence,
    // feedback and figures in it rather than empty.
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    QTest::mouseClick(answerButton(), Qt::LeftButton);  // a false answer
    QApplication::processEvents();
    visit(window.get(), QStringLiteral("main window"));

    visitModal(Command::OptionsQuestions, QStringLiteral("Number of questions"), visit);
    // A count that is no number: the error box.
    modals->expect([](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        dialog->setTextValue(QStringLiteral("abc"));
        dialog->accept();
    });
    bool errorShown = false;
    modals->expect([&](QWidget* modal) {
        // The box is closed through its OK button, which lets the call that began with the trigger
        // come to its end.
        QApplication::processEvents();
        visit(modal, QStringLiteral("error box"));
        errorShown = true;
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    action(Command::OptionsQuestions)->trigger();
    QVERIFY(errorShown);

    visitModal(Command::HelpAbout, QStringLiteral("About"), visit);
    visitModal(Command::OptionsGoal, QStringLiteral("Daily goal"), visit);
    visitModal(Command::TestForget, QStringLiteral("Forget my history"), visit);
    visitModal(Command::TestReview, QStringLiteral("Review"), visit);
    visitModal(Command::ExtrasPdf, QStringLiteral("Create PDF exercise"), visit);
    visitModal(Command::ExtrasQuiz, QStringLiteral("Quiz export"), visit);
    visitModal(Command::ExtrasAnki, QStringLiteral("Anki deck"), visit);
    visitModal(Command::ExtrasPrint, QStringLiteral("Print exercise"), visit);
    visitModal(Command::ExtrasAnki, QStringLiteral("Export flashcards for Anki"), visit);
    visitWrittenMessages(visit);
    visitModal(Command::ExtrasProgress, QStringLiteral("Progress"),
               [&visit](QWidget* modal, const QString&) {
                   // Only the current page of a tab widget is visible, so each page is brought to
                   // the front, laid out and visited by itself. The page's title joins the name to
                   // tell the reports apart.
                   auto* tabs = quorvel::fixtures::progressParts(modal).figureTabs();
                   QVERIFY(tabs && tabs->isVisible());
                   for (int i = 0; i < tabs->count(); ++i) {
                       tabs->setCurrentIndex(i);
                       QApplication::processEvents();
                       visit(modal, QStringLiteral("Progress, ") + tabs->tabText(i));
                   }
               });
}

// A PDF written: the message with its offers, and where nothing can show the
// folder, the message that says where the file is.
void WindowLanguagesTest::visitWrittenMessages(const Visit& visit)
{
    // Kept in a variable for the whole function, because it has to be in place when the offer to
    // show the folder is clicked further down, inside trigger().
    const quorvel::fixtures::DesktopStub desktop(false);
    const auto path = folder->filePath(QStringLiteral("Sheets.pdf"));
    // The first of three windows that one trigger brings up: the export dialog, the message that
    // the file was written and the message that says where it is. Their handlers are queued in
    // that order. The path is captured by value, and the file goes into the test's own folder.
    modals->expect([path](QWidget* modal) {
        quorvel::fixtures::exportParts(modal).sentences()->setValue(2);
        quorvel::fixtures::exportParts(modal).file()->setText(path);
        quorvel::fixtures::exportParts(modal).ok()->click();
    });
    int shown = 0;
    modals->expect([&](QWidget* modal) {
        QApplication::processEvents();
        visit(modal, QStringLiteral("PDF written"));
        ++shown;
        // Taking the offer is what leads to the next message; closing this one in another way
        // would leave the third handler waiting.
        quorvel::fixtures::showFolderOffer(modal)->click();
    });
    modals->expect([&](QWidget* modal) {
        QApplication::processEvents();
        visit(modal, QStringLiteral("where the PDF is"));
        ++shown;
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    action(Command::ExtrasPdf)->trigger();
    // Both messages must have been visited. A missing one would otherwise leave the visitor's list
    // of problems empty and look like success.
    QCOMPARE(shown, 2);
}

void WindowLanguagesTest::everyMessageBearsTheWindowsCaption_data()
{
    everyEntryHasAnAcceleratorOfItsOwn_data();
}

void WindowLanguagesTest::everyMessageBearsTheWindowsCaption()
{
    QFETCH(QString, code);
    openFilledWindow(code);
    // Read after the window was opened in the language under test, since this is the text the
    // message boxes are compared with.
    const auto caption = window->windowTitle();
    QStringList boxes;
    QStringList others;
    visitEveryWindow([&](QWidget* shown, const QString& name) {
        // About names the program it is about.
        if (!qobject_cast<QMessageBox*>(shown) || name == QStringLiteral("About")) return;
        boxes << name;
        if (shown->windowTitle() != caption)
            others << name + QStringLiteral(": ") + shown->windowTitle();
    });
    // The comparison says nothing about a box that was not visited. Two names from different
    // branches of the tour prove that message boxes reached the visitor at all.
    QVERIFY2(boxes.contains(QStringLiteral("error box")), qPrintable(boxes.join(u',')));
    QVERIFY2(boxes.contains(QStringLiteral("where the PDF is")), qPrintable(boxes.join(u',')));
    QVERIFY2(others.isEmpty(),
             qPrintable(caption + QStringLiteral(" is not on ") + others.join(u'\n')));
}

// One row for each language. Three other data functions call this one, so a column added here
// reaches their tests too.
void WindowLanguagesTest::everyEntryHasAnAcceleratorOfItsOwn_data()
{
    QTest::addColumn<QString>("code");
    for (const auto& code : everyLanguage())
        QTest::newRow(qPrintable(code)) << code;
}

void WindowLanguagesTest::everyEntryHasAnAcceleratorOfItsOwn()
{
    QFETCH(QString, code);
    openFilledWindow(code);
    QStringList problems;
    const auto data = dataEntries();
    // Two rules for two checks: takesOne asks which entries need a letter, and interfaceText
    // narrows that to the entries whose letters must agree in script. A language's own name still
    // needs an accelerator, but is left out of the comparison of scripts.
    const auto takesOne = [&data](const QObject& entry) { return takesAccelerator(entry, data); };
    // A language's own name has its letter in its own script, apart from the interface's.
    const auto interfaceText = [&takesOne](const QObject& entry) {
        return takesOne(entry) && !MainWindowParts::isLanguageAction(entry);
    };
    visitEveryWindow([&](QWidget* shown, const QString& name) {
        // The print dialog is Qt's own, in Qt's own translation.
        if (qobject_cast<QPrintDialog*>(shown)) return;
        for (const auto& problem : quorvel::fixtures::windowAcceleratorProblems(shown, takesOne))
            problems << name + QStringLiteral(": ") + problem;
        for (const auto& problem : quorvel::fixtures::mixedAcceleratorScripts(shown, interfaceText))
            problems << name + QStringLiteral(": ") + problem;
    });
    // Lines merge only if window name and problem are both the same. A problem on Progress outside
    // its tabs still appears once for each tab, because the tab's title is part of the name.
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void WindowLanguagesTest::nothingIsClipped_data()
{
    everyEntryHasAnAcceleratorOfItsOwn_data();
}

void WindowLanguagesTest::nothingIsClipped()
{
    QFETCH(QString, code);
    openFilledWindow(code);
    QStringList clipped;
    // The print dialog is measured here too, unlike in the accelerator test, which skips it.
    visitEveryWindow([&clipped](QWidget* shown, const QString& name) {
        for (const auto& text : quorvel::fixtures::clippedTexts(shown))
            clipped << name + QStringLiteral(": ") + text;
    });
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
}

void WindowLanguagesTest::figuresInTheLanguagesOwnStyle_data()
{
    everyEntryHasAnAcceleratorOfItsOwn_data();
}

void WindowLanguagesTest::figuresInTheLanguagesOwnStyle()
{
    QFETCH(QString, code);
    const QLocale locale(code);
    openFilledWindow(code);
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    QTest::mouseClick(answerButton(), Qt::LeftButton);
    QStringList foreign;
    const auto check = [&](const QString& where, const QString& text) {
        // Empty text counts as a problem, since foreignDigits() finds nothing wrong in it and a
        // blank box would pass.
        if (text.isEmpty() || foreignDigits(text, locale))
            foreign << where + QStringLiteral(" \"") + text + u'"';
    };
    check(QStringLiteral("heading"), heading()->text());
    for (const auto which : quorvel::fixtures::kBoxes)
        check(QStringLiteral("box"), box(which)->text());
    // The success box gives the pattern that the summary, table, axis and point labels must match
    // below. It is first held against the locale's own percent sign, so that they cannot all agree
    // on a wrong one.
    const auto percent = percentPattern(successBox()->text());
    QVERIFY2(percent.contains(locale.percent()), qPrintable(percent));

    // Progress writes its figures and percentages as the window does.
    visitModal(Command::ExtrasProgress, QStringLiteral("Progress"),
               [&](QWidget* modal, const QString&) {
                   const auto parts = quorvel::fixtures::progressParts(modal);
                   check(QStringLiteral("summary"), parts.summary()->text());
                   QVERIFY2(parts.summary()->text().contains(percent),
                            qPrintable(parts.summary()->text()));
                   // The table's figures as its cells show them.
                   auto* table = parts.successTable();
                   const auto* model = table->model();
                   // The model may hold a bare number that becomes text only in the delegate, with
                   // the table's locale. Asking the delegate gives what a cell really shows;
                   // reading the model alone would miss digits in the wrong style.
                   auto* cells = qobject_cast<QStyledItemDelegate*>(table->itemDelegate());
                   QVERIFY(cells);
                   for (int column = 2; column < model->columnCount(); ++column)
                       check(QStringLiteral("table"),
                             cells->displayText(model->index(0, column).data(), table->locale()));
                   // The success stands in the last column, found by counting so that columns
                   // added before it do not matter. The text read out for the row must end with
                   // the same figure.
                   const auto success = model->index(0, model->columnCount() - 1).data().toString();
                   QCOMPARE(percentPattern(success), percent);
                   const auto spoken = model->index(0, 0).data(Qt::AccessibleTextRole).toString();
                   QVERIFY2(spoken.endsWith(success), qPrintable(spoken));
                   auto* chart = parts.successChart()->chart();
                   auto* axis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Vertical).front());
                   for (const auto& label : axis->categoriesLabels()) {
                       check(QStringLiteral("axis"), label);
                       QCOMPARE(percentPattern(label), percent);
                   }
                   auto* series = qobject_cast<QLineSeries*>(chart->series().front());
                   // "@yPoint" is the placeholder that Qt Charts replaces by the point's value.
                   // Without it only the writing around the figure is left: "@yPoint%" gives "%".
                   QCOMPARE(series->pointLabelsFormat().remove(QStringLiteral("@yPoint")), percent);
               });
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(u", ")));
}

void WindowLanguagesTest::datesInTheLanguagesOwnFormat_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("dateTime");  // a pattern of 13 December 2026, 17:23
    QTest::addColumn<QString>("day");
    // The patterns are anchored at both ends, so seconds, a weekday or a time zone added to the
    // text would fail. The text for a day must not carry the year.
    QTest::newRow("en") << "en"
                        << "^12/13/2026 5:23\\sPM$"
                        << "^12/13$";
    // The last full stop is optional in the day: "13.12." and "13.12" are both accepted.
    QTest::newRow("de") << "de"
                        << "^13\\.12\\.2026 17:23$"
                        << "^13\\.12\\.?$";
    QTest::newRow("ja") << "ja"
                        << "^2026/12/13 17:23$"
                        << "^12/13$";
    // Arabic writes its own digits, each part marked right to left.
    QTest::newRow("ar") << "ar"
                        << "^١٣\u200f/١٢\u200f/٢٠٢٦ ٥:٢٣ م$"
                        << "^١٣\u200f/١٢$";
}

void WindowLanguagesTest::datesInTheLanguagesOwnFormat()
{
    QFETCH(QString, code);
    QFETCH(QString, dateTime);
    QFETCH(QString, day);
    quorvel::ui::applyLanguage(code);
    // A date that shows mistakes: 13 cannot be a month, so a swapped order is visible, and 17:23
    // tells a 24-hour clock from a 12-hour one, which writes 5:23.
    const QDateTime time(QDate(2026, 12, 13), QTime(17, 23));
    const auto shown = quorvel::ui::dateTimeText(time);
    QVERIFY2(QRegularExpression(dateTime).match(shown).hasMatch(), qPrintable(shown));
    const auto label = quorvel::ui::dayText(time.date());
    QVERIFY2(QRegularExpression(day).match(label).hasMatch(), qPrintable(label));

    // The Progress window's table of tests writes its starts the same way.
    prepareTest();
    // Index 2 is the period that covers everything, so no test of the record is left out of the
    // table.
    const auto progress = openProgress(2);
    auto* table = quorvel::fixtures::progressParts(progress.get()).successTable();
    QStringList started;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        started << table->model()->index(row, 0).data().toString();
    // Proves that the table has rows. The loop then looks for the start of each test among them by
    // its text, without relying on the order in which the table is sorted.
    QVERIFY(!started.isEmpty());
    for (const auto& test : progress->figures()->tests) {
        const auto text = quorvel::ui::dateTimeText(QDateTime::fromSecsSinceEpoch(test.startedUtc));
        QVERIFY2(started.contains(text), qPrintable(text));
    }
}

// Builds a shown Progress window over a record in the test's folder, so prepareTest() must have
// run. The record is filled only if the file is not there yet. Calling this again replaces
// record_, so a window from an earlier call must be gone by then.
std::unique_ptr<ProgressWindow> WindowLanguagesTest::openProgress(int period)
{
    const auto path = folder->filePath(QStringLiteral("history.sqlite"));
    if (!QFile::exists(path)) {
        // qFatal() rather than QVERIFY, here and below: the macro leaves with a plain return,
        // which a function that returns a value cannot do.
        if (!quorvel::benchdata::fillRecord(path, 300, 20, QDateTime::currentSecsSinceEpoch()))
            qFatal("the record could not be filled");
    }
    record_ = std::make_unique<LearnerRecord>(nullptr, path);
    auto progress = std::make_unique<ProgressWindow>(*record_);
    quorvel::fixtures::progressParts(progress.get()).period()->setCurrentIndex(period);
    progress->show();
    // The callers measure charts and labels, which have their final geometry only after the window
    // is on screen and the waiting events have run.
    if (!QTest::qWaitForWindowExposed(progress.get())) qFatal("Progress did not show");
    QApplication::processEvents();
    return progress;
}

void WindowLanguagesTest::progressNamesEachDayOnce_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("period");
    // Index 0 is the shortest stretch tested and index 2 the whole record, so the axis has to pick
    // its days for a narrow and for a wide range.
    for (const char* code : {"en", "de", "ar"}) {
        QTest::addRow("%s, last 7 days", code) << QString::fromLatin1(code) << 0;
        QTest::addRow("%s, everything", code) << QString::fromLatin1(code) << 2;
    }
}

void WindowLanguagesTest::progressNamesEachDayOnce()
{
    QFETCH(QString, code);
    QFETCH(int, period);
    quorvel::ui::applyLanguage(code);
    prepareTest();
    const auto progress = openProgress(period);
    auto* chart = quorvel::fixtures::progressParts(progress.get()).successChart()->chart();
    const auto axes = chart->axes(Qt::Horizontal);
    QCOMPARE(axes.size(), 1);
    auto* days = qobject_cast<QCategoryAxis*>(axes.front());
    QVERIFY(days);
    const auto labels = days->categoriesLabels();
    // With fewer than two labels the comparison below could not fail. The set drops repeated
    // labels, so equal sizes mean that no day is named twice.
    QVERIFY(labels.size() >= 2);
    QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
    // Each label names the day its tick stands on, and every test lies within the axis.
    for (const auto& label : labels) {
        // A category's end value is the place of its tick, here in milliseconds since the epoch.
        // Turned into a local date and written by dayText(), it must give the label again.
        const auto noon =
            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(days->endValue(label)));
        QCOMPARE(label, quorvel::ui::dayText(noon.date()));
    }
    for (const auto& test : progress->figures()->tests) {
        // The record counts seconds and the axis milliseconds. Without the factor of 1000 the
        // tests would lie far to the left of the axis.
        const auto at = static_cast<qreal>(test.startedUtc) * 1000;
        QVERIFY(at >= days->min() && at <= days->max());
    }
    QVERIFY(!chart->axes(Qt::Horizontal).front()->labelsTruncated());
    // The success axis is labelled from 0% to 100% in the language's own figures.
    auto* success = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Vertical).front());
    QVERIFY(success);
    // Six labels, 0, 20, 40, 60, 80 and 100, in the locale's digits. The order counts too, as the
    // lists are compared item by item.
    QStringList expected;
    for (int value = 0; value <= 100; value += 20)
        expected << QLocale(code).toString(value);
    auto shown = success->categoriesLabels();
    for (auto& label : shown)
        label.remove(
            QRegularExpression(QStringLiteral("[%\\x{00a0}\\x{066a}\\x{200e}\\x{200f}\\x{061c}]")));
    QCOMPARE(shown, expected);
}

void WindowLanguagesTest::pointsAtTheEdgesAreWhole()
{
    prepareTest();
    const auto progress = openProgress(2);
    auto* chart = quorvel::fixtures::progressParts(progress.get()).successChart()->chart();
    auto* series = qobject_cast<QLineSeries*>(chart->series().front());
    QVERIFY(series && series->count() > 0);
    // Only the height matters below, so the x of an existing point will do. The values 100 and 0
    // are mapped whether or not a test scored them.
    const auto x = series->at(0).x();
    const auto plot = chart->plotArea();
    // A point at 100% with its label above it, and one at 0%, stay inside the plot.
    const int room = QFontMetrics(series->pointLabelsFont()).height() + series->markerSize() / 2;
    QVERIFY(chart->mapToPosition(QPointF(x, 100), series).y() - room >= plot.top());
    QVERIFY(chart->mapToPosition(QPointF(x, 0), series).y() + series->markerSize() / 2 <=
            plot.bottom());
}

void WindowLanguagesTest::barsOfNothingCarryTheirValue()
{
    openWindow(7u);
    // A sentence answered as it was asked: every preposition missed.
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    QTest::mouseClick(answerButton(), Qt::LeftButton);
    // The main window is destroyed before the same record is opened again for Progress, so that
    // the two do not hold the file together.
    window.reset();
    record_ = std::make_unique<LearnerRecord>(nullptr, defaultRecordPath());
    ProgressWindow progress(*record_);
    progress.show();
    QVERIFY(QTest::qWaitForWindowExposed(&progress));
    QVERIFY(progress.figures() && !progress.figures()->prepositions.empty());
    auto* chart = quorvel::fixtures::progressParts(&progress).prepositionChart()->chart();
    const auto plot = chart->plotArea();
    int written = 0;
    for (auto* item : chart->childItems()) {
        // Graphics items are not QObjects, so qobject_cast cannot tell them apart and dynamic_cast
        // is used. Items of other kinds give null and are skipped.
        const auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
        if (!text || text->text() != QStringLiteral("0%")) continue;
        // Beside the axis where the bar starts, inside the plot.
        const auto at = text->mapToParent(text->boundingRect().center());
        QVERIFY(plot.contains(at));
        // The middle of the text lies less than one text width from the axis: for a text 20 pixels
        // wide, under 20 pixels.
        QVERIFY(at.x() - plot.left() < text->boundingRect().width());
        ++written;
    }
    // One "0%" for each preposition in the figures. A missing label or a second one on the same
    // bar changes the count.
    QCOMPARE(written, static_cast<int>(progress.figures()->prepositions.size()));
}

void WindowLanguagesTest::reviewRowsAreAsTallAsTheirSentences_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code : {"en", "de", "ja", "ar"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void WindowLanguagesTest::reviewRowsAreAsTallAsTheirSentences()
{
    QFETCH(QString, code);
    openFilledWindow(code);
    QStringList wrong;
    // Counts rows that have a marked sentence and differ between columns 2 and 3. The check after
    // the visit needs at least one, or the heights would have been measured without a row of that
    // kind.
    int falseRows = 0;
    visitModal(Command::TestReview, QStringLiteral("Review"), [&](QWidget* modal, const QString&) {
        auto* table = quorvel::fixtures::reviewTable(modal);
        const QAbstractItemView* view = table;
        // Its figures too are the language's own.
        QCOMPARE(table->item(0, 0)->text(), QLocale(code).toString(1));
        const auto summary = quorvel::fixtures::reviewSummary(modal)->text();
        QVERIFY2(summary.contains(QLocale(code).toString(table->rowCount())), qPrintable(summary));
        for (int row = 0; row < table->rowCount(); ++row) {
            // Read out in the language too, with its own digits.
            const auto spoken = table->item(row, 0)->data(Qt::AccessibleTextRole).toString();
            // The two sides must agree: in English the text has to start with "Question ", in the
            // other languages it must not. Rows count from 0 and are read out from 1, so row 0
            // must contain the locale's "1".
            if (spoken.startsWith(QStringLiteral("Question ")) != (code == u"en") ||
                !spoken.contains(QLocale(code).toString(row + 1)))
                wrong << QStringLiteral("row %1 reads %2").arg(row).arg(spoken);
            falseRows += !table->item(row, 3)->data(ReviewWindow::kMarkedSentenceRole).isNull() &&
                         table->item(row, 2)->text() != table->item(row, 3)->text();
            int needs = 0;
            for (int column = 0; column < table->columnCount(); ++column) {
                const auto index = table->model()->index(row, column);
                // The delegate is asked under the conditions of the real cell: the table's font
                // and style, the column's present width and wrapping switched on. Without the
                // width it could not know on how many lines the sentence falls.
                QStyleOptionViewItem option;
                option.initFrom(table);
                option.rect = QRect(0, 0, table->columnWidth(column), table->rowHeight(row));
                option.features = QStyleOptionViewItem::WrapText;
                needs = std::max(
                    needs, view->itemDelegateForIndex(index)->sizeHint(option, index).height());
            }
            // As tall as its tallest cell needs: no cut, no empty second line.
            if (table->rowHeight(row) < needs || table->rowHeight(row) > needs + 2)
                wrong << QStringLiteral("row %1: %2 for %3")
                             .arg(row)
                             .arg(table->rowHeight(row))
                             .arg(needs);
        }
    });
    QVERIFY(falseRows > 0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u", ")));
}

void WindowLanguagesTest::englishReadsLeftToRightInArabic()
{
    QCOMPARE(quorvel::ui::applyLanguage(QStringLiteral("ar")), QStringLiteral("ar"));
    openWindow(7u);
    auto* memo = questionMemo();
    auto* feedback = answerMemo();
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    // The question keeps its unfilled blanks and gains a word outside them, so the feedback holds
    // both an English sentence and an Arabic note.
    memo->setPlainText(memo->toPlainText() + QStringLiteral(" more"));
    QTest::mouseClick(answerButton(), Qt::LeftButton);
    // The correct sentence, then the note that the rest was changed too.
    auto block = feedback->document()->begin();
    QCOMPARE(block.text(), QString::fromStdString(window->drill().fields().CurrentAnswer));
    QCOMPARE(block.textDirection(), Qt::LeftToRight);
    // AlignLeading has the same value as AlignLeft, and Qt turns it to the right side in a
    // right-to-left block. Both blocks are therefore expected to carry the same alignment, and
    // only the drawn lines show on which side they stand.
    QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeading);
    QVERIFY2(standsAtItsLeadingEdge(block), "the sentence");
    block = block.next();
    QVERIFY(block.isValid());
    QCOMPARE(block.textDirection(), Qt::RightToLeft);
    QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeading);
    // As it is drawn: the note's line at the right, the sentence's at the left.
    QVERIFY2(standsAtItsLeadingEdge(block), "the note");

    memo->setPlainText(QString::fromStdString(window->drill().fields().CurrentAnswer));
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    // CurrentAnswer is read again after the click on the question button, because the answer now
    // has to match the sentence on display.
    memo->setPlainText(QString::fromStdString(window->drill().fields().CurrentAnswer));
    QTest::mouseClick(answerButton(), Qt::LeftButton);
    block = feedback->document()->begin();
    QCOMPARE(block.text(), QStringLiteral("إجابتك صحيحة!"));
    QCOMPARE(block.textDirection(), Qt::RightToLeft);
    QVERIFY2(standsAtItsLeadingEdge(block), "the answer is correct");

    // The scoring formulas read "1 -1", not "-1 1", in the mirrored menu.
    for (const auto entry : {Command::OptionsEval1, Command::OptionsEval2, Command::OptionsEval3}) {
        const auto text = action(entry)->text();
        // Lays the text out alone, with right to left as the base direction, as in a mirrored
        // menu. No width is set, since only the order of the characters within the one line is of
        // interest.
        QTextLayout layout(text, window->font());
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        const auto line = layout.createLine();
        layout.endLayout();
        // The first "1" and the last digit stand for the two ends of the formula. In "1 -1" they
        // are characters 0 and 3, and character 0 must be drawn further left.
        const int first = static_cast<int>(text.indexOf(u'1'));
        const int last =
            static_cast<int>(text.lastIndexOf(QRegularExpression(QStringLiteral("\\d"))));
        QVERIFY2(line.cursorToX(first) < line.cursorToX(last), qPrintable(text));
    }
}

void WindowLanguagesTest::optionsReadInTheInterfacesDirection()
{
    // Saved before the window is opened, so that it starts with the option buttons in use. It is
    // put back right after opening, where a failing check further down can no longer prevent it.
    quorvel::ui::saveChoosing(true);
    QCOMPARE(quorvel::ui::applyLanguage(QStringLiteral("ar")), QStringLiteral("ar"));
    openWindow(7u);
    quorvel::ui::saveChoosing(false);
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    QApplication::processEvents();
    // Starts above any position, so the first button passes. After that each left edge must be
    // smaller than the one before. The positions are taken in the window's coordinates, which
    // makes them comparable whatever widget holds the buttons.
    int previous = std::numeric_limits<int>::max();
    for (int index = 0; index < AnswerChoices::kButtons; ++index) {
        auto* button = option(index);
        QVERIFY(button->isEnabled());
        // 1 to 4 from right to left, each number before its preposition.
        const int x = button->mapTo(window.get(), QPoint(0, 0)).x();
        QVERIFY2(x < previous, qPrintable(button->objectName()));
        previous = x;
        QTextLayout layout(button->text(), button->font());
        QTextOption option;
        option.setTextDirection(button->layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        const auto line = layout.createLine();
        layout.endLayout();
        // The digit is character 0 and the preposition begins at character 3. Either end of a run
        // may be the left one in mixed directions, hence min and max. With the digit between 52
        // and 60 and the word between 10 and 44, 52 > 44 holds and the number stands on the right.
        const auto digit = std::min(line.cursorToX(0), line.cursorToX(1));
        const auto word = std::max(line.cursorToX(3), line.cursorToX(button->text().size()));
        QVERIFY2(digit > word, qPrintable(button->text()));
    }
}

void WindowLanguagesTest::keysActRightAfterAChangeOfLanguage()
{
    openWindow(7u);
    window->activateWindow();
    // Keys go to the focus widget, and the application has one only while a window of its own is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* memo = questionMemo();
    // The key goes to whatever has the focus at that moment, not to a widget chosen by the test. A
    // change of language that loses the focus is thus noticed.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    for (const char* code : {"de", "ar", "en"}) {
        choose(code);
        const int asked = window->drill().fields().QuestionNo;
        // Return does two jobs in one round: here it asks the next question, raising the number by
        // one, and at the end of the loop it answers it.
        press(Qt::Key_Return);
        QCOMPARE(window->drill().fields().QuestionNo, asked + 1);
        QCOMPARE(QApplication::focusWidget(), memo);
        // A change in the middle of a question too.
        choose(qstrcmp(code, "en") == 0 ? "de" : "en");
        const auto first = memo->textCursor().selectionStart();
        press(Qt::Key_F3);
        QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("___"));
        // F3 moves on to another blank. A sentence with a single blank has nowhere else to go, so
        // the same place may be selected again and is not compared.
        if (memo->toPlainText().count(QStringLiteral("___")) > 1)
            QVERIFY(memo->textCursor().selectionStart() != first);
        press(Qt::Key_Return);
        QCOMPARE(window->drill().phase(), quorvel::drill::Phase::Answered);
    }
    choose("ar");
    QString opened;
    modals->expect([&opened](QWidget* modal) {
        // The object name is the same in every language, unlike the title, so it tells which
        // window the shortcut opened.
        opened = modal->objectName();
        qobject_cast<QDialog*>(modal)->reject();
    });
    press(Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(opened, QStringLiteral("ReviewWindow"));
}

void WindowLanguagesTest::theMemosTakeTheRoomOfALargerWindow()
{
    openWindow(7u);
    const auto start = window->size();
    QCOMPARE(start, window->minimumSize());
    auto* question = questionMemo();
    auto* answer = answerMemo();
    const auto questionSize = question->size();
    const auto answerSize = answer->size();
    const auto boxSize = successBox()->size();
    const auto buttonSize = answerButton()->size();

    window->resize(start + QSize(300, 200));
    // A window system may carry out a resize later, so the size is waited for. Once it and the
    // question memo have settled, the other sizes are compared directly.
    QTRY_COMPARE(window->size(), start + QSize(300, 200));
    QTRY_COMPARE(question->width(), questionSize.width() + 300);
    QCOMPARE(answer->width(), answerSize.width() + 300);
    // Each memo gains the full 300 pixels of width, but the 200 of height are shared. Only their
    // sum is checked, so the layout is free to divide them.
    QCOMPARE(question->height() + answer->height(),
             questionSize.height() + answerSize.height() + 200);
    QCOMPARE(successBox()->size(), boxSize);
    QCOMPARE(answerButton()->size(), buttonSize);
    // A change of language keeps the size the learner chose.
    choose("de");
    QApplication::processEvents();
    QCOMPARE(window->size(), start + QSize(300, 200));

    // Never smaller than its default; there it follows the language's texts.
    window->resize(100, 100);
    QTRY_COMPARE(window->size(), window->minimumSize());
    const auto german = window->size();
    // Shows that the smallest size depends on the language. Without that difference, the return to
    // the English size below would prove nothing.
    QVERIFY(german.width() > start.width());
    // A window standing at its minimum shrinks again with the shorter texts, whereas the larger
    // size above was kept through the change.
    choose("en");
    QTRY_COMPARE(window->size(), start);
}

void WindowLanguagesTest::theFeedbackIsReadWholeAtTheDefaultSize_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code : {"en", "de", "ar"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void WindowLanguagesTest::theFeedbackIsReadWholeAtTheDefaultSize()
{
    QFETCH(QString, code);
    QCOMPARE(quorvel::ui::applyLanguage(code), code);
    openWindow(7u);
    auto* memo = questionMemo();
    auto* feedback = answerMemo();
    // The place of a box in the evaluation part, asked for anew on each call. It is compared with
    // the place at the start to see whether longer feedback has pushed that part away.
    const auto evaluationAt = [this] { return questionsBox()->mapTo(window.get(), QPoint()); };
    const QPoint evaluation = evaluationAt();
    const int designHeight = feedback->minimumHeight();
    // Checks one state of the feedback: the text fits the visible height and cannot be scrolled,
    // while the window keeps its smallest size and the evaluation its place. The room must
    // therefore be found within the window, not by growing it.
    const auto readWhole = [&](const char* what) {
        QApplication::processEvents();
        const auto* document = feedback->document();
        // The last block's rectangle holds the margin below the text.
        double needs = document->documentMargin();
        for (auto block = document->begin(); block.isValid(); block = block.next())
            needs += document->documentLayout()->blockBoundingRect(block).height();
        QVERIFY2(needs <= feedback->viewport()->height(),
                 qPrintable(QStringLiteral("%1: %2 px of %3 shown (memo at least %4): %5")
                                .arg(QLatin1String(what))
                                .arg(feedback->viewport()->height())
                                .arg(needs)
                                .arg(feedback->minimumHeight())
                                .arg(feedback->toPlainText())));
        QVERIFY2(feedback->verticalScrollBar()->maximum() == 0, what);  // nothing to scroll to
        QCOMPARE(window->size(), window->minimumSize());                // the default size
        QCOMPARE(evaluationAt(), evaluation);
    };
    // A reference, so the later reads see the sentence of the question that is current then.
    const auto& fields = window->drill().fields();
    // With an empty answer checkBlanks() still gives the place and expected word of each blank.
    // The first one is returned as a copy, as the result it comes from ends with the statement.
    // The places are used as positions in CurrentAnswer.
    const auto first = [&fields] {
        return quorvel::drill::checkBlanks(fields.CurrentQuestion, fields.CurrentAnswer, "")
            .blanks.front();
    };
    // Another capital in the first blank: the sentence and the note on the slip.
    QTest::keyClick(memo, Qt::Key_Return);
    auto typed = fields.CurrentAnswer;
    auto entry = first().expected;
    // Turns the first letter's case round, "In" into "in" or "at" into "At", so that only the
    // capital is wrong. The casts are needed because the functions of cctype are undefined for
    // negative char values.
    entry[0] = static_cast<char>(std::isupper(static_cast<unsigned char>(entry[0]))
                                     ? std::tolower(static_cast<unsigned char>(entry[0]))
                                     : std::toupper(static_cast<unsigned char>(entry[0])));
    typed.replace(first().start, first().length, entry);
    memo->setPlainText(QString::fromStdString(typed));
    QTest::keyClick(memo, Qt::Key_Return);
    QVERIFY(feedback->document()->blockCount() >= 2);
    readWhole("slip");
    // A wrong blank, a changed word and no full stop.
    QTest::keyClick(memo, Qt::Key_Return);
    typed = fields.CurrentAnswer;
    // The blank is replaced first, because its start is counted in the untouched sentence. Put in
    // before it, "Yes " would move everything by four characters.
    typed.replace(first().start, first().length, "zzz");
    typed.pop_back();
    typed.insert(0, "Yes ");
    memo->setPlainText(QString::fromStdString(typed));
    QTest::keyClick(memo, Qt::Key_Return);
    QVERIFY(feedback->document()->blockCount() >= 2);
    readWhole("rest changed");
    // Before a second try.
    action(Command::OptionsSecondTry)->trigger();
    QTest::keyClick(memo, Qt::Key_Return);
    memo->setPlainText(QStringLiteral("Something else entirely"));
    QTest::keyClick(memo, Qt::Key_Return);
    // Confirms that the drill is waiting for another try, so that the feedback measured next is
    // the one for this state and not a final one.
    QCOMPARE(window->drill().phase(), quorvel::drill::Phase::Retrying);
    readWhole("second try");
    // The second try, then the next question, which gives the room back.
    QTest::keyClick(memo, Qt::Key_Return);
    readWhole("after the second try");
    QTest::keyClick(memo, Qt::Key_Return);
    QApplication::processEvents();
    // The memo may raise its minimum height to hold long feedback. With the next question it must
    // be back at the height noted at the start, or the window's smallest size would stay larger.
    QCOMPARE(feedback->minimumHeight(), designHeight);
    QCOMPARE(window->size(), window->minimumSize());
}

// Supplies main() with a QApplication, as the tests use widgets. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(WindowLanguagesTest)
#include "window_languages_test.moc"

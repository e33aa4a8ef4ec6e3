/*
 * Checks the quiz export dialog from two sides. Some tests build the dialog directly and read its
 * fields, limits and resulting request; others trigger the window's export command and read back
 * what lands on disk. For the second kind, answers to the coming modal windows are queued first,
 * in the order they will appear, and only then is the command triggered. The window, the folder
 * and the modal queue come from the shared fixture, and are set up and torn down around each test.
 */
#include "ui/dialogs/quiz_export_dialog.h"
#include "ui/main/tf_prepositions.h"

#include "tests/support/files.h"
#include "tests/support/moodle_reader.h"
#include "tests/support/topic_bank.h"
#include "tests/ui/export_dialog_parts.h"
#include "tests/ui/find_child.h"
#include "tests/ui/window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

using quorvel::exchange::QuizFormat;
using quorvel::fixtures::childOf;
using quorvel::fixtures::Command;
using quorvel::fixtures::Menu;
using quorvel::fixtures::ModalWatch;
using quorvel::fixtures::pressOnMessage;

using quorvel::fixtures::exportParts;

namespace {

// One set of answers for the dialog, written as a brace list in member order. The first three are
// all ints, so swapping them still compiles: {0, 5, 2, true, path} means format 0, five sentences,
// two versions.
struct Filled {
    // Index in the format box: 0 is Moodle, 1 is QTI.
    int format;
    int sentences;
    int versions;
    bool choices;
    QString path;
};

// Returns a handler that fills the dialog and presses OK. It captures by value because it runs
// later, when the command opens the dialog, and by then the caller's temporary Filled is gone.
ModalWatch::Handler fillQuizDialog(const Filled& filled)
{
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<QuizExportDialog*>(modal);
        // A failed check returns from this handler only, not from the test that queued it.
        QVERIFY(dialog);
        exportParts(dialog).format()->setCurrentIndex(filled.format);
        exportParts(dialog).sentences()->setValue(filled.sentences);
        exportParts(dialog).versions()->setValue(filled.versions);
        exportParts(dialog).choices()->setChecked(filled.choices);
        // Set after the format, since changing the format can rewrite the ending of the path in
        // this field.
        exportParts(dialog).file()->setText(filled.path);
        exportParts(dialog).ok()->click();
    };
}

}  // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests, except for
// initTestCase, init and cleanup, which it calls by name around them. QObject has to stay the
// first base for moc.
class QuizExportDialogTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsFromTheTestInProgressAndFollowsTheFormat();
    void writesEitherFormatAndLeavesTheTestAlone();
    void asksBeforeReplacingAndReportsAFailedWrite();
    void givesTheRequestOfItsFields();
    void topicsNarrowTheQuizAndAreRemembered();

private:
};

void QuizExportDialogTest::initTestCase()
{
    prepareProcess();
}

// Runs before each test, so none inherits a window another has changed. The argument is the same
// every time.
void QuizExportDialogTest::init()
{
    openWindow(23u);
}

void QuizExportDialogTest::cleanup()
{
    closeWindow();
}

void QuizExportDialogTest::startsFromTheTestInProgressAndFollowsTheFormat()
{
    // The second argument is the starting number of sentences, the third the size of the bank,
    // which caps it.
    QuizExportDialog dialog(folder->path(), 37, 359);
    QCOMPARE(dialog.format(), QuizFormat::Moodle);
    auto* sentences = exportParts(&dialog).sentences();
    QCOMPARE(sentences->value(), 37);
    QCOMPARE(sentences->minimum(), 1);
    QCOMPARE(sentences->maximum(), 359);
    auto* versions = exportParts(&dialog).versions();
    QCOMPARE(versions->value(), 1);
    QCOMPARE(versions->maximum(), 100);
    QVERIFY(!dialog.offersChoices());
    auto* file = exportParts(&dialog).file();
    QCOMPARE(file->text(),
             QDir::toNativeSeparators(QDir(folder->path()).filePath(QStringLiteral("Quiz.xml"))));

    // The file's ending follows the format while it is one of theirs.
    auto* format = exportParts(&dialog).format();
    format->setCurrentIndex(1);
    QCOMPARE(dialog.format(), QuizFormat::Qti);
    QCOMPARE(file->text(),
             QDir::toNativeSeparators(QDir(folder->path()).filePath(QStringLiteral("Quiz.zip"))));
    // An ending that belongs to neither format is the user's own, so switching back to Moodle must
    // leave the name untouched.
    file->setText(QStringLiteral("Class 4b.quiz"));
    format->setCurrentIndex(0);
    QCOMPARE(dialog.path(), QStringLiteral("Class 4b.quiz"));

    auto* ok = exportParts(&dialog).ok();
    QVERIFY(ok->isEnabled());
    // A name of blanks alone counts as empty and blocks OK.
    file->setText(QStringLiteral("  "));
    QVERIFY(!ok->isEnabled());

    // A bank smaller than the test offers no more than it holds.
    QuizExportDialog small(folder->path(), 20, 6);
    // The wish for 20 is cut to the 6 available.
    QCOMPARE(exportParts(&small).sentences()->value(), 6);
    QCOMPARE(exportParts(&small).sentences()->maximum(), 6);

    const std::pair<const char*, const char*> names[] = {
        {"cbFormat", "Format"},         {"sbSentences", "Sentences"}, {"sbVersions", "Versions"},
        {"cbChoices", "Offer choices"}, {"edFile", "File"},           {"btChoose", "Choose file"}};
    for (const auto& [name, text] : names) {
        auto* widget = childOf<QWidget>(&dialog, name);
        QCOMPARE(widget->accessibleName(), QString::fromLatin1(text));
        QVERIFY2(widget->focusPolicy() & Qt::TabFocus, name);
    }
}

void QuizExportDialogTest::writesEitherFormatAndLeavesTheTestAlone()
{
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    // A copy, so that it still holds the old state after both exports.
    const auto before = window->drill().fields();

    const auto moodle = folder->filePath(QStringLiteral("Class.xml"));
    QString written;
    // The dialog comes first, then the message reporting success. Both must be queued before the
    // trigger, because the text is compared as soon as that returns.
    modals->expect(fillQuizDialog({0, 5, 2, true, moodle}));
    modals->expect(pressOnMessage(&written, QMessageBox::Ok));
    action(Command::ExtrasQuiz)->trigger();
    // Every version's questions counted.
    QCOMPARE(written, QStringLiteral("Written: Class.xml (10 questions)."));
    const auto questions = quorvel::fixtures::readMoodleXml(quorvel::fixtures::fileBytes(moodle));
    // The quiz's category, then one question per version, its five sentences in each.
    QCOMPARE(questions.size(), std::size_t{1 + 2});
    // Offering choices, every gap is a menu of four.
    int gaps = 0;
    int menus = 0;
    for (const auto& question : questions) {
        if (question.type != "cloze") continue;
        const auto cloze = quorvel::fixtures::parseCloze(question.questionText);
        // Without this, a question with no gaps would add nothing to either count and pass
        // unnoticed.
        QVERIFY(!cloze.gaps.empty());
        for (const auto& gap : cloze.gaps) {
            ++gaps;
            // The condition adds 1 or 0, so the two counts agree only if every gap is a
            // four-option menu.
            menus += gap.type == "MULTICHOICE_S" && gap.options.size() == 4;
        }
    }
    QCOMPARE(menus, gaps);

    const auto qti = folder->filePath(QStringLiteral("Class.zip"));
    modals->expect(fillQuizDialog({1, 3, 1, false, qti}));
    modals->expect(pressOnMessage(&written, QMessageBox::Ok));
    action(Command::ExtrasQuiz)->trigger();
    QCOMPARE(written, QStringLiteral("Written: Class.zip (3 questions)."));
    // The signature that opens a zip archive's first entry.
    QVERIFY(quorvel::fixtures::fileBytes(qti).startsWith("PK\x03\x04"));

    QCOMPARE(window->exerciseDir(), QDir::toNativeSeparators(folder->path()));
    QCOMPARE(window->drill().fields().CurrentAnswer, before.CurrentAnswer);
    QCOMPARE(window->drill().fields().SentenceUsed, before.SentenceUsed);
}

void QuizExportDialogTest::asksBeforeReplacingAndReportsAFailedWrite()
{
    const auto path = folder->filePath(QStringLiteral("Old.xml"));
    QVERIFY(quorvel::fixtures::writeFile(path, "an older quiz"));
    QString asked;
    modals->expect(fillQuizDialog({0, 4, 1, false, path}));
    // Answering No ends the export: no further message is queued, and the old bytes must survive.
    modals->expect(pressOnMessage(&asked, QMessageBox::No));
    action(Command::ExtrasQuiz)->trigger();
    QVERIFY(asked.contains(QStringLiteral("Old.xml")));
    QCOMPARE(quorvel::fixtures::fileBytes(path), QByteArray("an older quiz"));

    modals->expect(fillQuizDialog({0, 4, 1, false, path}));
    // The same export answered Yes passes through three modals: dialog, question, report.
    modals->expect(pressOnMessage(&asked, QMessageBox::Yes));
    QString written;
    modals->expect(pressOnMessage(&written, QMessageBox::Ok));
    action(Command::ExtrasQuiz)->trigger();
    QCOMPARE(written, QStringLiteral("Written: Old.xml (4 questions)."));
    QVERIFY(quorvel::fixtures::fileBytes(path).startsWith("<?xml"));

    // A directory already holding the target's name makes creating the file fail without touching
    // permissions.
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("Taken.zip")));
    const auto taken = folder->filePath(QStringLiteral("Taken.zip"));
    QString error;
    modals->expect(fillQuizDialog({1, 4, 1, false, taken}));
    modals->expect(pressOnMessage(&error, QMessageBox::Ok));
    action(Command::ExtrasQuiz)->trigger();
    // Only the beginning is compared; what follows the colon is left open.
    QVERIFY2(
        error.startsWith(
            QStringLiteral("Unable to create file \"%1\": ").arg(QDir::toNativeSeparators(taken))),
        qPrintable(error));
    QVERIFY(QFileInfo(taken).isDir());
}

void QuizExportDialogTest::givesTheRequestOfItsFields()
{
    QuizExportDialog dialog(folder->path(), 25, 40);
    exportParts(&dialog).format()->setCurrentIndex(1);
    exportParts(&dialog).sentences()->setValue(30);
    exportParts(&dialog).versions()->setValue(3);
    exportParts(&dialog).choices()->setChecked(true);
    const auto file = folder->filePath(QStringLiteral("Class 4b.zip"));
    // Blanks around the path must be gone from the request, and its separators native.
    exportParts(&dialog).file()->setText(QStringLiteral("  ") + file + u' ');
    const auto request = dialog.request();
    QVERIFY(request.format == QuizFormat::Qti);
    QCOMPARE(request.sentences, 30);
    QCOMPARE(request.versions, 3);
    QVERIFY(request.choices);
    QCOMPARE(QString::fromStdString(request.path), QDir::toNativeSeparators(file));
}

void QuizExportDialogTest::topicsNarrowTheQuizAndAreRemembered()
{
    using quorvel::bank::Topic;
    using quorvel::bank::TopicSet;
    // 2 of time, 3 of place, none of both, 1 of movement.
    const auto annotated = quorvel::fixtures::topicBank(2, 3, 0, 1);
    // Until topics are offered, the choice is disabled and the request covers all of them.
    QuizExportDialog bare(folder->path(), 20, 6);
    QVERIFY(!exportParts(&bare).topics()->isEnabled());
    QVERIFY(bare.request().topics.isAll());

    QuizExportDialog dialog(folder->path(), 20, 6);
    dialog.offerTopics(annotated.view());
    const auto parts = exportParts(&dialog);
    QVERIFY(parts.topics()->isEnabled());
    QCOMPARE(parts.sentences()->maximum(), 6);
    // Dropping the 2 sentences of time leaves 4 of 6; dropping the 1 of movement leaves the 3 of
    // place.
    parts.topic(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(parts.sentences()->maximum(), 4);
    parts.topic(2)->setCheckState(Qt::Unchecked);
    QCOMPARE(parts.sentences()->maximum(), 3);
    QVERIFY(dialog.request().topics == TopicSet::of({Topic::Place}));
    // Accepting comes before the next dialog is built, which must then start with the same topics.
    dialog.accept();

    QuizExportDialog again(folder->path(), 20, 6);
    again.offerTopics(annotated.view());
    QVERIFY(again.request().topics == TopicSet::of({Topic::Place}));
    // The remembered topic also limits the count: 20 wanted, 3 available.
    QCOMPARE(again.sentences(), 3);
}

// Supplies main(). The moc output is included below because the Q_OBJECT class is declared in this
// source file, not in a header.
QTEST_MAIN(QuizExportDialogTest)
#include "quiz_export_dialog_test.moc"

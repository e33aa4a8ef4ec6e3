// The sentence-bank editor as a teacher uses it from the Test menu.
#include "bank/bank_text.h"
#include "tests/ui/editor_fixture.h"
#include "tests/ui/window_checks.h"
#include "ui/editor/bank_template.h"
#include "ui/texts/languages.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <sys/resource.h>
#include <csignal>

using quorvel::fixtures::Command;
namespace bank = quorvel::bank;

namespace {

// A file that cannot be opened gives a marker and not empty bytes, so it is not mistaken for an
// empty file in a comparison.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The texts a document shows in bold, in order.
QStringList boldTexts(const QTextDocument* document)
{
    // A fragment is a run of characters with one format, so neighbouring words in the same bold
    // come out as one entry, while bold texts with plain text between them come out apart.
    QStringList bold;
    for (auto block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            // Weights heavier than Bold count as bold too.
            if (fragment.fragment().charFormat().fontWeight() >= QFont::Bold)
                bold << fragment.fragment().text();
        }
    }
    return bold;
}

// One word list of many entries, so that three drawings of a sentence
// hardly ever repeat one another.
QString manyWordsBank()
{
    QStringList words;
    for (int k = 0; k < 500; ++k)
        words << QStringLiteral("w%1").arg(k);
    // The preview test goes by these line numbers: 3 is a comment, 4 the sentence with two blanks,
    // 5 the one with a blank and a word, 6 the line whose bracket is not closed. A line added
    // above them shifts those tests.
    return QStringLiteral(
               "Quorvel sentence bank 1\n"
               "list w: %1\n"
               "# the second sentence\n"
               "I saw [at] {w} [on] Monday.\n"
               "She waits [for] {w}\n"
               "This line has [no end\n")
        .arg(words.join(QStringLiteral(" | ")));
}

}  // namespace

// The tests work on editors opened through the main window's commands, so what an editor puts in
// use can be read back from window->drill(). Helpers such as type() and cursorToLineEnd() act on
// the text as a user would, and lines are counted from 1.
class BankEditorTest : public QObject, protected quorvel::fixtures::EditorFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedFaultStandsAtItsLineAndColumn_data();
    void typedFaultStandsAtItsLineAndColumn();
    void choosingAFaultMovesTheCursorThere();
    void previewDrawsTheSentenceUnderTheCursorAfresh();
    void saveReplacesTheFileAtomically();
    void failedSaveKeepsTheOldFileAndSaysWhy();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void useInTheDrillPutsTheSavedBankInUse();
    void faultyBankIsSavedButNotUsed();
    void builtInBankOpensAsACopy();
    void bankInUseOpensFromItsFile();
    void newBankTemplatePassesTheCheckInEveryLanguage();
    void everyLanguageHasAcceleratorsAndAccessibleNames();
    void anOpenEditorFollowsAChangeOfLanguage();

private:
    BankEditor* editorOn(const QByteArray& bytes, const QString& name = "bank.qvbank");
    QString write(const QString& name, const QByteArray& bytes);
};

void BankEditorTest::initTestCase()
{
    prepareProcess();
}

void BankEditorTest::init()
{
    openWindow(11u);
}

void BankEditorTest::cleanup()
{
    // Nothing is left to ask about when the window goes.
    for (auto* editor : editors())
        editor->closeAnswered();
    closeWindow();
    // The language belongs to the whole process. Some tests end in another one, and the tests
    // after them compare English texts.
    quorvel::ui::applyLanguage(QStringLiteral("en"));
}

QString BankEditorTest::write(const QString& name, const QByteArray& bytes)
{
    const auto path = folder->filePath(name);
    QFile file(path);
    // Without its file a test means nothing, so a failed or short write ends the whole run. The
    // QFile closes on return, before a caller opens the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("write");
    return path;
}

// An editor on a file that is the bank in use.
BankEditor* BankEditorTest::editorOn(const QByteArray& bytes, const QString& name)
{
    // The bank has to be accepted by the window first, so the bytes given here must be free of
    // faults; tests type their faults in afterwards. Callers check for null.
    if (!window->openBank(write(name, bytes))) return nullptr;
    return openEditor(Command::TestEditBank);
}

void BankEditorTest::typedFaultStandsAtItsLineAndColumn_data()
{
    // The line counts from 1 in the new-bank template, and `typed` is added at its end.
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fault");
    // The template's seventh line is "We met [at] {place} [after] work." (33 characters).
    QTest::newRow("unknown list") << 7 << " {nowhere}"
                                  << "7:35: unknown list {nowhere}";
    QTest::newRow("group never closed") << 8 << " [by"
                                        << "8:48: '[' opened at column 48 is never closed";
    // Columns count characters: the dash is three bytes.
    QTest::newRow("after a non-ASCII character")
        << 7 << QStringLiteral(" \u2013 {x}") << "7:37: unknown list {x}";
    // The bracket is the fourth character typed, so column 65 follows from a line of 61. The list
    // has four entries, and the new bar begins the fifth.
    QTest::newRow("list entry") << 5 << " | [the"
                                << "5:65: entry 5 of list place holds '['; "
                                   "entries cannot hold [ ] { }";
}

void BankEditorTest::typedFaultStandsAtItsLineAndColumn()
{
    QFETCH(int, line);
    QFETCH(QString, typed);
    QFETCH(QString, fault);
    auto* editor = openEditor(Command::TestNewBank);
    QVERIFY(editor);
    // The template starts clean of faults, so the one found later comes from the typed text.
    QVERIFY(!editor->hasFaults());
    const auto name = editor->windowTitle();
    cursorToLineEnd(editor, line);
    type(editor, typed);
    // The check waits for a pause in the typing.
    QCOMPARE(faultLines(editor), QStringList());
    // Runs the event loop until the delayed check has reported, or fails after a time limit.
    QTRY_COMPARE(faultLines(editor), QStringList{fault});
    // The part before the second colon is the position: '7:35' out of '7:35: unknown list
    // {nowhere}'. The underline must begin where the list says the fault is.
    QCOMPARE(underlined(editor), QStringList{fault.section(u':', 0, 1)});
    QVERIFY2(editor->windowTitle().contains(QStringLiteral("(has faults)")),
             qPrintable(editor->windowTitle()));
    // A bank with faults cannot be put in use from the editor.
    QVERIFY(!editor->useAction()->isEnabled());
    QCOMPARE(editor->counts()->text(),
             QStringLiteral("The counts come once the faults are mended."));

    // One Backspace for each character typed; the dash is a single QChar and takes one as well.
    // This relies on the cursor still standing at the end of the typed text.
    for (int k = 0; k < typed.size(); ++k)
        QTest::keyClick(editor->textEdit(), Qt::Key_Backspace);
    QTRY_COMPARE(faultLines(editor), QStringList());
    QCOMPARE(underlined(editor), QStringList());
    // The title equals the first one although the text has been edited: windowTitle() returns the
    // [*] placeholder itself, whether or not the window is modified.
    QCOMPARE(editor->windowTitle(), name);
    QVERIFY(editor->useAction()->isEnabled());
    QCOMPARE(editor->counts()->text(), QStringLiteral("2 sentences, 1 list, 4 preposition groups"));
}

void BankEditorTest::choosingAFaultMovesTheCursorThere()
{
    auto* editor =
        editorWith(QStringLiteral("Quorvel sentence bank 1\n"
                                  "list city: Rome\n"
                                  "We met [in] {city}\n"
                                  "We left [on Monday\n"
                                  "And {town} [by] train\n"));
    QVERIFY(editor);
    QCOMPARE(faultLines(editor), (QStringList{"4:9: '[' opened at column 9 is never closed",
                                              "5:5: unknown list {town}"}));
    auto* list = editor->faultList();
    // visualItemRect is in the viewport's coordinates, so the click goes to the viewport and not
    // to the list itself.
    const auto rect = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    auto cursor = editor->textEdit()->textCursor();
    // Block and position count from 0, the fault list from 1.
    QCOMPARE(cursor.blockNumber() + 1, 5);
    QCOMPARE(cursor.positionInBlock() + 1, 5);
    // The keyboard goes to the text, so the fault can be mended at once.
    QCOMPARE(QApplication::focusWidget(), editor->textEdit());
    // F8 goes on to the next fault, from the last back to the first.
    editor->nextFaultAction()->trigger();
    // textCursor() returns a copy, so it has to be fetched again after each move.
    cursor = editor->textEdit()->textCursor();
    QCOMPARE(cursor.blockNumber() + 1, 4);
    QCOMPARE(cursor.positionInBlock() + 1, 9);
    // The side list goes to a list's line.
    QCOMPARE(editor->wordLists()->count(), 1);
    // The number in brackets counts the entries of the list; Rome is the only one.
    QCOMPARE(editor->wordLists()->item(0)->text(), QStringLiteral("city (1)"));
    const auto listRect = editor->wordLists()->visualItemRect(editor->wordLists()->item(0));
    QTest::mouseClick(editor->wordLists()->viewport(), Qt::LeftButton, {}, listRect.center());
    QCOMPARE(editor->textEdit()->textCursor().blockNumber() + 1, 2);
}

void BankEditorTest::previewDrawsTheSentenceUnderTheCursorAfresh()
{
    auto* editor = editorWith(manyWordsBank());
    QVERIFY(editor);
    // The faulty last line does not keep the others from being drawn.
    QCOMPARE(faultLines(editor).size(), 1);
    auto* preview = editor->preview();
    // Captures the drawn word, so that the answer can be checked for the same one.
    const QRegularExpression asked(QStringLiteral("^I saw ___ (w\\d+) ___ Monday\\.$"));
    // Collects the word of each drawing. At the first question or answer that does not fit, it
    // returns that text alone, so the comparison of the size with 3 fails.
    const auto drawnWords = [&] {
        QStringList words;
        for (const auto& drawing : preview->drawings()) {
            const auto question = QString::fromStdString(drawing.question);
            const auto match = asked.match(question);
            if (!match.hasMatch()) return QStringList{question};
            const auto word = match.captured(1);
            // The key has to belong to the question: the same word, with both blanks filled.
            if (QString::fromStdString(drawing.answer) !=
                QStringLiteral("I saw at %1 on Monday.").arg(word))
                return QStringList{QString::fromStdString(drawing.answer)};
            words << word;
        }
        return words;
    };
    cursorToLineEnd(editor, 4);
    QCOMPARE(preview->state(), bank::DrawingsState::Drawn);
    const auto first = drawnWords();
    QCOMPARE(first.size(), 3);
    // Two equal words among the three are allowed; the check fails when all three are the same.
    QVERIFY2(first[0] != first[1] || first[1] != first[2], qPrintable(first.join(u' ')));
    // The key shows the prepositions in bold, the questions their blanks.
    const auto* shown = preview->drawingsView()->document();
    // Two prepositions for each of three drawings make six bold texts. Nothing else in the view is
    // bold, so the questions add none.
    QCOMPARE(boldTexts(shown), (QStringList{"at", "on", "at", "on", "at", "on"}));
    QVERIFY(
        shown->toPlainText().contains(QStringLiteral("I saw ___ %1 ___ Monday.").arg(first[0])));

    QTest::mouseClick(preview->moreButton(), Qt::LeftButton);
    const auto more = drawnWords();
    QCOMPARE(more.size(), 3);
    // The lists are compared as a whole. With 500 words there are 125,000,000 ordered triples, so
    // the same one twice running is very unlikely.
    QVERIFY2(more != first, qPrintable(more.join(u' ')));

    // Moving to another sentence draws that one; a comment or a faulty line draws none.
    cursorToLineEnd(editor, 5);
    QCOMPARE(preview->drawings().size(), 3u);
    for (const auto& drawing : preview->drawings())
        QVERIFY(
            QString::fromStdString(drawing.question).startsWith(QStringLiteral("She waits ___ w")));
    cursorToLineEnd(editor, 3);
    QCOMPARE(preview->state(), bank::DrawingsState::NotASentence);
    QVERIFY(!preview->moreButton()->isEnabled());
    cursorToLineEnd(editor, 6);
    QCOMPARE(preview->state(), bank::DrawingsState::Faulty);
    // Typing into the sentence draws what it says now.
    cursorToLineEnd(editor, 5);
    type(editor, QStringLiteral(" [in] May"));
    // The preview follows only after a pause in the typing, hence the waiting. The test for an
    // empty list comes first because front() needs a drawing. The full stop is not in the bank's
    // line; the drawn question has it.
    QTRY_VERIFY(!preview->drawings().empty() &&
                QString::fromStdString(preview->drawings().front().question).endsWith(" ___ May."));
}

void BankEditorTest::saveReplacesTheFileAtomically()
{
    auto* editor = openEditor(Command::TestNewBank);
    QVERIFY(editor);
    const auto path = folder->filePath(QStringLiteral("mine.qvbank"));
    // Has to be set up before the action below, which does not return until the file dialog has
    // been answered.
    answerSaveDialog(path);
    // An action can have several shortcuts, so this one is looked for among them.
    QVERIFY(editor->saveAsAction()->shortcuts().contains(
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    editor->saveAsAction()->trigger();
    QCOMPARE(editor->path(), path);
    QCOMPARE(readFile(path), QByteArray::fromStdString(editor->bankBytes()));
    // Together with the line above: file, editor and template hold the same bytes.
    QCOMPARE(readFile(path), newBankTemplate().toUtf8());
    QVERIFY(!editor->isWindowModified());

    cursorToLineEnd(editor, 8);
    type(editor, QStringLiteral(" [on] Sunday"));
    QVERIFY(editor->isWindowModified());
    QCOMPARE(editor->saveAction()->shortcut(), QKeySequence(QKeySequence::Save));
    // The editor has a path by now, so no file dialog is set up for this save.
    QVERIFY(editor->save());
    QVERIFY(readFile(path).contains("{place}. [on] Sunday\n"));
    // Nothing beside the bank: the temporary file became the bank.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"mine.qvbank"});
    QVERIFY(!editor->isWindowModified());
}

void BankEditorTest::failedSaveKeepsTheOldFileAndSaysWhy()
{
    const QByteArray old = "Quorvel sentence bank 1\nWe met [in] May\n";
    auto* editor = editorOn(old);
    QVERIFY(editor);
    // The old file has 40 bytes. The 37 characters typed here bring the new text to 77, well over
    // the limit set below.
    cursorToLineEnd(editor, 2);
    type(editor, QStringLiteral(" [at] noon, and much more than before"));
    // The file system refuses a file this long: the new bank never fits.
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const auto saved = limit;
    // Lowers the soft limit alone. The hard limit stays, which is what lets the process raise the
    // soft one again afterwards.
    limit.rlim_cur = static_cast<rlim_t>(old.size());
    // A write past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with an error instead, and the editor can report it.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    QString said;
    modals->expect(quorvel::fixtures::pressOnMessage(&said, QMessageBox::Ok));
    // The result is kept and checked later: a failing QVERIFY here would leave the function with
    // the limit and the signal handler still changed for the tests that follow.
    const bool written = editor->save();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!written);
    QVERIFY2(said.startsWith(
                 QStringLiteral("The sentence bank was not saved; the file stays as it was.\n\n")),
             qPrintable(said));
    // Checked up to the colon; the reason that follows is left out of the comparison.
    QVERIFY2(said.contains(QStringLiteral("Unable to create file \"%1\": ")
                               .arg(folder->filePath(QStringLiteral("bank.qvbank")))),
             qPrintable(said));
    QCOMPARE(readFile(editor->path()), old);
    // No temporary file is left beside the bank.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"bank.qvbank"});
    // The changes are still in the editor and still count as unsaved, so another save can be
    // tried.
    QVERIFY(editor->isWindowModified());
}

void BankEditorTest::unsavedChangesAreAskedAbout_data()
{
    QTest::addColumn<bool>("quitting");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goes");
    QTest::addColumn<bool>("saved");
    // Each answer is tried both ways, by closing the editor and by quitting the program: six rows.
    // Cancel keeps things open and the file as it was, Discard goes without writing, Save writes
    // and goes.
    for (const bool quitting : {false, true}) {
        const char* how = quitting ? "quit" : "close";
        QTest::addRow("%s, Cancel", how) << quitting << int(QMessageBox::Cancel) << false << false;
        QTest::addRow("%s, Discard", how) << quitting << int(QMessageBox::Discard) << true << false;
        QTest::addRow("%s, Save", how) << quitting << int(QMessageBox::Save) << true << true;
    }
}

void BankEditorTest::unsavedChangesAreAskedAbout()
{
    QFETCH(bool, quitting);
    QFETCH(int, answer);
    QFETCH(bool, goes);
    QFETCH(bool, saved);
    const QByteArray old = "Quorvel sentence bank 1\nWe met [in] May\n";
    // Closing may delete the editor. A QPointer then turns null, which the checks below rely on.
    QPointer<BankEditor> editor = editorOn(old);
    QVERIFY(editor);
    // Taken now, because the editor may be gone when the file is read at the end.
    const auto path = editor->path();
    // Unchanged, it goes without a question.
    QPointer<BankEditor> untouched = openEditor(Command::TestNewBank);
    QVERIFY(untouched);
    cursorToLineEnd(editor, 2);
    type(editor, QStringLiteral(" [at] noon"));
    QString asked;
    // The same handler serves all rows; it presses the button that the row names.
    modals->expect([&asked, answer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->objectName(), QStringLiteral("unsavedChanges"));
        asked = box->text();
        box->button(static_cast<QMessageBox::StandardButton>(answer))->click();
    });
    // close() returns false when the window refuses to go, as it has to after Cancel.
    const bool closed = quitting ? window->close() : editor->close();
    QCOMPARE(asked,
             QStringLiteral("The sentence bank bank.qvbank has changes that are not saved."));
    QCOMPARE(closed, goes);
    QCOMPARE(window->isVisible(), !(quitting && goes));
    QCOMPARE(editor && editor->isVisible(), !goes);
    // The unchanged editor goes only with the whole program. When quitting is cancelled it has to
    // stay as well, although it had nothing to ask.
    QCOMPARE(untouched && untouched->isVisible(), !quitting || !goes);
    QCOMPARE(readFile(path),
             saved ? QByteArray("Quorvel sentence bank 1\nWe met [in] May [at] noon\n") : old);
    // The question was asked, and no handler is left waiting.
    QCOMPARE(modals->pending(), 0);
}

void BankEditorTest::useInTheDrillPutsTheSavedBankInUse()
{
    auto* editor = openEditor(Command::TestNewBank);
    QVERIFY(editor);
    QCOMPARE(QApplication::focusWidget(), editor->textEdit());
    // Compares addresses: the drill uses the built-in bank itself at this point, not a copy of it.
    QCOMPARE(&window->drill().bank(), &bank::sentenceBank());
    // A bank never saved is saved first.
    const auto path = folder->filePath(QStringLiteral("drill.qvbank"));
    answerSaveDialog(path);
    // The key goes to the text and not to the action, so the shortcut is tested too. It opens the
    // file dialog, as the bank has no path yet.
    QTest::keyClick(editor->textEdit(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(modals->pending(), 0);
    QCOMPARE(editor->path(), path);
    QCOMPARE(QString::fromStdString(std::string(window->drill().bank().title)),
             QStringLiteral("My sentences"));
    QCOMPARE(window->drill().bank().templates.size(), 2u);
    QCOMPARE(title()->text(), QStringLiteral("English Grammar: My sentences"));
    QVERIFY(action(Command::TestLoadedBank)->isChecked());

    // Changed and used again: saved under its name, and in use as it reads now.
    cursorToLineEnd(editor, 8);
    QTest::keyClick(editor->textEdit(), Qt::Key_Return);
    type(editor, QStringLiteral("We left [at] dawn"));
    // The keyboard came back to the editor when the file dialog closed.
    QVERIFY(QTest::qWaitForWindowActive(editor));
    // No file dialog is set up this time: the path is known, and the bank is saved there before it
    // is used.
    QTest::keyClick(editor->textEdit(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(window->drill().bank().templates.size(), 3u);
    QVERIFY(readFile(path).contains("We left [at] dawn\n"));
}

void BankEditorTest::faultyBankIsSavedButNotUsed()
{
    auto* editor = editorOn("Quorvel sentence bank 1\ntitle: Faulty\nWe met [in] May\n");
    QVERIFY(editor);
    QCOMPARE(QString::fromStdString(std::string(window->drill().bank().title)),
             QStringLiteral("Faulty"));
    cursorToLineEnd(editor, 3);
    type(editor, QStringLiteral(" {nothing}"));
    // Checks at once, without the pause that typing otherwise waits for, so the results can be
    // compared directly.
    editor->checkNow();
    QVERIFY(editor->hasFaults());
    QCOMPARE(editor->windowTitle(),
             QStringLiteral("bank.qvbank[*] (has faults) - Sentence bank editor"));
    QVERIFY(!editor->useAction()->isEnabled());
    // Faults do not stop a save; they stop the bank from being used.
    QVERIFY(editor->save());
    QVERIFY(readFile(editor->path()).contains("{nothing}"));
    // Called directly because the disabled action would do nothing: the method has to refuse by
    // itself.
    editor->useInDrill();
    // The bank in use stays what it was; nothing was asked.
    QCOMPARE(window->drill().bank().templates.size(), 1u);
    QCOMPARE(QString::fromStdString(std::string(window->drill().bank().templates.front())),
             QStringLiteral("We met [in] May"));
}

void BankEditorTest::builtInBankOpensAsACopy()
{
    auto* editor = openEditor(Command::TestEditBank);
    QVERIFY(editor);
    // The copy belongs to no file yet, so it cannot be saved over anything without a name being
    // asked for.
    QVERIFY(editor->path().isEmpty());
    QCOMPARE(editor->bankBytes(), bank::bankFileText(bank::sentenceBank()));
    QCOMPARE(editor->windowTitle(),
             QStringLiteral("Copy of the built-in sentences[*] - Sentence bank editor"));
    const auto summary = bank::summarise(bank::sentenceBank());
    // The group count is worked out from the bank, while 359 and 67 are written here and have to
    // follow any change in the built-in sentences or lists.
    QCOMPARE(editor->counts()->text(),
             QStringLiteral("359 sentences, 67 lists, %1 preposition groups").arg(summary.groups));
    // Saving asks for a name of its own.
    const auto path = folder->filePath(QStringLiteral("copy.qvbank"));
    answerSaveDialog(path);
    // With an empty path save() asks for a name, which the answer set up above supplies.
    QVERIFY(editor->save());
    QCOMPARE(editor->path(), path);
    QCOMPARE(readFile(path), QByteArray::fromStdString(bank::bankFileText(bank::sentenceBank())));
}

void BankEditorTest::bankInUseOpensFromItsFile()
{
    // A byte order mark and CRLF line ends, as some Windows editors write them. The escape \xBF
    // ends before the Q because Q is no hexadecimal digit.
    const QByteArray bytes =
        "\xEF\xBB\xBFQuorvel sentence bank 1\r\nlist a: x | y\r\nWe met [in] {a}\r\n";
    auto* editor = editorOn(bytes, QStringLiteral("crlf.qvbank"));
    QVERIFY(editor);
    QCOMPARE(editor->path(), folder->filePath(QStringLiteral("crlf.qvbank")));
    // The editor holds the text without the mark and with plain line feeds.
    QCOMPARE(editor->bankBytes(),
             std::string("Quorvel sentence bank 1\nlist a: x | y\nWe met [in] {a}\n"));
    QCOMPARE(editor->counts()->text(), QStringLiteral("1 sentence, 1 list, 1 preposition group"));
    QCOMPARE(editor->wordLists()->item(0)->text(), QStringLiteral("a (2)"));
    // The changed line ends do not count as an edit, so closing would not raise a question.
    QVERIFY(!editor->isWindowModified());
    // Asked again, the same editor comes up.
    QCOMPARE(openEditor(Command::TestEditBank), editor);
    // Asking again did not open a second editor on the same file.
    QCOMPARE(editors().size(), 1);
}

void BankEditorTest::newBankTemplatePassesTheCheckInEveryLanguage()
{
    QStringList titles;
    // English is put in front, so titles.front() below is the English title.
    for (const auto& code : QStringList{"en"} + quorvel::ui::shippedLanguages()) {
        // Comes before newBankTemplate(), which gives its text in the language in force.
        QCOMPARE(quorvel::ui::applyLanguage(code), code);
        const auto text = newBankTemplate().toStdString();
        const auto parsed = bank::parseBank(text);
        // QFAIL leaves the test at the first error, so parsed.bank is used below only when there
        // was none.
        for (const auto& error : parsed.errors)
            QFAIL(qPrintable(code + u' ' + QString::fromStdString(error.message)));
        const auto summary = bank::summarise(parsed.bank->view());
        // The translations may change the words but not the shape: 2 sentences, 1 list and 4
        // groups, as the editor counts for the English template.
        QCOMPARE(summary.sentences, 2u);
        QCOMPARE(summary.lists, 1u);
        QCOMPARE(summary.groups, 4u);
        titles << QString::fromStdString(std::string(parsed.bank->view().title));
        // Commented, and never empty.
        QVERIFY(std::count(text.begin(), text.end(), '#') >= 4);
    }
    QCOMPARE(titles.front(), QStringLiteral("My sentences"));
    // Each language titles it in its own words.
    QCOMPARE(QSet<QString>(titles.begin(), titles.end()).size(), titles.size());
}

void BankEditorTest::everyLanguageHasAcceleratorsAndAccessibleNames()
{
    QMap<QString, QStringList> names;
    for (const auto& code : QStringList{"en"} + quorvel::ui::shippedLanguages()) {
        // init has already opened a window in English. It is closed first so that the next one is
        // built in the language being tested.
        closeWindow();
        QCOMPARE(quorvel::ui::applyLanguage(code), code);
        openWindow(11u);
        auto* editor = openEditor(Command::TestNewBank);
        QVERIFY(editor);
        // Lets pending layout and paint events run before the texts are measured for clipping.
        QApplication::processEvents();
        // Leaves nothing out of the accelerator check.
        const auto everyEntry = [](const QObject&) { return true; };
        const auto problems = quorvel::fixtures::windowAcceleratorProblems(editor, everyEntry);
        QVERIFY2(problems.isEmpty(), qPrintable(code + u' ' + problems.join(u'\n')));
        const auto clipped = quorvel::fixtures::clippedTexts(editor);
        QVERIFY2(clipped.isEmpty(), qPrintable(code + u' ' + clipped.join(u'\n')));
        // Every part is reached by Tab and read out by its name.
        const QList<QWidget*> parts{editor->textEdit(),
                                    editor->faultList(),
                                    editor->wordLists(),
                                    editor->preview()->moreButton(),
                                    editor->preview()->drawingsView(),
                                    editor->counts()};
        QStringList shown;
        for (auto* part : parts) {
            // TabFocus is one bit of the policy, so a part that also takes focus by click passes.
            QVERIFY2(part->focusPolicy() & Qt::TabFocus, qPrintable(part->objectName()));
            QVERIFY2(!part->accessibleName().isEmpty(), qPrintable(part->objectName()));
            shown << part->accessibleName();
        }
        shown << editor->windowTitle();
        // The order has to be the same in each language, because the texts are compared by index:
        // six accessible names, the title, then seven action texts.
        for (auto* action : {editor->saveAction(), editor->saveAsAction(), editor->useAction(),
                             editor->closeAction(), editor->undoAction(), editor->redoAction(),
                             editor->nextFaultAction()})
            shown << action->text();
        names[code] = shown;
        // English comes first in the loop, so its names are stored before another language is
        // compared with them. A translation that happens to equal the English text fails here too.
        if (code != u"en") {
            // Translated: nothing of the editor is left in English.
            for (int k = 0; k < shown.size(); ++k)
                QVERIFY2(shown[k] != names[QStringLiteral("en")][k],
                         qPrintable(code + u' ' + shown[k]));
        }
        // The editor has to go without a question before closeWindow() on the next pass.
        editor->closeAnswered();
    }
}

void BankEditorTest::anOpenEditorFollowsAChangeOfLanguage()
{
    auto* editor = openEditor(Command::TestNewBank);
    QVERIFY(editor);
    const auto text = editor->bankBytes();
    // Chosen in the menu while the editor is open. The pointer stays in use below, so the same
    // editor must change its texts in place.
    languageAction(QStringLiteral("de"))->trigger();
    QCOMPARE(editor->saveAction()->text(), QStringLiteral("&Speichern"));
    QCOMPARE(editor->windowTitle(), QStringLiteral("Neue Satzsammlung[*] – Satzsammlungs-Editor"));
    QCOMPARE(editor->counts()->text(), QStringLiteral("2 Sätze, 1 Liste, 4 Präpositionsgruppen"));
    // The teacher's text stays as it was written.
    QCOMPARE(editor->bankBytes(), text);
    // cleanup puts English back in the running program; this replaces the saved choice of language
    // with an empty one.
    quorvel::ui::saveLanguage(QString());
}

QTEST_MAIN(BankEditorTest)
#include "bank_editor_test.moc"

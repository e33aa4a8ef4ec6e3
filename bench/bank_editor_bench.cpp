// The sentence-bank editor on a bank at the sentence limit: opening it, and
// what one keystroke costs, the check and the preview after the pause among
// it. Figures in milliseconds: the median and the slowest of the runs.
#include "bench/largest_bank.h"
#include "ui/editor/bank_editor.h"
#include "ui/editor/sentence_preview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Figures {
    double median = 0;
    double slowest = 0;
};

Figures figuresOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

// An editor deletes itself once closed.
void closed(BankEditor* editor)
{
    editor->closeAnswered();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double msSince(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const auto text = QString::fromStdString(quorvel::benchdata::largestBank());

    std::vector<double> opening;
    for (int run = 0; run < std::max(3, runs / 4); ++run) {
        QElapsedTimer timer;
        timer.start();
        auto* editor = new BankEditor(text, QStringLiteral("largest.qvbank"), {}, {}, nullptr, 1u);
        editor->show();
        if (!QTest::qWaitForWindowExposed(editor)) return 1;
        QApplication::processEvents();
        opening.push_back(msSince(timer));
        closed(editor);
    }

    auto& editor = *new BankEditor(text, QStringLiteral("largest.qvbank"), {}, {}, nullptr, 1u);
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor)) return 1;
    auto* edit = editor.textEdit();
    // In the middle of the bank, at the end of a sentence.
    QTextCursor cursor(edit->document()->findBlockByNumber(5000));
    cursor.movePosition(QTextCursor::EndOfBlock);
    edit->setTextCursor(cursor);
    std::vector<double> keystroke, checkAndPreview, both;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        // Alternately a fault and its mending: the check finds one, then none.
        QTest::keyClick(edit, run % 2 ? Qt::Key_Backspace : Qt::Key_BracketLeft);
        const double typed = msSince(timer);
        timer.restart();
        editor.checkNow();
        const double checked = msSince(timer);
        keystroke.push_back(typed);
        checkAndPreview.push_back(checked);
        both.push_back(typed + checked);
        if (editor.preview()->drawings().size() != (run % 2 ? 3u : 0u) ||
            editor.hasFaults() == (run % 2 == 1)) {
            std::fprintf(stderr, "the check or the preview went wrong at run %d\n", run);
            return 1;
        }
    }
    const auto open = figuresOf(opening);
    const auto key = figuresOf(keystroke);
    const auto check = figuresOf(checkAndPreview);
    const auto total = figuresOf(both);
    std::printf("bank of 10,000 sentences (%lld bytes), %d runs\n",
                static_cast<long long>(text.toUtf8().size()), runs);
    std::printf("opening in the editor, to the first paint: median %.1f ms, slowest %.1f ms\n",
                open.median, open.slowest);
    std::printf("keystroke (highlighting the line):        median %.1f ms, slowest %.1f ms\n",
                key.median, key.slowest);
    std::printf("check and preview after the pause:       median %.1f ms, slowest %.1f ms\n",
                check.median, check.slowest);
    std::printf("both together:                           median %.1f ms, slowest %.1f ms\n",
                total.median, total.slowest);
    closed(&editor);

    // The same bank with a fault in every tenth sentence: the list and the
    // underlines of a thousand faults are redrawn after each keystroke.
    auto faulty = text;
    int line = 0;
    for (qsizetype at = faulty.indexOf(u'\n'); at >= 0; at = faulty.indexOf(u'\n', at + 1)) {
        if (++line % 10 == 0 && faulty.mid(at + 1, 9) == QStringLiteral("Sentence "))
            faulty[at + 1] = u'[';
    }
    auto& faultyEditor =
        *new BankEditor(faulty, QStringLiteral("faulty.qvbank"), {}, {}, nullptr, 1u);
    faultyEditor.show();
    if (!QTest::qWaitForWindowExposed(&faultyEditor)) return 1;
    std::vector<double> faultyBoth;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(faultyEditor.textEdit(), run % 2 ? Qt::Key_Backspace : Qt::Key_X);
        faultyEditor.checkNow();
        faultyBoth.push_back(msSince(timer));
    }
    const auto withFaults = figuresOf(faultyBoth);
    std::printf("the same with %zu faults, keystroke and check: median %.1f ms, slowest %.1f ms\n",
                faultyEditor.faults().size(), withFaults.median, withFaults.slowest);
    closed(&faultyEditor);
    return 0;
}

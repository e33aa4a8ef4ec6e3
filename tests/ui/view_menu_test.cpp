// View: the size of the sentences' text and the dark colours, as the learner
// chooses them and as the next start finds them.
#include "drill/correction.h"
#include "tests/ui/dialog_parts.h"
#include "tests/ui/window_fixture.h"
#include "ui/main/dark_palette.h"
#include "ui/settings/user_settings.h"
#include "ui/texts/correction_marking.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QPlainTextEdit>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

using quorvel::fixtures::Command;

namespace {

// WCAG 2's contrast ratio of two colours, from 1 to 21.
double contrast(const QColor& one, const QColor& other)
{
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Every run of the memo's text whose colour stands below 4.5:1 on its base.
QStringList faintRuns(const QPlainTextEdit& memo)
{
    QStringList faint;
    const auto base = memo.palette().color(QPalette::Base);
    for (auto block = memo.document()->begin(); block.isValid(); block = block.next()) {
        for (auto run = block.begin(); !run.atEnd(); ++run) {
            const auto format = run.fragment().charFormat();
            const auto colour = format.foreground().style() == Qt::NoBrush
                                    ? memo.palette().color(QPalette::Text)
                                    : format.foreground().color();
            const auto ratio = contrast(colour, base);
            if (ratio < 4.5)
                faint << QStringLiteral("\"%1\" %2 on %3: %4")
                             .arg(run.fragment().text(), colour.name(), base.name())
                             .arg(ratio, 0, 'f', 2);
        }
    }
    return faint;
}

// The runs of the sentence, the memo's first line, that have a colour of their own.
int colouredRuns(const QPlainTextEdit& memo)
{
    int coloured = 0;
    for (auto run = memo.document()->begin().begin(); !run.atEnd(); ++run)
        coloured += run.fragment().charFormat().foreground().style() != Qt::NoBrush;
    return coloured;
}

}  // namespace

class ViewMenuTest : public QObject, quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { prepareProcess(); }
    void cleanup();

    void textGrowsAndShrinksAndIsRemembered();
    void textStaysWithinItsBounds();
    void markingsKeepTheirContrast_data();
    void markingsKeepTheirContrast();
    void darkIsRemembered();
    void followsTheDesktopsColours();

private:
    // The point sizes of the two memos and of Review's table, and the
    // height Review's first correct sentence takes.
    QList<qreal> textSizes();
};

void ViewMenuTest::cleanup()
{
    closeWindow();
    userSettings()->remove(QStringLiteral("view"));
    quorvel::ui::showDark(quorvel::ui::desktopIsDark());
}

QList<qreal> ViewMenuTest::textSizes()
{
    qreal review = 0;
    qreal sentence = 0;
    modals->expect([&](QWidget* modal) {
        auto* table = quorvel::fixtures::reviewTable(modal);
        review = table->font().pointSizeF();
        // The marked correct sentence, drawn by a delegate of its own, as tall as it needs.
        const auto index = table->model()->index(0, table->columnCount() - 1);
        QStyleOptionViewItem option;
        option.initFrom(table);
        option.font = table->font();  // as the table gives it
        option.rect = QRect(0, 0, 2000, 10);
        const QAbstractItemView* view = table;
        sentence = view->itemDelegateForIndex(index)->sizeHint(option, index).height();
        qobject_cast<QDialog*>(modal)->reject();
    });
    action(Command::TestReview)->trigger();
    return {questionMemo()->font().pointSizeF(), answerMemo()->font().pointSizeF(), review,
            sentence};
}

void ViewMenuTest::textGrowsAndShrinksAndIsRemembered()
{
    openWindow(7u);
    // As the next start shows it: without feedback, whose notes may take lines.
    const auto windowSize = window->size();
    // A test of one question answered, so that Review has a row to show.
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    QTest::mouseClick(answerButton(), Qt::LeftButton);
    const auto design = textSizes();
    const auto memoHeight = questionMemo()->minimumHeight();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    // Ctrl++ twice: every text larger, the memos room for two lines of it.
    for (int press = 0; press < 2; ++press)
        QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    const auto larger = textSizes();
    for (int i = 0; i < design.size(); ++i)
        QVERIFY2(larger[i] > design[i] * 1.2, qPrintable(QString::number(i)));
    QVERIFY(questionMemo()->minimumHeight() > memoHeight);
    QVERIFY(questionMemo()->height() >= 2 * questionMemo()->fontMetrics().lineSpacing());
    QTRY_VERIFY(window->height() > windowSize.height());

    // The next start finds it so.
    closeWindow();
    showWindow(7u, defaultRecordPath());
    modals = std::make_unique<quorvel::fixtures::ModalWatch>();
    QCOMPARE(textSizes(), larger);

    // Ctrl+- below the design size, and Ctrl+0 back to it and its window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    const auto smaller = textSizes();
    for (int i = 0; i < design.size(); ++i)
        QVERIFY2(smaller[i] < design[i], qPrintable(QString::number(i)));
    // Review had the keyboard; no window manager hands it back here.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(textSizes(), design);
    QCOMPARE(questionMemo()->minimumHeight(), memoHeight);
    QTRY_COMPARE(window->size(), windowSize);
}

void ViewMenuTest::textStaysWithinItsBounds()
{
    openWindow(7u);
    const auto design = questionMemo()->font().pointSizeF();
    auto* larger = action(Command::ViewLarger);
    for (int step = 0; step < 20 && larger->isEnabled(); ++step)
        larger->trigger();
    QVERIFY(!larger->isEnabled());
    const auto largest = questionMemo()->font().pointSizeF();
    QVERIFY(largest > 2 * design && largest < 3 * design);
    auto* smaller = action(Command::ViewSmaller);
    for (int step = 0; step < 20 && smaller->isEnabled(); ++step)
        smaller->trigger();
    QVERIFY(!smaller->isEnabled());
    // Small, never unreadably so.
    const auto smallest = questionMemo()->font().pointSizeF();
    QVERIFY(smallest < design && smallest >= design / 2);
}

void ViewMenuTest::markingsKeepTheirContrast_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void ViewMenuTest::markingsKeepTheirContrast()
{
    QFETCH(bool, dark);
    openWindow(7u);
    if (dark != quorvel::ui::darkShown()) action(Command::ViewDark)->trigger();
    QCOMPARE(action(Command::ViewDark)->isChecked(), dark);
    auto* memo = answerMemo();
    QCOMPARE(memo->palette().color(QPalette::Base).lightness() < 128, dark);

    // An answer left as it was asked: every preposition wrong, red and bold.
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    QTest::mouseClick(answerButton(), Qt::LeftButton);
    QVERIFY(colouredRuns(*memo) > 0);
    QStringList faint = faintRuns(*memo);

    // A slip, amber, and a right preposition, bold, in the same memo.
    memo->setPlainText(QStringLiteral("He sat On the bench at noon."));
    quorvel::drill::Correction correction;
    correction.blanks.push_back({"on", "On", true, 7, 2, quorvel::drill::Slip::Capital});
    correction.blanks.push_back({"at", "at", false, 20, 2});
    markCorrectedSentence(*memo->document(), correction, dark, QStringLiteral("A slip."));
    QCOMPARE(colouredRuns(*memo), 1);
    faint << faintRuns(*memo);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u", ")));
}

void ViewMenuTest::darkIsRemembered()
{
    openWindow(7u);
    const bool desktop = quorvel::ui::desktopIsDark();
    // A first start follows the desktop.
    QCOMPARE(action(Command::ViewDark)->isChecked(), desktop);
    action(Command::ViewDark)->trigger();
    QCOMPARE(quorvel::ui::darkShown(), !desktop);
    closeWindow();
    quorvel::ui::showDark(desktop);
    showWindow(7u, defaultRecordPath());
    QCOMPARE(quorvel::ui::darkShown(), !desktop);
    QCOMPARE(action(Command::ViewDark)->isChecked(), !desktop);
    // Back to the desktop's own colours, not a copy of them.
    action(Command::ViewDark)->trigger();
    QCOMPARE(QApplication::palette(), QApplication::palette(window.get()));
    QCOMPARE(quorvel::ui::darkShown(), desktop);
}

void ViewMenuTest::followsTheDesktopsColours()
{
    openWindow(7u);
    QTest::mouseClick(questionButton(), Qt::LeftButton);
    QTest::mouseClick(answerButton(), Qt::LeftButton);
    QVERIFY(!action(Command::ViewDark)->isChecked());
    // The desktop turns dark while the program runs, as a platform theme does.
    QPalette desktop = QApplication::palette();
    desktop.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    desktop.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    desktop.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    desktop.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    QApplication::setPalette(desktop);
    QTRY_VERIFY(action(Command::ViewDark)->isChecked());
    QVERIFY(colouredRuns(*answerMemo()) > 0);
    const auto faint = faintRuns(*answerMemo());
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u", ")));
    // Nothing chosen, nothing remembered.
    QVERIFY(!userSettings()->contains(QStringLiteral("view/dark")));
}

QTEST_MAIN(ViewMenuTest)
#include "view_menu_test.moc"

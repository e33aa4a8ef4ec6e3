#include "ui/main/tf_prepositions.h"

#include "tests/ui/window_fixture.h"
#include "ui/texts/languages.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>

// The window's default size against the screen it opens on: run once on a
// desktop screen and once on a 1280 x 720 screen at 150 %, as ctest does.
class ScreenFitTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { prepareProcess(); }
    void cleanup()
    {
        quorvel::ui::applyLanguage(QStringLiteral("en"));
        closeWindow();
    }

    void opensWithinTheScreen_data();
    void opensWithinTheScreen();

private:
    // Whether the evaluation column stands beside the answers, not under them.
    bool sideBySide() const
    {
        return evaluationCaption()->mapTo(window.get(), QPoint()).y() <
               questionMemo()->mapTo(window.get(), QPoint()).y();
    }
};

void ScreenFitTest::opensWithinTheScreen_data()
{
    QTest::addColumn<QString>("language");
    for (const auto* code : {"en", "de", "ar"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void ScreenFitTest::opensWithinTheScreen()
{
    QFETCH(QString, language);
    quorvel::ui::applyLanguage(language);
    openWindow(7);
    const auto room = window->screen()->availableGeometry();
    const bool small = room.width() < 1000;
    QVERIFY2(window->width() <= room.width(),
             qPrintable(QStringLiteral("%1 > %2, minimum %3")
                            .arg(window->width())
                            .arg(room.width())
                            .arg(window->minimumSizeHint().width())));
    QVERIFY2(window->height() <= room.height(),
             qPrintable(QStringLiteral("%1 > %2").arg(window->height()).arg(room.height())));
    // The arrangement on a desktop stays as it always was.
    QCOMPARE(sideBySide(), !small);
    // A question and its feedback keep within the screen too.
    questionButton()->click();
    answerButton()->click();
    QCoreApplication::processEvents();
    QVERIFY(window->width() <= room.width());
    QVERIFY2(window->height() <= room.height(),
             qPrintable(QStringLiteral("%1 > %2").arg(window->height()).arg(room.height())));
}

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"

#pragma once

#include "drill/correction.h"
#include "tests/ui/dialog_parts.h"
#include "tests/ui/main_window_parts.h"
#include "tests/ui/modal_watch.h"
#include "ui/main/tf_prepositions.h"
#include "ui/settings/user_settings.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace quorvel::fixtures {

// The prepositions of the question on screen, blank by blank, as the correct
// sentence writes them.
inline QStringList prepositionsOf(const drill::DrillFields& fields)
{
    QStringList prepositions;
    for (const auto& check :
         drill::checkBlanks(fields.CurrentQuestion, fields.CurrentAnswer, "").blanks) {
        prepositions << QString::fromStdString(check.expected);
    }
    return prepositions;
}

// What a window test starts and ends with: a fresh window on a fixed seed,
// a watch on its modal dialogs, a temporary folder of its own and a record
// of its own. Its accessors reach the widgets of the window open now.
class WindowFixture : public MainWindowParts {
protected:
    // Once per program: nothing touches the user's folders or settings.
    static void prepareProcess()
    {
        QStandardPaths::setTestModeEnabled(true);
        static QTemporaryDir settingsFolder;
        QVERIFY(settingsFolder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        qunsetenv("HOMEDRIVE");
        qunsetenv("HOMEPATH");
    }

    // Fresh folders and a fresh watch, for a test that sets up a record or
    // expects a dialog before its window opens.
    void prepareTest(int pollMilliseconds = 10)
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        recordFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(recordFolder->isValid());
        modals = std::make_unique<ModalWatch>(pollMilliseconds);
        // Every test's export dialogs start as on a first start.
        userSettings()->remove(QStringLiteral("dialogs"));
    }

    void showWindow(unsigned seed, const QString& recordPath)
    {
        window = std::make_unique<TfPrepositions>(seed, nullptr, recordPath);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    QString defaultRecordPath() const
    {
        return recordFolder->filePath(QStringLiteral("history.sqlite"));
    }

    // Each test starts as a first start would, unless it reopens a window
    // to see what the last one kept.
    void openWindow(unsigned seed, bool keepDrillSettings = false)
    {
        if (!keepDrillSettings) userSettings()->remove(QStringLiteral("drill"));
        prepareTest();
        showWindow(seed, defaultRecordPath());
    }

    // Fails the test when a dialog came that nobody expected, or one that was
    // expected never came.
    void closeWindow()
    {
        if (modals) {
            QVERIFY2(modals->unexpected().isEmpty(), qPrintable(modals->unexpected().join(u',')));
            QCOMPARE(modals->pending(), 0);
        }
        window.reset();
        modals.reset();
    }

    const QWidget* shownWindow() const override { return window.get(); }

    std::unique_ptr<TfPrepositions> window;
    std::unique_ptr<ModalWatch> modals;
    std::unique_ptr<QTemporaryDir> folder;  // a fresh one per test
    std::unique_ptr<QTemporaryDir> recordFolder;
};

}  // namespace quorvel::fixtures

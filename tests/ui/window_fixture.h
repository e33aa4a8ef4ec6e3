#pragma once

#include "drill/correction.h"
#include "tests/ui/find_child.h"
#include "tests/ui/modal_watch.h"
#include "ui/tf_prepositions.h"
#include "ui/user_settings.h"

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
// of its own.
class WindowFixture {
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

    // Each test starts as a first start would, unless it reopens a window
    // to see what the last one kept.
    void openWindow(unsigned seed, bool keepDrillSettings = false)
    {
        if (!keepDrillSettings) userSettings()->remove(QStringLiteral("drill"));
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        recordFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(recordFolder->isValid());
        modals = std::make_unique<ModalWatch>();
        window = std::make_unique<TfPrepositions>(
            seed, nullptr, recordFolder->filePath(QStringLiteral("history.sqlite")));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Fails the test when a dialog came that nobody expected, or one that was
    // expected never came.
    void closeWindow()
    {
        QVERIFY2(modals->unexpected().isEmpty(), qPrintable(modals->unexpected().join(u',')));
        QCOMPARE(modals->pending(), 0);
        window.reset();
        modals.reset();
    }

    template <typename T>
    T* child(const char* name) const
    {
        return quorvel::fixtures::childOf<T>(window.get(), name);
    }

    std::unique_ptr<TfPrepositions> window;
    std::unique_ptr<ModalWatch> modals;
    std::unique_ptr<QTemporaryDir> folder;  // a fresh one per test
    std::unique_ptr<QTemporaryDir> recordFolder;
};

}  // namespace quorvel::fixtures

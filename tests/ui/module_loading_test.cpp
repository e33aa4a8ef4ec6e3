// The window's start loads only what its first screen needs: neither Qt
// Charts (with Qt OpenGL), nor Qt Print Support, nor the SQL driver with
// SQLite, nor libzip with the cryptography library it links, nor flite and
// LAME. Each arrives at its first use, read from /proc/self/maps.
#include "core/failure_text.h"
#include "exchange/anki_sound.h"
#include "exchange/zip_archive.h"
#include "modules/module_loader.h"
#include "modules/zip_writer.h"
#include "tests/ui/window_fixture.h"
#include "ui/main/extras_commands.h"
#include "ui/main/tf_prepositions.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <set>
#include <utility>

using quorvel::fixtures::Command;
using quorvel::fixtures::ModalWatch;

namespace {

// The file names of the libraries mapped into this process whose name
// starts with one of the prefixes.
QStringList mappedOf(const QStringList& prefixes)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) qFatal("cannot read /proc/self/maps");
    std::set<QString> found;
    for (const auto& line : QString::fromUtf8(maps.readAll()).split(u'\n')) {
        const auto name = QFileInfo(line.section(u' ', -1)).fileName();
        for (const auto& prefix : prefixes)
            if (name.startsWith(prefix)) found.insert(name);
    }
    return {found.begin(), found.end()};
}

const QStringList kCharts{QStringLiteral("libQt6Charts"), QStringLiteral("libQt6OpenGL"),
                          QStringLiteral("libquorvel_progress")};
const QStringList kPrinting{QStringLiteral("libQt6PrintSupport"),
                            QStringLiteral("libquorvel_print")};
const QStringList kRecord{QStringLiteral("libqsqlite"), QStringLiteral("libsqlite3")};
const QStringList kZip{QStringLiteral("libzip"), QStringLiteral("libcrypto"),
                       QStringLiteral("libquorvel_zip")};
const QStringList kSpeech{QStringLiteral("libflite"), QStringLiteral("libmp3lame"),
                          QStringLiteral("libquorvel_speech")};

ModalWatch::Handler reject()
{
    return [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); };
}

}  // namespace

class ModuleLoadingTest : public QObject, protected quorvel::fixtures::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void eachPartLoadsAtItsFirstUse();
    void aModuleThatCannotBeLoadedIsNamed_data();
    void aModuleThatCannotBeLoadedIsNamed();
};

void ModuleLoadingTest::initTestCase()
{
    prepareProcess();
}

void ModuleLoadingTest::cleanup()
{
    closeWindow();
}

void ModuleLoadingTest::eachPartLoadsAtItsFirstUse()
{
    prepareTest();
    showWindow(5u, folder->filePath(QStringLiteral("Quorvel/history.sqlite")));
    QTest::qWait(500);  // what the start may put off until after the first paint
    QCOMPARE(mappedOf(kCharts + kPrinting + kRecord + kZip + kSpeech), QStringList());

    // The first counted question opens the record.
    questionButton()->click();
    answerButton()->click();
    QCOMPARE(mappedOf(kRecord).size(), 2);
    QCOMPARE(mappedOf(kCharts + kPrinting), QStringList());

    modals->expect(reject());
    action(Command::ExtrasProgress)->trigger();
    QCOMPARE(
        mappedOf({QStringLiteral("libQt6Charts"), QStringLiteral("libquorvel_progress")}).size(),
        2);
    QCOMPARE(mappedOf(kPrinting), QStringList());

    // The sheet's choices come first, then the printer's; a printer is there,
    // whatever this machine has.
    auto& check = ExtrasCommands::printerCheck();
    const auto systems = std::exchange(check, [](const auto&) { return true; });
    const auto restore = qScopeGuard([&check, systems] { check = systems; });
    modals->expect([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
    modals->expect(reject());
    action(Command::ExtrasPrint)->trigger();
    QCOMPARE(mappedOf(kPrinting).size(), 2);
    QCOMPARE(mappedOf(kZip), QStringList());

    // The first package written, as an export writes it.
    const auto archive = quorvel::exchange::zipArchive(
        {{QStringLiteral("a.txt"), QByteArrayLiteral("at the station")}});
    QVERIFY2(archive, archive ? "" : archive.error().message.c_str());
    QVERIFY(archive->startsWith("PK"));
    QCOMPARE(mappedOf(kZip).size(), 3);
    QCOMPARE(mappedOf(kSpeech), QStringList());

#ifdef QUORVEL_SPEECH
    // The first deck with sound: flite with its voice, lexicon and English, and LAME.
    quorvel::exchange::AnkiDeck deck;
    deck.notes.push_back({});
    deck.notes.back().sentence = "We met at the station.";
    const auto sounded = quorvel::exchange::addSounds(deck);
    QVERIFY2(sounded, sounded ? "" : sounded.error().message.c_str());
    QCOMPARE(deck.media.size(), std::size_t{1});
    QCOMPARE(mappedOf(kSpeech).size(), 6);
#endif
}

void ModuleLoadingTest::aModuleThatCannotBeLoadedIsNamed_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "quorvel_absent"
                             << "No such file or directory";
    // Loads, but holds another module's interface.
    QTest::newRow("another") << "quorvel_print"
                             << "not a module of " QUORVEL_ZIP_WRITER_IID;
}

void ModuleLoadingTest::aModuleThatCannotBeLoadedIsNamed()
{
    QFETCH(QString, module);
    QFETCH(QString, reason);
    const auto loaded =
        quorvel::modules::loadModule(module.toLatin1().constData(), QUORVEL_ZIP_WRITER_IID);
    QVERIFY(!loaded);
    QVERIFY(loaded.error().missingPart);
    const auto error = QString::fromStdString(quorvel::failureText(loaded.error()));
    QVERIFY2(error.startsWith(QStringLiteral("A part of Quorvel is missing: ")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("lib") + module + QStringLiteral(".so")),
             qPrintable(error));
    QVERIFY2(error.endsWith(reason), qPrintable(error));
}

QTEST_MAIN(ModuleLoadingTest)
#include "module_loading_test.moc"

// Runs the built program's sheet command the way a teacher would: no
// display, no QT_QPA_PLATFORM, in a folder of its own.
#include "tests/support/files.h"
#include "tests/support/pdf_text.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What one run left behind. A status of -1 means it did not start or finish in time, -2 that it
// crashed; anything else is the program's own exit code.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Returns void because ASSERT_TRUE needs that. A failure marks the test as failed but ends just
// this helper, not the test that called it.
void putFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(quorvel::fixtures::writeFile(path, bytes));
}

class SheetVerbTest : public ::testing::Test {
public:
    // Fresh for each test, since the framework builds a new fixture every time, and deleted with
    // it. Within one test, though, the runs share it and see each other's files.
    QTemporaryDir folder;

    QString path(const QString& name) const { return folder.filePath(name); }

    // Runs the command to its end with the folder as working directory, so relative names in
    // `arguments` land there. `environment` holds NAME=value entries for this run alone.
    Outcome sheet(const QStringList& arguments, const QStringList& environment = {}) const
    {
        QProcess process;
        auto env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        // Keeps the settings of whoever runs the tests from changing the results.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral(".config")));
        // Split at the first '=' only, so a value may hold further ones. Applied last, these
        // entries win over the inherited and the removed variables.
        for (const auto& entry : environment)
            env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(folder.path());
        process.start(QStringLiteral(QUORVEL_BINARY),
                      QStringList{QStringLiteral("sheet")} + arguments);
        Outcome run;
        // The limit is in milliseconds. On a timeout the Outcome keeps its -1, which fails any
        // status check, and destroying the QProcess kills the program.
        if (!process.waitForFinished(60000)) return run;
        // After a crash the exit code means nothing, so it is replaced by a value no case expects.
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    // Sorted names of the plain files at the top of the folder. Hidden ones count, so a stray
    // temporary file would show; subfolders such as .config and what they hold do not.
    QStringList files() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

TEST_F(SheetVerbTest, UsageErrorsExitWithTwoAndWriteNothing)
{
    struct Case {
        QStringList arguments;
        QString message;
    };
    // A valid target, so that in the cases using it the other argument is the one mistake.
    const QString pdf = QStringLiteral("--pdf=Sheet.pdf");
    const Case cases[] = {
        {{}, "give one of --pdf FILE and --txt FILE"},
        {{pdf, "--txt=Sheet.txt"}, "give one of --pdf FILE and --txt FILE"},
        {{"--pdf"}, "Missing value after '--pdf'."},
        {{"--pdf="}, "the file name is empty"},
        {{pdf, "--count=abc"}, "\"abc\" is an invalid integer"},
        {{pdf, "--count=2 0"}, "\"2 0\" is an invalid integer"},
        {{pdf, "--versions=0"}, "--versions takes a number from 1 to 100"},
        {{pdf, "--versions=101"}, "--versions takes a number from 1 to 100"},
        {{pdf, "--versions=two"}, "--versions takes a number from 1 to 100"},
        {{pdf, "--seed=-1"}, "--seed takes a whole number from 0"},
        {{pdf, "--seed=x"}, "--seed takes a whole number from 0"},
        {{pdf, "--paper=a5"}, "--paper takes a4 or letter"},
        {{pdf, "--colour=red"}, "Unknown option 'colour'."},
        {{pdf, "extra"}, "unexpected argument \"extra\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const auto run = sheet(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains(QStringLiteral("quorvel: ") + c.message))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("Usage: "))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // One look after the loop is enough: the cases share the folder, so a file written by any of
    // them would still be here.
    EXPECT_EQ(files(), QStringList());
}

TEST_F(SheetVerbTest, HelpDocumentsTheCommand)
{
    const auto run = sheet({QStringLiteral("--help")});
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--count <N>", "--versions <K>", "--seed <S>", "--paper <a4|letter>",
                               "--force", "--pdf <FILE>", "--txt <FILE>"}) {
        EXPECT_TRUE(run.out.contains(QString::fromLatin1(option))) << option;
    }
}

// The count converts as the window's Number of questions box does.
TEST_F(SheetVerbTest, CountConvertsAsInTheWindow)
{
    // Numbers outside the range move to its nearer end: 5 and -3 give 20, 1000 gives 359, and so
    // does a number too large for 64 bits. Blank text counts as 20, whereas text that is no number
    // is a usage error, tested above.
    const std::pair<const char*, int> cases[] = {{"25", 25},
                                                 {"  30 ", 30},
                                                 {"+40", 40},
                                                 {"5", 20},
                                                 {"-3", 20},
                                                 {"1000", 359},
                                                 {"99999999999999999999", 359},
                                                 {"", 20},
                                                 {"   ", 20}};
    for (const auto& [text, entries] : cases) {
        SCOPED_TRACE(text);
        // Each pass writes the same two files again, hence --force.
        const auto run = sheet({QStringLiteral("--count=") + QString::fromLatin1(text),
                                QStringLiteral("--txt=Count.txt"), QStringLiteral("--force")});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        // One blank line goes with each entry, so counting the doubled line ends counts the
        // entries.
        EXPECT_EQ(quorvel::fixtures::fileBytes(path(QStringLiteral("Count (Questions).txt")))
                      .count("\r\n\r\n"),
                  entries);
        EXPECT_EQ(quorvel::fixtures::fileBytes(path(QStringLiteral("Count (Answers).txt")))
                      .count("\r\n\r\n"),
                  entries);
    }
}

TEST_F(SheetVerbTest, BankFileGivesTheSentencesAndTheCountRange)
{
    QByteArray text = "Quorvel sentence bank 1\nlist place: box\n";
    // The list has one word, so every sentence drawn from this bank must be answered with "lies in
    // the box.", whichever are picked.
    for (int k = 1; k <= 25; ++k)
        text += "Sentence " + QByteArray::number(k) + " lies [in] the {place}\n";
    putFile(path(QStringLiteral("bank.qvbank")), text);
    const QStringList bank{QStringLiteral("--bank=bank.qvbank"), QStringLiteral("--txt=Bank.txt"),
                           QStringLiteral("--force")};
    // A bank of 25 sentences ranges from 20 to 25.
    const std::pair<QStringList, int> cases[] = {
        {{}, 20}, {{QStringLiteral("--count=50")}, 25}, {{QStringLiteral("--count=2")}, 20}};
    for (const auto& [count, entries] : cases) {
        SCOPED_TRACE(count.join(u' ').toStdString());
        const auto run = sheet(bank + count);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const auto answers =
            quorvel::fixtures::fileBytes(path(QStringLiteral("Bank (Answers).txt")));
        EXPECT_EQ(answers.count("\r\n\r\n"), entries);
        // Matching the entry count shows that all sentences came from the given bank, with both
        // the blank and the list word filled in.
        EXPECT_EQ(answers.count(" lies in the box."), entries) << answers.toStdString();
    }

    putFile(path(QStringLiteral("broken.qvbank")), "Quorvel sentence bank 1\nWe met {month}\n");
    const auto run = sheet({QStringLiteral("--bank=broken.qvbank"), QStringLiteral("--txt=B.txt")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("broken.qvbank:2:"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("B (Questions).txt"))));
}

TEST_F(SheetVerbTest, SameSeedGivesTheSameFilesAndEachVersionItsNumber)
{
    const QStringList arguments{QStringLiteral("--seed=77"), QStringLiteral("--versions=12"),
                                QStringLiteral("--count=21")};
    // Run before the folder is made on purpose: the command must fail rather than create it.
    auto run = sheet(arguments + QStringList{QStringLiteral("--txt=first/Exercise.txt")});
    EXPECT_EQ(run.status, 1) << "the folder does not exist yet";
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("first")));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("second")));
    run = sheet(arguments + QStringList{QStringLiteral("--txt=first/Exercise.txt")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_EQ(sheet(arguments + QStringList{QStringLiteral("--txt=second/Exercise.txt")}).status,
              0);

    QStringList expected;
    // With twelve versions the numbers are padded to two digits, "Exercise 01" to "Exercise 12";
    // each version has a question and an answer file.
    for (int k = 1; k <= 12; ++k) {
        for (const char* kind : {"Questions", "Answers"})
            expected << QStringLiteral("Exercise %1 (%2).txt").arg(k, 2, 10, QChar(u'0')).arg(kind);
    }
    const auto written = QDir(path(QStringLiteral("first"))).entryList(QDir::Files);
    EXPECT_EQ(QSet<QString>(written.begin(), written.end()),
              QSet<QString>(expected.begin(), expected.end()));
    // `run` still holds the run into first/, as the one into second/ was checked without storing
    // it. It prints one line per file: 12 versions by 2 files.
    EXPECT_EQ(run.out.split(u'\n', Qt::SkipEmptyParts).size(), 24);
    // A set drops equal contents, so it reaches 12 only when no two versions have the same
    // questions.
    QSet<QByteArray> questionSheets;
    for (const auto& name : expected) {
        const auto first = quorvel::fixtures::fileBytes(path(QStringLiteral("first/") + name));
        EXPECT_EQ(first, quorvel::fixtures::fileBytes(path(QStringLiteral("second/") + name)))
            << name.toStdString();
        EXPECT_TRUE(first.startsWith("  1. ")) << name.toStdString();
        if (name.contains(QStringLiteral("Questions"))) questionSheets.insert(first);
    }
    EXPECT_EQ(questionSheets.size(), 12) << "versions must differ";

    // Overwrites second/ with another seed, so this must stay after the loop that compares both
    // folders under the same seed.
    ASSERT_EQ(sheet({QStringLiteral("--seed=78"), QStringLiteral("--versions=12"),
                     QStringLiteral("--count=21"), QStringLiteral("--force"),
                     QStringLiteral("--txt=second/Exercise.txt")})
                  .status,
              0);
    EXPECT_NE(
        quorvel::fixtures::fileBytes(path(QStringLiteral("first/Exercise 01 (Questions).txt"))),
        quorvel::fixtures::fileBytes(path(QStringLiteral("second/Exercise 01 (Questions).txt"))));
}

TEST_F(SheetVerbTest, ExistingFilesNeedForceAndAreNamed)
{
    // Two of the six target names are taken, in different versions and of different kinds, so the
    // message has to list every clash and not stop at the first.
    putFile(path(QStringLiteral("Exercise 2 (Answers).txt")), "old answers 2\r\n");
    putFile(path(QStringLiteral("Exercise 3 (Questions).txt")), "old questions 3\r\n");
    const QStringList arguments{QStringLiteral("--versions=3"),
                                QStringLiteral("--txt=Exercise.txt")};
    auto run = sheet(arguments);
    EXPECT_EQ(run.status, 1);
    // Named as the teacher gave them.
    EXPECT_TRUE(run.err.contains(QStringLiteral("\n  Exercise 2 (Answers).txt\n")));
    EXPECT_TRUE(run.err.contains(QStringLiteral("\n  Exercise 3 (Questions).txt\n")));
    EXPECT_TRUE(run.err.contains(QStringLiteral("--force")));
    // The free names must stay unwritten too: one clash holds back the whole set.
    EXPECT_EQ(files(), QStringList({"Exercise 2 (Answers).txt", "Exercise 3 (Questions).txt"}));
    EXPECT_EQ(quorvel::fixtures::fileBytes(path(QStringLiteral("Exercise 2 (Answers).txt"))),
              "old answers 2\r\n");

    run = sheet(arguments + QStringList{QStringLiteral("--force")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(files().size(), 6);
    EXPECT_TRUE(quorvel::fixtures::fileBytes(path(QStringLiteral("Exercise 2 (Answers).txt")))
                    .startsWith("  1. "));

    // A PDF takes the name exactly as given, with no kind or number added, so that one file is the
    // clash.
    putFile(path(QStringLiteral("Class.pdf")), "old pdf");
    run = sheet({QStringLiteral("--pdf=Class.pdf")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("\n  Class.pdf\n")));
    EXPECT_EQ(quorvel::fixtures::fileBytes(path(QStringLiteral("Class.pdf"))), "old pdf");
}

TEST_F(SheetVerbTest, FailedWritesExitWithOneAndReplaceNothing)
{
    // These obstacles make writing fail in different ways: a plain file where a folder is needed,
    // and folders sitting on the target names, which --force cannot replace.
    putFile(path(QStringLiteral("file")), "a file, not a folder");
    putFile(path(QStringLiteral("Pair 1 (Questions).txt")), "old 1\r\n");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Pair 2 (Answers).txt")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Folder.pdf")));
    struct Case {
        QStringList arguments;
        QString failing;
    };
    const Case cases[] = {
        {{"--pdf=missing/Class.pdf"}, "missing/Class.pdf"},
        {{"--pdf=file/Class.pdf"}, "file/Class.pdf"},
        {{"--pdf=Folder.pdf"}, "Folder.pdf"},
        {{"--txt=missing/Sheet.txt"}, "missing/Sheet (Questions).txt"},
        // The second version's answers are in the way of a folder: the first
        // version's old questions stay too.
        {{"--txt=Pair.txt", "--versions=2", "--force"}, "Pair 2 (Answers).txt"},
    };
    // Taken after the obstacles are in place; comparing against it after each case also catches
    // partial or temporary files left behind.
    const auto before = files();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const auto run = sheet(c.arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(
            QStringLiteral("quorvel: Unable to create file \"%1\": ").arg(c.failing)))
            << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(files(), before);
    }
    // The file listing compares names alone, so the contents need their own check: --force allowed
    // replacing this file, yet the failure in version 2 must leave it as it was.
    EXPECT_EQ(quorvel::fixtures::fileBytes(path(QStringLiteral("Pair 1 (Questions).txt"))),
              "old 1\r\n");
}

TEST_F(SheetVerbTest, PdfWithoutADisplayOnThePaperAskedFor)
{
    struct Case {
        QStringList arguments;
        QStringList environment;
        double width, height;
    };
    // Sizes are in points. The first two cases set the paper against the locale's habit, so the
    // option must win, in capitals too; the last two leave it out, so the locale decides: letter
    // for en_US, A4 for de_DE.
    const Case cases[] = {
        {{"--paper=a4"}, {"LC_ALL=en_US.UTF-8"}, 595, 842},
        {{"--paper=LETTER"}, {"LC_ALL=de_DE.UTF-8"}, 612, 792},
        {{}, {"LC_ALL=en_US.UTF-8"}, 612, 792},
        {{}, {"LC_ALL=de_DE.UTF-8"}, 595, 842},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.arguments + c.environment).join(u' ').toStdString());
        const auto run = sheet(
            c.arguments + QStringList{QStringLiteral("--pdf=Class.pdf"),
                                      QStringLiteral("--versions=2"), QStringLiteral("--force")},
            c.environment);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        // Both versions go into a single PDF, so one name is printed.
        EXPECT_EQ(run.out, QStringLiteral("Class.pdf\n"));
        const auto boxes = quorvel::fixtures::pdfBoxes(path(QStringLiteral("Class.pdf")));
        ASSERT_GE(boxes.pageSizes.size(), 4u);  // two versions, each with its key
        for (const auto& [width, height] : boxes.pageSizes) {
            // The tolerance absorbs rounding: A4 is really about 595.28 by 841.89 points.
            EXPECT_NEAR(width, c.width, 1);
            EXPECT_NEAR(height, c.height, 1);
        }
    }
}

}  // namespace

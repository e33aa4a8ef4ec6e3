// Runs the built program's sheet command the way a teacher would: no
// display, no QT_QPA_PLATFORM, in a folder of its own.
#include "tests/support/files.h"
#include "tests/support/pdf_text.h"
#include "tests/support/program_run.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using quorvel::fixtures::Outcome;

// Returns void because ASSERT_TRUE can only leave a function that returns nothing. A failed write
// marks the test as failed but ends this helper alone, so the caller goes on to its next line.
void putFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(quorvel::fixtures::writeFile(path, bytes));
}

// Each test gets a fresh fixture, and with it an empty folder, so file names may repeat between
// tests. A test puts its input there with putFile, runs the command through sheet(), then checks
// the exit status, the two output streams and what the folder holds. Several runs within one test
// share the folder: a later run sees the files of the earlier ones and needs --force to write the
// same names again.
class SheetVerbTest : public ::testing::Test {
public:
    // Removed with its contents when the fixture is destroyed, so tests need no clean-up of their
    // own.
    QTemporaryDir folder;

    QString path(const QString& name) const { return folder.filePath(name); }

    // Puts "sheet" before the arguments and hands the test's folder to the run, which is why tests
    // can pass bare names such as Sheet.pdf and find the result at path("Sheet.pdf"). Environment
    // entries are written NAME=value.
    Outcome sheet(const QStringList& arguments, const QStringList& environment = {}) const
    {
        // QUORVEL_BINARY must be defined as a string literal when the tests are built, because
        // QStringLiteral takes nothing else.
        return quorvel::fixtures::runProgram(QStringLiteral(QUORVEL_BINARY), folder.path(),
                                             QStringList{QStringLiteral("sheet")} + arguments,
                                             environment);
    }

    // Lists plain files only, so folders made by a test don't appear. Hidden files are included to
    // catch leftovers whose names start with a dot, and the order by name lets tests compare with
    // a literal list.
    QStringList files() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

// Status 2 means that the command line itself is wrong; the tests below expect 1 when the
// arguments are good but a bank or an output file is not.
TEST_F(SheetVerbTest, UsageErrorsExitWithTwoAndWriteNothing)
{
    struct Case {
        QStringList arguments;
        // The text between "quorvel: " and the line end, without the hint that follows it.
        QString message;
    };
    // A good output option, added to most cases so that the other argument is the only reason to
    // refuse.
    const QString pdf = QStringLiteral("--pdf=Sheet.pdf");
    // The upper end is the range without --bank, so it must change together with the 359 in
    // CountTakesAnyLengthUpToTheBank if the built-in sentences change in number.
    const QString count = QStringLiteral("--count takes a number from 1 to 359");
    // Numbers are tried just outside their range (0 and 360, 0 and 101, 9 and 21), as words, as a
    // fraction, empty, and too long for a 64-bit integer; the last must get the range message too,
    // not wrap round to a valid count. The two bank files don't exist, yet the complaint is about
    // giving two: the repeated option is reported before a file that can't be read.
    const Case cases[] = {
        {{}, "give one of --pdf FILE and --txt FILE"},
        {{pdf, "--txt=Sheet.txt"}, "give one of --pdf FILE and --txt FILE"},
        {{"--pdf"}, "Missing value after '--pdf'."},
        {{"--pdf="}, "the file name is empty"},
        {{pdf, "--count=abc"}, count},
        {{pdf, "--count=2 0"}, count},
        {{pdf, "--count=0"}, count},
        {{pdf, "--count=-3"}, count},
        {{pdf, "--count=360"}, count},
        {{pdf, "--count=1000"}, count},
        {{pdf, "--count=12.5"}, count},
        {{pdf, "--count="}, count},
        {{pdf, "--count=99999999999999999999"}, count},
        {{pdf, "--versions=0"}, "--versions takes a number from 1 to 100"},
        {{pdf, "--versions=101"}, "--versions takes a number from 1 to 100"},
        {{pdf, "--versions=two"}, "--versions takes a number from 1 to 100"},
        {{pdf, "--seed=-1"}, "--seed takes a whole number from 0"},
        {{pdf, "--seed=x"}, "--seed takes a whole number from 0"},
        {{pdf, "--paper=a5"}, "--paper takes a4 or letter"},
        {{pdf, "--parts=answers"}, "--parts takes questions, keys or both"},
        {{pdf, "--key=short"}, "--key takes sentences, compact or rules"},
        {{pdf, "--bank=a.qvbank", "--bank=b.qvbank"}, "give one --bank"},
        {{pdf, "--font-size=9"}, "--font-size takes a number from 10 to 20"},
        {{pdf, "--font-size=21"}, "--font-size takes a number from 10 to 20"},
        {{pdf, "--room=wide"}, "--room takes normal or more"},
        {{pdf, "--font=No Such Family"},
         "--font takes an installed font family; \"No Such Family\" is not installed"},
        {{pdf, "--colour=red"}, "Unknown option 'colour'."},
        {{pdf, "extra"}, "unexpected argument \"extra\""},
    };
    for (const auto& c : cases) {
        // The cases share the same check lines, so a failure needs the arguments beside it to tell
        // which case it was.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const auto run = sheet(c.arguments);
        EXPECT_EQ(run.status, 2);
        // The message and where to read more, nothing else.
        EXPECT_TRUE(run.err.endsWith(
            QStringLiteral("quorvel: %1\nTry 'quorvel sheet --help'.\n").arg(c.message)))
            << run.err.toStdString();
        // The check above looks only at the end of the error text; this one makes sure that the
        // full help was not printed before the message.
        EXPECT_FALSE(run.err.contains(QStringLiteral("Usage:"))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // One look after the loop is enough: nothing removes files between the cases, so a file
    // written by one of them would still be here.
    EXPECT_EQ(files(), QStringList());
}

// Help that was asked for is a success: it goes to standard output with status 0, unlike the usage
// errors, which leave that stream empty. Options are matched together with their value names, so
// renaming a placeholder such as <N> fails here.
TEST_F(SheetVerbTest, HelpDocumentsTheCommand)
{
    const auto run = sheet({QStringLiteral("--help")});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.startsWith(
        QStringLiteral("Usage: quorvel sheet [options] (--pdf FILE | --txt FILE)\n")))
        << run.out.toStdString();
    for (const char* option :
         {"--count <N>", "--versions <K>", "--seed <S>", "--paper <a4|letter>",
          "--parts <questions|keys|both>", "--key <sentences|compact|rules>", "--topic <TOPICS>",
          "--duplex", "--word-box", "--heading <TEXT>", "--instructions <TEXT>", "--school <TEXT>",
          "--font-size <PT>", "--room <normal|more>", "--font <NAME>", "--force", "--pdf <FILE>",
          "--txt <FILE>"}) {
        EXPECT_TRUE(run.out.contains(QString::fromLatin1(option))) << option;
    }
}

TEST_F(SheetVerbTest, CountTakesAnyLengthUpToTheBank)
{
    // Besides both ends of the range, these show what the number may look like: spaces around it
    // and a leading plus are accepted, while a space inside it ("2 0") is refused in the usage
    // test.
    const std::pair<const char*, int> cases[] = {{"1", 1},      {"5", 5},    {"19", 19},
                                                 {"  30 ", 30}, {"+40", 40}, {"359", 359}};
    for (const auto& [text, entries] : cases) {
        SCOPED_TRACE(text);
        // One --txt name gives two files, with the kind put before the extension: Count.txt
        // becomes "Count (Questions).txt" and "Count (Answers).txt". The cases reuse these names,
        // hence --force.
        const auto run = sheet({QStringLiteral("--count=") + QString::fromLatin1(text),
                                QStringLiteral("--txt=Count.txt"), QStringLiteral("--force")});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        // A blank line follows each entry, the last one included, so counting the empty lines
        // counts the entries: 30 for "  30 ", and 1 for a sheet of a single sentence. An entry
        // missing from either file, or a stray blank line, changes the number.
        EXPECT_EQ(quorvel::fixtures::fileBytes(path(QStringLiteral("Count (Questions).txt")))
                      .count("\r\n\r\n"),
                  entries);
        EXPECT_EQ(quorvel::fixtures::fileBytes(path(QStringLiteral("Count (Answers).txt")))
                      .count("\r\n\r\n"),
                  entries);
    }
}

TEST_F(SheetVerbTest, BankFileGivesTheSentencesTheCountRangeAndTheTitle)
{
    // The list has a single value, so {place} can only become "box" and the answers can be
    // predicted without knowing the seed.
    QByteArray text = "Quorvel sentence bank 1\ntitle: School trip, class 4\nlist place: box\n";
    for (int k = 1; k <= 25; ++k)
        text += "Sentence " + QByteArray::number(k) + " lies [in] the {place}\n";
    putFile(path(QStringLiteral("bank.qvbank")), text);
    const QStringList bank{QStringLiteral("--bank=bank.qvbank"), QStringLiteral("--txt=Bank.txt"),
                           QStringLiteral("--force")};
    // The bank has 25 sentences: without --count the sheet takes 20 of them, and it can also take
    // all 25 or just 2.
    const std::pair<QStringList, int> cases[] = {
        {{}, 20}, {{QStringLiteral("--count=25")}, 25}, {{QStringLiteral("--count=2")}, 2}};
    for (const auto& [count, entries] : cases) {
        SCOPED_TRACE(count.join(u' ').toStdString());
        const auto run = sheet(bank + count);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const auto answers =
            quorvel::fixtures::fileBytes(path(QStringLiteral("Bank (Answers).txt")));
        EXPECT_EQ(answers.count("\r\n\r\n"), entries);
        // The bank's lines end in {place} with no full stop. Finding this text once per entry
        // shows that the blank was filled, the list value put in and the stop added.
        EXPECT_EQ(answers.count(" lies in the box."), entries) << answers.toStdString();
    }
    // One more than the bank holds. The range in the message must end at 25, this bank's size, not
    // at the 359 of the built-in sentences.
    auto run = sheet(bank + QStringList{QStringLiteral("--count=26")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("quorvel: --count takes a number from 1 to 25\n")))
        << run.err.toStdString();

    // The PDF is headed, and titled, as the window heads the bank.
    run = sheet({QStringLiteral("--bank=bank.qvbank"), QStringLiteral("--pdf=Trip.pdf"),
                 QStringLiteral("--versions=2"), QStringLiteral("--count=25")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString title = QStringLiteral("English Grammar: School trip, class 4");
    const auto info = quorvel::fixtures::popplerOutput(QStringLiteral("pdfinfo"), {},
                                                       path(QStringLiteral("Trip.pdf")));
    // pdfinfo pads its labels with spaces, so the pattern allows a run of them. The title is
    // escaped to be matched literally, and the multiline option lets ^ and $ hold for a single
    // line of the output.
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("^Title: +") + QRegularExpression::escape(title) + u'$',
                           QRegularExpression::MultilineOption)))
        << info.toStdString();
    const auto pages = quorvel::fixtures::pdfPageTexts(path(QStringLiteral("Trip.pdf")));
    // Two versions, each with a page of questions and a page of answers: 25 of these short
    // sentences must fit on one page.
    ASSERT_EQ(pages.size(), 4);
    for (const auto& page : pages) {
        // Simplifying turns the line breaks and gaps of the page layout into single spaces. The
        // space after the title makes sure that it ends there and that more text follows.
        EXPECT_TRUE(page.simplified().startsWith(title + u' ')) << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("Prepositions."))) << page.toStdString();
    }

    // A bank smaller than 20 gives all its sentences by default.
    QByteArray small = "Quorvel sentence bank 1\n";
    for (int k = 1; k <= 7; ++k)
        small += "Small " + QByteArray::number(k) + " [at] home\n";
    putFile(path(QStringLiteral("small.qvbank")), small);
    run = sheet({QStringLiteral("--bank=small.qvbank"), QStringLiteral("--txt=Small.txt")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(
        quorvel::fixtures::fileBytes(path(QStringLiteral("Small (Answers).txt"))).count("\r\n\r\n"),
        7);
}

// A fault in the bank's text gives status 1, not 2, since the command line is in order.
TEST_F(SheetVerbTest, BrokenBankFileWritesNothing)
{
    putFile(path(QStringLiteral("broken.qvbank")), "Quorvel sentence bank 1\nWe met {month}\n");
    const auto run = sheet({QStringLiteral("--bank=broken.qvbank"), QStringLiteral("--txt=B.txt")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("broken.qvbank:2:"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("B (Questions).txt"))));
}

// Runs the same arguments into two folders and compares the files byte by byte, so the text sheets
// may hold nothing that depends on the time or on the output path.
TEST_F(SheetVerbTest, SameSeedGivesTheSameFilesAndEachVersionItsNumber)
{
    const QStringList arguments{QStringLiteral("--seed=77"), QStringLiteral("--versions=12"),
                                QStringLiteral("--count=21")};
    // The command does not create the folder for its output. The same arguments succeed once the
    // folder is there, which shows that the missing folder was the only obstacle.
    auto run = sheet(arguments + QStringList{QStringLiteral("--txt=first/Exercise.txt")});
    EXPECT_EQ(run.status, 1) << "the folder does not exist yet";
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("first")));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("second")));
    // This run's output is kept for the checks of the printed list below; the run into the second
    // folder is only checked for its status.
    run = sheet(arguments + QStringList{QStringLiteral("--txt=first/Exercise.txt")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_EQ(sheet(arguments + QStringList{QStringLiteral("--txt=second/Exercise.txt")}).status,
              0);

    QStringList expected;
    // With 12 versions the numbers have two digits, as in "Exercise 01 (Questions).txt", so that
    // the files sort in order. With three versions, as in the next test, they have one digit:
    // "Exercise 2 (Answers).txt".
    for (int k = 1; k <= 12; ++k) {
        for (const char* kind : {"Questions", "Answers"})
            expected << QStringLiteral("Exercise %1 (%2).txt").arg(k, 2, 10, QChar(u'0')).arg(kind);
    }
    const auto written = QDir(path(QStringLiteral("first"))).entryList(QDir::Files);
    // Compared as sets, since only the names matter: a missing file and an extra one both fail,
    // whatever the order.
    EXPECT_EQ(QSet<QString>(written.begin(), written.end()),
              QSet<QString>(expected.begin(), expected.end()));
    // 12 versions of two files give 24 lines with names, and the seed's line makes 25.
    EXPECT_EQ(run.out.split(u'\n', Qt::SkipEmptyParts).size(), 25);
    EXPECT_TRUE(run.out.endsWith(QStringLiteral(".txt\nSeed: 77\n"))) << run.out.toStdString();
    QSet<QByteArray> questionSheets;
    for (const auto& name : expected) {
        const auto first = quorvel::fixtures::fileBytes(path(QStringLiteral("first/") + name));
        EXPECT_EQ(first, quorvel::fixtures::fileBytes(path(QStringLiteral("second/") + name)))
            << name.toStdString();
        // A text sheet starts straight with its first entry, with no heading above it.
        EXPECT_TRUE(first.startsWith("  1. ")) << name.toStdString();
        // A set drops duplicates, so it reaches 12 only if no two versions have the same
        // questions.
        if (name.contains(QStringLiteral("Questions"))) questionSheets.insert(first);
    }
    EXPECT_EQ(questionSheets.size(), 12) << "versions must differ";

    // Overwrites the second folder with another seed, so it must come after the loop that compares
    // the two folders. The first folder keeps the sheets of seed 77 for the comparison below.
    ASSERT_EQ(sheet({QStringLiteral("--seed=78"), QStringLiteral("--versions=12"),
                     QStringLiteral("--count=21"), QStringLiteral("--force"),
                     QStringLiteral("--txt=second/Exercise.txt")})
                  .status,
              0);
    EXPECT_NE(
        quorvel::fixtures::fileBytes(path(QStringLiteral("first/Exercise 01 (Questions).txt"))),
        quorvel::fixtures::fileBytes(path(QStringLiteral("second/Exercise 01 (Questions).txt"))));
}

// The check for existing files has to cover the whole set before the first write. Version 1 is
// free here and only versions 2 and 3 are taken, so a check made file by file would leave version
// 1 behind.
TEST_F(SheetVerbTest, ExistingFilesNeedForceAndAreNamed)
{
    putFile(path(QStringLiteral("Exercise 2 (Answers).txt")), "old answers 2\r\n");
    putFile(path(QStringLiteral("Exercise 3 (Questions).txt")), "old questions 3\r\n");
    const QStringList arguments{QStringLiteral("--versions=3"),
                                QStringLiteral("--txt=Exercise.txt")};
    auto run = sheet(arguments);
    EXPECT_EQ(run.status, 1);
    // Named as the teacher gave them.
    EXPECT_TRUE(run.err.contains(QStringLiteral("\n  Exercise 2 (Answers).txt\n")));
    // Both files in the way are named in one run, not just the first one found.
    EXPECT_TRUE(run.err.contains(QStringLiteral("\n  Exercise 3 (Questions).txt\n")));
    EXPECT_TRUE(run.err.contains(QStringLiteral("--force")));
    // Just the two old files: none of the four free names was written.
    EXPECT_EQ(files(), QStringList({"Exercise 2 (Answers).txt", "Exercise 3 (Questions).txt"}));
    EXPECT_EQ(quorvel::fixtures::fileBytes(path(QStringLiteral("Exercise 2 (Answers).txt"))),
              "old answers 2\r\n");

    run = sheet(arguments + QStringList{QStringLiteral("--force")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Three versions of two files. The count includes hidden files, so nothing temporary may be
    // left over either.
    EXPECT_EQ(files().size(), 6);
    EXPECT_TRUE(quorvel::fixtures::fileBytes(path(QStringLiteral("Exercise 2 (Answers).txt")))
                    .startsWith("  1. "));

    // A PDF goes into one file under the very name given, so that name is the one checked and
    // reported.
    putFile(path(QStringLiteral("Class.pdf")), "old pdf");
    run = sheet({QStringLiteral("--pdf=Class.pdf")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("\n  Class.pdf\n")));
    EXPECT_EQ(quorvel::fixtures::fileBytes(path(QStringLiteral("Class.pdf"))), "old pdf");
}

// Each case fails while its files are being created. What was in the folder before must still be
// there, and nothing may be added, even if an earlier file of the same run could have been
// written.
TEST_F(SheetVerbTest, FailedWritesExitWithOneAndReplaceNothing)
{
    // A plain file used as a folder in one of the cases: file/Class.pdf can't be created below it.
    putFile(path(QStringLiteral("file")), "a file, not a folder");
    putFile(path(QStringLiteral("Pair 1 (Questions).txt")), "old 1\r\n");
    // A folder with the name of an output file blocks that file, and --force does not help against
    // it.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Pair 2 (Answers).txt")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Folder.pdf")));
    struct Case {
        QStringList arguments;
        // The one file that the message must name, with the folder part as given. For text sheets
        // it is the full output name with its kind, not the name passed to --txt.
        QString failing;
    };
    // Folder.pdf is given without --force, yet it is reported as a file that can't be created, not
    // as an existing file to be forced.
    const Case cases[] = {
        {{"--pdf=missing/Class.pdf"}, "missing/Class.pdf"},
        {{"--pdf=file/Class.pdf"}, "file/Class.pdf"},
        {{"--pdf=Folder.pdf"}, "Folder.pdf"},
        {{"--txt=missing/Sheet.txt"}, "missing/Sheet (Questions).txt"},
        // The second version's answers are in the way of a folder: the first
        // version's old questions stay too.
        {{"--txt=Pair.txt", "--versions=2", "--force"}, "Pair 2 (Answers).txt"},
    };
    // Holds the two plain files made above; the two folders are not listed.
    const auto before = files();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const auto run = sheet(c.arguments);
        EXPECT_EQ(run.status, 1);
        // Named as the system writes paths: backslashes on Windows.
        EXPECT_TRUE(run.err.contains(QStringLiteral("quorvel: Unable to create file \"%1\": ")
                                         .arg(QDir::toNativeSeparators(c.failing))))
            << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        // Hidden files count too, so a failed run must also clear away its temporary files.
        EXPECT_EQ(files(), before);
    }
    // The list of names can't tell whether a file was rewritten under its old name, so its content
    // is checked as well.
    EXPECT_EQ(quorvel::fixtures::fileBytes(path(QStringLiteral("Pair 1 (Questions).txt"))),
              "old 1\r\n");
}

TEST_F(SheetVerbTest, PdfWithoutADisplayOnThePaperAskedFor)
{
    struct Case {
        QStringList arguments;
        QStringList environment;
        // In PDF points, 72 to the inch: 595 by 842 is A4, and 612 by 792 is letter.
        double width, height;
    };
    // The first two cases set option and locale against each other: the option wins, and its value
    // may be in capitals. Without it the locale decides: letter for en_US, and A4 for de_DE, en_GB
    // and the plain C locale.
    const Case cases[] = {
        {{"--paper=a4"}, {"LC_ALL=en_US.UTF-8"}, 595, 842},
        {{"--paper=LETTER"}, {"LC_ALL=de_DE.UTF-8"}, 612, 792},
        {{}, {"LC_ALL=en_US.UTF-8"}, 612, 792},
        {{}, {"LC_ALL=de_DE.UTF-8"}, 595, 842},
        {{}, {"LC_ALL=en_GB.UTF-8"}, 595, 842},
        {{}, {"LC_ALL=C"}, 595, 842},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.arguments + c.environment).join(u' ').toStdString());
        const auto run = sheet(
            c.arguments + QStringList{QStringLiteral("--pdf=Class.pdf"),
                                      QStringLiteral("--versions=2"), QStringLiteral("--force")},
            c.environment);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        // Both versions go into one PDF, so a single name is printed. No seed was given, so its
        // digits can't be known here; the anchors still rule out other output around the two
        // lines.
        EXPECT_TRUE(
            run.out.contains(QRegularExpression(QStringLiteral("^Class.pdf\nSeed: \\d+\n$"))))
            << run.out.toStdString();
        const auto boxes = quorvel::fixtures::pdfBoxes(path(QStringLiteral("Class.pdf")));
        // Stops the test if there are too few pages; the loop below would pass on an empty list
        // without checking a single size.
        ASSERT_GE(boxes.pageSizes.size(), 4u);  // two versions, each with its key
        for (const auto& [width, height] : boxes.pageSizes) {
            // A4 is not a whole number of points (about 595.28 by 841.89), hence the tolerance of
            // one point.
            EXPECT_NEAR(width, c.width, 1);
            EXPECT_NEAR(height, c.height, 1);
        }
    }
}

// Options that only a PDF has are refused for text sheets, not ignored.
TEST_F(SheetVerbTest, PdfOptionsAreRefusedForTextSheets)
{
    // Each value would be accepted for a PDF, so the refusal can only come from the use with
    // --txt.
    const QStringList cases[] = {
        {"--word-box"},     {"--key=compact"},  {"--parts=keys"},         {"--duplex"},
        {"--paper=a4"},     {"--heading=Test"}, {"--instructions=Write"}, {"--school=Hill"},
        {"--font-size=14"}, {"--room=more"},    {"--font=DejaVu Serif"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const auto run = sheet(arguments + QStringList{QStringLiteral("--txt=Sheet.txt")});
        EXPECT_EQ(run.status, 2);
        // The message names the option without its value: "--font=DejaVu Serif" gives "--font",
        // and "--word-box", which has no equals sign, stays whole.
        const auto name = arguments.constFirst().section(u'=', 0, 0);
        EXPECT_TRUE(run.err.endsWith(
            QStringLiteral("quorvel: %1 applies to PDF sheets\nTry 'quorvel sheet --help'.\n")
                .arg(name)))
            << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_EQ(files(), QStringList());
}

// A seed drawn from the clock is told, kept in the PDF, and makes the same
// keys again.
TEST_F(SheetVerbTest, SeedIsToldKeptAndMakesTheKeysAgain)
{
    // Shared by the runs below, so that they differ only in the seed, the parts asked for and the
    // file name. Versions and count must match if the same seed is to give the same keys.
    const QStringList options{QStringLiteral("--versions=3"), QStringLiteral("--count=20"),
                              QStringLiteral("--key=compact")};
    const auto first = sheet(options + QStringList{QStringLiteral("--pdf=Class.pdf")});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    const auto told =
        QRegularExpression(QStringLiteral("^Class.pdf\nSeed: (\\d+)\n$")).match(first.out);
    // The rest of the test runs on the captured seed, so it can't go on without a match.
    ASSERT_TRUE(told.hasMatch()) << first.out.toStdString();
    const auto seed = told.captured(1);
    const auto info = quorvel::fixtures::popplerOutput(QStringLiteral("pdfinfo"), {},
                                                       path(QStringLiteral("Class.pdf")));
    // The seed is also stored in the document's properties, so it can be read from the file when
    // the printed output is gone.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("^Keywords: +seed %1$").arg(seed),
                                                 QRegularExpression::MultilineOption)))
        << info.toStdString();
    const auto pages = quorvel::fixtures::pdfPageTexts(path(QStringLiteral("Class.pdf")));
    // One page of questions for each of the three versions, then a single page that holds the
    // compact keys of them all.
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages.constLast().trimmed().endsWith(QStringLiteral("Seed ") + seed));

    const auto again = sheet(options + QStringList{QStringLiteral("--seed=") + seed,
                                                   QStringLiteral("--parts=keys"),
                                                   QStringLiteral("--pdf=Key.pdf")});
    ASSERT_EQ(again.status, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, QStringLiteral("Key.pdf\nSeed: %1\n").arg(seed));
    // The file of keys alone must be exactly one page, with the same text as the last page of the
    // full PDF, down to the seed at its foot.
    EXPECT_EQ(quorvel::fixtures::pdfPageTexts(path(QStringLiteral("Key.pdf"))),
              QStringList{pages.constLast()});

    // Another seed, other keys: the seed is what draws them.
    const auto other = QString::number(seed.toUInt() + 1);
    ASSERT_EQ(sheet(options + QStringList{QStringLiteral("--seed=") + other,
                                          QStringLiteral("--parts=keys"),
                                          QStringLiteral("--pdf=Other.pdf")})
                  .status,
              0);
    EXPECT_NE(quorvel::fixtures::pdfPageTexts(path(QStringLiteral("Other.pdf"))),
              QStringList{pages.constLast()});
}

TEST_F(SheetVerbTest, TeacherShapesTheSheet)
{
    const auto run =
        sheet({QStringLiteral("--seed=4"), QStringLiteral("--heading=Friday test"),
               QStringLiteral("--instructions=Fill in the prepositions."),
               QStringLiteral("--school=Hill School, class 4b"), QStringLiteral("--font-size=14"),
               QStringLiteral("--room=more"), QStringLiteral("--font=DejaVu Serif"),
               QStringLiteral("--pdf=Shaped.pdf")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const auto pages = quorvel::fixtures::pdfPageTexts(path(QStringLiteral("Shaped.pdf")));
    // At least two pages of questions and one of answers. The check on sentence 20 below relies on
    // the questions running over the first page.
    ASSERT_GE(pages.size(), 3);
    // Empty lines are dropped, so the indexes below count only lines with text: the school first,
    // the heading second and the instructions fourth.
    const auto lines = pages.constFirst().split(u'\n', Qt::SkipEmptyParts);
    // Guards the indexes up to 3 used below.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0].trimmed(), QStringLiteral("Hill School, class 4b"));
    // The space after the heading means that more text follows on the same line.
    EXPECT_TRUE(lines[1].trimmed().startsWith(QStringLiteral("Friday test ")))
        << lines[1].toStdString();
    EXPECT_EQ(lines[3].trimmed(), QStringLiteral("Fill in the prepositions."));
    // 20 sentences in 14 points with room to write take more than a page.
    EXPECT_FALSE(pages[0].contains(QStringLiteral(" 20. ")));
    // The last page belongs to the key. It starts with the teacher's heading, with no line for the
    // school above it.
    EXPECT_TRUE(pages.constLast().trimmed().startsWith(QStringLiteral("Friday test ")));
    const auto fonts = quorvel::fixtures::popplerOutput(QStringLiteral("pdffonts"), {},
                                                        path(QStringLiteral("Shaped.pdf")));
    // The space after the name ends the column in the output of pdffonts, so a bold or italic
    // face, whose name goes on after "DejaVuSerif", does not count as a match.
    EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVuSerif "))) << fonts.toStdString();
    // No part of the sheet may fall back to the sans family.
    EXPECT_FALSE(fonts.contains(QStringLiteral("DejaVuSans"))) << fonts.toStdString();
}

// Six sentences: two of time, one of place, one of movement, one dependent
// preposition, and one the bank says nothing of.
const QByteArray kTopicBank =
    "Quorvel sentence bank 1\n"
    "title: Topics\n"
    "list day: Monday\n"
    "We met [on#time-day] {day} [near|by|next to#place-near] the sea\n"
    "The shop opens [at#time] nine\n"
    "The cat sleeps [under#place] the bed\n"
    "She walked [into#movement] the room\n"
    "He is good [at#dependent] chess\n"
    "Plain words [in] May\n";

// A sentence belongs to a topic if one of its blanks does, so a sentence with several blanks can
// count for more than one topic. The choice narrows the bank first; the default count and the
// upper limit of --count then follow from what is left.
TEST_F(SheetVerbTest, TopicChoosesTheSentencesTheirCountAndTheHeader)
{
    putFile(path(QStringLiteral("topics.qvbank")), kTopicBank);
    // This bank marks none of its blanks with #, so it has nothing to choose topics by and no
    // rules to print.
    putFile(path(QStringLiteral("plain.qvbank")),
            "Quorvel sentence bank 1\nOne [in] May\nTwo [at] noon\n");
    const QString topics = QStringLiteral("--bank=topics.qvbank");
    const QString plain = QStringLiteral("--bank=plain.qvbank");
    const QString txt = QStringLiteral("--txt=T.txt");
    // One unknown name refuses the whole list, and "phrase" is a known topic that no sentence here
    // has. For time, two sentences remain, the one about Monday (#time-day) and the one about the
    // shop (#time), so a count of 3 is refused with a range from 1 to 2.
    const std::pair<QStringList, QString> refused[] = {
        {{topics, txt, "--topic=time,weather"},
         "--topic takes topics separated by commas, of time, place, movement, dependent, phrase, "
         "other; \"time,weather\" is not a list of them"},
        {{topics, txt, "--topic="},
         "--topic takes topics separated by commas, of time, place, movement, dependent, phrase, "
         "other; \"\" is not a list of them"},
        {{topics, txt, "--topic=phrase"}, "no sentence of the bank has a blank of phrase"},
        {{topics, txt, "--topic=time", "--count=3"}, "--count takes a number from 1 to 2"},
        {{plain, txt, "--topic=time"},
         "--topic needs a bank that names its blanks' rules or topics; this one names none"},
        {{plain, "--pdf=P.pdf", "--key=rules"},
         "--key rules needs a bank that names its blanks' rules; this one names none"},
    };
    for (const auto& [arguments, message] : refused) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const auto run = sheet(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.endsWith(
            QStringLiteral("quorvel: %1\nTry 'quorvel sheet --help'.\n").arg(message)))
            << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("T (Questions).txt"))));

    // time and place: three sentences, all of them by default, whatever the seed.
    for (const char* seed : {"1", "2", "3"}) {
        SCOPED_TRACE(seed);
        // Capitals and a space after the comma are accepted in the list of topics.
        const auto run =
            sheet({topics, txt, QStringLiteral("--topic=Time, place"),
                   QStringLiteral("--seed=") + QLatin1String(seed), QStringLiteral("--force")});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const auto answers = quorvel::fixtures::fileBytes(path(QStringLiteral("T (Answers).txt")));
        EXPECT_EQ(answers.count("\r\n\r\n"), 3);
        // Only the presence of each sentence is checked, since the seed may change their order.
        // Where a blank has several answers, as in near|by|next to, the answers file shows the
        // first.
        for (const char* sentence : {"We met on Monday near the sea.", "The shop opens at nine.",
                                     "The cat sleeps under the bed."})
            EXPECT_TRUE(answers.contains(sentence)) << answers.toStdString();
    }

    // Every topic chosen draws what no choice draws.
    const QStringList same{topics, QStringLiteral("--seed=9"), QStringLiteral("--count=4"),
                           QStringLiteral("--versions=3")};
    ASSERT_EQ(sheet(same + QStringList{QStringLiteral("--txt=All.txt")}).status, 0);
    // The topics stand in the reverse of the order used in the messages, so the order in which
    // they are typed must not affect the draw. "phrase" matches nothing here but is no error
    // beside topics that do, and "other" brings in the sentence whose blank has no mark.
    ASSERT_EQ(sheet(same + QStringList{QStringLiteral("--txt=Every.txt"),
                                       QStringLiteral(
                                           "--topic=other,phrase,dependent,movement,place,time")})
                  .status,
              0);
    for (int version = 1; version <= 3; ++version) {
        const auto number = QString::number(version);
        EXPECT_EQ(
            quorvel::fixtures::fileBytes(path(QStringLiteral("All %1 (Answers).txt").arg(number))),
            quorvel::fixtures::fileBytes(
                path(QStringLiteral("Every %1 (Answers).txt").arg(number))));
    }

    // The header names the topics on the questions and the keys; a sheet of
    // every topic says nothing of them.
    auto run = sheet({topics, QStringLiteral("--topic=place,time"), QStringLiteral("--pdf=N.pdf")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const auto narrowed = quorvel::fixtures::pdfPageTexts(path(QStringLiteral("N.pdf")));
    ASSERT_EQ(narrowed.size(), 2);
    for (const auto& page : narrowed)
        EXPECT_TRUE(page.contains(QStringLiteral("Topics: Time, Place"))) << page.toStdString();
    run = sheet({topics, QStringLiteral("--pdf=W.pdf")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    for (const auto& page : quorvel::fixtures::pdfPageTexts(path(QStringLiteral("W.pdf"))))
        EXPECT_FALSE(page.contains(QStringLiteral("Topics:"))) << page.toStdString();
}

// The rules are looked up by position: each is expected on the line right after its sentence in
// the text taken from the page.
TEST_F(SheetVerbTest, KeyWithRulesNamesEachAnswersRuleUnderItsSentence)
{
    putFile(path(QStringLiteral("topics.qvbank")), kTopicBank);
    // Six is the whole bank, so each sentence looked for below is on the page whatever the seed.
    const auto run = sheet({QStringLiteral("--bank=topics.qvbank"), QStringLiteral("--key=rules"),
                            QStringLiteral("--parts=keys"), QStringLiteral("--count=6"),
                            QStringLiteral("--pdf=Rules.pdf")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const auto pages = quorvel::fixtures::pdfPageTexts(path(QStringLiteral("Rules.pdf")));
    ASSERT_EQ(pages.size(), 1);
    QStringList lines;
    // Takes out the indents and gaps of the page layout, so that lines can be compared with plain
    // text.
    for (const auto& line : pages.constFirst().split(u'\n', Qt::SkipEmptyParts))
        lines << line.simplified();
    // Each sentence, then its answers' rules (a topic where the bank names no
    // rule); a blank the bank says nothing of has no line.
    const std::pair<const char*, const char*> expected[] = {
        {"We met on Monday near the sea.",
         "on: days and dates; near: beside, near, in front or behind"},
        {"The shop opens at nine.", "at: Time"},
        {"The cat sleeps under the bed.", "under: Place"},
        {"She walked into the room.", "into: Movement"},
        {"He is good at chess.", "at: Dependent prepositions"},
    };
    for (const auto& [sentence, rules] : expected) {
        SCOPED_TRACE(sentence);
        // Matched by its end, because an entry starts with its number and the seed decides which
        // one that is.
        const auto at = std::find_if(lines.begin(), lines.end(), [&](const QString& line) {
            return line.endsWith(QLatin1String(sentence));
        });
        ASSERT_NE(at, lines.end()) << pages.constFirst().toStdString();
        // The line after the sentence is read next, so it has to exist; without this check the
        // test could read past the end of the list.
        ASSERT_NE(at + 1, lines.end());
        EXPECT_EQ(*(at + 1), QLatin1String(rules));
    }
    const auto plain = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
        return line.endsWith(QLatin1String("Plain words in May."));
    });
    ASSERT_NE(plain, lines.end());
    ASSERT_NE(plain + 1, lines.end());
    // A line of rules has a colon after the answer, as in "at: Time". What follows here must have
    // none, whether it is the next sentence or the text below the last one.
    EXPECT_FALSE((plain + 1)->contains(u':')) << (plain + 1)->toStdString();
}

}  // namespace

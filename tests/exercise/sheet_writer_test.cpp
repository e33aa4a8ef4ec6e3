/*
 * Checks that a questions sheet and an answers sheet reach the disk as a pair or not at all. A
 * test turns a chosen name into two target paths with sheetNames, builds the files with sheetFiles
 * and hands them to writeAllOrNone. It then reads its temporary folder back, comparing bytes and
 * directory listings, so that a half-written pair or a stray temporary file shows up. Failures are
 * provoked with real obstacles, such as folders standing where a file should go, and outside
 * Windows with a size limit on the whole process.
 */
#include "exercise/sheet_writer.h"

#include "core/failure_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <csignal>
#include <functional>
#include <stdexcept>

namespace {

using namespace quorvel::exercise;

const ExerciseSheet kSheet{{"  1. Stay ________ home.\r\n"}, {"  1. Stay at home.\r\n"}};
// The expected bytes hold one \r\n more than the item in kSheet: the writer puts a blank line
// after it.
const std::string kQuestionBytes = "  1. Stay ________ home.\r\n\r\n";
const std::string kAnswerBytes = "  1. Stay at home.\r\n\r\n";

std::string readFile(const QString& path)
{
    // Opened without the Text flag, so \r\n comes back as it stands on disk on every platform.
    QFile file(path);
    // A marker instead of an empty string tells a missing file from an empty one in a failed
    // comparison.
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
}

// The ASSERT leaves only this function, so after a failed open the calling test is marked as
// failed but runs on.
void putFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// The members are public because the arrange functions reach them through a SheetWriterTest&,
// which a derived test class may not do with protected ones.
class SheetWriterTest : public ::testing::Test {
public:
    QTemporaryDir folder;
    QString path(const QString& name) const { return folder.filePath(name); }
    SheetNames names(const QString& chosen) const { return sheetNames(path(chosen).toStdString()); }
};

TEST_F(SheetWriterTest, WritesBothFilesAndReplacesOldOnes)
{
    const auto targets = names("Exercise.txt");
    EXPECT_TRUE(quorvel::existingFiles({targets.questions, targets.answers}).empty());
    ASSERT_TRUE(quorvel::writeAllOrNone(sheetFiles(kSheet, targets)));
    EXPECT_EQ(readFile(path("Exercise (Questions).txt")), kQuestionBytes);
    EXPECT_EQ(readFile(path("Exercise (Answers).txt")), kAnswerBytes);
    // The chosen name only supplies the stem of the two targets; no file of that name itself may
    // appear.
    EXPECT_FALSE(QFile::exists(path("Exercise.txt")));
    EXPECT_EQ(quorvel::existingFiles({targets.questions, targets.answers}),
              (std::vector<std::string>{targets.questions, targets.answers}));

    // The old sheet has 36 bytes and the new one 22, so writing over it without truncating would
    // leave 14 old bytes at the end.
    putFile(path("Exercise (Answers).txt"), "an older, longer answers sheet\r\n\r\n\r\n");
    ASSERT_TRUE(quorvel::writeAllOrNone(sheetFiles(kSheet, targets)));
    EXPECT_EQ(readFile(path("Exercise (Answers).txt")), kAnswerBytes);
    // Hidden entries are listed too, so a temporary file with a leading dot would raise the count
    // above two.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(SheetWriterTest, FailuresNameTheFileAndLeaveOldFilesIntact)
{
    struct Case {
        const char* title;
        std::function<void(SheetWriterTest&)> arrange;
        QString chosen;
        QString failing;  // the file the message names
    };
    // File systems commonly allow 255 units in one name, which 300 letters exceed before the
    // suffix is added.
    const QString longName = QString(300, u'x');
    const QString withNul = QStringLiteral("bad") + QChar(0) + QStringLiteral("name.txt");
    const Case cases[] = {
        {"missing folder", [](SheetWriterTest&) {}, "missing/Exercise.txt",
         "missing/Exercise (Questions).txt"},
        {"questions target is a folder",
         [](SheetWriterTest& t) { QDir(t.folder.path()).mkdir("A (Questions).txt"); }, "A.txt",
         "A (Questions).txt"},
        {"answers target is a folder",
         [](SheetWriterTest& t) {
             // An old questions file makes this case telling: its target is writable, yet it must
             // keep its content because the answers fail.
             putFile(t.path("B (Questions).txt"), "old questions\r\n");
             QDir(t.folder.path()).mkdir("B (Answers).txt");
         },
         "B.txt", "B (Answers).txt"},
        {"a path through a regular file", [](SheetWriterTest&) {}, "keep.txt/C.txt",
         "keep.txt/C (Questions).txt"},
        {"a name too long for the file system", [](SheetWriterTest&) {}, longName + ".txt",
         longName + " (Questions).txt"},
        // The system would stop at the NUL and write "bad" instead.
        {"a NUL in the name", [](SheetWriterTest&) {}, withNul,
         QStringLiteral("bad\\0name (Questions).txt")},
    };
    putFile(path("keep.txt"), "a file that must survive\r\n");
    // The file a system call would hit if it read the NUL case's name only up to the NUL.
    putFile(path("bad"), "must not be overwritten\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        c.arrange(*this);
        // Listed after arrange, so that the folders and files a case sets up do not count as left
        // behind.
        const auto before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);
        const auto written = quorvel::writeAllOrNone(sheetFiles(kSheet, names(c.chosen)));
        // A plain branch instead of an ASSERT lets the remaining cases run, and keeps error() from
        // being asked of a result that has none.
        if (written) {
            ADD_FAILURE() << "write succeeded";
        } else {
            EXPECT_EQ(written.error().path, path(c.failing).toStdString());
            EXPECT_FALSE(written.error().message.empty()) << "no reason given";
            const std::string prefix =
                "Unable to create file \"" + path(c.failing).toStdString() + "\": ";
            const std::string message = failureText(written.error());
            EXPECT_TRUE(message.starts_with(prefix)) << message;
            // The prefix alone would pass the check above; a longer message means that a reason
            // follows the colon.
            EXPECT_GT(message.size(), prefix.size()) << "no reason given";
        }
        EXPECT_FALSE(QFile::exists(path(c.chosen)));
        // Nothing new beside the targets: no temporary file left behind.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
        EXPECT_EQ(readFile(path("keep.txt")), "a file that must survive\r\n");
        EXPECT_EQ(readFile(path("bad")), "must not be overwritten\r\n");
    }
    EXPECT_TRUE(QFileInfo(path("B (Answers).txt")).isDir());
    // The answers failed, so the questions file is the old one too.
    EXPECT_EQ(readFile(path("B (Questions).txt")), "old questions\r\n");
}

// Files grow no larger than the limit while it lives, as on a full disk;
// unlike permissions this holds for root too. A POSIX limit: Windows has no
// such thing, so the test of a full disk is Linux's alone.
#ifndef _WIN32
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Ignored before the limit is lowered: by default this signal ends the process, whereas
        // with it ignored an oversized write simply fails.
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Just the soft limit is lowered. The hard one stays, so the destructor can raise the
        // limit again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The reverse order of the constructor: the limit goes up before the signal regains its
        // old effect.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

TEST_F(SheetWriterTest, AnswersThatCannotBeWrittenLeaveTheOldPairAsItWas)
{
    putFile(path("D (Questions).txt"), "old questions\r\n");
    putFile(path("D (Answers).txt"), "old answers\r\n");
    // The questions fit within the limit of 4096 bytes and the answers, with over 65,000, do not,
    // so the second file of the pair is the one that fails.
    const ExerciseSheet sheet{{"  1. Short ________.\r\n"},
                              {"  1. " + std::string(64 * 1024, 'a') + ".\r\n"}};
    {
        // Scoped to this block because the limit covers the whole process; it is lifted before the
        // checks below, also when the ASSERT returns early.
        const FileSizeLimit limit(4096);
        const auto written = quorvel::writeAllOrNone(sheetFiles(sheet, names("D.txt")));
        ASSERT_FALSE(written) << "write succeeded";
        const auto message = failureText(written.error());
        EXPECT_TRUE(message.starts_with("Unable to create file \"" +
                                        path("D (Answers).txt").toStdString() + "\": "))
            << message;
    }
    EXPECT_EQ(readFile(path("D (Questions).txt")), "old questions\r\n");
    EXPECT_EQ(readFile(path("D (Answers).txt")), "old answers\r\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"D (Answers).txt", "D (Questions).txt"}));
}
#endif

TEST_F(SheetWriterTest, FailedQuestionsFileLeavesAnOldAnswersFileUntouched)
{
    // Here the first file of the pair fails, the reverse of the case above.
    QDir(folder.path()).mkdir("C (Questions).txt");
    putFile(path("C (Answers).txt"), "old answers\r\n");
    const auto written = quorvel::writeAllOrNone(sheetFiles(kSheet, names("C.txt")));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().path, path("C (Questions).txt").toStdString());
    EXPECT_EQ(readFile(path("C (Answers).txt")), "old answers\r\n");
}

}  // namespace

/*
 * Runs a Session's jobs in a temporary folder and checks both the JobResult and the files left on
 * disk. A test makes a session from a seed, may open a bank through banks(), sends a request and
 * reads the output back as bytes, as text taken from the PDF or as parsed Moodle XML. Where the
 * drawn sentences matter, a fresh RandomEngine of the same seed draws the expected set, so the
 * order of draws counts. The replace policy, the bank in use and the output folder are state of
 * the session that lasts from one job to the next.
 */
#include "session/session.h"

#include "core/failure_text.h"

#include "bank/bank.h"
#include "exchange/quiz.h"
#include "exercise/class_set.h"
#include "exercise/exercise_sheet.h"
#include "history/history_store.h"
#include "tests/support/files.h"
#include "tests/support/moodle_reader.h"
#include "tests/support/pdf_text.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::session {
namespace {

using fixtures::fileBytes;

// Why a job failed, for the message of an assertion.
std::string why(const JobResult& result)
{
    // Empty when the result carries no failure, so it can be streamed after a check whatever the
    // status is.
    return result.failure ? failureText(*result.failure) : std::string();
}

// Sessions and the engines that draw the expected sentences have to start from the same seed.
constexpr unsigned kSeed = 7;

// A bank of its own, without a title, so that it goes by its file's name.
constexpr const char* kOwnBank =
    "Quorvel sentence bank 1\n"
    "list pupil: Tom | Ann\n"
    "{pupil} waited [at] the gate\n"
    "{pupil} sat [on] the wall [by] the river\n"
    "We met [in] the hall\n"
    "They came [from] the north\n";

// Each test gets a folder of its own, removed with the fixture, so leftovers of one test cannot
// get in the way of another.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Only joins the names and does not touch the disk, so it serves for files that are yet to be
    // written or must not exist.
    std::string path(const char* name) const { return folder.filePath(name).toStdString(); }

    // The session on the bank of its own, which is then in use.
    void openOwnBank(Session& session) const
    {
        // The file's base name matters, as the bank has no title and the deck test expects "trip".
        // An empty list from open means that the bank had no errors. The ASSERT macros return
        // without a value, which is why this helper has to be void.
        const auto file = folder.filePath(QStringLiteral("trip.qvbank"));
        ASSERT_TRUE(fixtures::writeFile(file, kOwnBank));
        ASSERT_TRUE(session.banks().open(file).empty());
    }

    QTemporaryDir folder;
};

TEST_F(SessionTest, TextWorksheetsAreTheSheetsOfTheSeedAndMoveTheOutputFolder)
{
    Session session(kSeed);
    // Twenty questions in one version. The path asked for is not written itself: each of the two
    // files gets its suffix before the extension.
    const auto result = session.writeWorksheetText({20, 1, path("Exercise.txt")});
    ASSERT_TRUE(result.written()) << why(result);
    EXPECT_EQ(result.files,
              (std::vector{path("Exercise (Questions).txt"), path("Exercise (Answers).txt")}));
    // The session has drawn nothing before this job, so a new engine of the same seed stands where
    // the session's engine stood.
    bank::RandomEngine engine(kSeed);
    const auto expected = exercise::classSetTextFiles(
        exercise::drawClassSet(bank::sentenceBank(), 20, 1, engine), path("Exercise.txt"));
    for (const auto& file : expected)
        EXPECT_EQ(fileBytes(QString::fromStdString(file.path)).toStdString(), file.bytes);
    // A written worksheet makes its folder the session's output folder.
    EXPECT_EQ(session.outputFolder(), folder.path());
}

TEST_F(SessionTest, SeveralVersionsOfAnOwnBankAreNumberedPairs)
{
    Session session(kSeed);
    openOwnBank(session);
    // Three versions make six files, questions before answers within each version, so index 5 is
    // the answers of version 3. The number appears in the names only when there is more than one
    // version.
    const auto result = session.writeWorksheetText({4, 3, path("Trip.txt")});
    ASSERT_TRUE(result.written()) << why(result);
    ASSERT_EQ(result.files.size(), 6u);
    EXPECT_EQ(result.files[0], path("Trip 1 (Questions).txt"));
    EXPECT_EQ(result.files[5], path("Trip 3 (Answers).txt"));
    // Every sentence of a four-sentence version comes from the bank of its own.
    const auto answers = fileBytes(QString::fromStdString(result.files[5]));
    EXPECT_TRUE(answers.contains("the hall")) << answers.toStdString();
    EXPECT_FALSE(answers.contains("Prepositions")) << answers.toStdString();
}

TEST_F(SessionTest, FilesInTheWayAreKeptUnlessThePolicyAllows)
{
    const auto questions = QString::fromStdString(path("Exercise (Questions).txt"));
    // Only one file of the pair is in the way, which shows whether the job holds back the other
    // one too.
    ASSERT_TRUE(fixtures::writeFile(questions, "mine"));
    Session session(kSeed);
    std::vector<std::string> asked;
    // The policy is handed the files that exist already, and its answer decides for the whole job.
    // It writes to asked by reference, so it must not be called once asked is gone.
    session.setReplacePolicy([&asked](const std::vector<std::string>& existing) {
        asked = existing;
        return false;
    });
    const auto before = session.outputFolder();
    // A refusal is no failure: the status is Kept and the files listed are those left alone. The
    // answers file must not appear although nothing stood in its way, and the output folder stays
    // where it was.
    const auto kept = session.writeWorksheetText({20, 1, path("Exercise.txt")});
    EXPECT_EQ(kept.status, JobResult::Status::Kept);
    EXPECT_EQ(kept.files, std::vector{questions.toStdString()});
    EXPECT_EQ(asked, kept.files);
    EXPECT_EQ(fileBytes(questions), "mine");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("Exercise (Answers).txt"))));
    EXPECT_EQ(session.outputFolder(), before);

    // The new policy takes the place of the old one, and the same request now overwrites the
    // learner's file.
    session.setReplacePolicy([](const std::vector<std::string>&) { return true; });
    EXPECT_TRUE(session.writeWorksheetText({20, 1, path("Exercise.txt")}).written());
    EXPECT_NE(fileBytes(questions), "mine");
}

TEST_F(SessionTest, AFailedWriteNamesTheFileAndWritesNothing)
{
    Session session(kSeed);
    // The folder is not there, and the job must not create it.
    const auto target = path("missing folder/Exercise.pdf");
    const auto result = session.writeWorksheetPdf({20, 2, exercise::Paper::A4, {}, {}, target});
    EXPECT_EQ(result.status, JobResult::Status::Failed);
    ASSERT_TRUE(result.failure.has_value());
    // A PDF holds all versions in one file, so the path reported is exactly the one asked for.
    EXPECT_EQ(result.failure->path, target);
    EXPECT_FALSE(result.failure->message.empty());
    // Covers a half-written file as well as a newly made folder.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// The command line gives its --seed to both: a sheet and a quiz of one seed
// hold the same sentences.
TEST_F(SessionTest, APdfSheetAndAQuizOfOneSeedHoldTheSameSentences)
{
    bank::RandomEngine engine(kSeed);
    const auto set = exercise::drawClassSet(bank::sentenceBank(), 20, 2, engine);
    // Two words of the last sentence of the second version: short enough to
    // stand on one line of the PDF.
    const auto& last = set[1].back().answer;
    // Cuts before the second space: in "Tom waited at the gate" the first is at 3, the search from
    // 4 finds 10, and the first ten characters are "Tom waited". With fewer than two spaces the
    // search finds nothing and the whole sentence is taken.
    const auto words = last.substr(0, last.find(' ', last.find(' ') + 1));

    Session pdfSession(kSeed);
    WorksheetPdfRequest sheet{20, 2, exercise::Paper::A4, {}, {}, path("Class.pdf")};
    // A PDF request without a seed would draw one of its own, so the session's seed alone is not
    // enough here.
    sheet.layout.seed = kSeed;
    const auto pdf = pdfSession.writeWorksheetPdf(sheet);
    ASSERT_TRUE(pdf.written()) << why(pdf);
    EXPECT_GE(pdf.pages, 4);
    const auto text = fixtures::popplerOutput(QStringLiteral("pdftotext"), {},
                                              QString::fromStdString(path("Class.pdf")));
    EXPECT_TRUE(text.contains(QString::fromStdString(words))) << words;

    // The quiz request has no seed and draws from the session's engine. A session of its own makes
    // sure that nothing has been drawn from that engine yet.
    Session quizSession(kSeed);
    const auto quiz =
        quizSession.writeQuiz({exchange::QuizFormat::Moodle, 20, 2, false, path("Class.xml")});
    ASSERT_TRUE(quiz.written()) << why(quiz);
    const auto xml = fileBytes(QString::fromStdString(path("Class.xml")));
    EXPECT_TRUE(xml.contains(QByteArray::fromStdString(words))) << words;
}

// The window gives no seed: each PDF draws one of its own and tells it, and
// that seed draws the same sheets again, whatever the session drew before.
TEST_F(SessionTest, APdfWithoutASeedTellsTheOneThatDrawsItAgain)
{
    Session window(kSeed);
    WorksheetPdfRequest request{20, 2, exercise::Paper::A4, {}, {}, path("First.pdf")};
    const auto first = window.writeWorksheetPdf(request);
    ASSERT_TRUE(first.written()) << why(first);
    ASSERT_TRUE(first.seed.has_value());
    // Only the path changes. The layout still holds no seed, so the second PDF has to draw a new
    // one.
    request.path = path("Second.pdf");
    const auto second = window.writeWorksheetPdf(request);
    ASSERT_TRUE(second.seed.has_value());
    EXPECT_NE(*second.seed, *first.seed);

    // Another seed and an earlier draw put this session's engine in a different state, so the
    // sheets can match only if the seed in the request decides alone.
    Session other(kSeed + 1);
    ASSERT_TRUE(other.writeWorksheetText({5, 1, path("Drawn.txt")}).written());
    request.layout.seed = first.seed;
    request.path = path("Again.pdf");
    const auto again = other.writeWorksheetPdf(request);
    EXPECT_EQ(again.seed, first.seed);
    // Compares the text of the pages and not the bytes, since a PDF can also hold data that
    // changes from run to run, such as its creation time.
    const auto text = [&](const char* name) {
        return fixtures::popplerOutput(QStringLiteral("pdftotext"), {},
                                       QString::fromStdString(path(name)));
    };
    // Without this check, two PDFs without any text would pass as equal.
    EXPECT_FALSE(text("First.pdf").isEmpty());
    EXPECT_EQ(text("Again.pdf"), text("First.pdf"));
    EXPECT_NE(text("Second.pdf"), text("First.pdf"));
}

TEST_F(SessionTest, DecksGoByTheBankInUse)
{
    Session session(kSeed);
    openOwnBank(session);
    EXPECT_EQ(session.banks().quizTitle(), "trip");
    const auto deck = session.writeBankDeck({4, path("trip.apkg")});
    ASSERT_TRUE(deck.written()) << why(deck);
    // The bank has four sentences but five blanks; the cards follow the number asked for.
    EXPECT_EQ(deck.cards, 4);
    // An .apkg file is a ZIP archive, and those begin with the letters PK.
    EXPECT_TRUE(fileBytes(QString::fromStdString(path("trip.apkg"))).startsWith("PK"));

    // The title is that of the bank in use at the time of the call, so switching back changes it
    // at once.
    session.banks().useBuiltIn();
    EXPECT_EQ(session.banks().quizTitle(), exchange::kBuiltInTitle);
}

TEST_F(SessionTest, AnEmptyRecordGivesNoMistakesDeck)
{
    history::HistoryStore record(folder.filePath(QStringLiteral("history.sqlite")));
    // Opening gives back a problem or nothing, so a missing value means success. The record then
    // exists but holds no questions.
    ASSERT_FALSE(record.open().has_value());
    Session session(kSeed);
    const auto result = session.writeMistakesDeck({path("mistakes.apkg")}, record);
    // Having nothing to write is a status of its own, apart from Failed, and leaves no empty deck
    // behind.
    EXPECT_EQ(result.status, JobResult::Status::Empty);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("mistakes.apkg"))));
}

TEST_F(SessionTest, ASavedBankKeepsItsListNamesAndLeavesTheOutputFolder)
{
    Session session(kSeed);
    openOwnBank(session);
    const auto before = session.outputFolder();
    const auto target = path("copy.qvbank");
    // An existing file makes sure that the job has something to replace, as the policy would
    // otherwise have no reason to be called.
    ASSERT_TRUE(fixtures::writeFile(QString::fromStdString(target), "old"));
    // The file dialog asked already: the policy is not asked again.
    session.setReplacePolicy([](const std::vector<std::string>&) -> bool {
        ADD_FAILURE() << "asked twice";
        return false;
    });
    // The true in the request tells that replacing is already agreed.
    ASSERT_TRUE(session.writeBankFile({target, true}).written());
    // The list has to come back as its own line, not as sentences with the names filled in.
    EXPECT_TRUE(fileBytes(QString::fromStdString(target)).contains("list pupil: Tom | Ann"));
    // Unlike a worksheet, a saved bank does not move the output folder.
    EXPECT_EQ(session.outputFolder(), before);
}

TEST_F(SessionTest, ABankWithErrorsIsRefusedAndTheBankInUseStays)
{
    Session session(kSeed);
    openOwnBank(session);
    const auto broken = folder.filePath(QStringLiteral("broken.qvbank"));
    ASSERT_TRUE(fixtures::writeFile(broken, "Quorvel sentence bank 1\nNo blank here\n"));
    // The second argument is the name that the error lines show in place of the full path.
    const auto errors = session.banks().open(broken, "broken.qvbank");
    ASSERT_FALSE(errors.empty());
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(errors.front().rfind("broken.qvbank:", 0), 0u) << errors.front();
    EXPECT_FALSE(session.banks().builtIn());
    // Four sentences are those of the bank opened first, so the refused file has changed nothing.
    EXPECT_EQ(session.bank().templates.size(), 4u);
    // Both switches return true only when they change the bank in use. The loaded bank is kept
    // while the built-in one is in use, so it can be taken up again without reading its file.
    EXPECT_TRUE(session.banks().useBuiltIn());
    EXPECT_FALSE(session.banks().useBuiltIn());
    EXPECT_TRUE(session.banks().useLoaded());
    EXPECT_FALSE(session.banks().useLoaded());
}

// Sheets, their PDF and a quiz of some topics draw only sentences with a blank of those, and
// the same seed draws the same of them in each.
TEST_F(SessionTest, EveryJobOfSomeTopicsDrawsOnlyTheirSentences)
{
    const auto file = folder.filePath(QStringLiteral("topics.qvbank"));
    // Eighteen sentences, six of each kind. The plain ones have a blank without a mark and so
    // belong to no chosen topic; they must stay out just like those of time.
    QByteArray text = "Quorvel sentence bank 1\n";
    for (int k = 1; k <= 6; ++k) {
        text += "Time " + QByteArray::number(k) + " ends [at#time] noon\n";
        text += "Place " + QByteArray::number(k) + " is [in#place] town\n";
        text += "Plain " + QByteArray::number(k) + " goes [to] school\n";
    }
    ASSERT_TRUE(fixtures::writeFile(file, text));
    const auto topics = bank::TopicSet::of({bank::Topic::Place});

    Session sheets(kSeed);
    // A new session starts on the built-in bank, so each of the three sessions here has to open
    // the file itself.
    ASSERT_TRUE(sheets.banks().open(file).empty());
    // Six questions are as many as the topic has sentences, so each version must hold all six, and
    // a single one of another kind would lower the count.
    const auto written = sheets.writeWorksheetText({6, 2, path("Place.txt"), topics});
    ASSERT_TRUE(written.written()) << why(written);
    for (const char* name : {"Place 1 (Answers).txt", "Place 2 (Answers).txt"}) {
        const auto answers = fileBytes(folder.filePath(QLatin1String(name)));
        EXPECT_EQ(answers.count(" is in town."), 6) << answers.toStdString();
        EXPECT_EQ(answers.count("\r\n\r\n"), 6);
    }

    Session pdfSession(kSeed);
    ASSERT_TRUE(pdfSession.banks().open(file).empty());
    // Three of the six sentences this time, so which ones appear depends on the seed.
    WorksheetPdfRequest sheet{3, 1, exercise::Paper::A4, {}, {}, path("Place.pdf"), topics};
    sheet.layout.seed = kSeed;
    // Keys alone leave the question sheets out, and the Rules style adds to each answer the reason
    // that is counted below.
    sheet.layout.parts = exercise::SheetParts::Keys;
    sheet.layout.key = exercise::KeyStyle::Rules;
    ASSERT_TRUE(pdfSession.writeWorksheetPdf(sheet).written());
    bank::RandomEngine engine(kSeed);
    // Has to repeat the bank, the numbers and the topics of the request, since a change in any of
    // them could draw other sentences from the same seed.
    const auto drawn =
        exercise::drawTopicSet(pdfSession.bank(), 3, 1, topics, engine).sheets.front();
    const auto pdf = fixtures::popplerOutput(QStringLiteral("pdftotext"), {},
                                             QString::fromStdString(path("Place.pdf")));
    for (const auto& question : drawn)
        EXPECT_TRUE(pdf.contains(QString::fromStdString(question.answer))) << question.answer;
    // Without the window's names, the English keys.
    EXPECT_EQ(pdf.count(QStringLiteral("in: place")), 3) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Topics: place"))) << pdf.toStdString();

    Session quizSession(kSeed);
    ASSERT_TRUE(quizSession.banks().open(file).empty());
    const auto quiz = quizSession.writeQuiz(
        {exchange::QuizFormat::Moodle, 6, 1, false, path("Place.xml"), topics});
    ASSERT_TRUE(quiz.written()) << why(quiz);
    const auto questions =
        fixtures::readMoodleXml(fileBytes(QString::fromStdString(path("Place.xml"))));
    // The reader gives one entry more than the six questions asked for, and it comes first, so the
    // loop starts at 1.
    ASSERT_EQ(questions.size(), 7u);
    for (std::size_t q = 1; q < questions.size(); ++q)
        EXPECT_EQ(questions[q].tags, std::vector<std::string>{"place"}) << questions[q].name;
}

}  // namespace
}  // namespace quorvel::session

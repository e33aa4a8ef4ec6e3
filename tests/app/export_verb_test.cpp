// Runs the built program's export command as a teacher would, and checks what it writes
// against the answer key of the sheet command with the same options.
#include "tests/support/files.h"
#include "tests/support/moodle_reader.h"
#include "tests/support/program_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// Failures show the text, not its bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using quorvel::fixtures::fileBytes;

using quorvel::fixtures::Outcome;

// Stands for one gap in a sheet's question, so joining the texts around a quiz's gaps with it must
// give the sheet's wording back.
const QString kBlank = QStringLiteral("________");
// The usage cases expect a highest --count of 6 with this bank; a change in its number of
// sentences changes that message and the counts below.
const QString kBank = QStringLiteral(QUORVEL_EXCHANGE_DIR "/quiz.qvbank");

// One entry of a sheet: the question with its blanks and the complete sentence.
struct KeyEntry {
    QString question;
    QString answer;
};

// Gives each test its own temporary folder, since gtest builds a new fixture object per test, and
// runs the real program against it. The tests name files relatively, as in Quiz.xml, and read them
// back through path.
class ExportVerbTest : public ::testing::Test {
public:
    QTemporaryDir folder;

    QString path(const QString& name) const { return folder.filePath(name); }

    Outcome quorvel(const QStringList& arguments) const
    {
        return quorvel::fixtures::runProgram(QStringLiteral(QUORVEL_BINARY), folder.path(),
                                             arguments);
    }

    Outcome exportQuiz(const QStringList& arguments) const
    {
        return quorvel(QStringList{QStringLiteral("export")} + arguments);
    }

    // Sorted by name and with folders included, so that two listings compare directly and a stray
    // folder shows as well as a stray file.
    QStringList files() const
    {
        return QDir(folder.path())
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Every version's key as `quorvel sheet` writes it with the same options.
    std::vector<std::vector<KeyEntry>> sheetKeys(const QStringList& options, int versions) const
    {
        // One test calls this several times in the same folder, and the key files of an earlier
        // round are still there; without --force the second single-version round would be refused.
        const auto run = quorvel(QStringList{QStringLiteral("sheet"), QStringLiteral("--force"),
                                             QStringLiteral("--txt=Key.txt")} +
                                 options);
        // EXPECT and not ASSERT: a fatal gtest assertion returns without a value, which a function
        // that gives back the keys cannot do.
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        std::vector<std::vector<KeyEntry>> keys;
        for (int v = 1; v <= versions; ++v) {
            // The number is padded to the width of the highest version: of 3 versions the first is
            // "Key 1 (Questions).txt", of 12 it would be "Key 01 (Questions).txt". A single
            // version has no number, "Key (Questions).txt".
            const auto width = static_cast<int>(QString::number(versions).size());
            const auto tag =
                versions == 1 ? QString() : QStringLiteral(" %1").arg(v, width, 10, QChar(u'0'));
            const auto entries = [&](const char* part) {
                QStringList lines;
                const auto text = QString::fromUtf8(
                    fileBytes(path(QStringLiteral("Key%1 (%2).txt").arg(tag, part))));
                // Blank lines with CRLF endings part the entries. Taking everything from the first
                // ". " on drops the entry's number only: "12. We met. She left." keeps both of its
                // sentences.
                for (const auto& entry : text.split(QStringLiteral("\r\n\r\n"), Qt::SkipEmptyParts))
                    lines << entry.section(QStringLiteral(". "), 1);
                return lines;
            };
            const auto questions = entries("Questions");
            const auto answers = entries("Answers");
            EXPECT_EQ(questions.size(), answers.size());
            auto& key = keys.emplace_back();
            // Stops at the shorter list, so that a mismatch reported just above does not also
            // index past an end.
            for (qsizetype n = 0; n < std::min(questions.size(), answers.size()); ++n)
                key.push_back({questions[n], answers[n]});
        }
        return keys;
    }
};

// xmllint's verdict on a file: well-formed or not. Debian's xmllint is a
// Linux program: the Windows run leaves it to the Linux one, which checks the
// same bytes.
void expectWellFormed([[maybe_unused]] const QString& file)
{
#ifndef Q_OS_WIN
    // A fatal failure in here leaves this helper only; the test that called it goes on.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        << "xmllint is missing (Debian's libxml2-utils)";
    QProcess lint;
    // With --noout xmllint prints no copy of the document, and its exit code tells whether the
    // file parsed. The wait ends after 30 seconds, so a hung process fails the test.
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
#endif
}

// Holds the split between exit codes: 2 for a command line that cannot be meant, 1 for a proper
// command that could not be carried out, as the tests of existing files and failed writes expect.
TEST_F(ExportVerbTest, UsageErrorsExitWithTwoAndWriteNothing)
{
    struct Case {
        QStringList arguments;
        QString message;
    };
    const QString moodle = QStringLiteral("--format=moodle");
    // Limits are tried just outside their range: 0 and 360 for the built-in 359 sentences, 7 for
    // the small bank's 6, 0 and 101 for versions. An empty file name counts as none given, and
    // "Quiz.zip.xml" shows that only the last ending matters for a QTI package.
    const Case cases[] = {
        {{"Quiz.xml"}, "give the format: --format moodle, qti or anki"},
        {{"--format=gift", "Quiz.xml"}, "--format takes moodle, qti or anki"},
        {{moodle}, "give the file to write"},
        {{moodle, ""}, "give the file to write"},
        {{moodle, "Quiz.xml", "extra"}, "unexpected argument \"extra\""},
        {{moodle, "--count=0", "Quiz.xml"}, "--count takes a number from 1 to 359"},
        {{moodle, "--count=360", "Quiz.xml"}, "--count takes a number from 1 to 359"},
        {{moodle, "--count=ten", "Quiz.xml"}, "--count takes a number from 1 to 359"},
        {{moodle, "--bank", kBank, "--count=7", "Quiz.xml"}, "--count takes a number from 1 to 6"},
        {{moodle, "--versions=0", "Quiz.xml"}, "--versions takes a number from 1 to 100"},
        {{moodle, "--versions=101", "Quiz.xml"}, "--versions takes a number from 1 to 100"},
        {{moodle, "--seed=-1", "Quiz.xml"}, "--seed takes a whole number from 0"},
        {{moodle, "--shuffle", "Quiz.xml"}, "Unknown option 'shuffle'."},
        {{"--format=anki", "--versions=2", "Deck.apkg"},
         "--versions and --choices make quizzes; a deck has neither"},
        {{"--format=anki", "--choices", "Deck.apkg"},
         "--versions and --choices make quizzes; a deck has neither"},
        {{"--format=anki", "--count=360", "Deck.apkg"}, "--count takes a number from 1 to 359"},
        {{"--format=qti", "q.xml"},
         "a QTI package is a .zip file: give FILE a name that ends in \".zip\""},
        {{"--format=qti", "--versions=3", "Quiz"},
         "a QTI package is a .zip file: give FILE a name that ends in \".zip\""},
        {{"--format=qti", "Quiz.zip.xml"},
         "a QTI package is a .zip file: give FILE a name that ends in \".zip\""},
    };
    for (const auto& c : cases) {
        // Names the arguments in a failure message; without it the cases could not be told apart,
        // as they all fail on the same lines.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const auto run = exportQuiz(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains(QStringLiteral("quorvel: ") + c.message))
            << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        // The message is one line, then the hint.
        EXPECT_EQ(run.err.count(u'\n'), 2) << run.err.toStdString();
    }
    // One look after the loop is enough: the folder began empty, so a file written by one of the
    // cases would still be here.
    EXPECT_EQ(files(), QStringList());
}

TEST_F(ExportVerbTest, HelpDocumentsTheCommand)
{
    // Help that was asked for is a success and goes to standard output, whereas a usage error
    // leaves that stream empty.
    const auto run = exportQuiz({QStringLiteral("--help")});
    EXPECT_EQ(run.status, 0);
    for (const char* option :
         {"--format <moodle|qti|anki>", "--count <N>", "--versions <K>", "--seed <S>",
          "--topic <TOPICS>", "--choices", "--force", "--bank <FILE>", "FILE"}) {
        EXPECT_TRUE(run.out.contains(QString::fromLatin1(option))) << option;
    }
}

// Each Moodle question is the sheet's entry: its words around the gaps, its key in the gaps
// and as the feedback; with several versions each question is a whole version, its entries
// numbered as on the sheet, all in one category.
TEST_F(ExportVerbTest, MoodleQuestionsAreTheSheetsEntriesWithItsKey)
{
    struct Case {
        QStringList options;
        int versions;
        bool choices;
        QString title;
    };
    // Covers one version and several, typed gaps and chosen ones, built-in sentences and a bank.
    // The bank's title brings characters that XML must escape, and a doubled slash, which in a
    // Moodle category path stands for a plain one where a single slash would start a subcategory.
    const Case cases[] = {
        {{"--seed=23", "--count=20"}, 1, false, "Built-in sentences"},
        {{"--seed=5", "--count=25", "--versions=3"}, 3, true, "Built-in sentences"},
        {{"--seed=7", "--count=20", "--versions=3"}, 3, false, "Built-in sentences"},
        {{"--seed=5", "--bank", kBank, "--count=6"}, 1, false, "Marks & signs <3B> // \"quiz\""},
        {{"--seed=6", "--bank", kBank, "--count=6", "--versions=2"},
         2,
         true,
         "Marks & signs <3B> // \"quiz\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        // The sheet gets the same seed, count, versions and bank but never --choices. The keys
        // must match even so: the session draws the options of a choice from an engine of their
        // own, so offering them does not shift which sentences are drawn.
        const auto keys = sheetKeys(c.options, c.versions);
        // Every round writes the same Quiz.xml, hence --force.
        auto arguments =
            c.options + QStringList{QStringLiteral("--format=moodle"), QStringLiteral("--force"),
                                    QStringLiteral("Quiz.xml")};
        if (c.choices) arguments << QStringLiteral("--choices");
        const auto run = exportQuiz(arguments);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, QStringLiteral("Quiz.xml\n"));
        expectWellFormed(path(QStringLiteral("Quiz.xml")));
        const auto questions =
            quorvel::fixtures::readMoodleXml(fileBytes(path(QStringLiteral("Quiz.xml"))));
        // Fatal, because the next check reads the first question.
        ASSERT_FALSE(questions.empty());
        EXPECT_EQ(QString::fromStdString(questions.front().category),
                  QStringLiteral("$course$/top/Quorvel/") + c.title);

        const bool several = c.versions > 1;
        // The category entry comes first and adds one: 3 versions make 4 questions, while a single
        // version of 20 sentences makes 21.
        const auto expected = several ? 1u + c.versions : 1u + keys.front().size();
        ASSERT_EQ(questions.size(), expected);
        // Collected over all versions and compared once at the end, since the width must agree
        // across the whole file and not just within a question.
        std::set<std::size_t> widths;
        for (int v = 0; v < c.versions; ++v) {
            // A version's entries: the paragraphs of its question, or one question each.
            std::vector<std::string> texts;
            std::vector<std::string> feedback;
            for (std::size_t n = 0; n < keys[v].size(); ++n) {
                // Index 0 is the category. With several versions the question is picked by
                // version, otherwise by entry, so both forms fill the same two lists for the
                // comparison below.
                const auto& question = questions[several ? 1 + v : 1 + n];
                EXPECT_EQ(question.type, "cloze");
                // One question holds the whole version: its paragraphs are all the entries at
                // once, so the first pass fills both lists and the loop ends.
                if (several) {
                    EXPECT_EQ(question.name, "Version " + std::to_string(v + 1));
                    texts = quorvel::fixtures::paragraphs(question.questionText);
                    feedback = quorvel::fixtures::paragraphs(question.generalFeedback);
                    break;
                }
                // A lone version's questions are named by a number of at least two digits, then a
                // space: "01 " for the first, "20 " for the twentieth.
                EXPECT_TRUE(QString::fromStdString(question.name)
                                .startsWith(QStringLiteral("%1 ").arg(n + 1, 2, 10, QChar(u'0'))));
                texts.push_back(
                    std::string(quorvel::fixtures::paragraphContent(question.questionText)));
                feedback.push_back(
                    std::string(quorvel::fixtures::paragraphContent(question.generalFeedback)));
            }
            // Fatal, since the loop below indexes both lists by the key's entries.
            ASSERT_EQ(texts.size(), keys[v].size());
            ASSERT_EQ(feedback.size(), keys[v].size());
            for (std::size_t n = 0; n < keys[v].size(); ++n) {
                const auto& entry = keys[v][n];
                SCOPED_TRACE(entry.answer.toStdString());
                // sheetKeys took the numbers off. Several versions print them inside the question,
                // so "3. " goes back in front of the third entry; a question of its own has none
                // in its text.
                const auto number = several ? QStringLiteral("%1. ").arg(n + 1) : QString();
                const auto cloze = quorvel::fixtures::parseCloze(texts[n]);
                ASSERT_TRUE(cloze.wellFormed);
                QStringList words;
                for (const auto& text : cloze.texts)
                    words << QString::fromStdString(text);
                // The texts around the gaps, joined by blanks, are the sheet's question: "We met "
                // and " the corner." give "We met ________ the corner."
                EXPECT_EQ(words.join(kBlank), number + entry.question);
                // Grows from left to right through the sentence: the first text, then for each gap
                // its answer and the text behind it. Each gap is therefore checked with the
                // answers before it already in place.
                QString filled = words.front();
                for (std::size_t g = 0; g < cloze.gaps.size(); ++g) {
                    const auto& gap = cloze.gaps[g];
                    EXPECT_EQ(gap.weight, 1);
                    EXPECT_EQ(gap.type, c.choices ? "MULTICHOICE_S" : "SHORTANSWER");
                    // Four choices, or the typed answers and the one worth nothing that
                    // widens the box; the bank's alternatives are right answers too.
                    if (c.choices) {
                        ASSERT_EQ(gap.options.size(), 4u);
                    }
                    // Holds every answer marked right, not just the key's own, because a bank may
                    // accept alternatives for a gap.
                    std::vector<QString> correct;
                    for (const auto& option : gap.options) {
                        if (option.correct) correct.push_back(QString::fromStdString(option.text));
                    }
                    if (!c.choices) {
                        ASSERT_EQ(gap.options.size(), correct.size() + 1);
                    }
                    ASSERT_GE(correct.size(), 1u);
                    // The key's preposition is one of them.
                    const auto keyed =
                        std::find_if(correct.begin(), correct.end(), [&](const QString& answer) {
                            return (number + entry.answer)
                                .startsWith(filled + answer + words[g + 1]);
                        });
                    // Fatal, as the next line reads through the iterator.
                    ASSERT_NE(keyed, correct.end());
                    filled += *keyed + words[g + 1];
                    if (!c.choices) widths.insert(quorvel::fixtures::clozeBoxWidth(gap));
                }
                // The matches above only look at the start of the sentence; equality makes sure
                // that nothing of the key is left over after the last gap.
                EXPECT_EQ(filled, number + entry.answer);
                // The feedback is HTML, so it is decoded before it is compared with the plain text
                // of the sheet's answer.
                EXPECT_EQ(QString::fromStdString(quorvel::fixtures::decodedHtml(feedback[n])),
                          number + entry.answer);
            }
        }
        // Every typed box of the file is one width.
        if (!c.choices) {
            EXPECT_EQ(widths.size(), 1u);
        }
    }
}

// The bank starts with its format line and has no title line, so the category takes the file's
// name without its ending, the space kept.
TEST_F(ExportVerbTest, AnUntitledBankGivesItsFileNameToTheCategory)
{
    ASSERT_TRUE(quorvel::fixtures::writeFile(
        path(QStringLiteral("Class 4b.qvbank")),
        "Quorvel sentence bank 1\nWe met [at] the corner.\nShe sat [on] the bench.\n"));
    const auto run =
        exportQuiz({QStringLiteral("--format=moodle"), QStringLiteral("--bank=Class 4b.qvbank"),
                    QStringLiteral("Quiz.xml")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const auto questions =
        quorvel::fixtures::readMoodleXml(fileBytes(path(QStringLiteral("Quiz.xml"))));
    // The category and both sentences: without --count this small bank is exported whole.
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions.front().category, "$course$/top/Quorvel/Class 4b");
}

// A teacher can make the same quiz again from its seed. Nothing that differs from run to run, such
// as the time of writing, may get into either format.
TEST_F(ExportVerbTest, TheSameOptionsGiveTheSameBytes)
{
    for (const char* format : {"moodle", "qti"}) {
        SCOPED_TRACE(format);
        // The seed has to stay second in this list: it is replaced by index further down.
        const QStringList options{QStringLiteral("--format=") + QLatin1String(format),
                                  QStringLiteral("--seed=9"), QStringLiteral("--versions=2"),
                                  QStringLiteral("--choices"), QStringLiteral("--force")};
        // Moodle's XML goes into a .zip name too, as only QTI asks for an ending; the check of the
        // first bytes shows that --format decides the content.
        for (const char* name : {"first.zip", "second.zip"})
            ASSERT_EQ(exportQuiz(options + QStringList{QLatin1String(name)}).status, 0);
        const auto first = fileBytes(path(QStringLiteral("first.zip")));
        EXPECT_EQ(first, fileBytes(path(QStringLiteral("second.zip"))));
        EXPECT_TRUE(first.startsWith(qstrcmp(format, "qti") == 0 ? "PK\x03\x04" : "<?xml"));
        // The other half of the promise: with seed 10 the bytes must change, or a program that
        // ignored --seed would pass. The second file is written over, the first kept to compare
        // with.
        auto other = options;
        other[1] = QStringLiteral("--seed=10");
        ASSERT_EQ(exportQuiz(other + QStringList{QStringLiteral("second.zip")}).status, 0);
        EXPECT_NE(first, fileBytes(path(QStringLiteral("second.zip"))));
    }
}

// Without --force the run is refused with status 1, names the file and the option that would allow
// it, and leaves the old content alone; with it the same command succeeds.
TEST_F(ExportVerbTest, AnExistingFileNeedsForce)
{
    for (const char* format : {"moodle", "qti"}) {
        SCOPED_TRACE(format);
        // Written anew for each format, because the round before ended by replacing it. The
        // capital ending also shows that QTI accepts .ZIP.
        ASSERT_TRUE(quorvel::fixtures::writeFile(path(QStringLiteral("Quiz.ZIP")), "old quiz"));
        const QStringList arguments{QStringLiteral("--format=") + QLatin1String(format),
                                    QStringLiteral("Quiz.ZIP")};
        auto run = exportQuiz(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(QStringLiteral("Quiz"))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("--force"))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(fileBytes(path(QStringLiteral("Quiz.ZIP"))), "old quiz");

        run = exportQuiz(arguments + QStringList{QStringLiteral("--force")});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_NE(fileBytes(path(QStringLiteral("Quiz.ZIP"))), "old quiz");
    }
}

TEST_F(ExportVerbTest, FailedWritesExitWithOneAndChangeNothing)
{
    ASSERT_TRUE(quorvel::fixtures::writeFile(path(QStringLiteral("file")), "a file"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Folder.zip")));
    // Three ways for a target to be impossible: its folder does not exist, its folder is really a
    // file, and the target itself is a folder.
    const QString cases[] = {QStringLiteral("missing/Quiz.zip"), QStringLiteral("file/Quiz.zip"),
                             QStringLiteral("Folder.zip")};
    // Taken after the setup, so it holds "file" and "Folder.zip"; comparing after every attempt
    // also catches a temporary file left behind.
    const auto before = files();
    for (const auto& target : cases) {
        for (const char* format : {"moodle", "qti"}) {
            SCOPED_TRACE((target + u' ' + QLatin1String(format)).toStdString());
            // --force rules out the refusal to replace as the cause, which matters for Folder.zip,
            // since something of that name is already there.
            const auto run = exportQuiz({QStringLiteral("--format=") + QLatin1String(format),
                                         QStringLiteral("--force"), target});
            EXPECT_EQ(run.status, 1);
            // The path is expected with the system's own separators, a backslash on Windows. The
            // reason after the colon is not compared.
            EXPECT_TRUE(run.err.contains(QStringLiteral("quorvel: Unable to create file \"%1\": ")
                                             .arg(QDir::toNativeSeparators(target))))
                << run.err.toStdString();
            EXPECT_TRUE(run.out.isEmpty());
            EXPECT_EQ(files(), before);
        }
    }
    // The listing shows names only, so the content is checked apart.
    EXPECT_EQ(fileBytes(path(QStringLiteral("file"))), "a file");

    // A bank that cannot be opened counts as a failure and not as wrong usage: status 1, with the
    // bank named and no package written.
    const auto broken =
        exportQuiz({QStringLiteral("--format=qti"), QStringLiteral("--bank=missing.qvbank"),
                    QStringLiteral("Quiz.zip")});
    EXPECT_EQ(broken.status, 1);
    EXPECT_TRUE(broken.err.contains(QStringLiteral("missing.qvbank"))) << broken.err.toStdString();
    EXPECT_EQ(files(), before);
}

// Moodle's import reads the tags of each question and shows an answer's feedback after it; an
// alternative the bank accepts is worth full marks as the key's preposition is.
TEST_F(ExportVerbTest, MoodleQuestionsCarryTheirTopicsTheirRulesAndTheirAlternatives)
{
    // The first sentence mixes a time rule with a place rule, and its second gap takes two
    // alternatives. The train has one place rule, the third sentence names a topic without a rule,
    // and the last names nothing, so --topic=place must leave those two out.
    ASSERT_TRUE(quorvel::fixtures::writeFile(
        path(QStringLiteral("topics.qvbank")),
        "Quorvel sentence bank 1\n"
        "title: Topics\n"
        "rule platform: place | platforms | where a train stands | At stands before a "
        "platform. | at platform 4\n"
        "rule soon: time | soon | when | In tells how soon. | in an hour\n"
        "We met [in#soon] an hour [near|by|in front of#platform] the sea\n"
        "The train waits [at#platform] platform 4\n"
        "She walked [into#movement] the room\n"
        "Plain words [in] May\n"));
    ASSERT_TRUE(quorvel::fixtures::writeFile(path(QStringLiteral("plain.qvbank")),
                                             "Quorvel sentence bank 1\nOne [in] May\n"));
    // An unknown topic, a bank with no topics to choose by, and a count beyond what the topic
    // leaves: one sentence here has a time blank, so 2 is refused although the bank holds four.
    const std::pair<QStringList, QString> refused[] = {
        {{"--bank=topics.qvbank", "--topic=places", "Q.xml"},
         "--topic takes topics separated by commas, of time, place, movement, dependent, phrase, "
         "other; \"places\" is not a list of them"},
        {{"--bank=plain.qvbank", "--topic=time", "Q.xml"},
         "--topic needs a bank that names its blanks' rules or topics; this one names none"},
        {{"--bank=topics.qvbank", "--topic=time", "--count=2", "Q.xml"},
         "--count takes a number from 1 to 1"},
    };
    for (const auto& [arguments, message] : refused) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const auto run = exportQuiz(QStringList{QStringLiteral("--format=moodle")} + arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains(QStringLiteral("quorvel: ") + message))
            << run.err.toStdString();
    }
    // Also needed by the run below, which writes Q.xml without --force.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Q.xml"))));

    // One blank on the topic is enough to take a sentence in: "We met" comes along for its second
    // gap though its first is about time.
    const auto run =
        exportQuiz({QStringLiteral("--format=moodle"), QStringLiteral("--bank=topics.qvbank"),
                    QStringLiteral("--topic=place"), QStringLiteral("Q.xml")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const auto questions =
        quorvel::fixtures::readMoodleXml(fileBytes(path(QStringLiteral("Q.xml"))));
    ASSERT_EQ(questions.size(), 3u);  // the category and the two sentences of a place
    const std::string platform = "platforms: At stands before a platform.";
    // No --seed is given, so the order of the two sentences is not fixed. Each is recognised by
    // its opening words, and this set shows in the end that both came and not one of them twice.
    std::set<std::string> seen;
    std::set<std::size_t> widths;
    for (std::size_t q = 1; q < questions.size(); ++q) {
        const auto& question = questions[q];
        const auto cloze = quorvel::fixtures::parseCloze(question.questionText);
        ASSERT_TRUE(cloze.wellFormed) << question.questionText;
        for (const auto& gap : cloze.gaps)
            widths.insert(quorvel::fixtures::clozeBoxWidth(gap));
        // Right answers with their rule, then the box's wrong answer, which says nothing.
        std::vector<std::vector<std::pair<std::string, std::string>>> right;
        // One list per gap, in the order of the sentence, so that a rule attached to the wrong gap
        // fails the comparison.
        for (const auto& gap : cloze.gaps) {
            auto& answers = right.emplace_back();
            for (const auto& option : gap.options) {
                if (option.correct) {
                    answers.emplace_back(option.text, option.feedback);
                } else {
                    EXPECT_EQ(option.feedback, "");
                }
            }
        }
        if (cloze.texts.front() == "We met ") {
            seen.insert("met");
            // The tags are the topics of all the sentence's blanks, not only the one asked for,
            // and they come in the order of the blanks.
            EXPECT_EQ(question.tags, (std::vector<std::string>{"time", "place"}));
            // Each alternative repeats its gap's rule, so a learner who types "by" reads the same
            // explanation as one who types "near". The feedback joins the rule's second and fourth
            // fields, "platforms" and "At stands before a platform."
            const decltype(right) expected{
                {{"in", "soon: In tells how soon."}},
                {{"near", platform}, {"by", platform}, {"in front of", platform}}};
            EXPECT_EQ(right, expected) << question.questionText;
        } else {
            seen.insert("train");
            EXPECT_EQ(question.tags, std::vector<std::string>{"place"});
            const decltype(right) expected{{{"at", platform}}};
            EXPECT_EQ(right, expected) << question.questionText;
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"met", "train"}));
    // The longest alternative widens every box alike.
    EXPECT_EQ(widths, std::set<std::size_t>{11u});
}

}  // namespace

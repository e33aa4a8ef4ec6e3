/*
 * Carries out the jobs described by the request structs and reports each as a JobResult. Sheets,
 * quizzes and bank decks draw sentences from the bank in use, while mistakes decks take theirs
 * from the learner's record. Output is built in memory, and file jobs pass through refusedFor,
 * which asks about files in the way, before writeAll stores the bytes. The jobs share one sentence
 * engine, so a draw depends on those made before it, and an accepted path moves the output folder
 * for later jobs.
 */
#include "session/session.h"

#include "bank/bank_text.h"
#include "core/file_batch.h"
#include "exchange/anki_notes.h"
#include "exchange/anki_package.h"
#include "exchange/anki_sound.h"
#include "exchange/quiz.h"
#include "exercise/class_set.h"
#include "exercise/exercise_dir.h"
#include "exercise/sheet_names.h"
#include "history/history_store.h"
#include "history/record_mistakes.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>

#include <chrono>
#include <functional>
#include <numeric>

namespace quorvel::session {
namespace {

// The cast keeps the low bits of the tick count, the ones that differ between two starts close
// together.
unsigned clockSeed()
{
    return static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
}

JobResult failed(const Failure& failure)
{
    JobResult result;
    result.status = JobResult::Status::Failed;
    result.failure = failure;
    return result;
}

// Adds up the sheet sizes: two versions of 20 questions give 40, and an empty set gives 0.
int questionsOf(const exercise::ClassSet& set)
{
    return std::transform_reduce(set.begin(), set.end(), 0, std::plus<>(),
                                 [](const auto& sheet) { return static_cast<int>(sheet.size()); });
}

// The deck's .apkg file, stamped now; with sound, each sentence read aloud in its media.
Result<std::string> deckBytes(exchange::AnkiDeck deck, bool sound,
                              const exercise::PartsDone& progress)
{
    // Sounds go into the deck before it is packaged, because the package is made from the deck as
    // it stands. The deck is a by-value copy, so the caller's own stays without them.
    if (sound) {
        if (auto added = exchange::addSounds(deck, progress); !added) return added.error();
    }
    const auto package = exchange::ankiPackage(deck, QDateTime::currentMSecsSinceEpoch());
    if (!package) return package.error();
    return package->toStdString();
}

// A record whose mistakes cannot be read, named as the commands name it.
JobResult unreadable(const history::HistoryStore& record, const Failure& failure)
{
    return failed(Failure(
        QStringLiteral("%1: %2")
            .arg(QDir::toNativeSeparators(record.path()), QString::fromStdString(failure.message))
            .toStdString()));
}

}  // namespace

Session::Session(std::optional<unsigned> seed)
    : seed_(seed.value_or(clockSeed())),
      outputFolder_(QString::fromStdString(exercise::initialExerciseDir()))
{
    engine_.seed(seed_);
    // A second engine with the neighbouring seed, so that drawing from one leaves the other's
    // sequence alone. A session seeded with 7 starts them from 7 and 8.
    optionEngine_.seed(seed_ + 1);
}

QString Session::bankFolder() const
{
    const auto& path = banks_.loadedPath();
    // The path outlives a switch back to the built-in bank, so this stays the last opened file's
    // folder. The output folder serves only until a file has been opened.
    return path.isEmpty() ? outputFolder_ : QFileInfo(path).absolutePath();
}

// An empty optional means the job may go on. Call it before writing: besides asking, it makes the
// target's folder the new output folder, which a refusal leaves as it was.
std::optional<JobResult> Session::refusedFor(const std::vector<std::string>& paths)
{
    const auto existing = quorvel::existingFiles(paths);
    // The replace policy is consulted only when at least one of the files exists.
    if (!existing.empty() && !mayReplace_(existing)) {
        JobResult kept;
        kept.status = JobResult::Status::Kept;
        kept.files = existing;
        return kept;
    }
    if (!paths.empty()) {
        outputFolder_ = QString::fromStdString(exercise::folderOf(paths.front()));
    }
    return std::nullopt;
}

JobResult Session::writeAll(const std::vector<quorvel::FileContent>& files)
{
    if (const auto written = quorvel::writeAllOrNone(files); !written) {
        return failed(written.error());
    }
    // A fresh result already has the status Written, so only the files are filled in here. Callers
    // add their own counts of pages, cards or questions.
    JobResult result;
    result.files = exercise::pathsOf(files);
    return result;
}

JobResult Session::writeWorksheetText(const WorksheetTextRequest& request)
{
    // The files to ask about are made from the drawn set, so here the draw has to come before
    // refusedFor.
    const auto set =
        exercise::drawTopicSet(bank(), request.sentences, request.versions, request.topics, engine_)
            .sheets;
    const auto files = exercise::classSetTextFiles(set, request.path);
    if (auto refused = refusedFor(exercise::pathsOf(files))) return *refused;
    auto result = writeAll(files);
    result.questions = questionsOf(set);
    return result;
}

// Every PDF or print is drawn from a seed of its own that it keeps, so that
// its keys can be made anew.
exercise::ClassSet Session::seededSet(int sentences, int versions, bank::TopicSet topics,
                                      exercise::SheetLayout& layout)
{
    // A seed given in the layout repeats an earlier draw and leaves engine_ untouched. Without
    // one, a single number is taken from engine_, however many sentences follow, and stored in the
    // caller's layout to be reported.
    if (!layout.seed) layout.seed = static_cast<unsigned>(engine_());
    bank::RandomEngine engine(*layout.seed);
    auto drawn = exercise::drawTopicSet(bank(), sentences, versions, topics, engine);
    layout.topics = topics;
    // The notes are made from the drawn templates, so they can only follow the draw, and only the
    // key style with rules needs them.
    if (layout.key == exercise::KeyStyle::Rules)
        layout.notes = exercise::notesOf(bank(), drawn.templates);
    return std::move(drawn.sheets);
}

JobResult Session::writeWorksheetPdf(const WorksheetPdfRequest& request,
                                     const exercise::PartsDone& progress)
{
    if (auto refused = refusedFor({request.path})) return *refused;
    // A copy, since seededSet writes the seed, topics and notes into the layout, and both the
    // painting and the result read them afterwards.
    auto layout = request.layout;
    const auto set = seededSet(request.sentences, request.versions, request.topics, layout);
    const auto pdf = exercise::classSetPdf(set, request.paper, request.texts, layout, progress);
    auto result = writeAll({{request.path, pdf.bytes}});
    result.pages = pdf.pages;
    result.seed = layout.seed;
    return result;
}

JobResult Session::printWorksheets(const WorksheetPrintRequest& request, QPagedPaintDevice& printer)
{
    auto layout = request.layout;
    const auto set = seededSet(request.sentences, request.versions, request.topics, layout);
    // No paper size is passed, as the print request carries none, unlike the one for a PDF.
    exercise::setUpPage(printer, std::nullopt);
    const auto pages = exercise::paintClassSet(printer, set, request.texts, layout);
    if (!pages) return failed(pages.error());
    JobResult result;
    result.pages = *pages;
    result.seed = layout.seed;
    return result;
}

JobResult Session::writeQuiz(const QuizRequest& request)
{
    if (auto refused = refusedFor({request.path})) return *refused;
    const auto drawn = exercise::drawTopicSet(bank(), request.sentences, request.versions,
                                              request.topics, engine_);
    const auto& set = drawn.sheets;
    // The same engine serves the draw and then the quiz, so swapping these steps would change what
    // a given session seed produces.
    auto quiz = exchange::quizOf(bank(), drawn, request.choices, engine_);
    quiz.title = banks_.quizTitle();
    const auto bytes = exchange::quizFile(request.format, quiz);
    if (!bytes) return failed(bytes.error());
    auto result = writeAll({{request.path, *bytes}});
    result.questions = questionsOf(set);
    return result;
}

JobResult Session::writeBankDeck(const BankDeckRequest& request,
                                 const exercise::PartsDone& progress)
{
    if (auto refused = refusedFor({request.path})) return *refused;
    auto quiz = exchange::flashcardQuiz(bank(), request.sentences, engine_, request.topics);
    // The title is set before bankDeck turns the quiz into a deck.
    quiz.title = banks_.quizTitle();
    const auto bytes = deckBytes(exchange::bankDeck(quiz), request.sound, progress);
    auto result = bytes ? writeAll({{request.path, *bytes}}) : failed(bytes.error());
    result.cards = request.sentences;
    return result;
}

Session::DeckFile Session::mistakesDeckFile(const history::HistoryStore& record, bool sound)
{
    const auto mistakes = history::recordedMistakes(record);
    // A record that cannot be read comes back as a failed result with no bytes.
    if (!mistakes) return {unreadable(record, mistakes.error()), {}};
    return mistakesDeckFile(*mistakes, sound);
}

Session::DeckFile Session::mistakesDeckFile(const std::vector<history::RecordedMistake>& mistakes,
                                            bool sound, const exercise::PartsDone& progress)
{
    DeckFile deck;
    // No mistakes is an outcome of its own, not a failure, and returns before any sound or package
    // is made.
    if (mistakes.empty()) {
        deck.result.status = JobResult::Status::Empty;
        return deck;
    }
    if (auto bytes = deckBytes(exchange::mistakesDeck(mistakes), sound, progress)) {
        deck.bytes = std::move(*bytes);
    } else {
        deck.result = failed(bytes.error());
    }
    deck.result.cards = static_cast<int>(mistakes.size());
    return deck;
}

JobResult Session::writeMistakesDeck(const MistakesDeckRequest& request,
                                     const history::HistoryStore& record,
                                     const exercise::PartsDone& progress)
{
    const auto mistakes = history::recordedMistakes(record);
    if (!mistakes) return unreadable(record, mistakes.error());
    return writeMistakesDeck(request, *mistakes, progress);
}

JobResult Session::writeMistakesDeck(const MistakesDeckRequest& request,
                                     const std::vector<history::RecordedMistake>& mistakes,
                                     const exercise::PartsDone& progress)
{
    // The deck is built before refusedFor is called, so an empty record or a failed build neither
    // asks about replacing a file nor moves the output folder.
    auto deck = mistakesDeckFile(mistakes, request.sound, progress);
    if (!deck.result.written()) return deck.result;
    if (auto refused = refusedFor({request.path})) return *refused;
    auto result = writeAll({{request.path, std::move(deck.bytes)}});
    // writeAll returns a new result, so the card count is carried over from the deck's.
    result.cards = deck.result.cards;
    return result;
}

JobResult Session::writeBankFile(const BankFileRequest& request)
{
    // A bank is saved where banks are kept, not where sheets go.
    const auto folder = outputFolder_;
    // A replacement confirmed in the dialog skips refusedFor, so the same question is not asked
    // twice.
    if (!request.replaceConfirmed) {
        if (auto refused = refusedFor({request.path})) return *refused;
    }
    // Undoes the folder change that refusedFor makes when it lets the job go on.
    outputFolder_ = folder;
    return writeAll({{request.path, bank::bankFileText(bank(), banks_.listNames())}});
}

}  // namespace quorvel::session

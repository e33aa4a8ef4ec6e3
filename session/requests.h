#pragma once

#include "bank/blank_notes.h"
#include "exchange/quiz_file.h"
#include "exercise/sheet_document.h"

#include <string>

// What each job is asked to do. The window's dialogs and the command's
// options build the same values, so both faces draw and write alike.
namespace quorvel::session {

// Text pairs "NAME (Questions).ext" and "NAME (Answers).ext", numbered
// before the bracket when there are several versions.
struct WorksheetTextRequest {
    int sentences = 20;
    int versions = 1;
    std::string path;
    // Only sentences with a blank of these; at least `sentences` of them.
    bank::TopicSet topics = bank::TopicSet::all();
};

// One PDF: every version's questions, then the keys, as the layout says.
struct WorksheetPdfRequest {
    int sentences = 20;
    int versions = 1;
    exercise::Paper paper = exercise::Paper::A4;
    exercise::SheetLayout layout;
    exercise::SheetTexts texts;
    std::string path;
    bank::TopicSet topics = bank::TopicSet::all();
};

// The same pages onto a printer the face has chosen.
struct WorksheetPrintRequest {
    int sentences = 20;
    int versions = 1;
    exercise::SheetLayout layout;
    exercise::SheetTexts texts;
    bank::TopicSet topics = bank::TopicSet::all();
};

struct QuizRequest {
    exchange::QuizFormat format = exchange::QuizFormat::Moodle;
    int sentences = 20;
    int versions = 1;
    bool choices = false;
    std::string path;
    bank::TopicSet topics = bank::TopicSet::all();
};

// Cloze flashcards of sentences drawn from the bank in use.
struct BankDeckRequest {
    int sentences = 0;
    std::string path;
    bank::TopicSet topics = bank::TopicSet::all();
    // Each sentence read aloud on the back of its card.
    bool sound = false;
};

// The record's sentences not yet learned, as flashcards.
struct MistakesDeckRequest {
    std::string path;
    bool sound = false;
};

// The bank in use as a sentence-bank file.
struct BankFileRequest {
    std::string path;
    // The file dialog has already asked about a file in the way.
    bool replaceConfirmed = false;
};

}  // namespace quorvel::session

/*
 * Maps the first command-line word to the function that runs it. The table is built on the first
 * call and lives until exit, so pointers into it stay valid.
 */
#include "app/verb_table.h"

#include "app/bank_verb.h"
#include "app/export_verb.h"
#include "app/history_verb.h"
#include "app/sheet_verb.h"

#include <QCoreApplication>

namespace quorvel::app {

const std::map<QString, VerbEntry>& verbs()
{
    static const std::map<QString, VerbEntry> table{
        {QStringLiteral("sheet"), {runSheet, "exercise sheets for a class, as PDF or text", true}},
        {QStringLiteral("bank"),
         {runBank, "check a sentence bank, or export the built-in one", false}},
        {QStringLiteral("history"),
         {runHistory, "export or import the learner's record, or its mistakes as flashcards",
          false}},
        {QStringLiteral("export"),
         {runExport, "a quiz for a learning platform (Moodle XML, QTI 2.1) or Anki flashcards",
          false}},
    };
    return table;
}

const QString* verbInUse()
{
    // The list is empty while no application object exists, so the answer is then null too.
    const auto arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) return nullptr;
    const auto verb = verbs().find(arguments.at(1));
    // Null for an unknown word as well; the match is exact, case included.
    return verb == verbs().end() ? nullptr : &verb->first;
}

}  // namespace quorvel::app

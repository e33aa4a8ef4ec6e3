/*
 * Joins the compiled-in templates, word lists and notes into one bank, built once.
 */
#include "bank/bank.h"

#include "bank/built_in_notes.h"
#include "bank/templates.h"

namespace quorvel::bank {

const Bank& sentenceBank()
{
    static const Bank bank{templates(), wordLists(), {}, kBuiltInRecordName, builtInNotes()};
    return bank;
}

}  // namespace quorvel::bank

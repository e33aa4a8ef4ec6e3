/*
 * Builds the untitled built-in bank on first use and shares it afterwards.
 */
#include "bank/bank.h"

#include "bank/templates.h"

namespace quorvel::bank {

const Bank& sentenceBank()
{
    static const Bank bank{templates(), wordLists(), {}, kBuiltInRecordName};
    return bank;
}

}  // namespace quorvel::bank

#pragma once

#include <QString>

// The text a new sentence bank starts from, its comments and title in the
// interface language: a title, one list and two sentences that pass the
// check, and where the format is told in full.
QString newBankTemplate();

#pragma once

#include "core/result.h"
#include "exchange/quiz.h"
#include "exchange/zip_archive.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace quorvel::exchange {

// The files of an IMS content package of QTI 2.1: imsmanifest.xml, an assessmentTest with one
// section per version (several inside one section that selects one of them for each
// candidate), and one assessmentItem per sentence, a text entry as wide as every other (or,
// with choices, an inline choice) per blank worth one point, case-insensitive.
std::vector<ZipEntry> qtiPackageFiles(const Quiz& quiz);

// Those files as one zip.
Result<QByteArray> qtiPackage(const Quiz& quiz);

}  // namespace quorvel::exchange

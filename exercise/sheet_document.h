#pragma once

#include "exercise/class_set.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPageSize>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QPagedPaintDevice;

namespace quorvel::exercise {

// The words printed on a worksheet besides the sentences. English unless the
// caller passes translated ones.
struct SheetTexts {
    QString title =
        QT_TRANSLATE_NOOP("quorvel::exercise::SheetTexts", "English Grammar: Prepositions.");
    QString name = QT_TRANSLATE_NOOP("quorvel::exercise::SheetTexts", "Name:");
    QString date = QT_TRANSLATE_NOOP("quorvel::exercise::SheetTexts", "Date:");
    // %1 the version, %2 the number of versions.
    QString version = QT_TRANSLATE_NOOP("quorvel::exercise::SheetTexts", "Version %1 of %2");
    QString key = QT_TRANSLATE_NOOP("quorvel::exercise::SheetTexts", "Answer key");

    // The same texts through the translation the application has loaded.
    static SheetTexts translated();
};

enum class Paper { A4, Letter };

// Letter where the locale measures in US units, A4 elsewhere.
Paper defaultPaper(const QLocale& locale = QLocale());

// The sheet's margins on the device, and its paper when one is given.
void setUpPage(QPagedPaintDevice& device, const std::optional<Paper>& paper);

// Told after each questions part and key: parts done, parts in all.
using PartsDone = std::function<void(int done, int total)>;

// Every version's questions part, each from a new page, then every version's
// key, each from a new page. A sentence is never split across pages.
void paintClassSet(QPagedPaintDevice& device, const ClassSet& set, const SheetTexts& texts,
                   const PartsDone& progress = {});

// The PDF of a class set, fonts embedded.
std::string classSetPdf(const ClassSet& set, Paper paper, const SheetTexts& texts,
                        const PartsDone& progress = {});

}  // namespace quorvel::exercise

#include "ui/texts/drill_texts.h"

#include <QCoreApplication>

namespace quorvel::ui {

QString correctionDescription(const drill::Correction& correction, bool slipsOnly)
{
    const auto phrase = [](const char* english) {
        return QCoreApplication::translate("TfPrepositions", english).toStdString();
    };
    drill::CorrectionPhrases phrases;
    //: Separator between the prepositions listed for a screen reader.
    phrases.separator =
        QCoreApplication::translate("TfPrepositions", ", ", "list separator").toStdString();
    //: Screen-reader text after a skipped or empty answer; %1 lists the prepositions.
    phrases.noAnswer =
        phrase(QT_TRANSLATE_NOOP("TfPrepositions", "No answer. The prepositions are: %1."));
    //: Screen-reader text; %1 lists the prepositions.
    phrases.restChanged = phrase(QT_TRANSLATE_NOOP(
        "TfPrepositions", "The rest of the sentence was changed too. The prepositions are: %1."));
    //: Screen-reader text for one blank; %1 is its number, %2 the right preposition.
    phrases.leftEmpty =
        phrase(QT_TRANSLATE_NOOP("TfPrepositions", "Blank %1: left empty, correct is %2."));
    //: Screen-reader text for one blank; %1 is its number, %2 what the learner
    //: typed, %3 the right preposition.
    phrases.wrote =
        phrase(QT_TRANSLATE_NOOP("TfPrepositions", "Blank %1: you wrote %2, correct is %3."));
    //: A blank that holds the right preposition with another capital; %1 is
    //: its number, %2 what the learner typed, %3 the right preposition.
    phrases.capital = phrase(QT_TRANSLATE_NOOP(
        "TfPrepositions", "Blank %1: you wrote %2, correct is %3 (a capital letter)."));
    //: A blank that holds the right preposition with spaces around it; %1 is its number.
    phrases.spaces =
        phrase(QT_TRANSLATE_NOOP("TfPrepositions", "Blank %1: right preposition, extra spaces."));
    //: A blank with another capital and extra spaces; %1 is its number, %2
    //: what the learner typed without the spaces, %3 the right preposition.
    phrases.capitalAndSpaces = phrase(QT_TRANSLATE_NOOP(
        "TfPrepositions",
        "Blank %1: you wrote %2, correct is %3 (a capital letter and extra spaces)."));
    return QString::fromStdString(drill::describeCorrection(correction, phrases, slipsOnly));
}

QString dialogCaption()
{
    //: Caption of the program's message boxes.
    return QCoreApplication::translate("TfPrepositions", "English grammar", "caption");
}

}  // namespace quorvel::ui

#include "ui/texts/drill_texts.h"

#include <QCoreApplication>

namespace quorvel::ui {

namespace {

drill::CorrectionPhrases correctionPhrases()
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
    //: Screen-reader text when the learner changed more than the blanks; %1
    //: says what changed (for example "the full stop is missing"), %2 lists
    //: the prepositions.
    phrases.restChangedNamed = phrase(QT_TRANSLATE_NOOP(
        "TfPrepositions",
        "The rest of the sentence was changed too: %1. The prepositions are: %2."));
    //: Between two changes the learner made to the sentence, as in "a word was
    //: changed: 'house' for 'home'; the full stop is missing".
    phrases.changeSeparator =
        QCoreApplication::translate("TfPrepositions", "; ", "change separator").toStdString();
    //: A change the learner made to the sentence besides the blanks.
    phrases.fullStopMissing =
        phrase(QT_TRANSLATE_NOOP("TfPrepositions", "the full stop is missing"));
    //: A change the learner made to the sentence; %1 is a punctuation mark such as a comma.
    phrases.markMissing = phrase(QT_TRANSLATE_NOOP("TfPrepositions", "a '%1' is missing"));
    //: A change the learner made to the sentence; %1 is a punctuation mark such as a comma.
    phrases.markAdded = phrase(QT_TRANSLATE_NOOP("TfPrepositions", "a '%1' was added"));
    //: A change the learner made to the sentence: %1 is the word the learner
    //: wrote in place of the sentence's word %2 (both English).
    phrases.wordChanged =
        phrase(QT_TRANSLATE_NOOP("TfPrepositions", "a word was changed: '%1' for '%2'"));
    //: A change the learner made to the sentence; %1 is the English word left out.
    phrases.wordMissing = phrase(QT_TRANSLATE_NOOP("TfPrepositions", "a word is missing: '%1'"));
    //: A change the learner made to the sentence; %1 is the English word added.
    phrases.wordAdded = phrase(QT_TRANSLATE_NOOP("TfPrepositions", "a word was added: '%1'"));
    //: A change the learner made to the sentence: the words are right, their spacing is not.
    phrases.spacing = phrase(QT_TRANSLATE_NOOP("TfPrepositions", "the spaces were changed"));
    //: Said instead of naming the changes when the learner changed more than
    //: two words of the sentence.
    phrases.severalChanged =
        phrase(QT_TRANSLATE_NOOP("TfPrepositions", "several words were changed"));
    return phrases;
}

}  // namespace

QString correctionDescription(const drill::Correction& correction, bool slipsOnly)
{
    return QString::fromStdString(
        drill::describeCorrection(correction, correctionPhrases(), slipsOnly));
}

QString restChangedNote(const drill::Correction& correction)
{
    const auto changes =
        QString::fromStdString(drill::describeRestChanges(correction, correctionPhrases()));
    //: Note under the correct sentence when the learner changed more than the blanks.
    if (changes.isEmpty())
        return QCoreApplication::translate("TfPrepositions",
                                           "The rest of the sentence was changed too.");
    //: Note under the correct sentence when the learner changed more than the
    //: blanks; %1 says what changed, for example "the full stop is missing".
    return QCoreApplication::translate("TfPrepositions",
                                       "The rest of the sentence was changed too: %1.")
        .arg(changes);
}

QString dialogCaption()
{
    // The window's own title, so that every box and the window read alike.
    return QCoreApplication::translate("TfPrepositions", "English Grammar");
}

}  // namespace quorvel::ui

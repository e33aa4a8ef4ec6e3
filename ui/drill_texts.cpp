#include "ui/drill_texts.h"

#include "bank/generator.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <iterator>
#include <vector>

namespace quorvel::ui {
namespace {

constexpr const char* kContext = "TfPrepositions";

struct SourceText {
    const char* source;
    const char* comment;
};

struct KnownText {
    SourceText text;
    bool lastPartIsText;  // the last %n is itself a known text, such as a reason
};

// The English texts exactly as the drill and the sheet writer write them,
// with %1, %2 where they put a number, a name or a reason.
const KnownText kKnownTexts[] = {
    //: Heading above the sentence before the first question of a test.
    {QT_TRANSLATE_NOOP3("TfPrepositions", "Question", "heading"), false},
    //: Heading above the sentence: question %1 of %2, for example "Question 3/20".
    {QT_TRANSLATE_NOOP3("TfPrepositions", "Question %1/%2", "heading"), false},
    //: Caption of the program's message boxes.
    {QT_TRANSLATE_NOOP3("TfPrepositions", "English grammar", "caption"), false},
    //: Message at the end of a test.
    {QT_TRANSLATE_NOOP3("TfPrepositions", "All questions done. Prepositions test finished.", ""),
     false},
    //: Shown in the correct-answer box after a right answer.
    {QT_TRANSLATE_NOOP3("TfPrepositions", "Your answer is correct!", ""), false},
    //: Error after Options > Number of questions; %1 is what the learner typed.
    {QT_TRANSLATE_NOOP3("TfPrepositions", "\"%1\" is an invalid integer", ""), false},
    //: Error while writing an exercise sheet; %1 is the file's path, %2 the reason.
    {QT_TRANSLATE_NOOP3("TfPrepositions", "Unable to create file \"%1\": %2", ""), true},
    //: Reason why an exercise sheet could not be written.
    {QT_TRANSLATE_NOOP3("TfPrepositions",
                        "The name contains a character that file names cannot hold", ""),
     false},
};

QString translated(const KnownText& known)
{
    return QCoreApplication::translate(kContext, known.text.source,
                                       *known.text.comment ? known.text.comment : nullptr);
}

// "Unable to create file \"%1\": %2" becomes ^Unable to create file "(.*)": (.*)$.
QRegularExpression patternOf(const char* source)
{
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    const QString text = QString::fromUtf8(source);
    QString pattern = QStringLiteral("^");
    qsizetype done = 0;
    for (auto match = marker.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        pattern += QRegularExpression::escape(text.mid(done, found.capturedStart() - done)) +
                   QStringLiteral("(.*)");
        done = found.capturedEnd();
    }
    pattern += QRegularExpression::escape(text.mid(done)) + u'$';
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
}

QString filledIn(const QString& text, const QStringList& parts)
{
    switch (parts.size()) {
        case 0:
            return text;
        case 1:
            return text.arg(parts[0]);
        default:
            return text.arg(parts[0], parts[1]);
    }
}

}  // namespace

QString drillText(const std::string& english)
{
    static const auto patterns = [] {
        std::vector<QRegularExpression> all;
        for (const auto& known : kKnownTexts)
            all.push_back(patternOf(known.text.source));
        return all;
    }();
    const QString text = QString::fromStdString(english);
    for (std::size_t i = 0; i < std::size(kKnownTexts); ++i) {
        const auto& known = kKnownTexts[i];
        const auto match = patterns[i].match(text);
        if (!match.hasMatch()) continue;
        QStringList parts = match.capturedTexts().mid(1);
        if (known.lastPartIsText && !parts.isEmpty()) {
            parts.last() = drillText(parts.last().toStdString());
        }
        return filledIn(translated(known), parts);
    }
    return text;
}

QString correctionDescription(const drill::Correction& correction)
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
    return QString::fromStdString(drill::describeCorrection(correction, phrases));
}

QString dialogCaption()
{
    return QCoreApplication::translate("TfPrepositions", "English grammar", "caption");
}

}  // namespace quorvel::ui

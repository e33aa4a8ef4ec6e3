#include "ui/drill_texts.h"

#include "bank/generator.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <iterator>
#include <optional>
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
    //: Heading above the sentence before the first question of a practice of
    //: the sentences due (Test > Practise mistakes).
    {QT_TRANSLATE_NOOP3("TfPrepositions", "Practice", "heading"), false},
    //: Heading above the sentence in a practice: question %1 of %2, for
    //: example "Practice 3/12".
    {QT_TRANSLATE_NOOP3("TfPrepositions", "Practice %1/%2", "heading"), false},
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
    //: Error when a part of the installed program (a library file) cannot be
    //: loaded; %1 is the system's reason, naming the file.
    {QT_TRANSLATE_NOOP3("TfPrepositions", "A part of Quorvel is missing: %1", ""), false},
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

const std::vector<QRegularExpression>& knownPatterns()
{
    static const auto patterns = [] {
        std::vector<QRegularExpression> all;
        for (const auto& known : kKnownTexts)
            all.push_back(patternOf(known.text.source));
        return all;
    }();
    return patterns;
}

struct KnownMatch {
    const KnownText* known;
    QStringList parts;
};

// The known text `text` is an output of, with the parts filled into it.
std::optional<KnownMatch> knownText(const QString& text)
{
    for (std::size_t i = 0; i < std::size(kKnownTexts); ++i) {
        const auto& known = kKnownTexts[i];
        // The words before the first place holder and after the last one
        // decide most texts, so that the start compiles no pattern.
        const auto source = QString::fromUtf8(known.text.source);
        const auto first = source.indexOf(u'%');
        if (first < 0) {
            if (text == source) return KnownMatch{&known, {}};
            continue;
        }
        if (!text.startsWith(QStringView(source).left(first)) ||
            !text.endsWith(source.mid(source.lastIndexOf(u'%') + 2)))
            continue;
        const auto match = knownPatterns()[i].match(text);
        if (match.hasMatch()) return KnownMatch{&known, match.capturedTexts().mid(1)};
    }
    return std::nullopt;
}

}  // namespace

bool isProgramText(const std::string& english)
{
    return knownText(QString::fromStdString(english)).has_value();
}

QString drillText(const std::string& english)
{
    const QString text = QString::fromStdString(english);
    auto found = knownText(text);
    if (!found) return text;
    if (found->known->lastPartIsText && !found->parts.isEmpty()) {
        found->parts.last() = drillText(found->parts.last().toStdString());
    }
    return filledIn(translated(*found->known), found->parts);
}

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
    return QCoreApplication::translate("TfPrepositions", "English grammar", "caption");
}

}  // namespace quorvel::ui

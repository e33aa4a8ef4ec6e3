#include "ui/texts/why_texts.h"

#include "bank/generator.h"
#include "ui/texts/figure_texts.h"
#include "ui/texts/rule_texts.h"

#include <QCoreApplication>

namespace quorvel::ui {
namespace {

QString blankNumber(std::size_t blank)
{
    return figureText(static_cast<int>(blank + 1));
}

}  // namespace

QString correctText(const std::vector<std::string>& alsoRight)
{
    //: Shown in the correct-answer box after a right answer.
    if (alsoRight.empty())
        return QCoreApplication::translate("TfPrepositions", "Your answer is correct!");
    QStringList answers;
    for (const auto& answer : alsoRight)
        answers << QString::fromStdString(bank::lowerCased(answer));
    //: Shown after a right answer that used another accepted preposition; %1
    //: lists the sentence's own prepositions of those blanks (English), for
    //: example "Correct. Also right here: near."
    return QCoreApplication::translate("TfPrepositions", "Correct. Also right here: %1.")
        .arg(answers.join(QCoreApplication::translate("TfPrepositions", ", ", "list separator")));
}

QStringList whyLines(const std::vector<drill::BlankWhy>& why)
{
    QStringList lines;
    for (const auto& blank : why) {
        const auto number = blankNumber(blank.blank);
        // Told as a word, not as the sentence's first: "on", not "On".
        const auto preposition = QString::fromStdString(bank::lowerCased(blank.preposition));
        const auto examples = ruleExamples(*blank.rule);
        if (examples.isEmpty()) {
            //: Under the correct sentence, why a wrong blank takes its
            //: preposition: %1 the blank's number, %2 the preposition (English),
            //: %3 the rule's name, for example "Blank 2: on, days and dates."
            lines << QCoreApplication::translate("TfPrepositions", "Blank %1: %2, %3.")
                         .arg(number, preposition, ruleName(*blank.rule));
        } else {
            //: As "Blank %1: %2, %3." with %4 the rule's English examples, for
            //: example "Blank 2: on, days and dates (on Monday, on 5 May)."
            lines << QCoreApplication::translate("TfPrepositions", "Blank %1: %2, %3 (%4).")
                         .arg(number, preposition, ruleName(*blank.rule), examples);
        }
    }
    return lines;
}

QString hintText(std::size_t blank, const bank::Rule& rule)
{
    //: A hint for the blank the cursor stands in: %1 its number, %2 what the
    //: blank asks for without naming the preposition, for example "Blank 1: a
    //: day or a date".
    return QCoreApplication::translate("TfPrepositions", "Blank %1: %2")
        .arg(blankNumber(blank), ruleHint(rule));
}

}  // namespace quorvel::ui

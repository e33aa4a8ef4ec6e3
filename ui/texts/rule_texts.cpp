#include "ui/texts/rule_texts.h"

#include <QCoreApplication>

namespace quorvel::ui {
namespace {

bool isBuiltIn(const bank::Rule& rule)
{
    return bank::builtInRule(rule.key) == &rule;
}

QString ruleText(const bank::Rule& rule, std::string_view text)
{
    const auto source = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    if (!isBuiltIn(rule)) return QString::fromUtf8(source);
    return QCoreApplication::translate("Rule", source.constData());
}

}  // namespace

QString ruleName(const bank::Rule& rule)
{
    return ruleText(rule, rule.name);
}

QString ruleHint(const bank::Rule& rule)
{
    return ruleText(rule, rule.hint);
}

QString ruleExplanation(const bank::Rule& rule)
{
    return ruleText(rule, rule.explanation);
}

QString ruleExamples(const bank::Rule& rule)
{
    return QString::fromUtf8(rule.examples.data(), static_cast<qsizetype>(rule.examples.size()));
}

QString topicName(bank::Topic topic)
{
    switch (topic) {
        case bank::Topic::Time:
            //: A topic of prepositions: when, how long, from or until when.
            return QCoreApplication::translate("Topic", "Time");
        case bank::Topic::Place:
            //: A topic of prepositions: where something is.
            return QCoreApplication::translate("Topic", "Place");
        case bank::Topic::Movement:
            //: A topic of prepositions: direction or path.
            return QCoreApplication::translate("Topic", "Movement");
        case bank::Topic::Dependent:
            //: A topic: prepositions required by the word before them (depend on, good at).
            return QCoreApplication::translate("Topic", "Dependent prepositions");
        case bank::Topic::Phrase:
            //: A topic: fixed expressions (by bus, on purpose, at least).
            return QCoreApplication::translate("Topic", "Fixed phrases");
        case bank::Topic::Other:
            break;
    }
    //: A topic: agent, means, purpose, comparison, exception, part (written by, for you).
    return QCoreApplication::translate("Topic", "Other uses");
}

}  // namespace quorvel::ui

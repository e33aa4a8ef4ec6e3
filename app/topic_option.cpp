/*
 * Turns --topic into a set of topics that the bank can serve. The checks run from the words typed,
 * to whether the bank names topics at all, to whether a sentence has one of those chosen.
 * sentencesOf() makes the last check and also gives verbs the number of sentences to draw from.
 */
#include "app/topic_option.h"

#include "app/verb_arguments.h"

#include <QStringList>

namespace quorvel::app {
namespace {

QString knownTopics()
{
    QStringList keys;
    for (const auto topic : bank::kTopics)
        keys << QString::fromLatin1(bank::topicKey(topic));
    return keys.join(QStringLiteral(", "));
}

}  // namespace

QCommandLineOption topicOption(const QString& description)
{
    return {QStringLiteral("topic"), description, QStringLiteral("TOPICS")};
}

bank::TopicSet readTopics(const QCommandLineParser& parser, const QCommandLineOption& option,
                          const bank::Bank& bank)
{
    if (!parser.isSet(option)) return bank::TopicSet::all();
    const auto given = parser.value(option).toLower().toStdString();
    const auto topics = bank::TopicSet::fromKeys(given);
    if (!topics) {
        // The keys were read from a lowered copy, but the message quotes the value as typed.
        usageError(QStringLiteral("--topic takes topics separated by commas, of %1; \"%2\" is not "
                                  "a list of them")
                       .arg(knownTopics(), parser.value(option)));
    }
    // Tested before the sentences are counted, so a bank without topics gets this reason and not
    // the one below.
    if (!bank::namesTopics(bank)) {
        usageError(
            QStringLiteral("--topic needs a bank that names its blanks' rules or topics; "
                           "this one names none"));
    }
    if (sentencesOf(bank, *topics) == 0) {
        usageError(QStringLiteral("no sentence of the bank has a blank of %1")
                       .arg(QString::fromStdString(topics->keys())));
    }
    return *topics;
}

std::size_t sentencesOf(const bank::Bank& bank, bank::TopicSet topics)
{
    return bank::sentencesOfTopics(bank, topics).size();
}

}  // namespace quorvel::app

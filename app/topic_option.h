#pragma once

#include "bank/bank.h"
#include "bank/blank_notes.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <cstddef>

// --topic, read alike by the verbs that draw sentences.
namespace quorvel::app {

QCommandLineOption topicOption(const QString& description);

// The topics of --topic, every one when not given. A usage error for an
// unknown key, for a bank that names no topics, or for topics no sentence has.
bank::TopicSet readTopics(const QCommandLineParser& parser, const QCommandLineOption& option,
                          const bank::Bank& bank);

// The sentences a run may draw from: those with a blank of the topics.
std::size_t sentencesOf(const bank::Bank& bank, bank::TopicSet topics);

}  // namespace quorvel::app

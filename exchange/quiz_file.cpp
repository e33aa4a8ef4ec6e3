/*
 * Turns a quiz into the bytes of one format: Moodle XML cannot fail here, while a QTI package
 * hands its error on.
 */
#include "exchange/quiz_file.h"

#include "exchange/moodle_xml.h"
#include "exchange/qti_package.h"

namespace quorvel::exchange {

Result<std::string> quizFile(QuizFormat format, const Quiz& quiz)
{
    if (format == QuizFormat::Moodle) return moodleXml(quiz).toStdString();
    const auto package = qtiPackage(quiz);
    if (!package) return package.error();
    return package->toStdString();
}

}  // namespace quorvel::exchange

#include "exchange/quiz_file.h"

#include "exchange/moodle_xml.h"
#include "exchange/qti_package.h"

#include <stdexcept>

namespace quorvel::exchange {

std::string quizFile(QuizFormat format, const Quiz& quiz)
{
    if (format == QuizFormat::Moodle) return moodleXml(quiz).toStdString();
    QString error;
    const auto package = qtiPackage(quiz, &error);
    if (!package) throw std::runtime_error(error.toStdString());
    return package->toStdString();
}

}  // namespace quorvel::exchange

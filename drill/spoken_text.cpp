#include "drill/spoken_text.h"

namespace quorvel::drill {

std::string spokenQuestion(std::string_view question)
{
    std::string spoken;
    spoken.reserve(question.size());
    for (std::size_t i = 0; i < question.size();) {
        if (question[i] != '_') {
            spoken += question[i++];
            continue;
        }
        // A blank of any length is one pause.
        while (i < question.size() && question[i] == '_')
            ++i;
        spoken += "...";
    }
    return spoken;
}

}  // namespace quorvel::drill

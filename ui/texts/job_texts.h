#pragma once

#include "session/job_result.h"

#include <QString>

namespace quorvel::ui {

// Why a job wrote nothing, in the interface language.
QString jobFailureText(const session::JobResult& result);

}  // namespace quorvel::ui

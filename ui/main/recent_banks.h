#pragma once

#include <QString>
#include <QStringList>

// The bank files opened last, as the Test menu offers them again.
namespace quorvel::ui {

// The list with `path` first, each file once (Windows' paths compare without
// regard to case), at most `most` long.
QStringList withOpenedFirst(QStringList recent, const QString& path, int most);

}  // namespace quorvel::ui

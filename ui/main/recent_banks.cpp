/*
 * Keeps a most-recent-first list of bank files by absolute path, taking out earlier entries of a
 * reopened file before putting it in front.
 */
#include "ui/main/recent_banks.h"

#include <QFileInfo>

namespace quorvel::ui {
namespace {

bool sameFile(const QString& a, const QString& b)
{
#ifdef Q_OS_WIN
    constexpr auto sensitivity = Qt::CaseInsensitive;
#else
    constexpr auto sensitivity = Qt::CaseSensitive;
#endif
    return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(), sensitivity) ==
           0;
}

}  // namespace

QStringList withOpenedFirst(QStringList recent, const QString& path, int most)
{
    recent.removeIf([&path](const QString& other) { return sameFile(other, path); });
    recent.prepend(QFileInfo(path).absoluteFilePath());
    // With at most 3, opening d on a, b, c gives d, a, b.
    while (recent.size() > most)
        recent.removeLast();
    return recent;
}

}  // namespace quorvel::ui

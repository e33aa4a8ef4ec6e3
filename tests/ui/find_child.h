#pragma once

#include <QString>
#include <QWidget>

namespace quorvel::fixtures {

// The named child of a window; a test that asks for one the form lacks stops
// at once instead of failing on a null pointer later.
template <typename T>
T* childOf(const QWidget* parent, const char* name)
{
    auto* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no child %s", name);
    return found;
}

}  // namespace quorvel::fixtures

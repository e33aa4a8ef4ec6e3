#pragma once

#include <QObject>

// Swallows the auto-repeats of a held Enter, Return or Escape anywhere in the
// program, and of a held Space on a button: a key held down answers, asks or
// closes a message once, never again for each repeat.
class HeldKeys : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

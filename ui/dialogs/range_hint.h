#pragma once

#include <QObject>
#include <QString>

class QSpinBox;

// A spin box refuses a digit that leads out of its range without a word
// (99 typed where 26 is the most stays 9): its tooltip names the range, and
// shows at once beside it when a key is refused.
class RangeHint : public QObject {
    Q_OBJECT

public:
    // Call once the range is set; the box owns the hint.
    static void attach(QSpinBox* box);
    // Names the range again once it has changed.
    static void rangeChanged(QSpinBox* box);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit RangeHint(QSpinBox* box);
    void nameRange();

    QSpinBox* box_;
    QString base_;
};

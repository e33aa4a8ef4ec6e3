#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

// The children that window tests reach inside the main window's modal
// dialogs, named here once. Each may be missing (nullptr): a test checks
// whether a dialog offers it.
namespace quorvel::fixtures {

// The finished message's offers beside OK.
inline QPushButton* reviewOffer(const QWidget* finishedMessage)
{
    return finishedMessage->findChild<QPushButton*>(QStringLiteral("btFinishedReview"));
}
inline QPushButton* practiseOffer(const QWidget* finishedMessage)
{
    return finishedMessage->findChild<QPushButton*>(QStringLiteral("btFinishedPractise"));
}

// The Review window's table of questions and its summary line.
inline QTableWidget* reviewTable(const QWidget* review)
{
    return review->findChild<QTableWidget*>(QStringLiteral("twQuestions"));
}
inline QLabel* reviewSummary(const QWidget* review)
{
    return review->findChild<QLabel*>(QStringLiteral("laSummary"));
}

// The file name a learner types into Qt's own file dialog.
inline QLineEdit* fileNameEdit(const QWidget* fileDialog)
{
    return fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

}  // namespace quorvel::fixtures

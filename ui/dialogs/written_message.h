#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// The last word of an export from the window: what was written, with a button
// that shows the file in its folder, and where the desktop can show nothing,
// the full path of the file.
class WrittenMessage {
    Q_DECLARE_TR_FUNCTIONS(WrittenMessage)

public:
    // text: "Written: ..."; openLabel, when not empty, offers to open the file itself;
    // more, when not empty, stands under the text.
    static void tell(QWidget* parent, const QString& text, const QString& path,
                     const QString& openLabel = {}, const QString& more = {});

    // "Written: NAME (N questions)." for sheets and quizzes.
    static QString questionsText(const QString& path, int questions);
    // "Written: NAME (N cards)." for decks.
    static QString cardsText(const QString& path, int cards);
    // "Written: NAME (N sentences)." for a sentence bank.
    static QString sentencesText(const QString& path, int sentences);

    // How a file or folder is handed to the desktop; false when nothing took it.
    // Tests put their own in its place.
    static std::function<bool(const QUrl&)>& opener();
};

#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QUrl>
#include <QWidget>

#include "bank/rules.h"
#include "ui/dialogs/written_message.h"

#include <functional>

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

// Options > Topics: the check box of a topic, and OK.
inline QCheckBox* topicBox(const QWidget* topicsDialog, quorvel::bank::Topic topic)
{
    return topicsDialog->findChild<QCheckBox*>(QStringLiteral("cbTopic_") +
                                               QString::fromUtf8(quorvel::bank::topicKey(topic)));
}
inline QPushButton* topicsOk(const QWidget* topicsDialog)
{
    auto* buttons = topicsDialog->findChild<QDialogButtonBox*>();
    return buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
}

// Options > Voice: the engine, the voice, the rate and Try.
inline QComboBox* voiceEngineBox(const QWidget* voiceDialog)
{
    return voiceDialog->findChild<QComboBox*>(QStringLiteral("cbEngine"));
}
inline QComboBox* voiceBox(const QWidget* voiceDialog)
{
    return voiceDialog->findChild<QComboBox*>(QStringLiteral("cbVoice"));
}
inline QSlider* voiceRate(const QWidget* voiceDialog)
{
    return voiceDialog->findChild<QSlider*>(QStringLiteral("slRate"));
}
inline QPushButton* voiceTry(const QWidget* voiceDialog)
{
    return voiceDialog->findChild<QPushButton*>(QStringLiteral("btTry"));
}

// The file name a learner types into Qt's own file dialog.
inline QLineEdit* fileNameEdit(const QWidget* fileDialog)
{
    return fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// The message after an export: the button that shows the file's folder, and
// the PDF's that opens the file itself.
inline QPushButton* showFolderOffer(const QWidget* writtenMessage)
{
    return writtenMessage->findChild<QPushButton*>(QStringLiteral("btWrittenFolder"));
}
inline QPushButton* openFileOffer(const QWidget* writtenMessage)
{
    return writtenMessage->findChild<QPushButton*>(QStringLiteral("btWrittenOpen"));
}

// Stands in for the desktop while it lives: records what it was asked to
// open and answers whether anything could.
class DesktopStub {
public:
    explicit DesktopStub(bool opens) : saved_(WrittenMessage::opener())
    {
        WrittenMessage::opener() = [this, opens](const QUrl& url) {
            opened << url;
            return opens;
        };
    }
    ~DesktopStub() { WrittenMessage::opener() = saved_; }
    DesktopStub(const DesktopStub&) = delete;
    DesktopStub& operator=(const DesktopStub&) = delete;

    QList<QUrl> opened;

private:
    std::function<bool(const QUrl&)> saved_;
};

}  // namespace quorvel::fixtures

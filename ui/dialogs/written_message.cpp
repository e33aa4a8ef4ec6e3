#include "ui/dialogs/written_message.h"

#include "ui/texts/drill_texts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

void WrittenMessage::tell(QWidget* parent, const QString& text, const QString& path,
                          const QString& openLabel, const QString& more)
{
    const QFileInfo file(path);
    QMessageBox box(QMessageBox::Information, quorvel::ui::dialogCaption(), text, QMessageBox::Ok,
                    parent);
    box.setInformativeText(more);
    QPushButton* open = nullptr;
    if (!openLabel.isEmpty()) {
        open = box.addButton(openLabel, QMessageBox::ActionRole);
        open->setObjectName(QStringLiteral("btWrittenOpen"));
    }
    //: Button of the message after a file is written: opens its folder in the file manager.
    auto* folder = box.addButton(tr("Show in &folder"), QMessageBox::ActionRole);
    folder->setObjectName(QStringLiteral("btWrittenFolder"));
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    QUrl url;
    if (box.clickedButton() == open && open) {
        url = QUrl::fromLocalFile(file.absoluteFilePath());
    } else if (box.clickedButton() == folder) {
        url = QUrl::fromLocalFile(file.absolutePath());
    } else {
        return;
    }
    if (opener()(url)) return;
    QMessageBox::information(
        parent, quorvel::ui::dialogCaption(),
        //: The desktop has no program to open a file or folder with; %1 is the file's full path.
        tr("Nothing on this computer can open it. The file is here:\n%1")
            .arg(QDir::toNativeSeparators(file.absoluteFilePath())));
}

QString WrittenMessage::questionsText(const QString& path, int questions)
{
    const auto name = QFileInfo(path).fileName();
    return questions == 1
               //: %1 is the name of the file written.
               ? tr("Written: %1 (1 question).").arg(name)
               //: %1 is the name of the file written; every version's questions counted.
               : tr("Written: %1 (%Ln questions).", nullptr, questions).arg(name);
}

QString WrittenMessage::cardsText(const QString& path, int cards)
{
    const auto name = QFileInfo(path).fileName();
    return cards == 1
               //: %1 is the name of the deck file written.
               ? tr("Written: %1 (1 card).").arg(name)
               //: %1 is the name of the deck file written.
               : tr("Written: %1 (%Ln cards).", nullptr, cards).arg(name);
}

QString WrittenMessage::sentencesText(const QString& path, int sentences)
{
    const auto name = QFileInfo(path).fileName();
    return sentences == 1
               //: %1 is the name of the sentence-bank file written.
               ? tr("Written: %1 (1 sentence).").arg(name)
               //: %1 is the name of the sentence-bank file written.
               : tr("Written: %1 (%Ln sentences).", nullptr, sentences).arg(name);
}

std::function<bool(const QUrl&)>& WrittenMessage::opener()
{
    static std::function<bool(const QUrl&)> open = [](const QUrl& url) {
        return QDesktopServices::openUrl(url);
    };
    return open;
}

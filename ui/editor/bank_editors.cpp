#include "ui/editor/bank_editors.h"

#include "bank/bank_text.h"
#include "session/session.h"
#include "ui/editor/bank_editor.h"
#include "ui/editor/bank_template.h"
#include "ui/texts/drill_texts.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>

BankEditors::BankEditors(quorvel::session::Session& session, QWidget* window,
                         std::function<bool(const QString& path)> useBank,
                         std::optional<unsigned> seed)
    : QObject(window), session_(session), window_(window), useBank_(std::move(useBank)), seed_(seed)
{
    window->installEventFilter(this);
}

BankEditor* BankEditors::newBank()
{
    return open(newBankTemplate(), {}, [] {
        //: Sentence-bank editor: the name of a new bank until it is saved.
        return tr("New sentence bank");
    });
}

BankEditor* BankEditors::editBankInUse()
{
    const auto& banks = session_.banks();
    if (banks.builtIn()) {
        const auto text = quorvel::bank::bankFileText(quorvel::bank::sentenceBank());
        return open(QString::fromStdString(text), {}, [] {
            //: Sentence-bank editor: the name of the built-in sentences' copy until it is saved.
            return tr("Copy of the built-in sentences");
        });
    }
    const auto path = QFileInfo(banks.loadedPath()).absoluteFilePath();
    for (auto* editor : editors()) {
        if (QFileInfo(editor->path()).absoluteFilePath() == path) return bringUp(editor);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox box(QMessageBox::Warning, quorvel::ui::dialogCaption(),
                        //: Sentence-bank editor: the bank in use cannot be read again; %1 is the
                        //: file, %2 the system's reason.
                        tr("The sentence bank %1 cannot be read: %2")
                            .arg(QFileInfo(path).fileName(), file.errorString()),
                        QMessageBox::Ok, window_);
        box.setObjectName(QStringLiteral("bankUnreadable"));
        box.exec();
        return nullptr;
    }
    auto text = QString::fromUtf8(file.readAll());
    // The editor writes LF line ends and no byte-order mark, which the check
    // reads the same way.
    if (text.startsWith(QChar::ByteOrderMark)) text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return open(text, path, {});
}

BankEditor* BankEditors::open(const QString& text, const QString& path,
                              std::function<QString()> untitledName)
{
    BankEditor::Hooks hooks{[this] { return session_.bankFolder(); }, useBank_};
    auto* editor =
        new BankEditor(text, path, std::move(untitledName), std::move(hooks), window_, seed_);
    editors_.removeAll(nullptr);
    editors_ << editor;
    editor->textEdit()->setFocus(Qt::OtherFocusReason);
    return bringUp(editor);
}

BankEditor* BankEditors::bringUp(BankEditor* editor)
{
    // The main window takes the focus back once its menu command returns;
    // the editor comes up after that.
    QTimer::singleShot(0, editor, [editor] {
        editor->show();
        editor->raise();
        editor->activateWindow();
    });
    return editor;
}

QList<BankEditor*> BankEditors::editors() const
{
    QList<BankEditor*> open;
    for (const auto& editor : editors_) {
        if (editor) open << editor.data();
    }
    return open;
}

bool BankEditors::closeAll()
{
    const auto open = editors();
    for (auto* editor : open) {
        if (!editor->mayClose()) return false;
    }
    for (auto* editor : open)
        editor->closeAnswered();
    return true;
}

bool BankEditors::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Close && !closeAll()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

#pragma once

#include "tests/ui/dialog_parts.h"
#include "tests/ui/window_fixture.h"
#include "ui/editor/bank_editor.h"
#include "ui/editor/fault_list.h"
#include "ui/editor/sentence_preview.h"
#include "ui/editor/word_list_panel.h"

#include <QFileDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>

namespace quorvel::fixtures {

// A main window and the sentence-bank editors it opens, reached through the
// editor's own accessors.
class EditorFixture : public WindowFixture {
protected:
    // The editor that a Test menu entry opened, or nullptr.
    BankEditor* openEditor(Command entry)
    {
        const auto before = window->findChildren<BankEditor*>();
        action(entry)->trigger();
        // It comes up, and takes the keyboard, once the menu command has returned.
        QApplication::processEvents();
        BankEditor* opened = nullptr;
        for (auto* editor : window->findChildren<BankEditor*>()) {
            if (!before.contains(editor) || editor->isActiveWindow()) opened = editor;
        }
        if (!opened) {
            for (auto* editor : before) {
                if (editor->isVisible()) opened = editor;
            }
        }
        if (opened && !QTest::qWaitForWindowActive(opened)) return nullptr;
        return opened;
    }

    // A new bank's editor holding text, checked.
    BankEditor* editorWith(const QString& text)
    {
        auto* editor = openEditor(Command::TestNewBank);
        if (!editor) return nullptr;
        editor->textEdit()->setPlainText(text);
        editor->checkNow();
        return editor;
    }

    QList<BankEditor*> editors() const
    {
        QList<BankEditor*> open;
        for (auto* editor : window->findChildren<BankEditor*>()) {
            if (editor->isVisible()) open << editor;
        }
        return open;
    }

    // The fault list's lines, as `quorvel bank --check` words them.
    static QStringList faultLines(const BankEditor* editor)
    {
        QStringList lines;
        for (int row = 0; row < editor->faultList()->count(); ++row)
            lines << editor->faultList()->item(row)->text();
        return lines;
    }

    // Where the underlines stand: "LINE:COLUMN", both from 1.
    static QStringList underlined(const BankEditor* editor)
    {
        QStringList places;
        for (const auto& selection : editor->textEdit()->extraSelections()) {
            const auto block =
                editor->textEdit()->document()->findBlock(selection.cursor.selectionStart());
            places << QStringLiteral("%1:%2")
                          .arg(block.blockNumber() + 1)
                          .arg(selection.cursor.selectionStart() - block.position() + 1);
        }
        return places;
    }

    // Puts the cursor at the end of a line (from 1).
    static void cursorToLineEnd(BankEditor* editor, int line)
    {
        QTextCursor cursor(editor->textEdit()->document()->findBlockByNumber(line - 1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        editor->textEdit()->setTextCursor(cursor);
    }

    // Types text into the bank as keys do, letters beyond ASCII too.
    static void type(BankEditor* editor, const QString& text)
    {
        for (const auto c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(editor->textEdit(), c.toLatin1());
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(editor->textEdit(), &press);
        }
    }

    // Answers the next file dialog, a bank's, with path.
    void answerSaveDialog(const QString& path)
    {
        modals->expect([path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), QStringLiteral("dlgBank"));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            fileNameEdit(dialog)->setText(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
};

}  // namespace quorvel::fixtures

#pragma once

#include "bank/bank_parser.h"
#include "bank/bank_text.h"
#include "bank/generator.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class BankHighlighter;
class FaultList;
class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class SentencePreview;
class WordListPanel;

// A window that edits one sentence bank's text: checked as the teacher types,
// its faults underlined and listed, the sentence under the cursor drawn, and
// saved atomically. A bank with faults may be saved, but not used.
class BankEditor : public QMainWindow {
    Q_OBJECT

public:
    struct Hooks {
        // Where Save as proposes a file.
        std::function<QString()> bankFolder;
        // Makes the saved file the bank in use; false when it was refused.
        std::function<bool(const QString& path)> useBank;
    };
    // The pause after a keystroke before the text is checked.
    static constexpr int kCheckPauseMs = 300;

    // `path` is the file the text came from; empty for a bank not yet saved,
    // which goes by `untitledName` (in the language of the moment) until it is.
    BankEditor(const QString& text, const QString& path, std::function<QString()> untitledName,
               Hooks hooks, QWidget* parent = nullptr, std::optional<unsigned> seed = std::nullopt);
    ~BankEditor() override;

    const QString& path() const { return path_; }
    // The text as it would be saved: every line ended by LF.
    std::string bankBytes() const;
    // The faults of the last check, in file order.
    const std::vector<quorvel::bank::BankError>& faults() const { return faults_; }
    bool hasFaults() const { return !faults_.empty(); }
    // Checks now what a pending pause would check later.
    void checkNow();

    bool save();
    bool saveAs();
    void useInDrill();
    // Asks Save / Discard / Cancel when there are unsaved changes; true when
    // the window may go.
    bool mayClose();
    // Closes without asking again: the question was answered already.
    void closeAnswered();

    QPlainTextEdit* textEdit() const { return text_; }
    FaultList* faultList() const { return faultList_; }
    WordListPanel* wordLists() const { return wordLists_; }
    SentencePreview* preview() const { return preview_; }
    QLabel* counts() const { return counts_; }
    QAction* saveAction() const { return save_; }
    QAction* saveAsAction() const { return saveAs_; }
    QAction* useAction() const { return use_; }
    QAction* closeAction() const { return close_; }
    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    QAction* nextFaultAction() const { return nextFault_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildMenus();
    void retranslate();
    void check();
    void underlineFaults();
    void showCounts();
    void drawPreview();
    void showTitle();
    bool writeTo(const QString& path);
    void goTo(int line, int column);
    void goToNextFault();

    QString path_;
    std::function<QString()> untitledName_;
    Hooks hooks_;
    quorvel::bank::RandomEngine engine_;
    QTimer checkTimer_;
    // The bytes the last check read; the preview draws from them until the
    // next check, so that moving the cursor checks nothing.
    std::string checked_;
    std::vector<quorvel::bank::BankError> faults_;
    std::optional<quorvel::bank::BankSummary> summary_;
    int previewLine_ = -1;
    bool answered_ = false;

    QPlainTextEdit* text_ = nullptr;
    BankHighlighter* highlighter_ = nullptr;
    FaultList* faultList_ = nullptr;
    WordListPanel* wordLists_ = nullptr;
    SentencePreview* preview_ = nullptr;
    QLabel* counts_ = nullptr;
    QLabel* textCaption_ = nullptr;
    QLabel* faultCaption_ = nullptr;
    QLabel* listCaption_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QAction* save_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* use_ = nullptr;
    QAction* close_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* nextFault_ = nullptr;
};

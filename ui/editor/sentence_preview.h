#pragma once

#include "bank/sentence_drawings.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTextBrowser;

// Three drawings of the sentence under the cursor: as the drill asks it
// (blanks) and as the key writes it (prepositions in bold).
class SentencePreview : public QWidget {
    Q_OBJECT

public:
    static constexpr std::size_t kDrawings = 3;

    explicit SentencePreview(QWidget* parent = nullptr);

    void showDrawings(const quorvel::bank::SentenceDrawings& drawings);
    void retranslate();

    QLabel* caption() const { return caption_; }
    QTextBrowser* drawingsView() const { return view_; }
    QPushButton* moreButton() const { return more_; }
    quorvel::bank::DrawingsState state() const { return state_; }
    const std::vector<quorvel::bank::Drawing>& drawings() const { return shown_; }

signals:
    void moreWanted();

private:
    QLabel* caption_;
    QTextBrowser* view_;
    QPushButton* more_;
    quorvel::bank::DrawingsState state_ = quorvel::bank::DrawingsState::NotASentence;
    std::vector<quorvel::bank::Drawing> shown_;
};

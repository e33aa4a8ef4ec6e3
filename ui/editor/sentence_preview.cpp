#include "ui/editor/sentence_preview.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

using quorvel::bank::Drawing;

QString escaped(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

QString keyHtml(const Drawing& drawing)
{
    const std::string_view answer = drawing.answer;
    QString html;
    std::size_t at = 0;
    for (const auto& [offset, length] : drawing.prepositions) {
        html += escaped(answer.substr(at, offset - at)) + QStringLiteral("<b>") +
                escaped(answer.substr(offset, length)) + QStringLiteral("</b>");
        at = offset + length;
    }
    return html + escaped(answer.substr(at));
}

}  // namespace

SentencePreview::SentencePreview(QWidget* parent)
    : QWidget(parent),
      caption_(new QLabel(this)),
      view_(new QTextBrowser(this)),
      more_(new QPushButton(this))
{
    setObjectName(QStringLiteral("sentencePreview"));
    caption_->setObjectName(QStringLiteral("laPreview"));
    view_->setObjectName(QStringLiteral("previewDrawings"));
    more_->setObjectName(QStringLiteral("btMoreDrawings"));
    caption_->setBuddy(view_);
    view_->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    auto* top = new QHBoxLayout;
    top->addWidget(caption_, 1);
    top->addWidget(more_);
    layout->addLayout(top);
    layout->addWidget(view_);
    connect(more_, &QPushButton::clicked, this, &SentencePreview::moreWanted);
    retranslate();
}

void SentencePreview::retranslate()
{
    //: Sentence-bank editor: caption over the drawings of the sentence under the cursor.
    caption_->setText(tr("Pre&view of the sentence:"));
    //: Sentence-bank editor: draws the sentence under the cursor three more times.
    more_->setText(tr("Three &more"));
    //: Sentence-bank editor: read out for the preview of the sentence under the cursor.
    view_->setAccessibleName(tr("Preview: the sentence under the cursor, drawn three times"));
    //: Sentence-bank editor: read out for the button that draws three more.
    more_->setAccessibleName(tr("Draw the sentence three more times"));
    showDrawings({state_, shown_});
}

void SentencePreview::showDrawings(const quorvel::bank::SentenceDrawings& drawings)
{
    using quorvel::bank::DrawingsState;
    state_ = drawings.state;
    shown_ = drawings.drawings;
    more_->setEnabled(state_ == DrawingsState::Drawn);
    // The drill's sentences are English, whatever the interface's direction.
    view_->setLayoutDirection(state_ == DrawingsState::Drawn ? Qt::LeftToRight : layoutDirection());
    QString html;
    switch (state_) {
        case DrawingsState::Drawn:
            for (const auto& drawing : shown_) {
                html += QStringLiteral("<p>") + escaped(drawing.question) + QStringLiteral("<br>") +
                        keyHtml(drawing) + QStringLiteral("</p>");
            }
            break;
        case DrawingsState::NotASentence:
            //: Sentence-bank editor: the preview when the cursor stands on no sentence.
            html = tr("Put the cursor on a sentence to see it drawn.").toHtmlEscaped();
            break;
        case DrawingsState::Faulty:
            //: Sentence-bank editor: the preview of a sentence the check finds a fault in.
            html = tr("This sentence, or a list it draws from, has a fault; see the faults below.")
                       .toHtmlEscaped();
            break;
    }
    view_->setHtml(html);
}

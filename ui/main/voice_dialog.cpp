#include "ui/main/voice_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

VoiceDialog::VoiceDialog(Speaker& speaker, const VoiceChoice& current, QWidget* parent)
    : QDialog(parent),
      speaker_(speaker),
      started_(current),
      engines_(new QComboBox(this)),
      voices_(new QComboBox(this)),
      rate_(new QSlider(Qt::Horizontal, this)),
      //: Voice dialog: button that reads a sample sentence with the voice and rate chosen.
      try_(new QPushButton(tr("&Try"), this))
{
    setObjectName(QStringLiteral("VoiceDialog"));
    //: Caption of Options > Voice.
    setWindowTitle(tr("Voice"));
    engines_->setObjectName(QStringLiteral("cbEngine"));
    voices_->setObjectName(QStringLiteral("cbVoice"));
    rate_->setObjectName(QStringLiteral("slRate"));
    try_->setObjectName(QStringLiteral("btTry"));
    engines_->addItems(speaker_.engines());
    engines_->setCurrentIndex(std::max(0, engines_->findText(current.engine)));
    rate_->setRange(-10, 10);
    rate_->setValue(current.rate);
    rate_->setPageStep(2);
    auto* form = new QFormLayout;
    //: Voice dialog: the speech engine (a program installed in the system).
    form->addRow(tr("&Engine:"), engines_);
    //: Voice dialog: the English voices the engine offers.
    form->addRow(tr("V&oice:"), voices_);
    //: Voice dialog: how fast the voice reads, slow to the left.
    form->addRow(tr("&Rate:"), rate_);
    form->addRow(QString(), try_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(engines_, &QComboBox::currentTextChanged, this, [this] { showVoices({}); });
    connect(try_, &QPushButton::clicked, this, [this] { trySample(); });
    showVoices(current.voice);
}

void VoiceDialog::showVoices(const QString& preferred)
{
    voices_->clear();
    voices_->addItems(speaker_.englishVoices(engines_->currentText()));
    voices_->setCurrentIndex(std::max(0, voices_->findText(preferred)));
    try_->setEnabled(voices_->count() > 0);
}

VoiceChoice VoiceDialog::choice() const
{
    return {engines_->currentText(), voices_->currentText(), rate_->value()};
}

void VoiceDialog::trySample()
{
    speaker_.use(choice());
    // The sample stays English, as every voice offered is.
    speaker_.say(QStringLiteral("We met at the station on Monday and walked to the river."));
}

void VoiceDialog::done(int result)
{
    speaker_.stop();
    speaker_.use(result == QDialog::Accepted ? choice() : started_);
    QDialog::done(result);
}

#pragma once

#include "ui/main/speaker.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QSlider;

// Options > Voice: the engine, its English voices (whatever the interface
// language) and the rate, with a sample to try them on. Cancel puts the
// voice the dialog started with back.
class VoiceDialog final : public QDialog {
    Q_OBJECT

public:
    VoiceDialog(Speaker& speaker, const VoiceChoice& current, QWidget* parent);

    VoiceChoice choice() const;

    void done(int result) override;

private:
    void showVoices(const QString& preferred);
    void trySample();

    Speaker& speaker_;
    VoiceChoice started_;
    QComboBox* engines_;
    QComboBox* voices_;
    QSlider* rate_;
    QPushButton* try_;
};

#include "ui/main/listen_command.h"

#include "drill/spoken_text.h"
#include "ui/main/module_speaker.h"
#include "ui/main/voice_dialog.h"
#include "ui/settings/settings.h"
#include "ui_tf_prepositions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>

namespace {

using quorvel::drill::Phase;
namespace settings = quorvel::ui::settings;

VoiceChoice savedVoice()
{
    using quorvel::ui::saved;
    return {saved(settings::voiceEngine), saved(settings::voiceName), saved(settings::voiceRate)};
}

bool answered(Phase phase)
{
    return phase == Phase::Answered || phase == Phase::Finished;
}

QString missingVoiceTip()
{
#ifdef Q_OS_WIN
    //: Tooltip of the greyed Listen entries on Windows: no English voice is installed.
    return QCoreApplication::translate(
        "TfPrepositions",
        "Install an English voice in the Windows settings to hear the sentences.");
#else
    //: Tooltip of the greyed Listen entries on Linux: no speech engine or
    //: English voice is installed; qt6-speech-flite-plugin is a package name.
    return QCoreApplication::translate("TfPrepositions",
                                       "Install qt6-speech-flite-plugin to hear the sentences.");
#endif
}

}  // namespace

ListenCommand::ListenCommand(quorvel::drill::Drill& drill, Ui::TfPrepositions& form,
                             QWidget* window)
    : QObject(window),
      drill_(drill),
      form_(form),
      window_(window),
      speaker_(std::make_unique<ModuleSpeaker>(savedVoice()))
{
    // A loudspeaker, not a word: the row of buttons keeps its width.
    // With their sizes given, the pictures are read at the first paint only.
    QIcon loudspeaker;
    loudspeaker.addFile(QStringLiteral(":/icons/listen-16.png"), QSize(16, 16));
    loudspeaker.addFile(QStringLiteral(":/icons/listen-32.png"), QSize(32, 32));
    form_.btListen->setIcon(loudspeaker);
    form_.mOptionsReadAloud->setChecked(quorvel::ui::saved(settings::readAloud));
    connect(form_.mTestListen, &QAction::triggered, this, [this] { listen(); });
    connect(form_.btListen, &QPushButton::clicked, this, [this] { listen(); });
    connect(form_.mTestListening, &QAction::triggered, this, [this] { newListening(); });
    connect(form_.mTest, &QMenu::aboutToShow, this, [this] {
        asked_ = true;
        update();
    });
    connect(form_.mOptionsVoice, &QAction::triggered, this, [this] { askVoice(); });
    connect(form_.mOptionsReadAloud, &QAction::toggled, this,
            [](bool on) { quorvel::ui::save(settings::readAloud, on); });
    window_->installEventFilter(this);
}

ListenCommand::~ListenCommand() = default;

void ListenCommand::useSpeaker(std::unique_ptr<Speaker> speaker)
{
    speaker_ = std::move(speaker);
    update();
}

QString ListenCommand::sentence() const
{
    const auto& fields = drill_.fields();
    const bool whole =
        answered(drill_.phase()) || drill_.kind() == quorvel::drill::TestKind::Listening;
    return QString::fromStdString(whole ? fields.CurrentAnswer
                                        : quorvel::drill::spokenQuestion(fields.CurrentQuestion));
}

void ListenCommand::update()
{
    const auto phase = drill_.phase();
    const int number = drill_.fields().QuestionNo;
    const bool sentenceShown = phase != Phase::Ready && !drill_.fields().CurrentAnswer.empty();
    // Whether an engine is installed is read from the plugins' folder only
    // once a sentence is shown or the Test menu opened: never at the start.
    asked_ = asked_ || sentenceShown;
    if (!asked_) {
        form_.mTestListen->setEnabled(false);
        form_.btListen->setEnabled(false);
        return;
    }
    const bool available = speaker_->available();
    for (auto* action : {form_.mTestListen, form_.mTestListening})
        action->setToolTip(available ? QString() : missingVoiceTip());
    //: Tooltip of the loudspeaker button beside Answer; %1 is its key, Ctrl+L.
    const auto tip = QCoreApplication::translate("TfPrepositions", "Listen to the sentence (%1)")
                         .arg(form_.mTestListen->shortcut().toString(QKeySequence::NativeText));
    form_.btListen->setToolTip(available ? tip : missingVoiceTip());
    form_.mTestListening->setEnabled(available);
    form_.mTestListen->setEnabled(available && sentenceShown);
    form_.btListen->setEnabled(available && sentenceShown);

    const bool newQuestion = phase == Phase::Asking && number != questionNo_;
    const bool newAnswer = answered(phase) && !answered(phase_) && phase_ != Phase::Ready;
    phase_ = phase;
    questionNo_ = number;
    if (!available) return;
    if (newQuestion && drill_.kind() == quorvel::drill::TestKind::Listening)
        speaker_->say(sentence());
    else if (newAnswer && form_.mOptionsReadAloud->isChecked())
        speaker_->say(sentence());
    else if (phase == Phase::Ready)
        speaker_->stop();
}

bool ListenCommand::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) update();
    return QObject::eventFilter(watched, event);
}

void ListenCommand::listen()
{
    if (!form_.mTestListen->isEnabled()) return;
    speaker_->say(sentence());
    // A first sentence makes the engine: it may turn out to have no voice.
    update();
}

void ListenCommand::newListening()
{
    if (!speaker_->available()) return;
    drill_.newListening();
}

void ListenCommand::askVoice()
{
    VoiceDialog dialog(*speaker_, savedVoice(), window_);
    if (dialog.exec() != QDialog::Accepted) return;
    const auto choice = dialog.choice();
    quorvel::ui::save(settings::voiceEngine, choice.engine);
    quorvel::ui::save(settings::voiceName, choice.voice);
    quorvel::ui::save(settings::voiceRate, choice.rate);
    update();
}

/*
 * Speaks through a QTextToSpeech that engine() makes on demand, sets to the chosen voice and keeps
 * for later sentences. The engine and the knowledge whether it has an English voice belong
 * together: use() drops both when the choice changes, and the next sentence finds them again.
 */
#include "ui/main/qt_speaker.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>

#include <algorithm>

namespace {

// The engine's English voices: setting each English locale in turn, since an
// engine lists the voices of its current locale only.
QList<QVoice> englishVoicesOf(QTextToSpeech& speech)
{
    QList<QVoice> voices;
    for (const auto& locale : speech.availableLocales()) {
        if (locale.language() != QLocale::English) continue;
        // This changes the engine's locale and leaves it at the last English one, so the caller
        // must set locale and voice afterwards before speaking.
        speech.setLocale(locale);
        for (const auto& voice : speech.availableVoices()) {
            // A voice offered under several locales is listed once, with the first locale it was
            // met in.
            const bool known = std::any_of(voices.cbegin(), voices.cend(), [&voice](const auto& v) {
                return v.name() == voice.name();
            });
            if (!known) voices.append(voice);
        }
    }
    return voices;
}

QTextToSpeech* madeEngine(const QString& name)
{
    auto* speech = name.isEmpty() ? new QTextToSpeech : new QTextToSpeech(name);
    if (speech->state() == QTextToSpeech::Error) {
        delete speech;
        return nullptr;
    }
    return speech;
}

}  // namespace

QtSpeaker::QtSpeaker(VoiceChoice choice) : choice_(std::move(choice)) {}

QtSpeaker::~QtSpeaker()
{
    delete engine_;
}

QStringList QtSpeaker::engines()
{
    if (!engines_) engines_ = QTextToSpeech::availableEngines();
    return *engines_;
}

bool QtSpeaker::available()
{
    // Until an engine was made, an installed plugin is enough for yes; afterwards the voices
    // really found decide.
    if (english_) return *english_;
    return !engines().isEmpty();
}

QTextToSpeech* QtSpeaker::engine()
{
    // A failed search returns null here at once, so engines are not made again for each sentence.
    if (engine_ || (english_ && !*english_)) return engine_;
    // An engine chosen once and uninstalled since gives way to the default.
    const bool known = engines().contains(choice_.engine);
    engine_ = madeEngine(known ? choice_.engine : QString());
    const auto voices = engine_ ? englishVoicesOf(*engine_) : QList<QVoice>();
    english_ = !voices.isEmpty();
    if (!*english_) {
        // The pointer is cleared with the delete, as stop() and the destructor still look at it.
        delete std::exchange(engine_, nullptr);
        return nullptr;
    }
    const auto chosen = std::find_if(voices.cbegin(), voices.cend(),
                                     [this](const auto& v) { return v.name() == choice_.voice; });
    // The list is not empty here, so a chosen voice that is gone gives way to the first one.
    const auto& voice = chosen != voices.cend() ? *chosen : voices.front();
    engine_->setLocale(voice.locale());
    engine_->setVoice(voice);
    // Qt takes a rate from -1 to 1: a saved 5 becomes 0.5, and 15 is cut to 10 and becomes 1.
    engine_->setRate(std::clamp(choice_.rate, -10, 10) / 10.0);
    return engine_;
}

void QtSpeaker::say(const QString& text)
{
    if (auto* speech = engine()) {
        speech->stop();
        speech->say(text);
    }
}

void QtSpeaker::stop()
{
    if (engine_) engine_->stop();
}

QStringList QtSpeaker::englishVoices(const QString& engineName)
{
    QStringList names;
    // A temporary engine lists the voices, so the one that may be speaking keeps its locale and
    // voice.
    if (auto* speech = madeEngine(engineName)) {
        for (const auto& voice : englishVoicesOf(*speech))
            names.append(voice.name());
        delete speech;
    }
    return names;
}

void QtSpeaker::use(const VoiceChoice& choice)
{
    if (choice == choice_) return;
    choice_ = choice;
    // The next sentence makes the engine anew, with this voice.
    delete std::exchange(engine_, nullptr);
    english_.reset();
}

#pragma once

#include "ui/main/speaker.h"

#include <QMap>
#include <QStringList>

#include <vector>

namespace quorvel::fixtures {

// A speaker that keeps what it was asked to say; without voices it is one
// where no engine or no English voice is installed.
class RecordingSpeaker final : public Speaker {
public:
    struct Log {
        QStringList said;
        int stops = 0;
        std::vector<VoiceChoice> used;
    };
    RecordingSpeaker(Log& log, QMap<QString, QStringList> voices) : log_(log), voices_(voices) {}

    bool available() override
    {
        for (const auto& names : voices_)
            if (!names.isEmpty()) return true;
        return false;
    }
    void say(const QString& text) override { log_.said << text; }
    void stop() override { ++log_.stops; }
    QStringList engines() override { return voices_.keys(); }
    QStringList englishVoices(const QString& engine) override { return voices_.value(engine); }
    void use(const VoiceChoice& choice) override { log_.used.push_back(choice); }

private:
    Log& log_;
    QMap<QString, QStringList> voices_;
};

}  // namespace quorvel::fixtures

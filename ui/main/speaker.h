#pragma once

#include <QString>
#include <QStringList>

// The voice and rate Options > Voice chose; empty names take the system's
// default, the rate is in tenths from -10 (slowest) to 10.
struct VoiceChoice {
    QString engine;
    QString voice;
    int rate = 0;
    bool operator==(const VoiceChoice&) const = default;
};

// What reads the sentences aloud: Qt's speech engines in the program, a
// recording one in the tests.
class Speaker {
public:
    virtual ~Speaker() = default;
    // Whether there is an engine with an English voice to say anything.
    virtual bool available() = 0;
    virtual void say(const QString& text) = 0;
    virtual void stop() = 0;
    // The engines installed, and the English voices of one.
    virtual QStringList engines() = 0;
    virtual QStringList englishVoices(const QString& engine) = 0;
    virtual void use(const VoiceChoice& choice) = 0;
};

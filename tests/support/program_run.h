#pragma once

// Runs the built program as a teacher would: no display, no QT_QPA_PLATFORM, its settings in
// the given folder, which is also where it runs.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace quorvel::fixtures {

struct Outcome {
    int status = -1;  // -1 when it did not finish, -2 when it crashed
    QString out;
    QString err;
};

inline Outcome runProgram(const QString& program, const QString& folder,
                          const QStringList& arguments, const QStringList& environment = {})
{
    QProcess process;
    auto env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/.config"));
    for (const auto& entry : environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Outcome run;
    if (!process.waitForFinished(60000)) return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace quorvel::fixtures

#pragma once

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace quorvel::fixtures {

// Runs one of poppler's tools on a PDF and returns what it printed; empty
// when it fails, which the checks on the text then report.
inline QString popplerOutput(const QString& tool, QStringList arguments, const QString& pdfPath)
{
    QProcess process;
    arguments << pdfPath << QStringLiteral("-");
    if (tool == QStringLiteral("pdffonts")) arguments.removeLast();
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One word of `pdftotext -bbox`, in points from the page's top left.
struct PdfWord {
    int page;
    double xMin, yMin, xMax, yMax;
    QString text;
};

struct PdfBoxes {
    std::vector<std::pair<double, double>> pageSizes;  // width, height in points
    std::vector<PdfWord> words;
};

inline PdfBoxes pdfBoxes(const QString& pdfPath)
{
    const auto html =
        popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox")}, pdfPath);
    PdfBoxes boxes;
    static const QRegularExpression page(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    static const QRegularExpression either(page.pattern() + u'|' + word.pattern());
    for (const auto& match : either.globalMatch(html)) {
        if (!match.captured(1).isEmpty()) {
            boxes.pageSizes.emplace_back(match.captured(1).toDouble(),
                                         match.captured(2).toDouble());
            continue;
        }
        boxes.words.push_back({static_cast<int>(boxes.pageSizes.size()) - 1,
                               match.captured(3).toDouble(), match.captured(4).toDouble(),
                               match.captured(5).toDouble(), match.captured(6).toDouble(),
                               match.captured(7)});
    }
    return boxes;
}

}  // namespace quorvel::fixtures

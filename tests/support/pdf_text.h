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

// Why a Windows test leaves out reading a PDF back: poppler's tools are Linux
// programs, which Wine starts outside the test's pipes, so the test never
// sees what they print.
inline constexpr char kPopplerUnderWine[] =
    "poppler's Linux tools cannot be read from a Windows program under Wine";

// Runs one of poppler's tools on a PDF and returns what it printed; empty
// when it fails, which the checks on the text then report.
inline QString popplerOutput(const QString& tool, QStringList arguments, const QString& pdfPath)
{
    QProcess process;
    arguments << pdfPath << QStringLiteral("-");
    if (tool == QStringLiteral("pdffonts") || tool == QStringLiteral("pdfinfo")) {
        arguments.removeLast();
    }
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page as `pdftotext -layout -f p -l p` reads it.
inline QStringList pdfPageTexts(const QString& pdfPath)
{
    static const QRegularExpression pagesLine(QStringLiteral("^Pages: +(\\d+)$"),
                                              QRegularExpression::MultilineOption);
    const auto pages =
        pagesLine.match(popplerOutput(QStringLiteral("pdfinfo"), {}, pdfPath)).captured(1).toInt();
    QStringList texts;
    for (int page = 1; page <= pages; ++page) {
        const auto number = QString::number(page);
        texts << popplerOutput(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"), number},
            pdfPath);
    }
    return texts;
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

// A word's text as the page has it, not as XML writes it.
inline QString unescaped(QString text)
{
    const std::pair<const char*, const char*> entities[] = {
        {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        text.replace(QLatin1String(entity), QLatin1String(character));
    return text;
}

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
                               unescaped(match.captured(7))});
    }
    return boxes;
}

}  // namespace quorvel::fixtures

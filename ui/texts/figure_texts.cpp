#include "ui/texts/figure_texts.h"

#include "ui/texts/languages.h"

#include <QCoreApplication>

namespace quorvel::ui {

QString figureText(int value)
{
    return interfaceLocale().toString(value);
}

QString percentText(const QString& figure)
{
    //: A percentage, %1 its figure: where the sign stands and whether a
    //: (no-break) space parts them. The sign itself is the language's own.
    const QString pattern = QCoreApplication::translate("ProgressWindow", "%1%");
    const auto at = pattern.indexOf(QStringLiteral("%1"));
    if (at < 0) return figure + interfaceLocale().percent();
    const auto sign = [](QString text) { return text.replace(u'%', interfaceLocale().percent()); };
    return sign(pattern.left(at)) + figure + sign(pattern.mid(at + 2));
}

QString percentText(int value)
{
    return percentText(figureText(value));
}

}  // namespace quorvel::ui

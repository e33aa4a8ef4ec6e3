#pragma once

#include <QString>

namespace quorvel::ui {

// A figure as the interface language writes it: "82", "٨٢".
QString figureText(int value);

// A percentage as the interface language writes it, the same in every
// window: "82%", "82 %", "%82", "٨٢٪".
QString percentText(int value);
// The same around a figure given as text, such as a chart's "@value".
QString percentText(const QString& figure);

}  // namespace quorvel::ui

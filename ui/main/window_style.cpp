#include "ui/main/window_style.h"

#include <QApplication>
#include <QProxyStyle>

namespace quorvel::ui {

namespace {

// Qt 6.4 draws the text of a push button with an icon flush against the
// button's far edge in a right-to-left layout (the text's alignment is
// mirrored twice); there, the buttons of dialogs and message boxes go
// without their icons, as on desktops that never show them.
class WindowStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons &&
            QGuiApplication::layoutDirection() == Qt::RightToLeft) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

}  // namespace

void useWindowStyle()
{
    QApplication::setStyle(new WindowStyle(QApplication::style()->name()));
}

}  // namespace quorvel::ui

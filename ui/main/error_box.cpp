#include "ui/main/error_box.h"

#include "ui/texts/drill_texts.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace quorvel::ui {

bool errorBoxAborts(QWidget* parent, const QString& message)
{
    QString text = message;
    if (!text.endsWith(u'.')) text += u'.';
    text += QStringLiteral("\n\n") +
            //: Last line of the error box; OK and Abort are its buttons, named as your
            //: desktop names them.
            QCoreApplication::translate("TfPrepositions",
                                        "Press OK to continue, or Abort to end the program.");
    QMessageBox box(QMessageBox::Critical, dialogCaption(), text,
                    QMessageBox::Ok | QMessageBox::Abort, parent);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Abort;
}

}  // namespace quorvel::ui

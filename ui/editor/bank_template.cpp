#include "ui/editor/bank_template.h"

#include "bank/bank_text.h"

#include <QCoreApplication>

namespace {

QString comment(const QString& text)
{
    // A line break in a translation would end the comment.
    return QStringLiteral("# ") + QString(text).replace(u'\n', u' ') + u'\n';
}

}  // namespace

QString newBankTemplate()
{
    //: Title of a new sentence bank, shown above the drill while it is in use.
    QString title = QCoreApplication::translate("BankTemplate", "My sentences").simplified();
    if (title.isEmpty()) title = QStringLiteral("My sentences");
    return QString::fromLatin1(quorvel::bank::kBankHeader) + u'\n' + QStringLiteral("title: ") +
           title + u'\n' +
           //: Comment in a new sentence bank.
           comment(QCoreApplication::translate(
               "BankTemplate", "A line starting with # is a comment; blank lines are left out.")) +
           //: Comment in a new sentence bank; keep list, NAME and {NAME} as they are.
           comment(QCoreApplication::translate(
               "BankTemplate",
               "A word list: \"list NAME: entry | entry\". In a sentence, {NAME} "
               "is filled with one of its entries.")) +
           QStringLiteral("list place: the station | the library | the market | the park\n") +
           //: Comment in a new sentence bank.
           comment(QCoreApplication::translate(
               "BankTemplate", "A sentence: each preposition to find stands in brackets.")) +
           QStringLiteral(
               "We met [at] {place} [after] work.\n"
               "She waited [for] her friend [outside] {place}.\n") +
           //: Comment in a new sentence bank: where the format is told in full.
           comment(QCoreApplication::translate("BankTemplate",
                                               "The whole format: the section \"Your own "
                                               "sentences\" of the README, or \"man quorvel\"."));
}

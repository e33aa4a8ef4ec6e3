#include "ui/main/bank_menu.h"

#include "session/session.h"
#include "ui/dialogs/bank_dialogs.h"
#include "ui_tf_prepositions.h"

#include <QFileInfo>

BankMenu::BankMenu(quorvel::session::Session& session, Ui::TfPrepositions& form, QWidget* window)
    : session_(session), form_(form), window_(window)
{
}

bool BankMenu::open(const QString& path)
{
    // The error box names the file once by its name; its lines need no folder.
    const auto errors = session_.banks().open(path, QFileInfo(path).fileName().toStdString());
    if (errors.empty()) return true;
    BankDialogs::showErrors(window_, path, errors);
    return false;
}

bool BankMenu::askAndOpen()
{
    const auto path = BankDialogs::askPath(window_, QFileDialog::AcceptOpen, session_.bankFolder());
    return path && open(*path);
}

bool BankMenu::useBuiltIn()
{
    return session_.banks().useBuiltIn();
}

bool BankMenu::useLoaded()
{
    return session_.banks().useLoaded();
}

void BankMenu::show()
{
    const auto& banks = session_.banks();
    // Choosing the bank in use again keeps it checked; the group unchecks the other.
    form_.mTestBuiltIn->setChecked(banks.builtIn());
    form_.mTestLoadedBank->setVisible(banks.loaded() != nullptr);
    form_.mTestLoadedBank->setChecked(!banks.builtIn());
    if (const auto* loaded = banks.loaded()) {
        auto name = QString::fromStdString(std::string(loaded->view().title));
        if (name.isEmpty()) name = QFileInfo(banks.loadedPath()).fileName();
        form_.mTestLoadedBank->setText(name.replace(u'&', QStringLiteral("&&")));
    }
    const auto line = titleLine();
    auto* label = form_.StaticText1;
    // The window grows with its texts; a long bank title must not widen it
    // beyond reason, so it is cut at twice the built-in line.
    const int room =
        2 * label->fontMetrics().horizontalAdvance(tr("English Grammar: Prepositions."));
    label->setText(label->fontMetrics().elidedText(line, Qt::ElideRight, room));
    label->setToolTip(session_.bank().title.empty() ? QString() : line);
}

QString BankMenu::titleLine() const
{
    const auto title = QString::fromStdString(std::string(session_.bank().title));
    return title.isEmpty() ? tr("English Grammar: Prepositions.")
                           : tr("English Grammar: %1").arg(title);
}

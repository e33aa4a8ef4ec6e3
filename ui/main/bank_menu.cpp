#include "ui/main/bank_menu.h"

#include "session/session.h"
#include "ui/dialogs/bank_dialogs.h"
#include "ui/main/recent_banks.h"
#include "ui/settings/settings.h"
#include "ui_tf_prepositions.h"

#include <QDir>
#include <QFileInfo>

BankMenu::BankMenu(quorvel::session::Session& session, Ui::TfPrepositions& form, QWidget* window)
    : session_(session), form_(form), window_(window)
{
}

bool BankMenu::open(const QString& path)
{
    // The error box names the file once by its name; its lines need no folder.
    namespace settings = quorvel::ui::settings;
    const auto errors = session_.banks().open(path, QFileInfo(path).fileName().toStdString());
    auto recent = quorvel::ui::saved(settings::recentBanks);
    if (errors.empty()) {
        recent = quorvel::ui::withOpenedFirst(recent, path, settings::kRecentBanks);
    } else if (!QFileInfo::exists(path)) {
        // A bank gone from its folder is offered no more.
        recent.removeIf([&path](const QString& other) {
            return QFileInfo(other).absoluteFilePath() == QFileInfo(path).absoluteFilePath();
        });
    }
    quorvel::ui::save(settings::recentBanks, recent);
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
    showRecent();
    const auto line = titleLine();
    auto* label = form_.StaticText1;
    // The window grows with its texts; a long bank title must not widen it
    // beyond reason, so it is cut at twice the built-in line.
    const int room =
        2 * label->fontMetrics().horizontalAdvance(tr("English Grammar: Prepositions."));
    label->setText(label->fontMetrics().elidedText(line, Qt::ElideRight, room));
    label->setToolTip(session_.bank().title.empty() ? QString() : line);
}

void BankMenu::showRecent()
{
    // An entry may be the one whose choice led here: it goes once that is over.
    for (auto* entry : std::as_const(recent_)) {
        form_.mTest->removeAction(entry);
        entry->deleteLater();
    }
    recent_.clear();
    const auto loaded = QFileInfo(session_.banks().loadedPath()).absoluteFilePath();
    for (const auto& path : quorvel::ui::saved(quorvel::ui::settings::recentBanks)) {
        // The bank last loaded has its own, checkable entry.
        if (session_.banks().loaded() && QFileInfo(path).absoluteFilePath() == loaded) continue;
        auto* entry = new QAction(QFileInfo(path).fileName().replace(u'&', QStringLiteral("&&")),
                                  form_.mTest);
        entry->setToolTip(QDir::toNativeSeparators(path));
        entry->setStatusTip(entry->toolTip());
        QObject::connect(entry, &QAction::triggered, form_.mTest, [this, path] {
            // The entries are rebuilt by what the reopening shows.
            if (reopen_) reopen_(path);
        });
        form_.mTest->insertAction(form_.mTestNewBank, entry);
        recent_.append(entry);
    }
}

QString BankMenu::titleLine() const
{
    const auto title = QString::fromStdString(std::string(session_.bank().title));
    return title.isEmpty() ? tr("English Grammar: Prepositions.")
                           : tr("English Grammar: %1").arg(title);
}

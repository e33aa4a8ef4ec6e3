#include "ui/texts/language_menu.h"

#include "ui/texts/languages.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace quorvel::ui {

void fillLanguageMenu(QMenu* menu, QAction* systemDefault)
{
    auto* group = new QActionGroup(menu);
    const auto add = [group](QAction* action, const QString& choice) {
        action->setCheckable(true);
        action->setData(choice);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, action, [choice] {
            saveLanguage(choice);
            applyLanguage(choice);
        });
    };
    add(systemDefault, QString());
    QStringList choices{QStringLiteral("en")};
    choices += shippedLanguages();
    for (const auto& code : choices) {
        // Not translated: a learner finds the own language by its own name.
        auto* action =
            menu->addAction(code == u"en" ? QStringLiteral("English") : languageName(code));
        action->setObjectName(QStringLiteral("mOptionsLanguage_") + code);
        add(action, code);
    }
    const QString saved = savedLanguage();
    for (auto* action : group->actions())
        action->setChecked(action->data().toString() == saved);
    if (!group->checkedAction()) systemDefault->setChecked(true);
}

}  // namespace quorvel::ui

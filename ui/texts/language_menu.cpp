#include "ui/texts/language_menu.h"

#include "ui/texts/languages.h"

#include <QAction>
#include <QActionGroup>
#include <QHash>
#include <QMenu>

namespace quorvel::ui {
namespace {

// A language's own name with an Alt letter of its own script where it has
// letters, none of them the one "System default" takes in any language (S, P,
// L, Я, М); Chinese and Japanese add a Latin one as their menus do.
QString acceleratedName(const QString& code, const QString& name)
{
    static const QHash<QString, int> letterAt{
        {QStringLiteral("en"), 0}, {QStringLiteral("de"), 0}, {QStringLiteral("fr"), 0},
        {QStringLiteral("es"), 5}, {QStringLiteral("it"), 0}, {QStringLiteral("pt_BR"), 5},
        {QStringLiteral("pl"), 4}, {QStringLiteral("ru"), 0}, {QStringLiteral("uk"), 0},
        {QStringLiteral("tr"), 0}, {QStringLiteral("ar"), 0}};
    static const QHash<QString, QString> latinLetter{{QStringLiteral("zh_CN"), QStringLiteral("Z")},
                                                     {QStringLiteral("ja"), QStringLiteral("J")}};
    if (const auto latin = latinLetter.find(code); latin != latinLetter.end())
        return name + QStringLiteral("(&") + *latin + u')';
    const auto at = letterAt.find(code);
    if (at == letterAt.end() || *at >= name.size()) return name;
    return QString(name).insert(*at, u'&');
}

}  // namespace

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
        auto* action = menu->addAction(
            acceleratedName(code, code == u"en" ? QStringLiteral("English") : languageName(code)));
        action->setObjectName(QStringLiteral("mOptionsLanguage_") + code);
        add(action, code);
    }
    const QString saved = savedLanguage();
    for (auto* action : group->actions())
        action->setChecked(action->data().toString() == saved);
    if (!group->checkedAction()) systemDefault->setChecked(true);
}

}  // namespace quorvel::ui

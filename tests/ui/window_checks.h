/*
 * Inspects the menus and widgets of a window as they stand and returns each finding as a line of
 * text; an empty list means nothing was found, and asserting on it is left to the caller. The
 * accelerator checks first gather texts, from the menu bar recursively and from the child widgets,
 * then compare them: clashes scope by scope, scripts across the whole window. The check for cut
 * texts compares the room each widget has with the room it asks for. Child widgets count only
 * while visible, so a window has to be shown, with the wanted tab page in front, before it is
 * checked.
 */
#pragma once

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTableView>
#include <QWidgetAction>

#include <algorithm>
#include <functional>
#include <optional>

namespace quorvel::fixtures {

// Whether an entry is meant to take an accelerator: a command takes one; a
// text that is data (a formula, a language's own name) does not.
using TakesAccelerator = std::function<bool(const QObject& entry)>;

namespace detail {

// An entry that is not required may lack a letter, but a letter it does have still takes part in
// the clash check.
struct Accelerated {
    QString text;
    bool required = true;
};

// Entries of one scope (a menu, or a window with its menu bar) whose
// accelerators must differ: a clash leaves Alt+letter only highlighting.
inline QStringList acceleratorProblems(const QString& scope, const QList<Accelerated>& entries)
{
    QStringList problems;
    QMap<int, QString> taken;
    for (const auto& [text, required] : entries) {
        // The sequence is empty when the text has no single ampersand before a character; a
        // doubled one is a literal ampersand.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) {
            if (required) problems << QStringLiteral("%1: none in \"%2\"").arg(scope, text);
            continue;
        }
        // Key and Alt modifier in one number, in upper case whatever the text has: "&Save" and
        // "re&set" both give Alt+S and so clash.
        const int letter = key[0].toCombined();
        if (taken.contains(letter)) {
            problems << QStringLiteral("%1: \"%2\" and \"%3\" share %4")
                            .arg(scope, taken[letter], text,
                                 key.toString(QKeySequence::NativeText));
        } else {
            // The first holder of a letter stays in the map, so three entries on one letter give
            // two problems, both naming the first.
            taken.insert(letter, text);
        }
    }
    return problems;
}

// A button whose text Qt gives (OK, Cancel, Yes); Qt's translations decide it.
inline bool isStandardButton(const QAbstractButton& button)
{
    // The nearest box above the button decides. A button added to that box with a text of its own
    // has no standard role there, so it yields NoButton and is treated like an ordinary button.
    for (auto* parent = button.parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* box = qobject_cast<QDialogButtonBox*>(parent))
            return box->standardButton(const_cast<QAbstractButton*>(&button)) !=
                   QDialogButtonBox::NoButton;
        if (auto* box = qobject_cast<QMessageBox*>(parent))
            return box->standardButton(const_cast<QAbstractButton*>(&button)) !=
                   QMessageBox::NoButton;
    }
    return false;
}

}  // namespace detail

// Clashes and missing accelerators of a menu and its submenus.
inline QStringList menuAcceleratorProblems(QMenu* menu, const TakesAccelerator& takesOne)
{
    QStringList problems;
    QList<detail::Accelerated> entries;
    for (auto* action : menu->actions()) {
        // A widget action shows a widget in place of its text, so that text offers no letter to
        // press.
        if (action->isSeparator() || !action->isVisible() || qobject_cast<QWidgetAction*>(action))
            continue;
        entries.append({action->text(), takesOne(*action)});
        // A submenu is a scope of its own, since its letters act only while it is open; its title
        // still competes with the entries of this menu.
        if (action->menu()) problems << menuAcceleratorProblems(action->menu(), takesOne);
    }
    problems << detail::acceleratorProblems(QStringLiteral("menu \"%1\"").arg(menu->title()),
                                            entries);
    return problems;
}

// Clashes and missing accelerators among what a window shows at once: its
// menu bar's titles, buttons, tabs and labels that lead to a field, and
// within each of its menus.
inline QStringList windowAcceleratorProblems(QWidget* window, const TakesAccelerator& takesOne)
{
    QStringList problems;
    QList<detail::Accelerated> entries;
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (auto* action : main->menuBar()->actions()) {
            if (!action->isVisible()) continue;
            // Menu titles go into the same list as the widgets below, because Alt+letter in the
            // window can reach either.
            entries.append({action->text(), takesOne(*action)});
            if (action->menu()) problems << menuAcceleratorProblems(action->menu(), takesOne);
        }
    }
    for (auto* widget : window->findChildren<QWidget*>()) {
        // findChildren also descends into dialogs and menus that are windows of their own, whose
        // letters belong to another scope. Widgets on a tab page not in front are invisible, so
        // two pages may use the same letter.
        if (widget->window() != window || !widget->isVisible()) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text().isEmpty()) continue;
            // Qt's own buttons need no letter, yet one they have must not clash with the window's
            // others.
            entries.append(
                {button->text(), !detail::isStandardButton(*button) && takesOne(*button)});
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) {
            // Without a buddy a label's letter has no field to lead to, so such labels are passed
            // over.
            entries.append({label->text(), takesOne(*label)});
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            // The predicate is asked about the bar, so its answer holds for all the tabs in it.
            for (int i = 0; i < tabs->count(); ++i)
                entries.append({tabs->tabText(i), takesOne(*tabs)});
        }
    }
    problems << detail::acceleratorProblems(
        QStringLiteral("window \"%1\"").arg(window->windowTitle()), entries);
    return problems;
}

namespace detail {

// The script of a text's Alt letter; nothing when it has none.
inline std::optional<QChar::Script> acceleratorScript(const QString& text)
{
    // Steps over doubled ampersands two characters at a time: in "R&&D &Tools" the pair at 1 is
    // skipped, the search resumes at 3, and the T after the ampersand at 5 gives Latin. A trailing
    // ampersand ends the loop, as no letter follows it.
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size();
         at = text.indexOf(u'&', at + 2)) {
        if (text[at + 1] != u'&') return text[at + 1].script();
    }
    return std::nullopt;
}

// Flattens a menu and its submenus into one list, because scripts are compared over the whole
// window, while clashes are sought menu by menu.
inline void menuTexts(QMenu* menu, QList<const QObject*>& entries)
{
    for (auto* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        entries << action;
        if (action->menu()) menuTexts(action->menu(), entries);
    }
}

}  // namespace detail

// The entries of a window, menus included, whose Alt letters are not in the
// script most of them use: the learner should find them all in the
// language's own script or all in Latin. `counts` picks the texts of the
// interface (not data, not Qt's own buttons).
inline QStringList mixedAcceleratorScripts(QWidget* window, const TakesAccelerator& counts)
{
    QList<const QObject*> entries;
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (auto* action : main->menuBar()->actions()) {
            if (!action->isVisible()) continue;
            entries << action;
            if (action->menu()) detail::menuTexts(action->menu(), entries);
        }
    }
    QList<std::pair<QString, QChar::Script>> lettered;
    QMap<QChar::Script, int> uses;
    const auto note = [&](const QObject& entry, const QString& text) {
        const auto script = detail::acceleratorScript(text);
        // An entry without a letter has no say in which script prevails.
        if (!script || !counts(entry)) return;
        lettered.append({text, *script});
        ++uses[*script];
    };
    // Only actions were put into this list, so the cast cannot yield null.
    for (const auto* entry : entries)
        note(*entry, qobject_cast<const QAction*>(entry)->text());
    for (auto* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || !widget->isVisible()) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (!detail::isStandardButton(*button)) note(*button, button->text());
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) {
            note(*label, label->text());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                note(*tabs, tabs->tabText(i));
        }
    }
    QStringList odd;
    // With a single script nothing can stand apart, and with none the map is empty and max_element
    // would give an end iterator that has no key.
    if (uses.size() < 2) return odd;
    // With three Cyrillic letters and one Latin, the Latin entry is reported. On a tie the first
    // maximum wins, and the map is ordered by the script's enum value, so the script with the
    // lower value counts as the usual one.
    const auto most = std::max_element(uses.begin(), uses.end()).key();
    for (const auto& [text, script] : lettered) {
        if (script != most)
            odd << QStringLiteral("window \"%1\": \"%2\" apart from the other Alt letters' script")
                       .arg(window->windowTitle(), text);
    }
    return odd;
}

// Every text of a window that its room cuts: labels, buttons, tabs, combo
// boxes, table headers and cells, a table wider than its view, chart axes
// whose labels were shortened.
inline QStringList clippedTexts(QWidget* window)
{
    QStringList clipped;
    const auto report = [&clipped](const QWidget* widget, const QString& what, QSize has,
                                   QSize needs) {
        clipped << QStringLiteral("%1 \"%2\" %3x%4 < %5x%6")
                       .arg(widget->objectName(), what)
                       .arg(has.width())
                       .arg(has.height())
                       .arg(needs.width())
                       .arg(needs.height());
    };
    const auto fits = [](QSize has, QSize needs) {
        return has.width() >= needs.width() && has.height() >= needs.height();
    };
    for (auto* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || !widget->isVisible()) continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty()) continue;
            QSize needs = label->sizeHint();
            // A wrapping label may be narrower than its size hint and still show everything. It is
            // held instead to its minimum width and to the height its text takes at the width it
            // really has.
            if (label->wordWrap())
                needs = {label->minimumSizeHint().width(), label->heightForWidth(label->width())};
            if (!fits(label->size(), needs)) report(label, label->text(), label->size(), needs);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // Buttons inside a tab bar, such as its scroll arrows, belong to the bar, which is
            // measured on its own.
            if (button->text().isEmpty() || qobject_cast<QTabBar*>(button->parentWidget()))
                continue;
            if (!fits(button->size(), button->sizeHint()))
                report(button, button->text(), button->size(), button->sizeHint());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // The size hint need not come from the current entry, so the text reported may be one
            // that fits.
            if (!fits(combo->size(), combo->sizeHint()))
                report(combo, combo->currentText(), combo->size(), combo->sizeHint());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            // Tabs that do not fit are elided or scrolled out of sight.
            if (tabs->width() < tabs->sizeHint().width())
                report(tabs, QStringLiteral("all tabs"), tabs->size(), tabs->sizeHint());
            for (int i = 0; i < tabs->count(); ++i) {
                const auto rect = tabs->tabRect(i);
                // Measured with the mnemonic flag, so that the ampersand adds no width.
                const QSize text = tabs->fontMetrics().size(Qt::TextShowMnemonic, tabs->tabText(i));
                // right() is the last pixel inside the rectangle: in a bar 300 wide, a tab from
                // 200 with width 100 ends at 299 and fits, while one pixel more is reported.
                if (!fits(rect.size(), text) || rect.right() >= tabs->width())
                    report(tabs, tabs->tabText(i), rect.size(), text);
            }
        } else if (auto* table = qobject_cast<QTableView*>(widget)) {
            auto* header = table->horizontalHeader();
            auto* model = table->model();
            if (!model) continue;
            const QAbstractItemView* view = table;
            for (int column = 0; column < model->columnCount(); ++column) {
                if (table->isColumnHidden(column)) continue;
                const int width = table->columnWidth(column);
                // The height is the header's own on both sides, so only the width can fall short.
                const QSize head(header->sectionSizeHint(column), header->height());
                if (header->isVisible() && !fits({width, header->height()}, head))
                    report(table, model->headerData(column, Qt::Horizontal).toString(),
                           {width, header->height()}, head);
                for (int row = 0; row < model->rowCount(); ++row) {
                    const auto index = model->index(row, column);
                    QStyleOptionViewItem option;
                    option.initFrom(table);
                    // The delegate gets the real column width, because the height of wrapped text
                    // depends on it: a text that needs two lines in a narrow column is reported
                    // when the row has room for one.
                    option.rect = QRect(0, 0, width, table->rowHeight(row));
                    option.features = table->wordWrap() ? QStyleOptionViewItem::WrapText
                                                        : QStyleOptionViewItem::None;
                    option.textElideMode = table->textElideMode();
                    const auto needs = view->itemDelegateForIndex(index)->sizeHint(option, index);
                    if (!fits(option.rect.size(), needs))
                        report(table, index.data().toString(), option.rect.size(), needs);
                }
            }
            // Cells may each fit while the columns together exceed the viewport and can be reached
            // only by scrolling.
            if (header->length() > table->viewport()->width())
                report(table, QStringLiteral("all columns"),
                       {table->viewport()->width(), table->viewport()->height()},
                       {header->length(), table->viewport()->height()});
        } else if (auto* view = qobject_cast<QChartView*>(widget)) {
            for (auto* axis : view->chart()->axes()) {
                // The axis itself tells whether its labels were shortened; the sizes reported are
                // the view's, for orientation, and may show no shortage.
                if (axis->labelsTruncated())
                    report(view, axis->titleText(), view->size(), view->sizeHint());
            }
        }
    }
    return clipped;
}

}  // namespace quorvel::fixtures

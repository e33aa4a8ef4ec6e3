/*
 * Carries the drill's settings between the Options menu, the drill and the saved settings. At the
 * start restore() reads what was saved and puts it into the drill and the menu's checks; later
 * changes go from the menu or a dialog to the drill and are saved. The drill holds the values in
 * effect, so the dialogs and the formula's check are filled from it. A question count the drill
 * refuses is reported through the callback and not saved.
 */
#include "ui/main/drill_options.h"

#include "drill/drill.h"
#include "drill/scoring.h"
#include "ui/main/topics_dialog.h"
#include "ui/settings/settings.h"
#include "ui/texts/drill_texts.h"
#include "ui/texts/languages.h"
#include "ui_tf_prepositions.h"

#include <QInputDialog>
#include <QLineEdit>

#include <algorithm>

DrillOptions::DrillOptions(quorvel::drill::Drill& drill, Ui::TfPrepositions& form, QWidget* window,
                           std::function<void(const QString&)> reportError)
    : drill_(drill), form_(form), window_(window), reportError_(std::move(reportError))
{
}

void DrillOptions::restore()
{
    using namespace quorvel::ui;
    // Without a saved count the drill keeps its own. The number goes in as text because
    // setQuestionCount() also takes what the learner types.
    if (const auto count = saved(settings::questionCount)) {
        drill_.setQuestionCount(std::to_string(*count));
    }
    const auto scheme = saved(settings::scheme);
    // Schemes count from 1. A saved number outside the table is passed over and the drill keeps
    // its scheme, as showFormulas() uses it as an index.
    if (scheme && *scheme >= 1 && *scheme <= static_cast<int>(quorvel::drill::kSchemes.size())) {
        // Only the drill is told here; the menu's check follows when showFormulas() runs.
        drill_.chooseScheme(*scheme);
    }
    form_.mOptionsForgive->setChecked(saved(settings::forgiving));
    drill_.setForgiving(form_.mOptionsForgive->isChecked());
    form_.mOptionsSecondTry->setChecked(saved(settings::secondTry));
    drill_.setSecondTry(form_.mOptionsSecondTry->isChecked());
    // After the count, so that a narrow choice does not cut the count kept.
    const auto topics = quorvel::bank::TopicSet::fromKeys(saved(settings::topics).toStdString());
    // Saved keys that give no topic set fall back to all topics.
    drill_.setTopics(topics.value_or(quorvel::bank::TopicSet::all()));
}

void DrillOptions::askQuestionCount()
{
    QInputDialog dialog(window_);
    //: Caption of the program's message boxes.
    dialog.setWindowTitle(quorvel::ui::dialogCaption());
    //: Label of the dialog that asks for the length of the next test (20 to 359).
    dialog.setLabelText(tr("&Number of questions"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString::fromStdString(drill_.questionCountDefaultText()));
    // Selected, so that typing replaces the old number at once.
    if (auto* edit = dialog.findChild<QLineEdit*>()) edit->selectAll();
    // Cancel keeps the count the learner chose before.
    if (dialog.exec() != QDialog::Accepted) return;
    if (const auto invalid = drill_.setQuestionCount(dialog.textValue().toStdString())) {
        //: Error after Options > Number of questions; %1 is what the learner typed.
        reportError_(tr("\"%1\" is an invalid integer").arg(QString::fromStdString(invalid->text)));
        return;
    }
    // Saves the setting as the drill holds it, not the typed text.
    quorvel::ui::save(quorvel::ui::settings::questionCount,
                      std::optional(drill_.fields().QuestionsSetting));
}

void DrillOptions::chooseFormula(const QAction* formula)
{
    const QAction* formulas[] = {form_.mOptionsEval1, form_.mOptionsEval2, form_.mOptionsEval3};
    // The place in the row gives the scheme: mOptionsEval2 is found at index 1, so scheme 2. The
    // action must be one of the three, since for another the search ends at 3 and gives 4.
    const auto scheme = static_cast<int>(std::ranges::find(formulas, formula) - formulas) + 1;
    drill_.chooseScheme(scheme);
    quorvel::ui::save(quorvel::ui::settings::scheme, std::optional(scheme));
    showFormulas();
}

void DrillOptions::takeForgiving()
{
    const bool on = form_.mOptionsForgive->isChecked();
    quorvel::ui::save(quorvel::ui::settings::forgiving, on);
    drill_.setForgiving(on);
}

void DrillOptions::takeSecondTry()
{
    const bool on = form_.mOptionsSecondTry->isChecked();
    quorvel::ui::save(quorvel::ui::settings::secondTry, on);
    drill_.setSecondTry(on);
}

void DrillOptions::askTopics()
{
    TopicsDialog dialog(drill_.topics(), window_);
    if (dialog.exec() != QDialog::Accepted) return;
    const auto chosen = dialog.chosen();
    drill_.setTopics(chosen);
    quorvel::ui::save(quorvel::ui::settings::topics,
                      chosen.isAll() ? QString() : QString::fromStdString(chosen.keys()));
}

void DrillOptions::showTopicsEntry()
{
    const bool named = drill_.canNarrow();
    form_.mOptionsTopics->setEnabled(named);
    // A Qt menu hides its entries' tooltips unless told otherwise, and the reason below would not
    // be seen.
    form_.mOptions->setToolTipsVisible(true);
    form_.mOptionsTopics->setToolTip(
        named ? QString()
              //: Tooltip of Options > Topics, greyed while the bank in use has no annotations.
              : tr("The sentence bank in use names no topics: every test asks all its sentences."));
}

void DrillOptions::showFormulas()
{
    QAction* const formulas[] = {form_.mOptionsEval1, form_.mOptionsEval2, form_.mOptionsEval3};
    for (auto* formula : formulas)
        formula->setText(quorvel::ui::leftToRight(formula->text()));
    // Scheme 1 is the first entry, hence the minus one.
    formulas[drill_.scheme() - 1]->setChecked(true);
}

#pragma once

#include "tests/ui/find_child.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

namespace quorvel::fixtures {

// The fields of the export dialogs (PDF exercise and print, quiz, Anki deck),
// named here once; a test that asks for one its dialog lacks stops at once.
class ExportDialogParts {
public:
    explicit ExportDialogParts(const QWidget* dialog) : dialog_(dialog) {}

    QLineEdit* file() const { return part<QLineEdit>("edFile"); }
    QPushButton* choose() const { return part<QPushButton>("btChoose"); }
    QDialogButtonBox* buttons() const { return part<QDialogButtonBox>("buttonBox"); }
    QPushButton* ok() const { return buttons()->button(QDialogButtonBox::Ok); }
    QSpinBox* sentences() const { return part<QSpinBox>("sbSentences"); }
    QSpinBox* versions() const { return part<QSpinBox>("sbVersions"); }
    // PDF exercise and print.
    QComboBox* paper() const { return part<QComboBox>("cbPaper"); }
    QComboBox* contents() const { return part<QComboBox>("cbParts"); }
    QComboBox* key() const { return part<QComboBox>("cbKey"); }
    QCheckBox* duplex() const { return part<QCheckBox>("chDuplex"); }
    QCheckBox* wordBox() const { return part<QCheckBox>("chWordBox"); }
    QLineEdit* heading() const { return part<QLineEdit>("edHeading"); }
    QLineEdit* instructions() const { return part<QLineEdit>("edInstructions"); }
    QLineEdit* school() const { return part<QLineEdit>("edSchool"); }
    QSpinBox* typeSize() const { return part<QSpinBox>("sbTypeSize"); }
    QComboBox* room() const { return part<QComboBox>("cbRoom"); }
    QFontComboBox* font() const { return part<QFontComboBox>("cbFont"); }
    // PDF exercise, print and quiz: a ticked cell per topic, in the order of the topics.
    QTableWidget* topics() const { return part<QTableWidget>("twTopics"); }
    QTableWidgetItem* topic(int index) const { return topics()->item(index / 3, index % 3); }
    // Quiz.
    QComboBox* format() const { return part<QComboBox>("cbFormat"); }
    QCheckBox* choices() const { return part<QCheckBox>("cbChoices"); }
    // Anki deck.
    QRadioButton* mistakesChoice() const { return part<QRadioButton>("rbMistakes"); }
    QRadioButton* bankChoice() const { return part<QRadioButton>("rbBank"); }
    QLabel* mistakesLabel() const { return part<QLabel>("laMistakes"); }
    QLabel* bankLabel() const { return part<QLabel>("laBank"); }
    QCheckBox* sound() const { return part<QCheckBox>("cbSound"); }

private:
    template <typename T>
    T* part(const char* name) const
    {
        return childOf<T>(dialog_, name);
    }

    const QWidget* dialog_;
};

inline ExportDialogParts exportParts(const QWidget* dialog)
{
    return ExportDialogParts(dialog);
}

}  // namespace quorvel::fixtures

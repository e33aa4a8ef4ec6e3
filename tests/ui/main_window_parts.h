/*
 * Gives tests typed access to the main window's widgets, menus and actions. An accessor turns its
 * enum value or index into an object name, and part() looks that name up through childOf() in what
 * shownWindow() returns. Enum values serve as indexes into the name tables, so an enum and its
 * table have to keep the same order. Nothing found is cached, so a fixture that overrides
 * shownWindow() can replace its window between calls. shownText() stands apart and reads the
 * visible text of an object already found.
 */
#pragma once

#include "tests/ui/find_child.h"
#include "ui/main/answer_choices.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <array>

namespace quorvel::fixtures {

// The main window's menu entries, called as the form calls them less its "m".
enum class Command {
    // commandName() uses these values as indexes, so a new entry goes at the end both here and in
    // its table.
    TestNew,
    TestExit,
    TestOpenBank,
    TestBuiltIn,
    TestLoadedBank,
    TestPractise,
    TestReview,
    TestForget,
    OptionsQuestions,
    OptionsEval1,
    OptionsEval2,
    OptionsEval3,
    OptionsChoosing,
    OptionsForgive,
    OptionsLanguageSystem,
    ExtrasEx,
    ExtrasPdf,
    ExtrasPrint,
    ExtrasQuiz,
    ExtrasAnki,
    ExtrasSaveBank,
    ExtrasProgress,
    HelpAbout,
    ViewLarger,
    ViewSmaller,
    ViewNormal,
    ViewDark,
    OptionsGoal,
    OptionsSecondTry,
    TestNewBank,
    TestEditBank,
    TestHint,
    OptionsTopics,
    TestListen,
    TestListening,
    OptionsReadAloud,
    // The static_assert in commandName() counts up to this entry; one added after it has to take
    // its place there.
    OptionsVoice,
};

// In the order of the table in menuName(): a value moved here has to move there too.
enum class Menu { Test, Options, OptionsEval, OptionsLanguage, Extras, Help, View };

// The evaluation boxes, in the order the window shows them.
enum class Box { Questions, Correct, False, NoAnswer, Success };
// For loops over the boxes. A new Box value has to be added here by hand, and the size raised with
// it.
inline constexpr std::array<Box, 5> kBoxes = {Box::Questions, Box::Correct, Box::False,
                                              Box::NoAnswer, Box::Success};

// The one place that knows the main window's form by its object names; tests
// reach the widgets through these accessors. A name the form lacks stops the
// test at once.
class MainWindowParts {
public:
    // The window is not owned. Without one, a derived class is expected to supply it through
    // shownWindow() before an accessor is used.
    explicit MainWindowParts(const QWidget* window = nullptr) : window_(window) {}
    virtual ~MainWindowParts() = default;
    MainWindowParts(const MainWindowParts&) = default;
    MainWindowParts& operator=(const MainWindowParts&) = default;

    QPlainTextEdit* questionMemo() const { return part<QPlainTextEdit>("edQuestion"); }
    // Where the drill writes its feedback: the correct sentence and its notes.
    QPlainTextEdit* answerMemo() const { return part<QPlainTextEdit>("edAnswer"); }
    QPushButton* questionButton() const { return part<QPushButton>("btQuestion"); }
    QPushButton* answerButton() const { return part<QPushButton>("btAnswer"); }
    QPushButton* listenButton() const { return part<QPushButton>("btListen"); }
    // "Question 3/20" above the memo.
    QLabel* heading() const { return part<QLabel>("laQuestion"); }
    // The title line of the bank in use.
    QLabel* title() const { return part<QLabel>("StaticText1"); }
    QLabel* answerCaption() const { return part<QLabel>("Label7"); }
    QLabel* evaluationCaption() const { return part<QLabel>("Label2"); }
    // The status line: "Today: 12 of 20".
    QLabel* todayLine() const { return part<QLabel>("laToday"); }

    QLineEdit* box(Box which) const { return part<QLineEdit>(boxName(which)); }
    QLabel* boxCaption(Box which) const { return part<QLabel>(boxCaptionName(which)); }
    QLineEdit* questionsBox() const { return box(Box::Questions); }
    QLineEdit* correctBox() const { return box(Box::Correct); }
    QLineEdit* falseBox() const { return box(Box::False); }
    QLineEdit* noAnswerBox() const { return box(Box::NoAnswer); }
    QLineEdit* successBox() const { return box(Box::Success); }

    QAction* action(Command command) const { return part<QAction>(commandName(command)); }
    // The Language menu's entry of a shipped language, by its code ("de").
    QAction* languageAction(const QString& code) const
    {
        // The code is appended as it stands, so "de" looks for mOptionsLanguage_de.
        return part<QAction>((QStringLiteral("mOptionsLanguage_") + code).toLatin1());
    }
    QMenu* menu(Menu which) const { return part<QMenu>(menuName(which)); }
    static bool isLanguageAction(const QObject& entry)
    {
        // The underscore at the end keeps out mOptionsLanguageSystem, which stands for no single
        // language.
        return entry.objectName().startsWith(QStringLiteral("mOptionsLanguage_"));
    }

    AnswerChoices* optionRow() const { return part<AnswerChoices>("choicesRow"); }
    // The option button `index`, from 0.
    QPushButton* option(int index) const
    {
        // The form counts from 1, so option(0) is btOption1.
        return part<QPushButton>(QStringLiteral("btOption%1").arg(index + 1).toLatin1());
    }

protected:
    virtual const QWidget* shownWindow() const { return window_; }

private:
    template <typename T>
    T* part(const char* name) const
    {
        return childOf<T>(shownWindow(), name);
    }
    template <typename T>
    T* part(const QByteArray& name) const
    {
        // The pointer holds for this call, as a caller's temporary byte array lives to the end of
        // the full expression it stands in.
        return childOf<T>(shownWindow(), name.constData());
    }

    static const char* boxName(Box which)
    {
        static constexpr const char* names[] = {"edQuestions", "edCorrect", "edFalse", "edNoAnsw",
                                                "edSuccess"};
        return names[static_cast<int>(which)];
    }
    static const char* boxCaptionName(Box which)
    {
        // The label numbers do not follow the order of the boxes: NoAnswer has Label8, and Success
        // after it Label5.
        static constexpr const char* names[] = {"Label3", "Label4", "Label6", "Label8", "Label5"};
        return names[static_cast<int>(which)];
    }
    static const char* menuName(Menu which)
    {
        static constexpr const char* names[] = {
            "mTest", "mOptions", "mOptionsEval", "mOptionsLanguage", "mExtras", "mHelp", "mView"};
        return names[static_cast<int>(which)];
    }
    static const char* commandName(Command command)
    {
        static constexpr const char* names[] = {
            "mTestNew",         "mTestExit",         "mTestOpenBank",
            "mTestBuiltIn",     "mTestLoadedBank",   "mTestPractise",
            "mTestReview",      "mTestForget",       "mOptionsQuestions",
            "mOptionsEval1",    "mOptionsEval2",     "mOptionsEval3",
            "mOptionsChoosing", "mOptionsForgive",   "mOptionsLanguageSystem",
            "mExtrasEx",        "mExtrasPdf",        "mExtrasPrint",
            "mExtrasQuiz",      "mExtrasAnki",       "mExtrasSaveBank",
            "mExtrasProgress",  "mHelpAbout",        "mViewLarger",
            "mViewSmaller",     "mViewNormal",       "mViewDark",
            "mOptionsGoal",     "mOptionsSecondTry", "mTestNewBank",
            "mTestEditBank",    "mTestHint",         "mOptionsTopics",
            "mTestListen",      "mTestListening",    "mOptionsReadAloud",
            "mOptionsVoice"};
        // Indexes start at 0, so OptionsVoice at 36 asks for 37 names. This catches a missing or
        // an extra name, but not two that are swapped.
        static_assert(std::size(names) == static_cast<std::size_t>(Command::OptionsVoice) + 1);
        return names[static_cast<int>(command)];
    }

    const QWidget* window_;
};

// What a widget, action or menu shows as its text; a window, its title.
inline QString shownText(const QObject* object)
{
    if (auto* action = qobject_cast<const QAction*>(object)) return action->text();
    // Has to come before the widget case further down: a menu is a widget too, and as a popup
    // window it would give its window title there.
    if (auto* menu = qobject_cast<const QMenu*>(object)) return menu->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(object)) return button->text();
    if (auto* label = qobject_cast<const QLabel*>(object)) return label->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(object)) return memo->toPlainText();
    if (auto* widget = qobject_cast<const QWidget*>(object); widget && widget->isWindow())
        return widget->windowTitle();
    // Names the object, so that a failed comparison tells which one it was. A line edit inside a
    // window ends here, for example. The object must not be null.
    return QStringLiteral("<no text of %1>").arg(object->objectName());
}

}  // namespace quorvel::fixtures

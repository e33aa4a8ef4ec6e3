<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AnswerChoices</name>
    <message>
        <source>Click a preposition, or press its number in the question box, to put it into the selected blank.</source>
        <extracomment>Tooltip of the row of four prepositions below the sentence.</extracomment>
        <translation>Клацніть прийменник або натисніть його номер у полі запитання, щоб вставити його у виділений пропуск.</translation>
    </message>
    <message>
        <source>Prepositions to choose from</source>
        <extracomment>Screen-reader name of the row of four prepositions to choose from.</extracomment>
        <translation>Прийменники на вибір</translation>
    </message>
    <message>
        <source>Option %1: %2</source>
        <extracomment>Screen-reader name of an option button: %1 is its number (the key that chooses it), %2 the English preposition it puts into the blank.</extracomment>
        <translation>Варіант %1: %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <extracomment>Screen-reader name of an option button while no blank is selected; %1 is its number.</extracomment>
        <translation>Варіант %1</translation>
    </message>
</context>
<context>
    <name>BankDialogs</name>
    <message>
        <source>Open sentence bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save sentences as bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentence banks (*.qvbank)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentences.qvbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be used; the sentences in use stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and 1 more error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English grammar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LearnerRecord</name>
    <message>
        <source>There is no test to review yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to review: the record is not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to practise now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next sentence is due on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete your record of every test and answer?
%1

This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record %1 could not be deleted: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfExerciseDialog</name>
    <message>
        <source>Create PDF exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A different sheet for every pupil, each with its own key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each version has %1 sentences, as the test in progress. The keys follow all the question parts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions of the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct sentence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 questions counted, %3 correct.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfPrepositions</name>
    <message>
        <source>English Grammar</source>
        <extracomment>Window title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English Grammar: Prepositions.</source>
        <extracomment>Title line at the top of the window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question:</source>
        <extracomment>Heading above the sentence, seen only before the window starts; the program shows the heading &quot;Question&quot; or &quot;Question 3/20&quot; here.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type each preposition over its blank. F3 selects the next blank, Enter answers and then asks the next question, Shift+Enter starts a new line.</source>
        <extracomment>F3, Enter and Shift+Enter are key names; write them as the keys are labelled in your language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <comment>memo</comment>
        <extracomment>Screen-reader name of the box that holds the sentence to complete.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <extracomment>Heading above the box that shows the correct sentence.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct answer</source>
        <extracomment>Screen-reader name of the box that shows the correct sentence.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>Heading above the score boxes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Evaluation: how many questions have been asked so far (a count, not a button).
----------
Evaluation box: how many questions have been asked so far.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Evaluation: how many answers were right (a count).
----------
Evaluation box: how many answers were right.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Evaluation: how many answers were wrong (a count).
----------
Evaluation box: how many answers were wrong.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer</source>
        <extracomment>Evaluation: how many questions were skipped without an answer (a count).
----------
Evaluation box: how many questions were skipped.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Evaluation: the score in percent.
----------
Evaluation box: the score in percent.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Button that shows the next sentence (choose a verb or a noun, as buttons read in your language); the letter after &amp; is its Alt shortcut.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <extracomment>Button that checks the typed sentence; the letter after &amp; is its Alt shortcut and must differ from the Question button&apos;s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <extracomment>Menu with New and Exit; a test here is one round of questions. The letter after &amp; is the Alt shortcut; menu titles need different letters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer evaluation</source>
        <extracomment>Submenu choosing what false and missing answers cost; its entries such as &quot;1 -1&quot; are formulas and are not translated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Submenu listing the interface languages, each in its own name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <extracomment>Menu title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Test menu: start a new test.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Test menu: end the program.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number of questions ...</source>
        <extracomment>Options menu: opens a dialog asking how many questions the next test has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>Language menu entry: follow the language of the desktop.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create exercise file</source>
        <extracomment>Extras menu: writes a printable questions sheet and its answers sheet.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows the program&apos;s name and version.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <extracomment>Error box text when an error has no message of its own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press OK to continue, or Abort to end the program.</source>
        <extracomment>Last line of the error box; OK and Abort are its buttons, named as your desktop names them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English grammar</source>
        <comment>caption</comment>
        <extracomment>Caption of the program&apos;s message boxes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of questions</source>
        <extracomment>Label of the dialog that asks for the length of the next test (20 to 359).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file already exists:
%1

Do you want to replace it?</source>
        <extracomment>%1 is the path of an exercise sheet.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files already exist:
%1

Do you want to replace them?</source>
        <extracomment>%1 lists the paths of both exercise sheets, one a line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <extracomment>Caption of the About box; Quorvel is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English grammar:
Prepositions exercise generator.

Version %1</source>
        <extracomment>About box; %1 is the version number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a test.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence: question %1 of %2, for example &quot;Question 3/20&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All questions done. Prepositions test finished.</source>
        <extracomment>Message at the end of a test.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <extracomment>Shown in the correct-answer box after a right answer.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <extracomment>Error after Options &gt; Number of questions; %1 is what the learner typed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <extracomment>Error while writing an exercise sheet; %1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name contains a character that file names cannot hold</source>
        <extracomment>Reason why an exercise sheet could not be written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <extracomment>Separator between the prepositions listed for a screen reader.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer. The prepositions are: %1.</source>
        <extracomment>Screen-reader text after a skipped or empty answer; %1 lists the prepositions.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too. The prepositions are: %1.</source>
        <extracomment>Screen-reader text; %1 lists the prepositions.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank %1: left empty, correct is %2.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 the right preposition.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Review last test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open sentence bank...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Built-in sentences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create &amp;PDF exercise...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print exercise...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save sentences as bank...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating the PDF exercise...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer by &amp;choosing</source>
        <extracomment>Options menu, a check mark: four prepositions are offered for each blank, to choose by button or number key instead of typing. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Відповідати в&amp;ибором</translation>
    </message>
    <message>
        <source>%1. Blank %2 of %3 selected</source>
        <extracomment>Screen-reader description of the sentence box while answering by choosing: %1 is the heading such as &quot;Question 3/20&quot;, then which blank of how many the options fill.</extracomment>
        <translation>%1. Виділено пропуск %2 з %3</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2) and cannot be renamed aside. Your answers are not being kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record %1 could not be read (%2). It has been renamed to %3, and a fresh record has been started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2). Your answers are not being kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answers are not being kept: the record %1 cannot be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record %1 was written by a newer version of Quorvel. It is left as it is, and your answers are not being kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds other data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the record is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>template %1 of the sentence bank &quot;%2&quot; is unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::exercise::SheetTexts</name>
    <message>
        <source>English Grammar: Prepositions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

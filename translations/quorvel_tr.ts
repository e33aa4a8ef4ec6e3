<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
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
</context>
</TS>

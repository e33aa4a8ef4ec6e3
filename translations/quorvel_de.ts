<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnkiExportDialog</name>
    <message>
        <source>Export flashcards for Anki</source>
        <extracomment>Title of the dialog that writes a deck file for the flashcard program Anki.</extracomment>
        <translation>Karteikarten für Anki exportieren</translation>
    </message>
    <message>
        <source>&amp;My mistakes</source>
        <extracomment>Choice: the sentences the learner has not learned yet.</extracomment>
        <translation>&amp;Meine Fehler</translation>
    </message>
    <message>
        <source>Sentences of the &amp;bank in use</source>
        <extracomment>Choice: every sentence of the sentence bank the drill uses now.</extracomment>
        <translation>Sätze der &amp;verwendeten Satzsammlung</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Auswählen...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Sentences not learned yet: %1. Each comes as you last missed it, with what you wrote then.</source>
        <translation>Noch nicht gelernte Sätze: %1. Jeder erscheint so, wie Sie ihn zuletzt verfehlt haben, mit dem, was Sie damals geschrieben haben.</translation>
    </message>
    <message>
        <source>The record holds no mistakes yet.</source>
        <translation>Der Verlauf enthält noch keine Fehler.</translation>
    </message>
    <message>
        <source>Every sentence of the bank once: %1 cards.</source>
        <extracomment>%1 is the number of sentences in the bank.</extracomment>
        <translation>Jeder Satz der Sammlung einmal: %1 Karten.</translation>
    </message>
    <message>
        <source>Quorvel flashcards.apkg</source>
        <extracomment>The proposed name of the deck file; keep the extension .apkg.</extracomment>
        <translation>Quorvel-Karteikarten.apkg</translation>
    </message>
    <message>
        <source>Anki deck (*.apkg)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Anki-Kartenstapel (*.apkg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>With &amp;sound</source>
        <extracomment>Check box: each card&apos;s sentence is also read aloud (an audio file in the deck).</extracomment>
        <translation>Mit &amp;Ton</translation>
    </message>
</context>
<context>
    <name>AnswerChoices</name>
    <message>
        <source>Click a preposition, or press its number in the question box, to put it into the selected blank.</source>
        <extracomment>Tooltip of the row of four prepositions below the sentence.</extracomment>
        <translation>Klicken Sie auf eine Präposition oder drücken Sie ihre Nummer im Fragefeld, um sie in die ausgewählte Lücke einzusetzen.</translation>
    </message>
    <message>
        <source>Prepositions to choose from</source>
        <extracomment>Screen-reader name of the row of four prepositions to choose from.</extracomment>
        <translation>Präpositionen zur Auswahl</translation>
    </message>
    <message>
        <source>Option %1: %2</source>
        <extracomment>Screen-reader name of an option button: %1 is its number (the key that chooses it), %2 the English preposition it puts into the blank.</extracomment>
        <translation>Option %1: %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <extracomment>Screen-reader name of an option button while no blank is selected; %1 is its number.</extracomment>
        <translation>Option %1</translation>
    </message>
</context>
<context>
    <name>BankDialogs</name>
    <message>
        <source>Open sentence bank</source>
        <translation>Satzsammlung öffnen</translation>
    </message>
    <message>
        <source>Save sentences as bank</source>
        <translation>Sätze als Satzsammlung speichern</translation>
    </message>
    <message>
        <source>Sentence banks (*.qvbank)</source>
        <translation>Satzsammlungen (*.qvbank)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Sentences.qvbank</source>
        <translation>Sätze.qvbank</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be used; the sentences in use stay.</source>
        <translation>Die Satzsammlung %1 kann nicht verwendet werden; die bisherigen Sätze bleiben in Gebrauch.</translation>
    </message>
    <message>
        <source>... and 1 more error</source>
        <translation>... und 1 weiterer Fehler</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more errors</source>
        <translation>
            <numerusform>... und %n weiterer Fehler</numerusform>
            <numerusform>... und %n weitere Fehler</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankEditor</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Sentence-bank editor: the File menu.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Sentence-bank editor: the Edit menu.</extracomment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Sentence-bank editor, File menu.</extracomment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <extracomment>Sentence-bank editor, File menu: save under another name.</extracomment>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Use in the drill</source>
        <extracomment>Sentence-bank editor, File menu: the saved bank becomes the bank the drill asks from.</extracomment>
        <translation>In der Übung &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Sentence-bank editor, File menu: close the editor window.</extracomment>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Next fault</source>
        <extracomment>Sentence-bank editor, Edit menu: moves the cursor to the next fault the check found.</extracomment>
        <translation>&amp;Nächster Fehler</translation>
    </message>
    <message>
        <source>&amp;Bank text:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s text.</extracomment>
        <translation>&amp;Text der Sammlung:</translation>
    </message>
    <message>
        <source>Fa&amp;ults:</source>
        <extracomment>Sentence-bank editor: caption over the list of faults the check found.</extracomment>
        <translation>&amp;Fehler:</translation>
    </message>
    <message>
        <source>&amp;Word lists:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s word lists.</extracomment>
        <translation>&amp;Wortlisten:</translation>
    </message>
    <message>
        <source>Text of the sentence bank</source>
        <extracomment>Sentence-bank editor: read out for the text of the bank.</extracomment>
        <translation>Text der Satzsammlung</translation>
    </message>
    <message>
        <source>Faults the check found, with line and column</source>
        <extracomment>Sentence-bank editor: read out for the list of faults.</extracomment>
        <translation>Fehler, die die Prüfung gefunden hat, mit Zeile und Spalte</translation>
    </message>
    <message>
        <source>Word lists, each with the number of its entries</source>
        <extracomment>Sentence-bank editor: read out for the word lists.</extracomment>
        <translation>Wortlisten, jeweils mit der Zahl ihrer Einträge</translation>
    </message>
    <message>
        <source>Counts of the bank</source>
        <extracomment>Sentence-bank editor: read out for the counts of the bank.</extracomment>
        <translation>Zahlen der Sammlung</translation>
    </message>
    <message>
        <source>The counts come once the faults are mended.</source>
        <extracomment>Sentence-bank editor: in place of the bank&apos;s counts while the check finds faults.</extracomment>
        <translation>Die Zahlen kommen, sobald die Fehler behoben sind.</translation>
    </message>
    <message>
        <source>1 sentence</source>
        <extracomment>Sentence-bank editor: count of a bank&apos;s sentences.</extracomment>
        <translation>1 Satz</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sentences</source>
        <translation>
            <numerusform>%Ln Satz</numerusform>
            <numerusform>%Ln Sätze</numerusform>
        </translation>
    </message>
    <message>
        <source>1 list</source>
        <extracomment>Sentence-bank editor: count of a bank&apos;s word lists.</extracomment>
        <translation>1 Liste</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lists</source>
        <translation>
            <numerusform>%Ln Liste</numerusform>
            <numerusform>%Ln Listen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 preposition group</source>
        <extracomment>Sentence-bank editor: count of the [preposition] groups of all sentences.</extracomment>
        <translation>1 Präpositionsgruppe</translation>
    </message>
    <message numerus="yes">
        <source>%Ln preposition groups</source>
        <translation>
            <numerusform>%Ln Präpositionsgruppe</numerusform>
            <numerusform>%Ln Präpositionsgruppen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>Sentence-bank editor: the counts of a bank without faults, as &quot;26 sentences, 4 lists, 44 preposition groups&quot;.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1[*] - Sentence bank editor</source>
        <translation>%1[*] – Satzsammlungs-Editor</translation>
    </message>
    <message>
        <source>%1[*] (has faults) - Sentence bank editor</source>
        <translation>%1[*] (fehlerhaft) – Satzsammlungs-Editor</translation>
    </message>
    <message>
        <source>The sentence bank was not saved; the file stays as it was.</source>
        <extracomment>Sentence-bank editor: saving failed; the reason follows.</extracomment>
        <translation>Die Satzsammlung wurde nicht gespeichert; die Datei bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The sentence bank %1 has changes that are not saved.</source>
        <extracomment>Sentence-bank editor, on closing; %1 is the bank&apos;s file name.</extracomment>
        <translation>Die Satzsammlung %1 hat Änderungen, die nicht gespeichert sind.</translation>
    </message>
</context>
<context>
    <name>BankEditors</name>
    <message>
        <source>New sentence bank</source>
        <extracomment>Sentence-bank editor: the name of a new bank until it is saved.</extracomment>
        <translation>Neue Satzsammlung</translation>
    </message>
    <message>
        <source>Copy of the built-in sentences</source>
        <extracomment>Sentence-bank editor: the name of the built-in sentences&apos; copy until it is saved.</extracomment>
        <translation>Kopie der mitgelieferten Sätze</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be read: %2</source>
        <extracomment>Sentence-bank editor: the bank in use cannot be read again; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Satzsammlung %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>BankTemplate</name>
    <message>
        <source>My sentences</source>
        <extracomment>Title of a new sentence bank, shown above the drill while it is in use.</extracomment>
        <translation>Meine Sätze</translation>
    </message>
    <message>
        <source>A line starting with # is a comment; blank lines are left out.</source>
        <translation>Eine Zeile, die mit # beginnt, ist ein Kommentar; leere Zeilen werden übergangen.</translation>
    </message>
    <message>
        <source>A word list: &quot;list NAME: entry | entry&quot;. In a sentence, {NAME} is filled with one of its entries.</source>
        <extracomment>Comment in a new sentence bank; keep list, NAME and {NAME} as they are.</extracomment>
        <translation>Eine Wortliste: &quot;list NAME: Eintrag | Eintrag&quot;. In einem Satz wird {NAME} mit einem ihrer Einträge gefüllt.</translation>
    </message>
    <message>
        <source>A sentence: each preposition to find stands in brackets.</source>
        <extracomment>Comment in a new sentence bank.</extracomment>
        <translation>Ein Satz: Jede zu findende Präposition steht in eckigen Klammern.</translation>
    </message>
    <message>
        <source>The whole format: the section &quot;Your own sentences&quot; of the README, or &quot;man quorvel&quot;.</source>
        <extracomment>Comment in a new sentence bank: where the format is told in full.</extracomment>
        <translation>Das ganze Format: der Abschnitt &quot;Your own sentences&quot; der README-Datei, oder &quot;man quorvel&quot;.</translation>
    </message>
</context>
<context>
    <name>DailyGoal</name>
    <message>
        <source>&amp;Questions a day</source>
        <extracomment>Label of the Options &gt; Daily goal dialog: how many questions a day.</extracomment>
        <translation>&amp;Fragen pro Tag</translation>
    </message>
    <message>
        <source>Today: %1 of %2</source>
        <extracomment>The main window&apos;s status line: %1 questions counted today (a day starts at 4 in the morning), %2 the daily goal (Options &gt; Daily goal).</extracomment>
        <translation>Heute: %1 von %2</translation>
    </message>
</context>
<context>
    <name>LearnerRecord</name>
    <message>
        <source>There is no test to review yet.</source>
        <translation>Es gibt noch keinen Test für einen Rückblick.</translation>
    </message>
    <message>
        <source>There is nothing to review: the record is not open.</source>
        <translation>Kein Rückblick möglich: Der Verlauf ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>Nothing to practise now.</source>
        <translation>Zurzeit gibt es nichts zu üben.</translation>
    </message>
    <message>
        <source>The next sentence is due on %1.</source>
        <translation>Der nächste Satz ist am %1 fällig.</translation>
    </message>
    <message>
        <source>Delete your record of every test and answer?
%1

This cannot be undone.</source>
        <translation>Den gesamten Verlauf Ihrer Tests und Antworten löschen?
%1

Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>The record %1 could not be deleted: %2.</source>
        <translation>Die Verlaufsdatei %1 konnte nicht gelöscht werden: %2.</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the due date is written (Qt date format: d day, MMMM month name, yyyy year); the month&apos;s name comes in the interface language.</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>The next sentence is due today at %1.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;; %1 is a time of today, such as 4:00 AM.</extracomment>
        <translation>Der nächste Satz ist heute um %1 fällig.</translation>
    </message>
    <message>
        <source>The next sentence is due tomorrow.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;.</extracomment>
        <translation>Der nächste Satz ist morgen fällig.</translation>
    </message>
</context>
<context>
    <name>PdfExerciseDialog</name>
    <message>
        <source>Create PDF exercise</source>
        <translation>PDF-Übung erstellen</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versionen:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <source>A different sheet for every pupil, each with its own key</source>
        <translation>Ein anderes Blatt für jeden Schüler, jedes mit eigenen Lösungen</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>US-Letter</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Auswählen...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>&amp;Sätze:</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>Sentences on each sheet</source>
        <translation>Sätze auf jedem Blatt</translation>
    </message>
    <message>
        <source>Con&amp;tents:</source>
        <translation>&amp;Inhalt:</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Print the questions for the class, keep the keys</source>
        <translation>Die Fragen für die Klasse drucken, die Lösungen behalten</translation>
    </message>
    <message>
        <source>Questions and keys</source>
        <translation>Fragen und Lösungen</translation>
    </message>
    <message>
        <source>Questions only</source>
        <translation>Nur Fragen</translation>
    </message>
    <message>
        <source>Keys only</source>
        <translation>Nur Lösungen</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>&amp;Lösungen:</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Complete sentences</source>
        <translation>Ganze Sätze</translation>
    </message>
    <message>
        <source>Compact: several versions a page</source>
        <translation>Kompakt: mehrere Versionen pro Seite</translation>
    </message>
    <message>
        <source>&amp;Double-sided printing</source>
        <translation>&amp;Beidseitig drucken</translation>
    </message>
    <message>
        <source>Every sheet and every key starts on the front of a page</source>
        <translation>Jedes Blatt und jede Lösung beginnt auf einer Vorderseite</translation>
    </message>
    <message>
        <source>&amp;Word box</source>
        <translation>&amp;Wortkasten</translation>
    </message>
    <message>
        <source>The prepositions of the sheet in a box under the name, to choose from</source>
        <translation>Die Präpositionen des Blatts in einem Kasten unter dem Namen, zum Auswählen</translation>
    </message>
    <message>
        <source>Print exercise</source>
        <translation>Übung drucken</translation>
    </message>
    <message>
        <source>Written: %1 (1 page).</source>
        <translation>Geschrieben: %1 (1 Seite).</translation>
    </message>
    <message>
        <source>Written: %1 (%2 pages).</source>
        <translation>Geschrieben: %1 (%2 Seiten).</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>Übe&amp;rschrift:</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>Arbeitsa&amp;nweisung:</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Arbeitsanweisung</translation>
    </message>
    <message>
        <source>School or c&amp;lass:</source>
        <translation>Schule oder &amp;Klasse:</translation>
    </message>
    <message>
        <source>School or class</source>
        <translation>Schule oder Klasse</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>Schrift&amp;größe:</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>&amp;Room for writing:</source>
        <translation>Pla&amp;tz zum Schreiben:</translation>
    </message>
    <message>
        <source>Room for writing</source>
        <translation>Platz zum Schreiben</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>Sc&amp;hriftart:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>Themen:</translation>
    </message>
    <message>
        <source>Complete sentences with each answer&apos;s rule</source>
        <extracomment>The keys&apos; choice: each complete sentence, with the rule of each answer under it.</extracomment>
        <translation>Vollständige Sätze mit der Regel jeder Antwort</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Lernfortschritt</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Gesamter Zeitraum</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Export the record as CSV</source>
        <translation>Verlauf als CSV exportieren</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>Meinen &amp;Verlauf löschen...</translation>
    </message>
    <message>
        <source>Forget my history</source>
        <translation>Meinen Verlauf löschen</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Kennzahlen</translation>
    </message>
    <message>
        <source>&amp;Success per test</source>
        <translation>Erfolg pro &amp;Test</translation>
    </message>
    <message>
        <source>Chart of success per test</source>
        <translation>Diagramm des Erfolgs pro Test</translation>
    </message>
    <message>
        <source>Success per test</source>
        <translation>Erfolg pro Test</translation>
    </message>
    <message>
        <source>P&amp;repositions</source>
        <translation>&amp;Präpositionen</translation>
    </message>
    <message>
        <source>Chart of the hit rate per preposition</source>
        <translation>Diagramm der Trefferquote pro Präposition</translation>
    </message>
    <message>
        <source>Hit rate per preposition</source>
        <translation>Trefferquote pro Präposition</translation>
    </message>
    <message>
        <source>&amp;Confusions</source>
        <translation>Ver&amp;wechslungen</translation>
    </message>
    <message>
        <source>The ten most frequent confusions</source>
        <translation>Die zehn häufigsten Verwechslungen</translation>
    </message>
    <message>
        <source>&amp;Totals and boxes</source>
        <translation>&amp;Summen und Fächer</translation>
    </message>
    <message>
        <source>Totals and boxes</source>
        <translation>Summen und Fächer</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Progress &gt; Topics, the header of the column whose cells start a practice of their row&apos;s rule.</extracomment>
        <translation>Fehlerübung</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: once</source>
        <translation>%1 geschrieben, wo %2 richtig war: einmal</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: %3 times</source>
        <translation>%1 geschrieben, wo %2 richtig war: %3-mal</translation>
    </message>
    <message>
        <source>The record %1 could not be opened, so there is no progress to show.</source>
        <translation>Die Verlaufsdatei %1 konnte nicht geöffnet werden, daher lässt sich kein Lernfortschritt anzeigen.</translation>
    </message>
    <message>
        <source>The record %1 could not be read: %2.</source>
        <translation>Die Verlaufsdatei %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>No tests yet</source>
        <translation>Noch keine Tests</translation>
    </message>
    <message>
        <source>No tests in this period</source>
        <translation>Keine Tests in diesem Zeitraum</translation>
    </message>
    <message>
        <source>Tests: %1 (practice: %2). Counted questions: %3, %4 answered correctly. Sentences due for practice now: %5.</source>
        <translation>Tests: %1 (davon Fehlerübungen: %2). Gezählte Fragen: %3, davon %4 richtig beantwortet. Jetzt zum Üben fällige Sätze: %5.</translation>
    </message>
    <message>
        <source>Start of the test</source>
        <translation>Beginn des Tests</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Tests: %1, from %2 to %3, success between %4 and %5. The table beside the chart lists every test.</source>
        <translation>Tests: %1, vom %2 bis %3, Erfolg zwischen %4 und %5. Die Tabelle neben dem Diagramm führt jeden Test auf.</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>%1 of %2: %3 questions, %4 correct, %5 false, success %6</source>
        <translation>%1 vom %2: %3 Fragen, %4 richtig, %5 falsch, Erfolg %6</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage, %1 its figure: where the sign stands and whether a (no-break) space parts them. The sign itself is the language&apos;s own.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation>Trefferquote</translation>
    </message>
    <message>
        <source>%1 (1 blank)</source>
        <translation>%1 (1 Lücke)</translation>
    </message>
    <message>
        <source>%1 (%2 blanks)</source>
        <translation>%1 (%2 Lücken)</translation>
    </message>
    <message>
        <source>Blanks filled right</source>
        <translation>Richtig gefüllte Lücken</translation>
    </message>
    <message>
        <source>Prepositions: %1, weakest first. Weakest: %2, %3 of %4 blanks; strongest: %5, %6 of %7 blanks. The table beside the chart lists every one.</source>
        <translation>Präpositionen: %1, die schwächste zuerst. Schwächste: %2, %3 von %4 Lücken; stärkste: %5, %6 von %7 Lücken. Die Tabelle neben dem Diagramm führt alle auf.</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>Präposition</translation>
    </message>
    <message>
        <source>Blanks</source>
        <translation>Lücken</translation>
    </message>
    <message>
        <source>Filled right</source>
        <translation>Richtig gefüllt</translation>
    </message>
    <message>
        <source>%1: %2 of %3 blanks filled right, %4</source>
        <translation>%1: %2 von %3 Lücken richtig gefüllt, %4</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>Ihre Antwort</translation>
    </message>
    <message>
        <source>Where this was right</source>
        <translation>Richtig wäre</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Tests in the period</source>
        <translation>Tests im Zeitraum</translation>
    </message>
    <message>
        <source>of them practice</source>
        <translation>davon Fehlerübungen</translation>
    </message>
    <message>
        <source>Counted questions</source>
        <translation>Gezählte Fragen</translation>
    </message>
    <message>
        <source>answered correctly</source>
        <translation>richtig beantwortet</translation>
    </message>
    <message>
        <source>answered falsely</source>
        <translation>falsch beantwortet</translation>
    </message>
    <message>
        <source>left without an answer</source>
        <translation>ohne Antwort gelassen</translation>
    </message>
    <message>
        <source>Sentences of the bank never asked</source>
        <translation>Nie gefragte Sätze der Satzsammlung</translation>
    </message>
    <message>
        <source>Sentences in box %1 (missed, being relearned)</source>
        <translation>Sätze in Fach %1 (falsch beantwortet, werden neu gelernt)</translation>
    </message>
    <message>
        <source>Sentences in box %1 (known)</source>
        <translation>Sätze in Fach %1 (beherrscht)</translation>
    </message>
    <message>
        <source>Sentences due for practice now</source>
        <translation>Jetzt zum Üben fällige Sätze</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The record could not be exported to %1: %2.</source>
        <translation>Der Verlauf konnte nicht nach %1 exportiert werden: %2.</translation>
    </message>
    <message>
        <source>Export the record</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1, by choosing</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;: a test answered with the option buttons.</extracomment>
        <translation>%1, durch Auswählen</translation>
    </message>
    <message>
        <source>of them answered by choosing</source>
        <translation>davon durch Auswählen beantwortet</translation>
    </message>
    <message>
        <source>%1, spaces and capitals forgiven</source>
        <extracomment>%1 is &quot;Test&quot;, &quot;Practice&quot; or &quot;Test, by choosing&quot;: a test scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>%1, Leerzeichen und Großschreibung toleriert</translation>
    </message>
    <message>
        <source>of them with spaces and capitals forgiven</source>
        <extracomment>Tests scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>davon mit tolerierten Leerzeichen und Großschreibung</translation>
    </message>
    <message>
        <source>Chart of the ten most frequent confusions</source>
        <translation>Diagramm der zehn häufigsten Verwechslungen</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right</source>
        <extracomment>Label of a bar in the chart of confusions: %1 is what the learner wrote, %2 the preposition that was right.</extracomment>
        <translation>%1 geschrieben, wo %2 richtig war</translation>
    </message>
    <message>
        <source>The ten most frequent confusions, the most frequent first. The table beside the chart lists them.</source>
        <translation>Die zehn häufigsten Verwechslungen, die häufigste zuerst. Die Tabelle neben dem Diagramm führt sie auf.</translation>
    </message>
    <message>
        <source>Spelling slips</source>
        <extracomment>Blanks of false answers that held a word which is no preposition of the bank (a typo such as &quot;befor&quot;); they are not confusions.</extracomment>
        <translation>Rechtschreibfehler</translation>
    </message>
    <message>
        <source>&amp;Days ahead</source>
        <extracomment>Tab of the daily goal&apos;s streak and of the sentences due on each of the next 14 days.</extracomment>
        <translation>&amp;Nächste Tage</translation>
    </message>
    <message>
        <source>Chart of the sentences due on each of the next 14 days</source>
        <translation>Diagramm der an jedem der nächsten 14 Tage fälligen Sätze</translation>
    </message>
    <message>
        <source>Sentences due on each of the next 14 days</source>
        <translation>An jedem der nächsten 14 Tage fällige Sätze</translation>
    </message>
    <message>
        <source>Questions counted today</source>
        <extracomment>A day starts at 4 in the morning, so a late-night test counts for the day before.</extracomment>
        <translation>Heute gezählte Fragen</translation>
    </message>
    <message>
        <source>Days in a row with the daily goal met</source>
        <extracomment>The daily goal is set with Options &gt; Daily goal in the main window.</extracomment>
        <translation>Tage in Folge mit erreichtem Tagesziel</translation>
    </message>
    <message>
        <source>Sentences due</source>
        <translation>Fällige Sätze</translation>
    </message>
    <message>
        <source>Day, today first</source>
        <extracomment>Axis of the chart of sentences due: the next 14 days, today first; today&apos;s bar also holds the sentences due earlier.</extracomment>
        <translation>Tag, heute zuerst</translation>
    </message>
    <message>
        <source>Sentences due on each of the next %1 days, today first: %2 today. Days in a row with the daily goal met: %3. The table beside the chart lists every day.</source>
        <translation>An jedem der nächsten %1 Tage fällige Sätze, heute zuerst: heute %2. Tage in Folge mit erreichtem Tagesziel: %3. Die Tabelle neben dem Diagramm führt jeden Tag auf.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Success by topic</source>
        <extracomment>Accessible name of the table of success per topic in Progress &gt; Topics.</extracomment>
        <translation>Erfolg nach Thema</translation>
    </message>
    <message>
        <source>Success by rule</source>
        <extracomment>Accessible name of the table of success per rule in Progress &gt; Topics.</extracomment>
        <translation>Erfolg nach Regel</translation>
    </message>
    <message>
        <source>T&amp;opics</source>
        <extracomment>Tab of Progress: success by topic (time, place, ...) and by rule. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>The&amp;men</translation>
    </message>
    <message>
        <source>Sentence bank: %1</source>
        <extracomment>Progress &gt; Topics, above its tables; %1 is the title of the sentence bank in use.</extracomment>
        <translation>Satzsammlung: %1</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics.</source>
        <extracomment>Progress &gt; Topics, for a sentence bank without annotations.</extracomment>
        <translation>Die verwendete Satzsammlung nennt keine Themen.</translation>
    </message>
    <message>
        <source>No answers of this sentence bank in this period.</source>
        <extracomment>Progress &gt; Topics, when no answer of the period is of the bank in use.</extracomment>
        <translation>Keine Antworten zu dieser Satzsammlung in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Blanks filled right, weakest first.</source>
        <extracomment>Progress &gt; Topics, above its tables.</extracomment>
        <translation>Richtig gefüllte Lücken, die schwächsten zuerst.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>Progress &gt; Topics, below the rules: %1 the rule chosen in the table, %2 what it says, %3 its examples (English).</extracomment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Practise: %1</source>
        <translation>Üben: %1</translation>
    </message>
    <message>
        <source>Practise</source>
        <extracomment>Progress &gt; Topics, on each rule&apos;s row: click to practise the sentences of that rule, the ones due first.</extracomment>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Listening test</source>
        <extracomment>Progress, the tests&apos; table: a listening test (Test &gt; New listening test).</extracomment>
        <translation>Hörtest</translation>
    </message>
</context>
<context>
    <name>QuizExportDialog</name>
    <message>
        <source>Export quiz for a learning platform</source>
        <translation>Quiz für eine Lernplattform exportieren</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Moodle XML (.xml)</source>
        <translation>Moodle XML (.xml)</translation>
    </message>
    <message>
        <source>QTI 2.1 content package (.zip)</source>
        <extracomment>Canvas, Blackboard, Brightspace and TAO import this form.</extracomment>
        <translation>QTI-2.1-Inhaltspaket (.zip)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>&amp;Sätze:</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>Questions in each version, one per sentence</source>
        <translation>Fragen je Version, eine je Satz</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versionen:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <source>Each version in a category or section of its own, for a random question from each</source>
        <translation>Jede Version in eigener Kategorie oder eigenem Abschnitt, für eine Zufallsfrage aus jeder</translation>
    </message>
    <message>
        <source>Offer c&amp;hoices</source>
        <translation>Aus&amp;wahl anbieten</translation>
    </message>
    <message>
        <source>Offer choices</source>
        <translation>Auswahl anbieten</translation>
    </message>
    <message>
        <source>Four prepositions to choose from in each blank instead of a box to type in</source>
        <translation>Vier Präpositionen zur Auswahl in jeder Lücke statt eines Eingabefelds</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Auswählen...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>One question per sentence, one point per blank; capitals do not count.</source>
        <translation>Eine Frage je Satz, ein Punkt je Lücke; Groß- und Kleinschreibung zählt nicht.</translation>
    </message>
    <message>
        <source>Moodle XML file (*.xml)</source>
        <translation>Moodle-XML-Datei (*.xml)</translation>
    </message>
    <message>
        <source>QTI content package (*.zip)</source>
        <translation>QTI-Inhaltspaket (*.zip)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>Themen:</translation>
    </message>
</context>
<context>
    <name>RangeHint</name>
    <message>
        <source>From %1 to %2</source>
        <extracomment>How far a number field goes; %1 and %2 are its least and its most.</extracomment>
        <translation>Von %1 bis %2</translation>
    </message>
    <message>
        <source>%1 (from %2 to %3)</source>
        <extracomment>A number field&apos;s tooltip, %1, and how far the field goes, from %2 to %3.</extracomment>
        <translation>%1 (von %2 bis %3)</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>Rückblick</translation>
    </message>
    <message>
        <source>Questions of the test</source>
        <translation>Fragen des Tests</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>Ihre Antwort</translation>
    </message>
    <message>
        <source>Correct sentence</source>
        <translation>Richtiger Satz</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Fehlerübung</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>%1: 1 question counted, %2 correct.</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;, %Ln the questions counted, %2 the correct ones.</extracomment>
        <translation>%1: 1 Frage gezählt, %2 richtig.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln questions counted, %2 correct.</source>
        <translation>
            <numerusform>%1: %Ln Frage gezählt, %2 richtig.</numerusform>
            <numerusform>%1: %Ln Fragen gezählt, %2 richtig.</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1, correct: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the sentence.</extracomment>
        <translation>Frage %1, richtig: %2</translation>
    </message>
    <message>
        <source>Question %1, no answer: correct is %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the correct sentence.</extracomment>
        <translation>Frage %1, keine Antwort: richtig ist %2</translation>
    </message>
    <message>
        <source>Question %1, false: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 tells what was wrong, in the phrases below.</extracomment>
        <translation>Frage %1, falsch: %2</translation>
    </message>
    <message>
        <source>you wrote %1, correct is %2</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is what the learner wrote, %2 the correct text.</extracomment>
        <translation>Sie haben %1 geschrieben, richtig ist %2</translation>
    </message>
    <message>
        <source>you left a blank empty, correct is %1</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is the right preposition.</extracomment>
        <translation>Sie haben eine Lücke leer gelassen, richtig ist %1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>separator</comment>
        <extracomment>Separator between the blanks told in a row&apos;s screen-reader text.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Listening test</source>
        <extracomment>Review&apos;s heading of a listening test (Test &gt; New listening test).</extracomment>
        <translation>Hörtest</translation>
    </message>
</context>
<context>
    <name>Rule</name>
    <message>
        <source>clock times and points in time</source>
        <extracomment>A rule&apos;s name; the English examples after it are not translated.</extracomment>
        <translation>Uhrzeiten und Zeitpunkte</translation>
    </message>
    <message>
        <source>a clock time or another point in time</source>
        <extracomment>A hint: what the blank asks for, without naming the preposition.</extracomment>
        <translation>eine Uhrzeit oder ein anderer Zeitpunkt</translation>
    </message>
    <message>
        <source>At stands before clock times, meals, festivals and other points in time, such as noon, night, the end of the week or the age of ten.</source>
        <translation>At steht vor Uhrzeiten, Mahlzeiten, Festen und anderen Zeitpunkten, etwa Mittag, Nacht, dem Ende der Woche oder dem Alter von zehn Jahren.</translation>
    </message>
    <message>
        <source>days and dates</source>
        <translation>Tage und Daten</translation>
    </message>
    <message>
        <source>a day or a date</source>
        <translation>ein Tag oder ein Datum</translation>
    </message>
    <message>
        <source>On stands before days, dates and special days.</source>
        <translation>On steht vor Wochentagen, Daten und besonderen Tagen.</translation>
    </message>
    <message>
        <source>months, years, seasons and parts of the day</source>
        <translation>Monate, Jahre, Jahreszeiten und Tageszeiten</translation>
    </message>
    <message>
        <source>a month, a year, a season, a century or a part of the day</source>
        <translation>ein Monat, ein Jahr, eine Jahreszeit, ein Jahrhundert oder eine Tageszeit</translation>
    </message>
    <message>
        <source>In stands before months, years, seasons, centuries and the parts of the day.</source>
        <translation>In steht vor Monaten, Jahren, Jahreszeiten, Jahrhunderten und Tageszeiten.</translation>
    </message>
    <message>
        <source>how long or how far</source>
        <translation>Dauer oder Strecke</translation>
    </message>
    <message>
        <source>a length of time or a distance</source>
        <translation>eine Zeitdauer oder eine Entfernung</translation>
    </message>
    <message>
        <source>For says how long something lasts or how far it goes.</source>
        <translation>For gibt an, wie lange etwas dauert oder wie weit es reicht.</translation>
    </message>
    <message>
        <source>since a point in the past</source>
        <translation>seit einem Zeitpunkt in der Vergangenheit</translation>
    </message>
    <message>
        <source>the point in the past when it began</source>
        <translation>der Zeitpunkt in der Vergangenheit, an dem es begann</translation>
    </message>
    <message>
        <source>Since gives the point in the past from which something has gone on until now.</source>
        <translation>Since nennt den Zeitpunkt in der Vergangenheit, von dem an etwas bis jetzt andauert.</translation>
    </message>
    <message>
        <source>within a period or an event</source>
        <translation>innerhalb eines Zeitraums oder Ereignisses</translation>
    </message>
    <message>
        <source>something that happens inside a period or an event</source>
        <translation>etwas, das innerhalb eines Zeitraums oder Ereignisses geschieht</translation>
    </message>
    <message>
        <source>During says that something happens within a period or an event.</source>
        <translation>During sagt, dass etwas innerhalb eines Zeitraums oder im Lauf eines Ereignisses geschieht.</translation>
    </message>
    <message>
        <source>a deadline</source>
        <translation>eine Frist</translation>
    </message>
    <message>
        <source>the latest time: not later than</source>
        <translation>der späteste Zeitpunkt: nicht später als</translation>
    </message>
    <message>
        <source>By gives the latest time: not later than then.</source>
        <translation>By nennt den spätesten Zeitpunkt: nicht später als dann.</translation>
    </message>
    <message>
        <source>up to a time</source>
        <translation>bis zu einem Zeitpunkt</translation>
    </message>
    <message>
        <source>the time when something stops</source>
        <translation>der Zeitpunkt, an dem etwas aufhört</translation>
    </message>
    <message>
        <source>Until says that something goes on up to a time and then stops.</source>
        <translation>Until sagt, dass etwas bis zu einem Zeitpunkt andauert und dann aufhört.</translation>
    </message>
    <message>
        <source>the start and end of a span</source>
        <translation>Anfang und Ende eines Zeitraums</translation>
    </message>
    <message>
        <source>where a span of time begins or ends</source>
        <translation>wo ein Zeitraum beginnt oder endet</translation>
    </message>
    <message>
        <source>From gives the start of a span of time, to or until its end.</source>
        <translation>From nennt den Anfang eines Zeitraums, to oder until sein Ende.</translation>
    </message>
    <message>
        <source>earlier or later</source>
        <translation>früher oder später</translation>
    </message>
    <message>
        <source>earlier or later than something else</source>
        <translation>früher oder später als etwas anderes</translation>
    </message>
    <message>
        <source>Before and after place one event earlier or later than another.</source>
        <translation>Before und after ordnen ein Ereignis früher oder später als ein anderes ein.</translation>
    </message>
    <message>
        <source>before a length of time is over</source>
        <translation>bevor eine Zeitspanne vorbei ist</translation>
    </message>
    <message>
        <source>a length of time from now, or not longer than it</source>
        <translation>eine Zeitspanne ab jetzt oder nicht länger als sie</translation>
    </message>
    <message>
        <source>In and within say when a length of time from now is over, or that something takes no longer.</source>
        <translation>In und within sagen, wann eine Zeitspanne ab jetzt vorbei ist oder dass etwas nicht länger dauert.</translation>
    </message>
    <message>
        <source>a point or a place where something happens</source>
        <translation>ein Punkt oder ein Ort des Geschehens</translation>
    </message>
    <message>
        <source>a point, or a place seen as a point</source>
        <translation>ein Punkt oder ein Ort, der als Punkt gesehen wird</translation>
    </message>
    <message>
        <source>At stands before a point, an address, or a place where people do something, such as a station, a school or a party.</source>
        <translation>At steht vor einem Punkt, einer Adresse oder einem Ort, an dem Menschen etwas tun, etwa einem Bahnhof, einer Schule oder einer Party.</translation>
    </message>
    <message>
        <source>on a surface or a line</source>
        <translation>auf einer Fläche oder Linie</translation>
    </message>
    <message>
        <source>touching a surface or along a line</source>
        <translation>berührt eine Fläche oder verläuft entlang einer Linie</translation>
    </message>
    <message>
        <source>On says that something touches a surface, lies along a line such as a road, a river or a page, or is aboard a bus, a train, a plane or a ship.</source>
        <translation>On sagt, dass etwas eine Fläche berührt, an einer Linie wie einer Straße, einem Fluss oder einer Buchseite liegt oder sich an Bord eines Busses, Zuges, Flugzeugs oder Schiffs befindet.</translation>
    </message>
    <message>
        <source>inside an area or a container</source>
        <translation>in einem Gebiet oder Behälter</translation>
    </message>
    <message>
        <source>inside an area, a building or a container</source>
        <translation>innerhalb eines Gebiets, eines Gebäudes oder eines Behälters</translation>
    </message>
    <message>
        <source>In says that something is inside an area, a building, a container, a picture or a group such as a team or the army.</source>
        <translation>In sagt, dass sich etwas innerhalb eines Gebiets, Gebäudes, Behälters oder Bildes befindet oder zu einer Gruppe wie einer Mannschaft oder der Armee gehört.</translation>
    </message>
    <message>
        <source>higher or lower</source>
        <translation>höher oder tiefer</translation>
    </message>
    <message>
        <source>higher or lower than something</source>
        <translation>höher oder tiefer als etwas</translation>
    </message>
    <message>
        <source>Above, over, below and under say that something is higher or lower than something else.</source>
        <translation>Above, over, below und under sagen, dass etwas höher oder tiefer als etwas anderes ist.</translation>
    </message>
    <message>
        <source>beside, near, in front or behind</source>
        <translation>neben, nahe, vor oder hinter</translation>
    </message>
    <message>
        <source>Near, by, next to, beside, opposite, around, behind and in front of place something close to something else.</source>
        <translation>Near, by, next to, beside, opposite, around, behind und in front of geben an, dass sich etwas nahe bei etwas anderem befindet.</translation>
    </message>
    <message>
        <source>between or among</source>
        <translation>zwischen oder inmitten</translation>
    </message>
    <message>
        <source>in the middle of two things, or of many</source>
        <translation>in der Mitte von zwei Dingen oder von vielen</translation>
    </message>
    <message>
        <source>Between places something in the middle of two things, among in the middle of many; both also say with whom something is shared.</source>
        <translation>Between ordnet etwas in der Mitte von zwei Dingen ein, among inmitten von vielen; beide sagen auch, mit wem etwas geteilt wird.</translation>
    </message>
    <message>
        <source>inside or outside a limit</source>
        <translation>innerhalb oder außerhalb einer Grenze</translation>
    </message>
    <message>
        <source>on one side of a wall or a limit</source>
        <translation>auf einer Seite einer Mauer oder Grenze</translation>
    </message>
    <message>
        <source>Inside, outside, within and beyond say on which side of a wall or a limit something is.</source>
        <translation>Inside, outside, within und beyond sagen, auf welcher Seite einer Mauer oder Grenze sich etwas befindet.</translation>
    </message>
    <message>
        <source>where to</source>
        <translation>wohin</translation>
    </message>
    <message>
        <source>To gives the place a movement ends at; towards gives only its direction.</source>
        <translation>To nennt den Ort, an dem eine Bewegung endet; towards nur ihre Richtung.</translation>
    </message>
    <message>
        <source>where from</source>
        <translation>woher</translation>
    </message>
    <message>
        <source>From gives the place a movement starts from, or where something comes from.</source>
        <translation>From nennt den Ort, an dem eine Bewegung beginnt, oder woher etwas kommt.</translation>
    </message>
    <message>
        <source>going in, out, on or off</source>
        <translation>hinein, hinaus, hinauf oder herunter</translation>
    </message>
    <message>
        <source>entering or leaving a space or a surface</source>
        <translation>in einen Raum oder auf eine Fläche gelangen oder sie verlassen</translation>
    </message>
    <message>
        <source>Into and onto say that a movement enters a space or a surface; out of and off that it leaves one.</source>
        <translation>Into und onto sagen, dass eine Bewegung in einen Raum oder auf eine Fläche führt; out of und off, dass sie ihn verlässt.</translation>
    </message>
    <message>
        <source>the way something goes</source>
        <translation>der Weg einer Bewegung</translation>
    </message>
    <message>
        <source>Across, through, along, past, over, around, up and down describe the path a movement takes.</source>
        <translation>Across, through, along, past, over, around, up und down beschreiben den Weg, den eine Bewegung nimmt.</translation>
    </message>
    <message>
        <source>verb and preposition</source>
        <translation>Verb und Präposition</translation>
    </message>
    <message>
        <source>The verb decides the preposition: learn the pair.</source>
        <translation>Das Verb bestimmt die Präposition: Lernen Sie das Paar.</translation>
    </message>
    <message>
        <source>adjective and preposition</source>
        <translation>Adjektiv und Präposition</translation>
    </message>
    <message>
        <source>The adjective decides the preposition: learn the pair.</source>
        <translation>Das Adjektiv bestimmt die Präposition: Lernen Sie das Paar.</translation>
    </message>
    <message>
        <source>noun and preposition</source>
        <translation>Nomen und Präposition</translation>
    </message>
    <message>
        <source>The noun decides the preposition: learn the pair.</source>
        <translation>Das Nomen bestimmt die Präposition: Lernen Sie das Paar.</translation>
    </message>
    <message>
        <source>phrasal verbs</source>
        <translation>Phrasal Verbs</translation>
    </message>
    <message>
        <source>a verb whose meaning changes with the small word after it</source>
        <translation>ein Verb, dessen Bedeutung sich mit dem kleinen Wort danach ändert</translation>
    </message>
    <message>
        <source>A phrasal verb has its own meaning with its particle: learn the pair.</source>
        <translation>Ein Phrasal Verb hat mit seiner Partikel eine eigene Bedeutung: Lernen Sie das Paar.</translation>
    </message>
    <message>
        <source>means of transport and communication</source>
        <translation>Verkehrs- und Kommunikationsmittel</translation>
    </message>
    <message>
        <source>how someone travels or sends something</source>
        <translation>wie jemand reist oder etwas schickt</translation>
    </message>
    <message>
        <source>By stands before a means of transport or communication without an article; on foot is the exception.</source>
        <translation>By steht ohne Artikel vor einem Verkehrs- oder Kommunikationsmittel; on foot ist die Ausnahme.</translation>
    </message>
    <message>
        <source>fixed expressions</source>
        <translation>feste Wendungen</translation>
    </message>
    <message>
        <source>The preposition belongs to a fixed expression: learn it as a whole.</source>
        <translation>Die Präposition gehört zu einer festen Wendung: Lernen Sie sie als Ganzes.</translation>
    </message>
    <message>
        <source>who does it</source>
        <translation>wer es tut</translation>
    </message>
    <message>
        <source>who or what does the action</source>
        <translation>wer oder was die Handlung ausführt</translation>
    </message>
    <message>
        <source>By names who or what does the action, after a passive verb or a work.</source>
        <translation>By nennt, wer oder was die Handlung ausführt, nach einem Verb im Passiv oder bei einem Werk.</translation>
    </message>
    <message>
        <source>tool, company or feature</source>
        <translation>Werkzeug, Begleitung oder Merkmal</translation>
    </message>
    <message>
        <source>what is used, what someone has or wears, or who is along</source>
        <translation>was benutzt wird, was jemand hat oder trägt oder wer dabei ist</translation>
    </message>
    <message>
        <source>With names the tool used, a feature someone has, or who is along; in names what someone wears.</source>
        <translation>With nennt das benutzte Werkzeug, ein Merkmal, das jemand hat, oder wer dabei ist; in nennt, was jemand trägt.</translation>
    </message>
    <message>
        <source>the way it is done</source>
        <translation>die Art und Weise</translation>
    </message>
    <message>
        <source>how something is done</source>
        <translation>wie etwas getan wird</translation>
    </message>
    <message>
        <source>By with a verb in -ing or a method says how something is done.</source>
        <translation>By mit einem Verb auf -ing oder einer Methode sagt, wie etwas getan wird.</translation>
    </message>
    <message>
        <source>purpose or receiver</source>
        <translation>Zweck oder Empfänger</translation>
    </message>
    <message>
        <source>For names who receives something, or the purpose of something.</source>
        <translation>For nennt, wer etwas bekommt, oder den Zweck von etwas.</translation>
    </message>
    <message>
        <source>what it is about</source>
        <translation>worum es geht</translation>
    </message>
    <message>
        <source>the subject of something</source>
        <translation>das Thema von etwas</translation>
    </message>
    <message>
        <source>About and on give the subject of a talk, a book or a thought.</source>
        <translation>About und on nennen das Thema eines Gesprächs, eines Buchs oder eines Gedankens.</translation>
    </message>
    <message>
        <source>likeness or role</source>
        <translation>Ähnlichkeit oder Rolle</translation>
    </message>
    <message>
        <source>Like compares with something similar; as gives a role or a function.</source>
        <translation>Like vergleicht mit etwas Ähnlichem; as nennt eine Rolle oder eine Funktion.</translation>
    </message>
    <message>
        <source>part, amount or belonging</source>
        <translation>Teil, Menge oder Zugehörigkeit</translation>
    </message>
    <message>
        <source>a part, an amount, or what something belongs to</source>
        <translation>ein Teil, eine Menge oder das, wozu etwas gehört</translation>
    </message>
    <message>
        <source>Of links a part, an amount or a feature to what it belongs to.</source>
        <translation>Of verbindet einen Teil, eine Menge oder ein Merkmal mit dem, wozu es gehört.</translation>
    </message>
    <message>
        <source>reason or cause</source>
        <translation>Grund oder Ursache</translation>
    </message>
    <message>
        <source>the reason something happens</source>
        <translation>der Grund, warum etwas geschieht</translation>
    </message>
    <message>
        <source>Because of, due to and from give the cause of something.</source>
        <translation>Because of, due to und from nennen die Ursache von etwas.</translation>
    </message>
    <message>
        <source>for or against</source>
        <translation>dafür oder dagegen</translation>
    </message>
    <message>
        <source>pressing on, hitting or opposing something, or supporting it</source>
        <translation>Druck oder Stoß auf etwas, Widerstand oder Unterstützung</translation>
    </message>
    <message>
        <source>Against says that something presses on or hits something, or that someone opposes it; for that they support it.</source>
        <translation>Against sagt, dass etwas auf etwas drückt oder es trifft oder dass jemand sich dem widersetzt; for, dass jemand es unterstützt.</translation>
    </message>
    <message>
        <source>exception or contrast</source>
        <translation>Ausnahme oder Gegensatz</translation>
    </message>
    <message>
        <source>something left out, or true all the same</source>
        <translation>etwas wird ausgenommen oder gilt trotzdem</translation>
    </message>
    <message>
        <source>Except and apart from leave something out; despite says that something is true all the same.</source>
        <translation>Except und apart from nehmen etwas aus; despite sagt, dass etwas trotzdem gilt.</translation>
    </message>
    <message>
        <source>amounts and measures</source>
        <translation>Mengen und Maße</translation>
    </message>
    <message>
        <source>an amount, a rate or a measure</source>
        <translation>eine Menge, eine Rate oder ein Maß</translation>
    </message>
    <message>
        <source>By, at, over, under and per give amounts, speeds, differences and rates.</source>
        <translation>By, at, over, under und per geben Mengen, Geschwindigkeiten, Unterschiede und Raten an.</translation>
    </message>
    <message>
        <source>close to something, or on one of its sides</source>
        <translation>nahe bei etwas, davor oder dahinter</translation>
    </message>
    <message>
        <source>the place a movement ends at, or its direction</source>
        <translation>der Ort, an dem eine Bewegung endet, oder ihre Richtung</translation>
    </message>
    <message>
        <source>the place a movement starts, or the source of something</source>
        <translation>der Ort, an dem eine Bewegung beginnt, oder die Herkunft von etwas</translation>
    </message>
    <message>
        <source>the path a movement takes</source>
        <translation>der Weg entlang, quer über oder vorbei an etwas</translation>
    </message>
    <message>
        <source>the verb before it needs a particular preposition</source>
        <translation>das Verb davor verlangt eine bestimmte Präposition</translation>
    </message>
    <message>
        <source>the adjective before it needs a particular preposition</source>
        <translation>das Adjektiv davor verlangt eine bestimmte Präposition</translation>
    </message>
    <message>
        <source>the noun before it needs a particular preposition</source>
        <translation>das Nomen davor verlangt eine bestimmte Präposition</translation>
    </message>
    <message>
        <source>a fixed expression, learned whole</source>
        <translation>Teil einer festen Wendung</translation>
    </message>
    <message>
        <source>who receives it, or its purpose</source>
        <translation>wer es bekommt oder wozu es dient</translation>
    </message>
    <message>
        <source>a likeness, or the role something has</source>
        <translation>wie etwas ist oder welche Rolle es hat</translation>
    </message>
</context>
<context>
    <name>SentencePreview</name>
    <message>
        <source>Pre&amp;view of the sentence:</source>
        <extracomment>Sentence-bank editor: caption over the drawings of the sentence under the cursor.</extracomment>
        <translation>&amp;Vorschau des Satzes:</translation>
    </message>
    <message>
        <source>Three &amp;more</source>
        <extracomment>Sentence-bank editor: draws the sentence under the cursor three more times.</extracomment>
        <translation>&amp;Noch drei</translation>
    </message>
    <message>
        <source>Preview: the sentence under the cursor, drawn three times</source>
        <extracomment>Sentence-bank editor: read out for the preview of the sentence under the cursor.</extracomment>
        <translation>Vorschau: der Satz unter dem Cursor, dreimal gezogen</translation>
    </message>
    <message>
        <source>Draw the sentence three more times</source>
        <extracomment>Sentence-bank editor: read out for the button that draws three more.</extracomment>
        <translation>Den Satz noch dreimal ziehen</translation>
    </message>
    <message>
        <source>Put the cursor on a sentence to see it drawn.</source>
        <extracomment>Sentence-bank editor: the preview when the cursor stands on no sentence.</extracomment>
        <translation>Setzen Sie den Cursor auf einen Satz, um ihn gezogen zu sehen.</translation>
    </message>
    <message>
        <source>This sentence, or a list it draws from, has a fault; see the faults below.</source>
        <extracomment>Sentence-bank editor: the preview of a sentence the check finds a fault in.</extracomment>
        <translation>Dieser Satz oder eine Liste, aus der er zieht, hat einen Fehler; siehe die Fehler unten.</translation>
    </message>
</context>
<context>
    <name>TfPrepositions</name>
    <message>
        <source>English Grammar</source>
        <extracomment>Window title.</extracomment>
        <translation>Englische Grammatik</translation>
    </message>
    <message>
        <source>English Grammar: Prepositions.</source>
        <extracomment>Title line at the top of the window.</extracomment>
        <translation>Englische Grammatik: Präpositionen.</translation>
    </message>
    <message>
        <source>Question:</source>
        <extracomment>Heading above the sentence, seen only before the window starts; the program shows the heading &quot;Question&quot; or &quot;Question 3/20&quot; here.</extracomment>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Type each preposition over its blank. F3 selects the next blank, Enter answers and then asks the next question, Shift+Enter starts a new line.</source>
        <extracomment>F3, Enter and Shift+Enter are key names; write them as the keys are labelled in your language.</extracomment>
        <translation>Schreiben Sie jede Präposition über ihre Lücke. F3 wählt die nächste Lücke aus, die Eingabetaste prüft die Antwort und stellt dann die nächste Frage, Umschalt+Eingabetaste beginnt eine neue Zeile.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>memo</comment>
        <extracomment>Screen-reader name of the box that holds the sentence to complete.</extracomment>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <extracomment>Heading above the box that shows the correct sentence.</extracomment>
        <translation>Richtige Antwort:</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <extracomment>Screen-reader name of the box that shows the correct sentence.</extracomment>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>Heading above the score boxes.</extracomment>
        <translation>Auswertung:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Evaluation: how many questions have been asked so far (a count, not a button).
----------
Evaluation box: how many questions have been asked so far.</extracomment>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Evaluation: how many answers were right (a count).
----------
Evaluation box: how many answers were right.</extracomment>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Evaluation: how many answers were wrong (a count).
----------
Evaluation box: how many answers were wrong.</extracomment>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>No answer</source>
        <extracomment>Evaluation: how many questions were skipped without an answer (a count).
----------
Evaluation box: how many questions were skipped.</extracomment>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Evaluation: the score in percent.
----------
Evaluation box: the score in percent.</extracomment>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Button that shows the next sentence (choose a verb or a noun, as buttons read in your language); the letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Frage</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>Frage</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <extracomment>Button that checks the typed sentence; the letter after &amp; is its Alt shortcut and must differ from the Question button&apos;s.</extracomment>
        <translation>&amp;Antwort</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <extracomment>Menu with New and Exit; a test here is one round of questions. The letter after &amp; is the Alt shortcut; menu titles need different letters.</extracomment>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Submenu listing the interface languages, each in its own name.</extracomment>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Test menu: start a new test.</extracomment>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Test menu: end the program.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows the program&apos;s name and version.</extracomment>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <extracomment>Error box text when an error has no message of its own.</extracomment>
        <translation>Ein unerwarteter Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Press OK to continue, or Abort to end the program.</source>
        <extracomment>Last line of the error box; OK and Abort are its buttons, named as your desktop names them.</extracomment>
        <translation>Klicken Sie auf „OK“, um fortzufahren, oder auf „Abbrechen“, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets.</extracomment>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>This file already exists:
%1

Do you want to replace it?</source>
        <extracomment>%1 is the path of an exercise sheet.</extracomment>
        <translation>Diese Datei ist bereits vorhanden:
%1

Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>These files already exist:
%1

Do you want to replace them?</source>
        <extracomment>%1 lists the paths of both exercise sheets, one a line.</extracomment>
        <translation>Diese Dateien sind bereits vorhanden:
%1

Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <extracomment>Caption of the About box; Quorvel is the program&apos;s name.</extracomment>
        <translation>Über „Quorvel“</translation>
    </message>
    <message>
        <source>English grammar:
Prepositions exercise generator.

Version %1</source>
        <extracomment>About box; %1 is the version number.</extracomment>
        <translation>Englische Grammatik:
Übungsgenerator für Präpositionen.

Version %1</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks.</extracomment>
        <translation>Auch der übrige Satz wurde verändert.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a test.</extracomment>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence: question %1 of %2, for example &quot;Question 3/20&quot;.</extracomment>
        <translation>Frage %1/%2</translation>
    </message>
    <message>
        <source>All questions done. Prepositions test finished.</source>
        <translation>Alle Fragen bearbeitet. Der Präpositionstest ist beendet.</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <extracomment>Shown in the correct-answer box after a right answer.</extracomment>
        <translation>Ihre Antwort ist richtig!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <extracomment>Error after Options &gt; Number of questions; %1 is what the learner typed.</extracomment>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <extracomment>Error while writing an exercise sheet; %1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Die Datei „%1“ kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>The name contains a character that file names cannot hold</source>
        <extracomment>Reason why an exercise sheet could not be written.</extracomment>
        <translation>Der Name enthält ein Zeichen, das in Dateinamen nicht erlaubt ist</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <extracomment>Separator between the prepositions listed for a screen reader.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>No answer. The prepositions are: %1.</source>
        <extracomment>Screen-reader text after a skipped or empty answer; %1 lists the prepositions.</extracomment>
        <translation>Keine Antwort. Die Präpositionen lauten: %1.</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too. The prepositions are: %1.</source>
        <extracomment>Screen-reader text; %1 lists the prepositions.</extracomment>
        <translation>Auch der übrige Satz wurde verändert. Die Präpositionen lauten: %1.</translation>
    </message>
    <message>
        <source>Blank %1: left empty, correct is %2.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 the right preposition.</extracomment>
        <translation>Lücke %1: leer gelassen, richtig ist %2.</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>Lücke %1: Sie haben %2 geschrieben, richtig ist %3.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <extracomment>Button beside OK in the message at the end of a test, shown when sentences are due: starts a practice of them, as Test &gt; Practise mistakes does. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Fehler üben</translation>
    </message>
    <message>
        <source>&amp;Review last test</source>
        <translation>&amp;Rückblick auf den letzten Test</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>Meinen &amp;Verlauf löschen...</translation>
    </message>
    <message>
        <source>&amp;Open sentence bank...</source>
        <translation>&amp;Satzsammlung öffnen...</translation>
    </message>
    <message>
        <source>&amp;Built-in sentences</source>
        <translation>&amp;Mitgelieferte Sätze</translation>
    </message>
    <message>
        <source>&amp;Print exercise...</source>
        <translation>Übung &amp;drucken...</translation>
    </message>
    <message>
        <source>&amp;Save sentences as bank...</source>
        <translation>Sätze als Satzsammlung &amp;speichern...</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>Englische Grammatik: %1</translation>
    </message>
    <message>
        <source>Creating the PDF exercise...</source>
        <translation>PDF-Übung wird erstellt...</translation>
    </message>
    <message>
        <source>Create P&amp;DF exercise...</source>
        <translation>&amp;PDF-Übung erstellen...</translation>
    </message>
    <message>
        <source>Answer by &amp;choosing</source>
        <extracomment>Options menu, a check mark: four prepositions are offered for each blank, to choose by button or number key instead of typing. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Antworten durch Aus&amp;wählen</translation>
    </message>
    <message>
        <source>%1. Blank %2 of %3 selected</source>
        <extracomment>Screen-reader description of the sentence box while answering by choosing: %1 is the heading such as &quot;Question 3/20&quot;, then which blank of how many the options fill.</extracomment>
        <translation>%1. Lücke %2 von %3 ausgewählt</translation>
    </message>
    <message>
        <source>Press Enter or Question for the first sentence.</source>
        <extracomment>Shown greyed in the empty sentence box before the first question; Enter is the key, Question the button&apos;s name.</extracomment>
        <translation>Drücken Sie die Eingabetaste oder „Frage“ für den ersten Satz.</translation>
    </message>
    <message>
        <source>&amp;Forgive spaces and capitals</source>
        <extracomment>Options menu, a check mark: a sentence counts as correct when its prepositions are right but written with other capitals or with extra spaces. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Leerzeichen und Groß-/Kleinschreibung &amp;tolerieren</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <extracomment>Button beside OK in the message at the end of a test: opens the review of the test just finished. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Rückblick</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>Fehlerübung</translation>
    </message>
    <message>
        <source>Practice %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a practice: question %1 of %2, for example &quot;Practice 3/12&quot;.</extracomment>
        <translation>Fehlerübung %1/%2</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter).</source>
        <extracomment>A blank that holds the right preposition with another capital; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>Lücke %1: Sie haben %2 geschrieben, richtig ist %3 (Groß-/Kleinschreibung).</translation>
    </message>
    <message>
        <source>Blank %1: right preposition, extra spaces.</source>
        <extracomment>A blank that holds the right preposition with spaces around it; %1 is its number.</extracomment>
        <translation>Lücke %1: richtige Präposition, überzählige Leerzeichen.</translation>
    </message>
    <message>
        <source>Answer &amp;evaluation</source>
        <extracomment>Submenu choosing what false and missing answers cost; its entries such as &quot;1 -1&quot; are formulas and are not translated.</extracomment>
        <translation>Antwort&amp;bewertung</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <extracomment>Language menu entry: follow the language of the desktop.</extracomment>
        <translation>&amp;Systemstandard</translation>
    </message>
    <message>
        <source>Pro&amp;gress...</source>
        <translation>&amp;Lernfortschritt...</translation>
    </message>
    <message>
        <source>&amp;Number of questions</source>
        <extracomment>Label of the dialog that asks for the length of the next test (20 to 359).</extracomment>
        <translation>&amp;Anzahl der Fragen</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter and extra spaces).</source>
        <extracomment>A blank with another capital and extra spaces; %1 is its number, %2 what the learner typed without the spaces, %3 the right preposition.</extracomment>
        <translation>Lücke %1: Sie haben %2 geschrieben, richtig ist %3 (Groß-/Kleinschreibung und überzählige Leerzeichen).</translation>
    </message>
    <message>
        <source>Export flashcards for &amp;Anki...</source>
        <extracomment>Extras menu: writes a deck file for the flashcard program Anki.</extracomment>
        <translation>Karteikarten für &amp;Anki exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;quiz for a learning platform...</source>
        <extracomment>Extras menu: writes the sentences as a quiz for Moodle or for platforms that import QTI.</extracomment>
        <translation>&amp;Quiz für eine Lernplattform exportieren...</translation>
    </message>
    <message>
        <source>A part of Quorvel is missing: %1</source>
        <extracomment>Error when a part of the installed program (a library file) cannot be loaded; %1 is the system&apos;s reason, naming the file.</extracomment>
        <translation>Ein Teil von Quorvel fehlt: %1</translation>
    </message>
    <message>
        <source>Daily &amp;goal...</source>
        <extracomment>Options menu: opens a dialog asking how many questions a day the learner means to answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Tages&amp;ziel...</translation>
    </message>
    <message>
        <source>Second &amp;try before the answer</source>
        <extracomment>Options menu, a check mark: after a false answer the wrong blanks are marked and the learner answers once more before the sentence is scored and the correct one shown. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Zweiter &amp;Versuch vor der Lösung</translation>
    </message>
    <message>
        <source>Not yet right. Correct the sentence and answer once more.</source>
        <translation>Noch nicht richtig. Korrigieren Sie den Satz und antworten Sie noch einmal.</translation>
    </message>
    <message>
        <source>Not yet right: the marked blanks are wrong. Correct them and answer once more.</source>
        <translation>Noch nicht richtig: Die markierten Lücken sind falsch. Korrigieren Sie sie und antworten Sie noch einmal.</translation>
    </message>
    <message>
        <source>Wrong blanks: %1.</source>
        <translation>Falsche Lücken: %1.</translation>
    </message>
    <message>
        <source>All sentences done. Practice finished.</source>
        <extracomment>Message at the end of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>Alle Sätze bearbeitet. Die Übung ist beendet.</translation>
    </message>
    <message>
        <source>%1 of %2 correct, %3</source>
        <extracomment>The score under the message at the end of a test: %1 answers right of %2 questions, %3 their share with its percent sign, for example &quot;16 of 20 correct, 80%&quot;.</extracomment>
        <translation>%1 von %2 richtig, %3</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1. The prepositions are: %2.</source>
        <extracomment>Screen-reader text when the learner changed more than the blanks; %1 says what changed (for example &quot;the full stop is missing&quot;), %2 lists the prepositions.</extracomment>
        <translation>Auch der übrige Satz wurde verändert: %1. Die Präpositionen lauten: %2.</translation>
    </message>
    <message>
        <source>; </source>
        <comment>change separator</comment>
        <extracomment>Between two changes the learner made to the sentence, as in &quot;a word was changed: &apos;house&apos; for &apos;home&apos;; the full stop is missing&quot;.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>the full stop is missing</source>
        <extracomment>A change the learner made to the sentence besides the blanks.</extracomment>
        <translation>der Punkt fehlt</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; is missing</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>ein „%1“ fehlt</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; was added</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>ein „%1“ wurde hinzugefügt</translation>
    </message>
    <message>
        <source>a word was changed: &apos;%1&apos; for &apos;%2&apos;</source>
        <extracomment>A change the learner made to the sentence: %1 is the word the learner wrote in place of the sentence&apos;s word %2 (both English).</extracomment>
        <translation>ein Wort wurde geändert: „%1“ statt „%2“</translation>
    </message>
    <message>
        <source>a word is missing: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word left out.</extracomment>
        <translation>ein Wort fehlt: „%1“</translation>
    </message>
    <message>
        <source>a word was added: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word added.</extracomment>
        <translation>ein Wort wurde hinzugefügt: „%1“</translation>
    </message>
    <message>
        <source>the spaces were changed</source>
        <extracomment>A change the learner made to the sentence: the words are right, their spacing is not.</extracomment>
        <translation>die Leerzeichen wurden geändert</translation>
    </message>
    <message>
        <source>several words were changed</source>
        <extracomment>Said instead of naming the changes when the learner changed more than two words of the sentence.</extracomment>
        <translation>mehrere Wörter wurden geändert</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks; %1 says what changed, for example &quot;the full stop is missing&quot;.</extracomment>
        <translation>Auch der übrige Satz wurde verändert: %1.</translation>
    </message>
    <message>
        <source>New sentence ban&amp;k...</source>
        <extracomment>Test menu: opens the editor on a new sentence bank.</extracomment>
        <translation>Neue Satzsamm&amp;lung...</translation>
    </message>
    <message>
        <source>&amp;Edit sentence bank...</source>
        <extracomment>Test menu: opens the editor on the sentence bank in use (the built-in sentences as a copy).</extracomment>
        <translation>Satzsammlung bearbeit&amp;en...</translation>
    </message>
    <message>
        <source>&amp;Number of questions...</source>
        <extracomment>Options menu: opens a dialog asking how many questions the next test has.</extracomment>
        <translation>&amp;Anzahl der Fragen...</translation>
    </message>
    <message>
        <source>&amp;Create exercise file...</source>
        <extracomment>Extras menu: writes a printable questions sheet and its answers sheet.</extracomment>
        <translation>Übungsdatei &amp;erstellen...</translation>
    </message>
    <message>
        <source>To&amp;pics...</source>
        <extracomment>Options menu: opens a dialog of check boxes, one per topic of the prepositions (time, place, ...); the next tests ask only sentences of the topics checked. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>The&amp;men...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Test menu: shows what the blank the cursor stands in asks for, without giving its preposition. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>The blanks of this question have no rules to hint at.</source>
        <extracomment>Tooltip of the greyed Test &gt; Hint entry: the sentence bank names no rule for any blank of the question on screen.</extracomment>
        <translation>Die Lücken dieser Frage haben keine Regeln für einen Tipp.</translation>
    </message>
    <message>
        <source>Correct. Also right here: %1.</source>
        <extracomment>Shown after a right answer that used another accepted preposition; %1 lists the sentence&apos;s own prepositions of those blanks (English), for example &quot;Correct. Also right here: near.&quot;</extracomment>
        <translation>Richtig. Hier ginge auch: %1.</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3.</source>
        <extracomment>Under the correct sentence, why a wrong blank takes its preposition: %1 the blank&apos;s number, %2 the preposition (English), %3 the rule&apos;s name, for example &quot;Blank 2: on, days and dates.&quot;</extracomment>
        <translation>Lücke %1: %2, %3.</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3 (%4).</source>
        <extracomment>As &quot;Blank %1: %2, %3.&quot; with %4 the rule&apos;s English examples, for example &quot;Blank 2: on, days and dates (on Monday, on 5 May).&quot;</extracomment>
        <translation>Lücke %1: %2, %3 (%4).</translation>
    </message>
    <message>
        <source>Blank %1: %2</source>
        <extracomment>A hint for the blank the cursor stands in: %1 its number, %2 what the blank asks for without naming the preposition, for example &quot;Blank 1: a day or a date&quot;.</extracomment>
        <translation>Lücke %1: %2</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics: every test asks all its sentences.</source>
        <translation>Die verwendete Satzsammlung nennt keine Themen: Jeder Test fragt alle ihre Sätze.</translation>
    </message>
    <message>
        <source>No printer is installed on this computer. The sheets can be made as a PDF instead, to print elsewhere.</source>
        <extracomment>Extras &gt; Print exercise... on a computer without a printer.</extracomment>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet. Die Blätter können stattdessen als PDF erstellt und anderswo gedruckt werden.</translation>
    </message>
    <message>
        <source>Make a &amp;PDF...</source>
        <extracomment>Button of the no-printer message: opens Extras &gt; Create PDF exercise... instead.</extracomment>
        <translation>Als &amp;PDF erstellen...</translation>
    </message>
    <message>
        <source>Listen to the sentence</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button with a loudspeaker beside Answer: reads the sentence aloud (before the answer with a pause at each blank, after it whole).</extracomment>
        <translation>Satz anhören</translation>
    </message>
    <message>
        <source>L&amp;isten</source>
        <extracomment>Test menu: reads the sentence aloud; before the answer the blanks are pauses, after it the whole sentence is read. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Anhören</translation>
    </message>
    <message>
        <source>New listenin&amp;g test</source>
        <extracomment>Test menu: start a test in which each sentence is read aloud whole and the learner types what was heard. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Neuer &amp;Hörtest</translation>
    </message>
    <message>
        <source>&amp;Read aloud after each answer</source>
        <extracomment>Options menu, a check mark: the correct sentence is read aloud after each answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Nach jeder Antwort vor&amp;lesen</translation>
    </message>
    <message>
        <source>&amp;Voice...</source>
        <extracomment>Options menu: choose the voice and the speed of the reading aloud. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>St&amp;imme...</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a listening test (Test &gt; New listening test).</extracomment>
        <translation>Hörtest</translation>
    </message>
    <message>
        <source>Listening %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a listening test: question %1 of %2, for example &quot;Listening 3/20&quot;.</extracomment>
        <translation>Hörtest %1/%2</translation>
    </message>
    <message>
        <source>Install an English voice in the Windows settings to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Windows: no English voice is installed.</extracomment>
        <translation>Installieren Sie in den Windows-Einstellungen eine englische Stimme, um die Sätze zu hören.</translation>
    </message>
    <message>
        <source>Install qt6-speech-flite-plugin to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Linux: no speech engine or English voice is installed; qt6-speech-flite-plugin is a package name.</extracomment>
        <translation>Installieren Sie qt6-speech-flite-plugin, um die Sätze zu hören.</translation>
    </message>
    <message>
        <source>Reading the sentences aloud...</source>
        <extracomment>Progress while the sentences of an Anki deck &quot;With sound&quot; are turned into audio.</extracomment>
        <translation>Die Sätze werden vorgelesen...</translation>
    </message>
    <message>
        <source>Listen to the sentence (%1)</source>
        <extracomment>Tooltip of the loudspeaker button beside Answer; %1 is its key, Ctrl+L.</extracomment>
        <translation>Satz anhören (%1)</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Time</source>
        <extracomment>A topic of prepositions: when, how long, from or until when.</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>A topic of prepositions: where something is.</extracomment>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Movement</source>
        <extracomment>A topic of prepositions: direction or path.</extracomment>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Dependent prepositions</source>
        <extracomment>A topic: prepositions required by the word before them (depend on, good at).</extracomment>
        <translation>Abhängige Präpositionen</translation>
    </message>
    <message>
        <source>Fixed phrases</source>
        <extracomment>A topic: fixed expressions (by bus, on purpose, at least).</extracomment>
        <translation>Feste Wendungen</translation>
    </message>
    <message>
        <source>Other uses</source>
        <extracomment>A topic: agent, means, purpose, comparison, exception, part (written by, for you).</extracomment>
        <translation>Andere Verwendungen</translation>
    </message>
</context>
<context>
    <name>TopicChoice</name>
    <message>
        <source>Topics</source>
        <extracomment>The topic check boxes&apos; list, as a screen reader names it.</extracomment>
        <translation>Themen</translation>
    </message>
    <message>
        <source>The sentences of this bank name no topics.</source>
        <extracomment>Beside the topics of a bank whose sentences name none.</extracomment>
        <translation>Die Sätze dieser Sammlung nennen keine Themen.</translation>
    </message>
    <message>
        <source>No sentence of this bank has this topic.</source>
        <extracomment>Over a topic that has no sentence in the bank in use.</extracomment>
        <translation>Kein Satz dieser Sammlung hat dieses Thema.</translation>
    </message>
</context>
<context>
    <name>TopicsDialog</name>
    <message>
        <source>New tests ask sentences of these topics:</source>
        <extracomment>Options &gt; Topics: above one check box per topic of the prepositions.</extracomment>
        <translation>Neue Tests fragen Sätze dieser Themen:</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu bar: the size of the text and the colours.</extracomment>
        <translation>An&amp;sicht</translation>
    </message>
    <message>
        <source>&amp;Larger text</source>
        <extracomment>View menu: the sentences and the feedback in larger type (Ctrl++).</extracomment>
        <translation>Text &amp;größer</translation>
    </message>
    <message>
        <source>&amp;Smaller text</source>
        <extracomment>View menu: the sentences and the feedback in smaller type (Ctrl+-).</extracomment>
        <translation>Text &amp;kleiner</translation>
    </message>
    <message>
        <source>&amp;Normal text size</source>
        <extracomment>View menu: the sentences and the feedback in the type size of a first start (Ctrl+0).</extracomment>
        <translation>&amp;Normale Textgröße</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <extracomment>View menu, a check mark: light text on dark backgrounds in every window.</extracomment>
        <translation>&amp;Dunkel</translation>
    </message>
</context>
<context>
    <name>VoiceDialog</name>
    <message>
        <source>&amp;Try</source>
        <extracomment>Voice dialog: button that reads a sample sentence with the voice and rate chosen.</extracomment>
        <translation>Anhö&amp;ren</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>Caption of Options &gt; Voice.</extracomment>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <extracomment>Voice dialog: the speech engine (a program installed in the system).</extracomment>
        <translation>&amp;Programm:</translation>
    </message>
    <message>
        <source>V&amp;oice:</source>
        <extracomment>Voice dialog: the English voices the engine offers.</extracomment>
        <translation>&amp;Stimme:</translation>
    </message>
    <message>
        <source>&amp;Rate:</source>
        <extracomment>Voice dialog: how fast the voice reads, slow to the left.</extracomment>
        <translation>&amp;Tempo:</translation>
    </message>
</context>
<context>
    <name>WrittenMessage</name>
    <message>
        <source>Show in &amp;folder</source>
        <extracomment>Button of the message after a file is written: opens its folder in the file manager.</extracomment>
        <translation>Im &amp;Ordner zeigen</translation>
    </message>
    <message>
        <source>Nothing on this computer can open it. The file is here:
%1</source>
        <extracomment>The desktop has no program to open a file or folder with; %1 is the file&apos;s full path.</extracomment>
        <translation>Kein Programm auf diesem Computer kann sie öffnen. Die Datei liegt hier:
%1</translation>
    </message>
    <message>
        <source>Written: %1 (1 question).</source>
        <extracomment>%1 is the name of the file written.</extracomment>
        <translation>Geschrieben: %1 (1 Frage).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln questions).</source>
        <extracomment>%1 is the name of the file written; every version&apos;s questions counted.</extracomment>
        <translation>
            <numerusform>Geschrieben: %1 (%Ln Frage).</numerusform>
            <numerusform>Geschrieben: %1 (%Ln Fragen).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 card).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>Geschrieben: %1 (1 Karte).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln cards).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>
            <numerusform>Geschrieben: %1 (%Ln Karte).</numerusform>
            <numerusform>Geschrieben: %1 (%Ln Karten).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 sentence).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>Geschrieben: %1 (1 Satz).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln sentences).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>
            <numerusform>Geschrieben: %1 (%Ln Satz).</numerusform>
            <numerusform>Geschrieben: %1 (%Ln Sätze).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>it is a folder</source>
        <translation>es handelt sich um einen Ordner</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>es handelt sich nicht um eine SQLite-Datenbank</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>die Datei ist unvollständig</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2) and cannot be renamed aside. Your answers are not being kept.</source>
        <translation>Die Verlaufsdatei %1 kann nicht gelesen werden (%2) und lässt sich auch nicht umbenennen. Ihre Antworten werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The record %1 could not be read (%2). It has been renamed to %3, and a fresh record has been started.</source>
        <translation>Die Verlaufsdatei %1 konnte nicht gelesen werden (%2). Sie wurde in %3 umbenannt, und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2). Your answers are not being kept.</source>
        <translation>Die Verlaufsdatei %1 kann nicht gelesen werden (%2). Ihre Antworten werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Your answers are not being kept: the record %1 cannot be written (%2).</source>
        <translation>Ihre Antworten werden nicht gespeichert: Die Verlaufsdatei %1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>The record %1 was written by a newer version of Quorvel. It is left as it is, and your answers are not being kept.</source>
        <translation>Die Verlaufsdatei %1 wurde von einer neueren Version von Quorvel geschrieben. Sie bleibt unverändert, und Ihre Antworten werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>it holds other data</source>
        <translation>die Datei enthält andere Daten</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be written (%2).</source>
        <translation>Ihre Antworten werden nicht mehr gespeichert: Die Verlaufsdatei %1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>it cannot be renamed</source>
        <translation>die Datei kann nicht umbenannt werden</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be read (%2).</source>
        <translation>Ihre Antworten werden nicht mehr gespeichert: Die Verlaufsdatei %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>the record is not open</source>
        <translation>der Verlauf ist nicht geöffnet</translation>
    </message>
    <message>
        <source>template %1 of the sentence bank &quot;%2&quot; is unknown</source>
        <translation>Vorlage %1 der Satzsammlung „%2“ ist unbekannt</translation>
    </message>
</context>
<context>
    <name>quorvel::exercise::SheetTexts</name>
    <message>
        <source>English Grammar: Prepositions.</source>
        <translation>Englische Grammatik: Präpositionen.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Version %1 of %2</source>
        <translation>Version %1 von %2</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>Englische Grammatik: %1</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Startwert %1</translation>
    </message>
    <message>
        <source>Version %1: %2 blanks</source>
        <translation>Version %1: %2 Lücken</translation>
    </message>
    <message>
        <source>Topics: %1</source>
        <translation>Themen: %1</translation>
    </message>
</context>
</TS>

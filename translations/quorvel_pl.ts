<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AnkiExportDialog</name>
    <message>
        <source>Export flashcards for Anki</source>
        <extracomment>Title of the dialog that writes a deck file for the flashcard program Anki.</extracomment>
        <translation>Eksportuj fiszki do Anki</translation>
    </message>
    <message>
        <source>&amp;My mistakes</source>
        <extracomment>Choice: the sentences the learner has not learned yet.</extracomment>
        <translation>&amp;Moje błędy</translation>
    </message>
    <message>
        <source>Sentences of the &amp;bank in use</source>
        <extracomment>Choice: every sentence of the sentence bank the drill uses now.</extracomment>
        <translation>Zdania z &amp;używanego banku</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>P&amp;lik:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>Wy&amp;bierz...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Sentences not learned yet: %1. Each comes as you last missed it, with what you wrote then.</source>
        <translation>Zdania jeszcze nienauczone: %1. Każde w postaci, w jakiej ostatnio sprawiło trudność, z tym, co wtedy wpisano.</translation>
    </message>
    <message>
        <source>The record holds no mistakes yet.</source>
        <translation>Historia nie zawiera jeszcze błędów.</translation>
    </message>
    <message>
        <source>Every sentence of the bank once: %1 cards.</source>
        <extracomment>%1 is the number of sentences in the bank.</extracomment>
        <translation>Każde zdanie banku raz; liczba fiszek: %1.</translation>
    </message>
    <message>
        <source>Quorvel flashcards.apkg</source>
        <extracomment>The proposed name of the deck file; keep the extension .apkg.</extracomment>
        <translation>Fiszki Quorvel.apkg</translation>
    </message>
    <message>
        <source>Anki deck (*.apkg)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Talia Anki (*.apkg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>With &amp;sound</source>
        <extracomment>Check box: each card&apos;s sentence is also read aloud (an audio file in the deck).</extracomment>
        <translation>Z &amp;dźwiękiem</translation>
    </message>
</context>
<context>
    <name>AnswerChoices</name>
    <message>
        <source>Click a preposition, or press its number in the question box, to put it into the selected blank.</source>
        <extracomment>Tooltip of the row of four prepositions below the sentence.</extracomment>
        <translation>Kliknij przyimek albo naciśnij jego numer w polu pytania, aby wstawić go w zaznaczoną lukę.</translation>
    </message>
    <message>
        <source>Prepositions to choose from</source>
        <extracomment>Screen-reader name of the row of four prepositions to choose from.</extracomment>
        <translation>Przyimki do wyboru</translation>
    </message>
    <message>
        <source>Option %1: %2</source>
        <extracomment>Screen-reader name of an option button: %1 is its number (the key that chooses it), %2 the English preposition it puts into the blank.</extracomment>
        <translation>Opcja %1: %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <extracomment>Screen-reader name of an option button while no blank is selected; %1 is its number.</extracomment>
        <translation>Opcja %1</translation>
    </message>
</context>
<context>
    <name>BankDialogs</name>
    <message>
        <source>Open sentence bank</source>
        <translation>Otwórz bank zdań</translation>
    </message>
    <message>
        <source>Save sentences as bank</source>
        <translation>Zapisz zdania jako bank</translation>
    </message>
    <message>
        <source>Sentence banks (*.qvbank)</source>
        <translation>Banki zdań (*.qvbank)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Sentences.qvbank</source>
        <translation>Zdania.qvbank</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be used; the sentences in use stay.</source>
        <translation>Nie można użyć banku zdań %1; pozostają dotychczasowe zdania.</translation>
    </message>
    <message>
        <source>... and 1 more error</source>
        <translation>... i jeszcze 1 błąd</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more errors</source>
        <translation>
            <numerusform>... i jeszcze %n błąd</numerusform>
            <numerusform>... i jeszcze %n błędy</numerusform>
            <numerusform>... i jeszcze %n błędów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankEditor</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Sentence-bank editor: the File menu.</extracomment>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Sentence-bank editor: the Edit menu.</extracomment>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Sentence-bank editor, File menu.</extracomment>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <extracomment>Sentence-bank editor, File menu: save under another name.</extracomment>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Use in the drill</source>
        <extracomment>Sentence-bank editor, File menu: the saved bank becomes the bank the drill asks from.</extracomment>
        <translation>Uż&amp;yj w ćwiczeniu</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Sentence-bank editor, File menu: close the editor window.</extracomment>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Next fault</source>
        <extracomment>Sentence-bank editor, Edit menu: moves the cursor to the next fault the check found.</extracomment>
        <translation>&amp;Następny błąd</translation>
    </message>
    <message>
        <source>&amp;Bank text:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s text.</extracomment>
        <translation>&amp;Tekst banku:</translation>
    </message>
    <message>
        <source>Fa&amp;ults:</source>
        <extracomment>Sentence-bank editor: caption over the list of faults the check found.</extracomment>
        <translation>&amp;Błędy:</translation>
    </message>
    <message>
        <source>&amp;Word lists:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s word lists.</extracomment>
        <translation>&amp;Listy słów:</translation>
    </message>
    <message>
        <source>Text of the sentence bank</source>
        <extracomment>Sentence-bank editor: read out for the text of the bank.</extracomment>
        <translation>Tekst banku zdań</translation>
    </message>
    <message>
        <source>Faults the check found, with line and column</source>
        <extracomment>Sentence-bank editor: read out for the list of faults.</extracomment>
        <translation>Błędy znalezione przez sprawdzenie, z wierszem i kolumną</translation>
    </message>
    <message>
        <source>Word lists, each with the number of its entries</source>
        <extracomment>Sentence-bank editor: read out for the word lists.</extracomment>
        <translation>Listy słów, każda z liczbą swoich pozycji</translation>
    </message>
    <message>
        <source>Counts of the bank</source>
        <extracomment>Sentence-bank editor: read out for the counts of the bank.</extracomment>
        <translation>Liczby banku</translation>
    </message>
    <message>
        <source>The counts come once the faults are mended.</source>
        <extracomment>Sentence-bank editor: in place of the bank&apos;s counts while the check finds faults.</extracomment>
        <translation>Liczby pojawią się, gdy błędy zostaną poprawione.</translation>
    </message>
    <message>
        <source>1 sentence</source>
        <extracomment>Sentence-bank editor: count of a bank&apos;s sentences.</extracomment>
        <translation>1 zdanie</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sentences</source>
        <translation>
            <numerusform>%Ln zdanie</numerusform>
            <numerusform>%Ln zdania</numerusform>
            <numerusform>%Ln zdań</numerusform>
        </translation>
    </message>
    <message>
        <source>1 list</source>
        <extracomment>Sentence-bank editor: count of a bank&apos;s word lists.</extracomment>
        <translation>1 lista</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lists</source>
        <translation>
            <numerusform>%Ln lista</numerusform>
            <numerusform>%Ln listy</numerusform>
            <numerusform>%Ln list</numerusform>
        </translation>
    </message>
    <message>
        <source>1 preposition group</source>
        <extracomment>Sentence-bank editor: count of the [preposition] groups of all sentences.</extracomment>
        <translation>1 grupa przyimków</translation>
    </message>
    <message numerus="yes">
        <source>%Ln preposition groups</source>
        <translation>
            <numerusform>%Ln grupa przyimków</numerusform>
            <numerusform>%Ln grupy przyimków</numerusform>
            <numerusform>%Ln grup przyimków</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>Sentence-bank editor: the counts of a bank without faults, as &quot;26 sentences, 4 lists, 44 preposition groups&quot;.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1[*] - Sentence bank editor</source>
        <translation>%1[*] – Edytor banku zdań</translation>
    </message>
    <message>
        <source>%1[*] (has faults) - Sentence bank editor</source>
        <translation>%1[*] (z błędami) – Edytor banku zdań</translation>
    </message>
    <message>
        <source>The sentence bank was not saved; the file stays as it was.</source>
        <extracomment>Sentence-bank editor: saving failed; the reason follows.</extracomment>
        <translation>Bank zdań nie został zapisany; plik pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>The sentence bank %1 has changes that are not saved.</source>
        <extracomment>Sentence-bank editor, on closing; %1 is the bank&apos;s file name.</extracomment>
        <translation>Bank zdań %1 ma niezapisane zmiany.</translation>
    </message>
</context>
<context>
    <name>BankEditors</name>
    <message>
        <source>New sentence bank</source>
        <extracomment>Sentence-bank editor: the name of a new bank until it is saved.</extracomment>
        <translation>Nowy bank zdań</translation>
    </message>
    <message>
        <source>Copy of the built-in sentences</source>
        <extracomment>Sentence-bank editor: the name of the built-in sentences&apos; copy until it is saved.</extracomment>
        <translation>Kopia wbudowanych zdań</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be read: %2</source>
        <extracomment>Sentence-bank editor: the bank in use cannot be read again; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można odczytać banku zdań %1: %2</translation>
    </message>
</context>
<context>
    <name>BankTemplate</name>
    <message>
        <source>My sentences</source>
        <extracomment>Title of a new sentence bank, shown above the drill while it is in use.</extracomment>
        <translation>Moje zdania</translation>
    </message>
    <message>
        <source>A line starting with # is a comment; blank lines are left out.</source>
        <translation>Wiersz zaczynający się od # jest komentarzem; puste wiersze są pomijane.</translation>
    </message>
    <message>
        <source>A word list: &quot;list NAME: entry | entry&quot;. In a sentence, {NAME} is filled with one of its entries.</source>
        <extracomment>Comment in a new sentence bank; keep list, NAME and {NAME} as they are.</extracomment>
        <translation>Lista słów: &quot;list NAZWA: pozycja | pozycja&quot;. W zdaniu {NAZWA} zostaje zastąpione jedną z jej pozycji.</translation>
    </message>
    <message>
        <source>A sentence: each preposition to find stands in brackets.</source>
        <extracomment>Comment in a new sentence bank.</extracomment>
        <translation>Zdanie: każdy przyimek do odgadnięcia stoi w nawiasach kwadratowych.</translation>
    </message>
    <message>
        <source>The whole format: the section &quot;Your own sentences&quot; of the README, or &quot;man quorvel&quot;.</source>
        <extracomment>Comment in a new sentence bank: where the format is told in full.</extracomment>
        <translation>Pełny opis formatu: rozdział &quot;Your own sentences&quot; w pliku README lub &quot;man quorvel&quot;.</translation>
    </message>
</context>
<context>
    <name>DailyGoal</name>
    <message>
        <source>&amp;Questions a day</source>
        <extracomment>Label of the Options &gt; Daily goal dialog: how many questions a day.</extracomment>
        <translation>&amp;Pytań dziennie</translation>
    </message>
    <message>
        <source>Today: %1 of %2</source>
        <extracomment>The main window&apos;s status line: %1 questions counted today (a day starts at 4 in the morning), %2 the daily goal (Options &gt; Daily goal).</extracomment>
        <translation>Dziś: %1 z %2</translation>
    </message>
</context>
<context>
    <name>LearnerRecord</name>
    <message>
        <source>There is no test to review yet.</source>
        <translation>Nie ma jeszcze testu do przejrzenia.</translation>
    </message>
    <message>
        <source>There is nothing to review: the record is not open.</source>
        <translation>Nie ma nic do przejrzenia: plik historii nie jest otwarty.</translation>
    </message>
    <message>
        <source>Nothing to practise now.</source>
        <translation>Na razie nie ma nic do powtórki.</translation>
    </message>
    <message>
        <source>The next sentence is due on %1.</source>
        <translation>Następne zdanie do powtórki: %1.</translation>
    </message>
    <message>
        <source>Delete your record of every test and answer?
%1

This cannot be undone.</source>
        <translation>Usunąć historię wszystkich testów i odpowiedzi?
%1

Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>The record %1 could not be deleted: %2.</source>
        <translation>Nie można usunąć pliku historii %1: %2.</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the due date is written (Qt date format: d day, MMMM month name, yyyy year); the month&apos;s name comes in the interface language.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>The next sentence is due today at %1.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;; %1 is a time of today, such as 4:00 AM.</extracomment>
        <translation>Następne zdanie do powtórki: dziś o %1.</translation>
    </message>
    <message>
        <source>The next sentence is due tomorrow.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;.</extracomment>
        <translation>Następne zdanie do powtórki: jutro.</translation>
    </message>
</context>
<context>
    <name>PdfExerciseDialog</name>
    <message>
        <source>Create PDF exercise</source>
        <translation>Utwórz ćwiczenie PDF</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Wersje:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Wersje</translation>
    </message>
    <message>
        <source>A different sheet for every pupil, each with its own key</source>
        <translation>Inny arkusz dla każdego ucznia, każdy z własnym kluczem odpowiedzi</translation>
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
        <translation>Letter</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>P&amp;lik:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>Wy&amp;bierz...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Plik PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>&amp;Zdania:</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Zdania</translation>
    </message>
    <message>
        <source>Sentences on each sheet</source>
        <translation>Zdania na każdym arkuszu</translation>
    </message>
    <message>
        <source>Con&amp;tents:</source>
        <translation>Z&amp;awartość:</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Zawartość</translation>
    </message>
    <message>
        <source>Print the questions for the class, keep the keys</source>
        <translation>Wydrukuj pytania dla klasy, zachowaj klucze</translation>
    </message>
    <message>
        <source>Questions and keys</source>
        <translation>Pytania i klucze</translation>
    </message>
    <message>
        <source>Questions only</source>
        <translation>Tylko pytania</translation>
    </message>
    <message>
        <source>Keys only</source>
        <translation>Tylko klucze</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>&amp;Klucze:</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klucze</translation>
    </message>
    <message>
        <source>Complete sentences</source>
        <translation>Pełne zdania</translation>
    </message>
    <message>
        <source>Compact: several versions a page</source>
        <translation>Zwięzłe: kilka wersji na stronie</translation>
    </message>
    <message>
        <source>&amp;Double-sided printing</source>
        <translation>&amp;Druk dwustronny</translation>
    </message>
    <message>
        <source>Every sheet and every key starts on the front of a page</source>
        <translation>Każdy arkusz i każdy klucz zaczyna się na przedniej stronie kartki</translation>
    </message>
    <message>
        <source>&amp;Word box</source>
        <translation>Ramka ze &amp;słowami</translation>
    </message>
    <message>
        <source>The prepositions of the sheet in a box under the name, to choose from</source>
        <translation>Przyimki arkusza w ramce pod imieniem, do wyboru</translation>
    </message>
    <message>
        <source>Print exercise</source>
        <translation>Drukuj ćwiczenie</translation>
    </message>
    <message>
        <source>Written: %1 (1 page).</source>
        <translation>Zapisano: %1 (1 strona).</translation>
    </message>
    <message>
        <source>Written: %1 (%2 pages).</source>
        <translation>Zapisano: %1 (stron: %2).</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>&amp;Nagłówek:</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>&amp;Instrukcje:</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcje</translation>
    </message>
    <message>
        <source>School or c&amp;lass:</source>
        <translation>Szkoła l&amp;ub klasa:</translation>
    </message>
    <message>
        <source>School or class</source>
        <translation>Szkoła lub klasa</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>&amp;Rozmiar czcionki:</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>&amp;Room for writing:</source>
        <translation>&amp;Miejsce na pisanie:</translation>
    </message>
    <message>
        <source>Room for writing</source>
        <translation>Miejsce na pisanie</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalne</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>&amp;Czcionka:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>Tematy:</translation>
    </message>
    <message>
        <source>Complete sentences with each answer&apos;s rule</source>
        <extracomment>The keys&apos; choice: each complete sentence, with the rule of each answer under it.</extracomment>
        <translation>Pełne zdania z regułą każdej odpowiedzi</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Postępy</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Okres:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ostatnie 7 dni</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Ostatnie 30 dni</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>Export the record as CSV</source>
        <translation>Eksportuj historię do pliku CSV</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>&amp;Usuń moją historię...</translation>
    </message>
    <message>
        <source>Forget my history</source>
        <translation>Usuń moją historię</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>&amp;Success per test</source>
        <translation>&amp;Skuteczność w testach</translation>
    </message>
    <message>
        <source>Chart of success per test</source>
        <translation>Wykres skuteczności w testach</translation>
    </message>
    <message>
        <source>Success per test</source>
        <translation>Skuteczność w testach</translation>
    </message>
    <message>
        <source>P&amp;repositions</source>
        <translation>P&amp;rzyimki</translation>
    </message>
    <message>
        <source>Chart of the hit rate per preposition</source>
        <translation>Wykres trafności według przyimków</translation>
    </message>
    <message>
        <source>Hit rate per preposition</source>
        <translation>Trafność według przyimków</translation>
    </message>
    <message>
        <source>&amp;Confusions</source>
        <translation>&amp;Pomyłki</translation>
    </message>
    <message>
        <source>The ten most frequent confusions</source>
        <translation>Dziesięć najczęstszych pomyłek</translation>
    </message>
    <message>
        <source>&amp;Totals and boxes</source>
        <translation>&amp;Zestawienie i pudełka</translation>
    </message>
    <message>
        <source>Totals and boxes</source>
        <translation>Zestawienie i pudełka</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Progress &gt; Topics, the header of the column whose cells start a practice of their row&apos;s rule.</extracomment>
        <translation>Powtórka</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: once</source>
        <translation>wpisano %1 zamiast %2: raz</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: %3 times</source>
        <translation>wpisano %1 zamiast %2: %3 razy</translation>
    </message>
    <message>
        <source>The record %1 could not be opened, so there is no progress to show.</source>
        <translation>Nie można otworzyć pliku historii %1, więc nie ma postępów do pokazania.</translation>
    </message>
    <message>
        <source>The record %1 could not be read: %2.</source>
        <translation>Nie można odczytać pliku historii %1: %2.</translation>
    </message>
    <message>
        <source>No tests yet</source>
        <translation>Nie ma jeszcze testów</translation>
    </message>
    <message>
        <source>No tests in this period</source>
        <translation>Brak testów w tym okresie</translation>
    </message>
    <message>
        <source>Tests: %1 (practice: %2). Counted questions: %3, %4 answered correctly. Sentences due for practice now: %5.</source>
        <translation>Testy: %1 (powtórki: %2). Policzone pytania: %3, poprawne odpowiedzi: %4. Zdania do powtórki teraz: %5.</translation>
    </message>
    <message>
        <source>Start of the test</source>
        <translation>Początek testu</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Skuteczność</translation>
    </message>
    <message>
        <source>Tests: %1, from %2 to %3, success between %4 and %5. The table beside the chart lists every test.</source>
        <translation>Testy: %1, od %2 do %3, skuteczność od %4 do %5. Tabela obok wykresu zawiera wszystkie testy.</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Pytania</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Poprawne</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Błędne</translation>
    </message>
    <message>
        <source>%1 of %2: %3 questions, %4 correct, %5 false, success %6</source>
        <translation>%1 z %2: pytania: %3, poprawne: %4, błędne: %5, skuteczność %6</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage, %1 its figure: where the sign stands and whether a (no-break) space parts them. The sign itself is the language&apos;s own.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation>Trafność</translation>
    </message>
    <message>
        <source>%1 (1 blank)</source>
        <translation>%1 (1 luka)</translation>
    </message>
    <message>
        <source>%1 (%2 blanks)</source>
        <translation>%1 (luki: %2)</translation>
    </message>
    <message>
        <source>Blanks filled right</source>
        <translation>Poprawnie wypełnione luki</translation>
    </message>
    <message>
        <source>Prepositions: %1, weakest first. Weakest: %2, %3 of %4 blanks; strongest: %5, %6 of %7 blanks. The table beside the chart lists every one.</source>
        <translation>Przyimki: %1, od najsłabszego. Najsłabszy: %2, %3 (luki: %4); najmocniejszy: %5, %6 (luki: %7). Tabela obok wykresu zawiera wszystkie.</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>Przyimek</translation>
    </message>
    <message>
        <source>Blanks</source>
        <translation>Luki</translation>
    </message>
    <message>
        <source>Filled right</source>
        <translation>Wypełnione poprawnie</translation>
    </message>
    <message>
        <source>%1: %2 of %3 blanks filled right, %4</source>
        <translation>%1: poprawnie wypełnione luki: %2 z %3, %4</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>Wpisano</translation>
    </message>
    <message>
        <source>Where this was right</source>
        <translation>Powinno być</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Ile razy</translation>
    </message>
    <message>
        <source>Tests in the period</source>
        <translation>Testy w okresie</translation>
    </message>
    <message>
        <source>of them practice</source>
        <translation>w tym powtórki</translation>
    </message>
    <message>
        <source>Counted questions</source>
        <translation>Policzone pytania</translation>
    </message>
    <message>
        <source>answered correctly</source>
        <translation>z poprawną odpowiedzią</translation>
    </message>
    <message>
        <source>answered falsely</source>
        <translation>z błędną odpowiedzią</translation>
    </message>
    <message>
        <source>left without an answer</source>
        <translation>bez odpowiedzi</translation>
    </message>
    <message>
        <source>Sentences of the bank never asked</source>
        <translation>Zdania z banku, o które jeszcze nie pytano</translation>
    </message>
    <message>
        <source>Sentences in box %1 (missed, being relearned)</source>
        <translation>Zdania w pudełku %1 (błędne, powtarzane)</translation>
    </message>
    <message>
        <source>Sentences in box %1 (known)</source>
        <translation>Zdania w pudełku %1 (opanowane)</translation>
    </message>
    <message>
        <source>Sentences due for practice now</source>
        <translation>Zdania do powtórki teraz</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Wskaźnik</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The record could not be exported to %1: %2.</source>
        <translation>Nie można wyeksportować historii do %1: %2.</translation>
    </message>
    <message>
        <source>Export the record</source>
        <translation>Eksportuj historię</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>%1, by choosing</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;: a test answered with the option buttons.</extracomment>
        <translation>%1, przez wybór</translation>
    </message>
    <message>
        <source>of them answered by choosing</source>
        <translation>w tym z odpowiedziami przez wybór</translation>
    </message>
    <message>
        <source>%1, spaces and capitals forgiven</source>
        <extracomment>%1 is &quot;Test&quot;, &quot;Practice&quot; or &quot;Test, by choosing&quot;: a test scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>%1, spacje i wielkie litery wybaczone</translation>
    </message>
    <message>
        <source>of them with spaces and capitals forgiven</source>
        <extracomment>Tests scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>w tym z wybaczonymi spacjami i wielkimi literami</translation>
    </message>
    <message>
        <source>Chart of the ten most frequent confusions</source>
        <translation>Wykres dziesięciu najczęstszych pomyłek</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right</source>
        <extracomment>Label of a bar in the chart of confusions: %1 is what the learner wrote, %2 the preposition that was right.</extracomment>
        <translation>wpisano %1 zamiast %2</translation>
    </message>
    <message>
        <source>The ten most frequent confusions, the most frequent first. The table beside the chart lists them.</source>
        <translation>Dziesięć najczęstszych pomyłek, najczęstsza na początku. Tabela obok wykresu je wymienia.</translation>
    </message>
    <message>
        <source>Spelling slips</source>
        <extracomment>Blanks of false answers that held a word which is no preposition of the bank (a typo such as &quot;befor&quot;); they are not confusions.</extracomment>
        <translation>Błędy pisowni</translation>
    </message>
    <message>
        <source>&amp;Days ahead</source>
        <extracomment>Tab of the daily goal&apos;s streak and of the sentences due on each of the next 14 days.</extracomment>
        <translation>&amp;Najbliższe dni</translation>
    </message>
    <message>
        <source>Chart of the sentences due on each of the next 14 days</source>
        <translation>Wykres zdań do powtórki w każdym z najbliższych 14 dni</translation>
    </message>
    <message>
        <source>Sentences due on each of the next 14 days</source>
        <translation>Zdania do powtórki w każdym z najbliższych 14 dni</translation>
    </message>
    <message>
        <source>Questions counted today</source>
        <extracomment>A day starts at 4 in the morning, so a late-night test counts for the day before.</extracomment>
        <translation>Pytania policzone dziś</translation>
    </message>
    <message>
        <source>Days in a row with the daily goal met</source>
        <extracomment>The daily goal is set with Options &gt; Daily goal in the main window.</extracomment>
        <translation>Dni z rzędu z osiągniętym dziennym celem</translation>
    </message>
    <message>
        <source>Sentences due</source>
        <translation>Zdania do powtórki</translation>
    </message>
    <message>
        <source>Day, today first</source>
        <extracomment>Axis of the chart of sentences due: the next 14 days, today first; today&apos;s bar also holds the sentences due earlier.</extracomment>
        <translation>Dzień, od dziś</translation>
    </message>
    <message>
        <source>Sentences due on each of the next %1 days, today first: %2 today. Days in a row with the daily goal met: %3. The table beside the chart lists every day.</source>
        <translation>Zdania do powtórki w każdym z najbliższych %1 dni, od dziś: dziś %2. Dni z rzędu z osiągniętym dziennym celem: %3. Tabela obok wykresu podaje każdy dzień.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Success by topic</source>
        <extracomment>Accessible name of the table of success per topic in Progress &gt; Topics.</extracomment>
        <translation>Skuteczność według tematu</translation>
    </message>
    <message>
        <source>Success by rule</source>
        <extracomment>Accessible name of the table of success per rule in Progress &gt; Topics.</extracomment>
        <translation>Skuteczność według reguły</translation>
    </message>
    <message>
        <source>T&amp;opics</source>
        <extracomment>Tab of Progress: success by topic (time, place, ...) and by rule. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Tematy</translation>
    </message>
    <message>
        <source>Sentence bank: %1</source>
        <extracomment>Progress &gt; Topics, above its tables; %1 is the title of the sentence bank in use.</extracomment>
        <translation>Zbiór zdań: %1</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics.</source>
        <extracomment>Progress &gt; Topics, for a sentence bank without annotations.</extracomment>
        <translation>Używany zbiór zdań nie podaje tematów.</translation>
    </message>
    <message>
        <source>No answers of this sentence bank in this period.</source>
        <extracomment>Progress &gt; Topics, when no answer of the period is of the bank in use.</extracomment>
        <translation>Brak odpowiedzi z tego zbioru zdań w tym okresie.</translation>
    </message>
    <message>
        <source>Blanks filled right, weakest first.</source>
        <extracomment>Progress &gt; Topics, above its tables.</extracomment>
        <translation>Luki wypełnione dobrze, najsłabsze najpierw.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Reguła</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>Progress &gt; Topics, below the rules: %1 the rule chosen in the table, %2 what it says, %3 its examples (English).</extracomment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Practise: %1</source>
        <translation>Ćwicz: %1</translation>
    </message>
    <message>
        <source>Practise</source>
        <extracomment>Progress &gt; Topics, on each rule&apos;s row: click to practise the sentences of that rule, the ones due first.</extracomment>
        <translation>Ćwicz</translation>
    </message>
    <message>
        <source>Listening test</source>
        <extracomment>Progress, the tests&apos; table: a listening test (Test &gt; New listening test).</extracomment>
        <translation>Test ze słuchu</translation>
    </message>
</context>
<context>
    <name>QuizExportDialog</name>
    <message>
        <source>Export quiz for a learning platform</source>
        <translation>Eksportuj quiz na platformę e-learningową</translation>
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
        <translation>Pakiet treści QTI 2.1 (.zip)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>&amp;Zdania:</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Zdania</translation>
    </message>
    <message>
        <source>Questions in each version, one per sentence</source>
        <translation>Pytania w każdej wersji, jedno na zdanie</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Wersje:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Wersje</translation>
    </message>
    <message>
        <source>Each version in a category or section of its own, for a random question from each</source>
        <translation>Każda wersja we własnej kategorii lub sekcji, aby losować pytanie z każdej</translation>
    </message>
    <message>
        <source>Offer c&amp;hoices</source>
        <translation>Pokaż &amp;opcje do wyboru</translation>
    </message>
    <message>
        <source>Offer choices</source>
        <translation>Pokaż opcje do wyboru</translation>
    </message>
    <message>
        <source>Four prepositions to choose from in each blank instead of a box to type in</source>
        <translation>Cztery przyimki do wyboru w każdej luce zamiast pola do wpisania</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>P&amp;lik:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>Wy&amp;bierz...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>One question per sentence, one point per blank; capitals do not count.</source>
        <translation>Jedno pytanie na zdanie, jeden punkt za lukę; wielkość liter się nie liczy.</translation>
    </message>
    <message>
        <source>Moodle XML file (*.xml)</source>
        <translation>Plik Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>QTI content package (*.zip)</source>
        <translation>Pakiet treści QTI (*.zip)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>Tematy:</translation>
    </message>
</context>
<context>
    <name>RangeHint</name>
    <message>
        <source>From %1 to %2</source>
        <extracomment>How far a number field goes; %1 and %2 are its least and its most.</extracomment>
        <translation>Od %1 do %2</translation>
    </message>
    <message>
        <source>%1 (from %2 to %3)</source>
        <extracomment>A number field&apos;s tooltip, %1, and how far the field goes, from %2 to %3.</extracomment>
        <translation>%1 (od %2 do %3)</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>Questions of the test</source>
        <translation>Pytania testu</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>Wpisano</translation>
    </message>
    <message>
        <source>Correct sentence</source>
        <translation>Poprawne zdanie</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>poprawna</translation>
    </message>
    <message>
        <source>false</source>
        <translation>błędna</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>bez odpowiedzi</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Powtórka</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>%1: 1 question counted, %2 correct.</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;, %Ln the questions counted, %2 the correct ones.</extracomment>
        <translation>%1: policzono 1 pytanie, poprawnie: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln questions counted, %2 correct.</source>
        <translation>
            <numerusform>%1: policzono %Ln pytanie, poprawnie: %2.</numerusform>
            <numerusform>%1: policzono %Ln pytania, poprawnie: %2.</numerusform>
            <numerusform>%1: policzono %Ln pytań, poprawnie: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1, correct: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the sentence.</extracomment>
        <translation>Pytanie %1, poprawna: %2</translation>
    </message>
    <message>
        <source>Question %1, no answer: correct is %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the correct sentence.</extracomment>
        <translation>Pytanie %1, bez odpowiedzi: poprawnie: %2</translation>
    </message>
    <message>
        <source>Question %1, false: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 tells what was wrong, in the phrases below.</extracomment>
        <translation>Pytanie %1, błędna: %2</translation>
    </message>
    <message>
        <source>you wrote %1, correct is %2</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is what the learner wrote, %2 the correct text.</extracomment>
        <translation>wpisano %1, poprawnie: %2</translation>
    </message>
    <message>
        <source>you left a blank empty, correct is %1</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is the right preposition.</extracomment>
        <translation>pozostawiono pustą lukę, poprawnie: %1</translation>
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
        <translation>Test ze słuchu</translation>
    </message>
</context>
<context>
    <name>Rule</name>
    <message>
        <source>clock times and points in time</source>
        <extracomment>A rule&apos;s name; the English examples after it are not translated.</extracomment>
        <translation>godziny i momenty w czasie</translation>
    </message>
    <message>
        <source>a clock time or another point in time</source>
        <extracomment>A hint: what the blank asks for, without naming the preposition.</extracomment>
        <translation>godzina lub inny moment w czasie</translation>
    </message>
    <message>
        <source>At stands before clock times, meals, festivals and other points in time, such as noon, night, the end of the week or the age of ten.</source>
        <translation>At stoi przed godzinami, posiłkami, świętami i innymi momentami w czasie, takimi jak południe, noc, koniec tygodnia czy wiek dziesięciu lat.</translation>
    </message>
    <message>
        <source>days and dates</source>
        <translation>dni i daty</translation>
    </message>
    <message>
        <source>a day or a date</source>
        <translation>dzień lub data</translation>
    </message>
    <message>
        <source>On stands before days, dates and special days.</source>
        <translation>On stoi przed dniami tygodnia, datami i szczególnymi dniami.</translation>
    </message>
    <message>
        <source>months, years, seasons and parts of the day</source>
        <translation>miesiące, lata, pory roku i pory dnia</translation>
    </message>
    <message>
        <source>a month, a year, a season, a century or a part of the day</source>
        <translation>miesiąc, rok, pora roku, wiek lub pora dnia</translation>
    </message>
    <message>
        <source>In stands before months, years, seasons, centuries and the parts of the day.</source>
        <translation>In stoi przed miesiącami, latami, porami roku, wiekami i porami dnia.</translation>
    </message>
    <message>
        <source>how long or how far</source>
        <translation>jak długo lub jak daleko</translation>
    </message>
    <message>
        <source>a length of time or a distance</source>
        <translation>okres czasu lub odległość</translation>
    </message>
    <message>
        <source>For says how long something lasts or how far it goes.</source>
        <translation>For mówi, jak długo coś trwa lub jak daleko sięga.</translation>
    </message>
    <message>
        <source>since a point in the past</source>
        <translation>od momentu w przeszłości</translation>
    </message>
    <message>
        <source>the point in the past when it began</source>
        <translation>moment w przeszłości, w którym to się zaczęło</translation>
    </message>
    <message>
        <source>Since gives the point in the past from which something has gone on until now.</source>
        <translation>Since podaje moment w przeszłości, od którego coś trwa aż do teraz.</translation>
    </message>
    <message>
        <source>within a period or an event</source>
        <translation>w trakcie okresu lub wydarzenia</translation>
    </message>
    <message>
        <source>something that happens inside a period or an event</source>
        <translation>coś, co dzieje się w obrębie okresu lub wydarzenia</translation>
    </message>
    <message>
        <source>During says that something happens within a period or an event.</source>
        <translation>During mówi, że coś dzieje się w obrębie okresu lub w trakcie wydarzenia.</translation>
    </message>
    <message>
        <source>a deadline</source>
        <translation>termin</translation>
    </message>
    <message>
        <source>the latest time: not later than</source>
        <translation>najpóźniejszy czas: nie później niż</translation>
    </message>
    <message>
        <source>By gives the latest time: not later than then.</source>
        <translation>By podaje najpóźniejszy czas: nie później niż wtedy.</translation>
    </message>
    <message>
        <source>up to a time</source>
        <translation>aż do pewnego czasu</translation>
    </message>
    <message>
        <source>the time when something stops</source>
        <translation>czas, w którym coś się kończy</translation>
    </message>
    <message>
        <source>Until says that something goes on up to a time and then stops.</source>
        <translation>Until mówi, że coś trwa aż do pewnego czasu, a potem się kończy.</translation>
    </message>
    <message>
        <source>the start and end of a span</source>
        <translation>początek i koniec okresu</translation>
    </message>
    <message>
        <source>where a span of time begins or ends</source>
        <translation>gdzie okres czasu się zaczyna lub kończy</translation>
    </message>
    <message>
        <source>From gives the start of a span of time, to or until its end.</source>
        <translation>From podaje początek okresu czasu, to lub until jego koniec.</translation>
    </message>
    <message>
        <source>earlier or later</source>
        <translation>wcześniej lub później</translation>
    </message>
    <message>
        <source>earlier or later than something else</source>
        <translation>wcześniej lub później niż coś innego</translation>
    </message>
    <message>
        <source>Before and after place one event earlier or later than another.</source>
        <translation>Before i after umieszczają jedno wydarzenie wcześniej lub później niż inne.</translation>
    </message>
    <message>
        <source>before a length of time is over</source>
        <translation>zanim upłynie pewien czas</translation>
    </message>
    <message>
        <source>a length of time from now, or not longer than it</source>
        <translation>okres czasu od teraz albo nie dłuższy niż on</translation>
    </message>
    <message>
        <source>In and within say when a length of time from now is over, or that something takes no longer.</source>
        <translation>In i within mówią, kiedy upłynie okres liczony od teraz, albo że coś nie potrwa dłużej.</translation>
    </message>
    <message>
        <source>a point or a place where something happens</source>
        <translation>punkt lub miejsce działania</translation>
    </message>
    <message>
        <source>a point, or a place seen as a point</source>
        <translation>punkt albo miejsce widziane jako punkt</translation>
    </message>
    <message>
        <source>At stands before a point, an address, or a place where people do something, such as a station, a school or a party.</source>
        <translation>At stoi przed punktem, adresem lub miejscem, w którym ludzie coś robią, takim jak dworzec, szkoła czy przyjęcie.</translation>
    </message>
    <message>
        <source>on a surface or a line</source>
        <translation>na powierzchni lub linii</translation>
    </message>
    <message>
        <source>touching a surface or along a line</source>
        <translation>dotykając powierzchni lub wzdłuż linii</translation>
    </message>
    <message>
        <source>On says that something touches a surface, lies along a line such as a road, a river or a page, or is aboard a bus, a train, a plane or a ship.</source>
        <translation>On mówi, że coś dotyka powierzchni, leży wzdłuż linii, takiej jak droga, rzeka czy strona, albo znajduje się w autobusie, pociągu, samolocie lub na statku.</translation>
    </message>
    <message>
        <source>inside an area or a container</source>
        <translation>wewnątrz obszaru lub pojemnika</translation>
    </message>
    <message>
        <source>inside an area, a building or a container</source>
        <translation>wewnątrz obszaru, budynku lub pojemnika</translation>
    </message>
    <message>
        <source>In says that something is inside an area, a building, a container, a picture or a group such as a team or the army.</source>
        <translation>In mówi, że coś jest wewnątrz obszaru, budynku, pojemnika, obrazu lub grupy, takiej jak drużyna czy wojsko.</translation>
    </message>
    <message>
        <source>higher or lower</source>
        <translation>wyżej lub niżej</translation>
    </message>
    <message>
        <source>higher or lower than something</source>
        <translation>wyżej lub niżej niż coś</translation>
    </message>
    <message>
        <source>Above, over, below and under say that something is higher or lower than something else.</source>
        <translation>Above, over, below i under mówią, że coś jest wyżej lub niżej niż coś innego.</translation>
    </message>
    <message>
        <source>beside, near, in front or behind</source>
        <translation>obok, blisko, przed lub za</translation>
    </message>
    <message>
        <source>Near, by, next to, beside, opposite, around, behind and in front of place something close to something else.</source>
        <translation>Near, by, next to, beside, opposite, around, behind i in front of umieszczają coś blisko czegoś innego.</translation>
    </message>
    <message>
        <source>between or among</source>
        <translation>pomiędzy dwoma lub wśród wielu</translation>
    </message>
    <message>
        <source>in the middle of two things, or of many</source>
        <translation>w środku między dwiema rzeczami lub wieloma</translation>
    </message>
    <message>
        <source>Between places something in the middle of two things, among in the middle of many; both also say with whom something is shared.</source>
        <translation>Between umieszcza coś pośrodku dwóch rzeczy, among pośród wielu; oba mówią też, z kim się coś dzieli.</translation>
    </message>
    <message>
        <source>inside or outside a limit</source>
        <translation>wewnątrz lub na zewnątrz granicy</translation>
    </message>
    <message>
        <source>on one side of a wall or a limit</source>
        <translation>po jednej stronie ściany lub granicy</translation>
    </message>
    <message>
        <source>Inside, outside, within and beyond say on which side of a wall or a limit something is.</source>
        <translation>Inside, outside, within i beyond mówią, po której stronie ściany lub granicy coś się znajduje.</translation>
    </message>
    <message>
        <source>where to</source>
        <translation>dokąd</translation>
    </message>
    <message>
        <source>To gives the place a movement ends at; towards gives only its direction.</source>
        <translation>To podaje miejsce, w którym ruch się kończy; towards tylko jego kierunek.</translation>
    </message>
    <message>
        <source>where from</source>
        <translation>skąd</translation>
    </message>
    <message>
        <source>From gives the place a movement starts from, or where something comes from.</source>
        <translation>From podaje miejsce, z którego ruch się zaczyna, albo skąd coś pochodzi.</translation>
    </message>
    <message>
        <source>going in, out, on or off</source>
        <translation>wchodzenie, wychodzenie, wsiadanie, wysiadanie</translation>
    </message>
    <message>
        <source>entering or leaving a space or a surface</source>
        <translation>wejście do przestrzeni lub na powierzchnię albo ich opuszczenie</translation>
    </message>
    <message>
        <source>Into and onto say that a movement enters a space or a surface; out of and off that it leaves one.</source>
        <translation>Into i onto mówią, że ruch prowadzi do przestrzeni lub na powierzchnię; out of i off, że ją opuszcza.</translation>
    </message>
    <message>
        <source>the way something goes</source>
        <translation>droga ruchu</translation>
    </message>
    <message>
        <source>Across, through, along, past, over, around, up and down describe the path a movement takes.</source>
        <translation>Across, through, along, past, over, around, up i down opisują drogę, jaką przebiega ruch.</translation>
    </message>
    <message>
        <source>verb and preposition</source>
        <translation>czasownik i przyimek</translation>
    </message>
    <message>
        <source>The verb decides the preposition: learn the pair.</source>
        <translation>Czasownik decyduje o przyimku: naucz się tej pary.</translation>
    </message>
    <message>
        <source>adjective and preposition</source>
        <translation>przymiotnik i przyimek</translation>
    </message>
    <message>
        <source>The adjective decides the preposition: learn the pair.</source>
        <translation>Przymiotnik decyduje o przyimku: naucz się tej pary.</translation>
    </message>
    <message>
        <source>noun and preposition</source>
        <translation>rzeczownik i przyimek</translation>
    </message>
    <message>
        <source>The noun decides the preposition: learn the pair.</source>
        <translation>Rzeczownik decyduje o przyimku: naucz się tej pary.</translation>
    </message>
    <message>
        <source>phrasal verbs</source>
        <translation>phrasal verbs</translation>
    </message>
    <message>
        <source>a verb whose meaning changes with the small word after it</source>
        <translation>czasownik, którego znaczenie zmienia się przez małe słowo po nim</translation>
    </message>
    <message>
        <source>A phrasal verb has its own meaning with its particle: learn the pair.</source>
        <translation>Phrasal verb ma wraz ze swoją partykułą własne znaczenie: naucz się tej pary.</translation>
    </message>
    <message>
        <source>means of transport and communication</source>
        <translation>środki transportu i komunikacji</translation>
    </message>
    <message>
        <source>how someone travels or sends something</source>
        <translation>jak ktoś podróżuje lub coś wysyła</translation>
    </message>
    <message>
        <source>By stands before a means of transport or communication without an article; on foot is the exception.</source>
        <translation>By stoi bez przedimka przed środkiem transportu lub komunikacji; wyjątkiem jest on foot.</translation>
    </message>
    <message>
        <source>fixed expressions</source>
        <translation>stałe wyrażenia</translation>
    </message>
    <message>
        <source>The preposition belongs to a fixed expression: learn it as a whole.</source>
        <translation>Przyimek należy do stałego wyrażenia: naucz się go w całości.</translation>
    </message>
    <message>
        <source>who does it</source>
        <translation>kto to robi</translation>
    </message>
    <message>
        <source>who or what does the action</source>
        <translation>kto lub co wykonuje czynność</translation>
    </message>
    <message>
        <source>By names who or what does the action, after a passive verb or a work.</source>
        <translation>By wskazuje, kto lub co wykonuje czynność, po czasowniku w stronie biernej lub przy dziele.</translation>
    </message>
    <message>
        <source>tool, company or feature</source>
        <translation>narzędzie, towarzystwo lub cecha</translation>
    </message>
    <message>
        <source>what is used, what someone has or wears, or who is along</source>
        <translation>czego się używa, co ktoś ma lub nosi albo kto towarzyszy</translation>
    </message>
    <message>
        <source>With names the tool used, a feature someone has, or who is along; in names what someone wears.</source>
        <translation>With wskazuje użyte narzędzie, cechę, którą ktoś ma, lub osobę towarzyszącą; in wskazuje, co ktoś ma na sobie.</translation>
    </message>
    <message>
        <source>the way it is done</source>
        <translation>sposób działania</translation>
    </message>
    <message>
        <source>how something is done</source>
        <translation>jak coś się robi</translation>
    </message>
    <message>
        <source>By with a verb in -ing or a method says how something is done.</source>
        <translation>By z czasownikiem z końcówką -ing lub z metodą mówi, jak coś się robi.</translation>
    </message>
    <message>
        <source>purpose or receiver</source>
        <translation>cel lub odbiorca</translation>
    </message>
    <message>
        <source>For names who receives something, or the purpose of something.</source>
        <translation>For wskazuje, kto coś otrzymuje, albo cel czegoś.</translation>
    </message>
    <message>
        <source>what it is about</source>
        <translation>o czym to jest</translation>
    </message>
    <message>
        <source>the subject of something</source>
        <translation>temat czegoś</translation>
    </message>
    <message>
        <source>About and on give the subject of a talk, a book or a thought.</source>
        <translation>About i on podają temat rozmowy, książki lub myśli.</translation>
    </message>
    <message>
        <source>likeness or role</source>
        <translation>podobieństwo lub rola</translation>
    </message>
    <message>
        <source>Like compares with something similar; as gives a role or a function.</source>
        <translation>Like porównuje z czymś podobnym; as podaje rolę lub funkcję.</translation>
    </message>
    <message>
        <source>part, amount or belonging</source>
        <translation>część, ilość lub przynależność</translation>
    </message>
    <message>
        <source>a part, an amount, or what something belongs to</source>
        <translation>część, ilość albo to, do czego coś należy</translation>
    </message>
    <message>
        <source>Of links a part, an amount or a feature to what it belongs to.</source>
        <translation>Of łączy część, ilość lub cechę z tym, do czego należy.</translation>
    </message>
    <message>
        <source>reason or cause</source>
        <translation>powód lub przyczyna</translation>
    </message>
    <message>
        <source>the reason something happens</source>
        <translation>powód, dla którego coś się dzieje</translation>
    </message>
    <message>
        <source>Because of, due to and from give the cause of something.</source>
        <translation>Because of, due to i from podają przyczynę czegoś.</translation>
    </message>
    <message>
        <source>for or against</source>
        <translation>za lub przeciw</translation>
    </message>
    <message>
        <source>pressing on, hitting or opposing something, or supporting it</source>
        <translation>nacisk, uderzenie, sprzeciw lub poparcie</translation>
    </message>
    <message>
        <source>Against says that something presses on or hits something, or that someone opposes it; for that they support it.</source>
        <translation>Against mówi, że coś naciska na coś lub w to uderza albo że ktoś się temu sprzeciwia; for, że to popiera.</translation>
    </message>
    <message>
        <source>exception or contrast</source>
        <translation>wyjątek lub przeciwieństwo</translation>
    </message>
    <message>
        <source>something left out, or true all the same</source>
        <translation>coś pominiętego albo prawdziwego mimo wszystko</translation>
    </message>
    <message>
        <source>Except and apart from leave something out; despite says that something is true all the same.</source>
        <translation>Except i apart from coś wyłączają; despite mówi, że coś jest prawdą mimo wszystko.</translation>
    </message>
    <message>
        <source>amounts and measures</source>
        <translation>ilości i miary</translation>
    </message>
    <message>
        <source>an amount, a rate or a measure</source>
        <translation>ilość, stawka lub miara</translation>
    </message>
    <message>
        <source>By, at, over, under and per give amounts, speeds, differences and rates.</source>
        <translation>By, at, over, under i per podają ilości, prędkości, różnice i stawki.</translation>
    </message>
    <message>
        <source>close to something, or on one of its sides</source>
        <translation>blisko czegoś, przed tym lub za tym</translation>
    </message>
    <message>
        <source>the place a movement ends at, or its direction</source>
        <translation>miejsce, w którym kończy się ruch, albo jego kierunek</translation>
    </message>
    <message>
        <source>the place a movement starts, or the source of something</source>
        <translation>miejsce, z którego ruch się zaczyna, albo źródło czegoś</translation>
    </message>
    <message>
        <source>the path a movement takes</source>
        <translation>droga wzdłuż czegoś, przez coś lub obok czegoś</translation>
    </message>
    <message>
        <source>the verb before it needs a particular preposition</source>
        <translation>czasownik przed luką wymaga określonego przyimka</translation>
    </message>
    <message>
        <source>the adjective before it needs a particular preposition</source>
        <translation>przymiotnik przed luką wymaga określonego przyimka</translation>
    </message>
    <message>
        <source>the noun before it needs a particular preposition</source>
        <translation>rzeczownik przed luką wymaga określonego przyimka</translation>
    </message>
    <message>
        <source>a fixed expression, learned whole</source>
        <translation>część stałego wyrażenia</translation>
    </message>
    <message>
        <source>who receives it, or its purpose</source>
        <translation>komu coś jest przeznaczone lub do czego służy</translation>
    </message>
    <message>
        <source>a likeness, or the role something has</source>
        <translation>jakie coś jest albo jaką ma rolę</translation>
    </message>
</context>
<context>
    <name>SentencePreview</name>
    <message>
        <source>Pre&amp;view of the sentence:</source>
        <extracomment>Sentence-bank editor: caption over the drawings of the sentence under the cursor.</extracomment>
        <translation>Pod&amp;gląd zdania:</translation>
    </message>
    <message>
        <source>Three &amp;more</source>
        <extracomment>Sentence-bank editor: draws the sentence under the cursor three more times.</extracomment>
        <translation>&amp;Kolejne trzy</translation>
    </message>
    <message>
        <source>Preview: the sentence under the cursor, drawn three times</source>
        <extracomment>Sentence-bank editor: read out for the preview of the sentence under the cursor.</extracomment>
        <translation>Podgląd: zdanie pod kursorem, wylosowane trzy razy</translation>
    </message>
    <message>
        <source>Draw the sentence three more times</source>
        <extracomment>Sentence-bank editor: read out for the button that draws three more.</extracomment>
        <translation>Wylosuj zdanie jeszcze trzy razy</translation>
    </message>
    <message>
        <source>Put the cursor on a sentence to see it drawn.</source>
        <extracomment>Sentence-bank editor: the preview when the cursor stands on no sentence.</extracomment>
        <translation>Ustaw kursor na zdaniu, aby zobaczyć je wylosowane.</translation>
    </message>
    <message>
        <source>This sentence, or a list it draws from, has a fault; see the faults below.</source>
        <extracomment>Sentence-bank editor: the preview of a sentence the check finds a fault in.</extracomment>
        <translation>To zdanie albo lista, z której losuje słowa, zawiera błąd; zobacz błędy poniżej.</translation>
    </message>
</context>
<context>
    <name>TfPrepositions</name>
    <message>
        <source>English Grammar</source>
        <extracomment>Window title.</extracomment>
        <translation>Gramatyka angielska</translation>
    </message>
    <message>
        <source>English Grammar: Prepositions.</source>
        <extracomment>Title line at the top of the window.</extracomment>
        <translation>Gramatyka angielska: przyimki.</translation>
    </message>
    <message>
        <source>Question:</source>
        <extracomment>Heading above the sentence, seen only before the window starts; the program shows the heading &quot;Question&quot; or &quot;Question 3/20&quot; here.</extracomment>
        <translation>Pytanie:</translation>
    </message>
    <message>
        <source>Type each preposition over its blank. F3 selects the next blank, Enter answers and then asks the next question, Shift+Enter starts a new line.</source>
        <extracomment>F3, Enter and Shift+Enter are key names; write them as the keys are labelled in your language.</extracomment>
        <translation>Wpisz każdy przyimek w miejsce jego luki. F3 zaznacza następną lukę, Enter sprawdza odpowiedź, a potem zadaje następne pytanie, Shift+Enter zaczyna nowy wiersz.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>memo</comment>
        <extracomment>Screen-reader name of the box that holds the sentence to complete.</extracomment>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <extracomment>Heading above the box that shows the correct sentence.</extracomment>
        <translation>Poprawna odpowiedź:</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <extracomment>Screen-reader name of the box that shows the correct sentence.</extracomment>
        <translation>Poprawna odpowiedź</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>Heading above the score boxes.</extracomment>
        <translation>Ocena:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Evaluation: how many questions have been asked so far (a count, not a button).
----------
Evaluation box: how many questions have been asked so far.</extracomment>
        <translation>Pytania</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Evaluation: how many answers were right (a count).
----------
Evaluation box: how many answers were right.</extracomment>
        <translation>Poprawne</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Evaluation: how many answers were wrong (a count).
----------
Evaluation box: how many answers were wrong.</extracomment>
        <translation>Błędne</translation>
    </message>
    <message>
        <source>No answer</source>
        <extracomment>Evaluation: how many questions were skipped without an answer (a count).
----------
Evaluation box: how many questions were skipped.</extracomment>
        <translation>Bez odpowiedzi</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Evaluation: the score in percent.
----------
Evaluation box: the score in percent.</extracomment>
        <translation>Skuteczność</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Button that shows the next sentence (choose a verb or a noun, as buttons read in your language); the letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Pytanie</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <extracomment>Button that checks the typed sentence; the letter after &amp; is its Alt shortcut and must differ from the Question button&apos;s.</extracomment>
        <translation>&amp;Sprawdź</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <extracomment>Menu with New and Exit; a test here is one round of questions. The letter after &amp; is the Alt shortcut; menu titles need different letters.</extracomment>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Submenu listing the interface languages, each in its own name.</extracomment>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Dodatki</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Test menu: start a new test.</extracomment>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Test menu: end the program.</extracomment>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows the program&apos;s name and version.</extracomment>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <extracomment>Error box text when an error has no message of its own.</extracomment>
        <translation>Wystąpił nieoczekiwany błąd</translation>
    </message>
    <message>
        <source>Press OK to continue, or Abort to end the program.</source>
        <extracomment>Last line of the error box; OK and Abort are its buttons, named as your desktop names them.</extracomment>
        <translation>Naciśnij OK, aby kontynuować, lub Przerwij, aby zakończyć program.</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Plik tekstowy (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets.</extracomment>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>This file already exists:
%1

Do you want to replace it?</source>
        <extracomment>%1 is the path of an exercise sheet.</extracomment>
        <translation>Ten plik już istnieje:
%1

Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>These files already exist:
%1

Do you want to replace them?</source>
        <extracomment>%1 lists the paths of both exercise sheets, one a line.</extracomment>
        <translation>Te pliki już istnieją:
%1

Czy chcesz je zastąpić?</translation>
    </message>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <extracomment>Caption of the About box; Quorvel is the program&apos;s name.</extracomment>
        <translation>O programie „Quorvel”</translation>
    </message>
    <message>
        <source>English grammar:
Prepositions exercise generator.

Version %1</source>
        <extracomment>About box; %1 is the version number.</extracomment>
        <translation>Gramatyka angielska:
Generator ćwiczeń z przyimków.

Wersja %1</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks.</extracomment>
        <translation>Reszta zdania też została zmieniona.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a test.</extracomment>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence: question %1 of %2, for example &quot;Question 3/20&quot;.</extracomment>
        <translation>Pytanie %1/%2</translation>
    </message>
    <message>
        <source>All questions done. Prepositions test finished.</source>
        <translation>Wszystkie pytania zostały zadane. Test z przyimków zakończony.</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <extracomment>Shown in the correct-answer box after a right answer.</extracomment>
        <translation>Odpowiedź jest poprawna!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <extracomment>Error after Options &gt; Number of questions; %1 is what the learner typed.</extracomment>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <extracomment>Error while writing an exercise sheet; %1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Nie można utworzyć pliku „%1”: %2</translation>
    </message>
    <message>
        <source>The name contains a character that file names cannot hold</source>
        <extracomment>Reason why an exercise sheet could not be written.</extracomment>
        <translation>Nazwa zawiera znak niedozwolony w nazwach plików</translation>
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
        <translation>Brak odpowiedzi. Przyimki: %1.</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too. The prepositions are: %1.</source>
        <extracomment>Screen-reader text; %1 lists the prepositions.</extracomment>
        <translation>Reszta zdania też została zmieniona. Przyimki: %1.</translation>
    </message>
    <message>
        <source>Blank %1: left empty, correct is %2.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 the right preposition.</extracomment>
        <translation>Luka %1: pusta, poprawnie: %2.</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>Luka %1: wpisano %2, poprawnie: %3.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <extracomment>Button beside OK in the message at the end of a test, shown when sentences are due: starts a practice of them, as Test &gt; Practise mistakes does. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>Powtórz &amp;błędy</translation>
    </message>
    <message>
        <source>&amp;Review last test</source>
        <translation>&amp;Przejrzyj ostatni test</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>&amp;Usuń moją historię...</translation>
    </message>
    <message>
        <source>&amp;Open sentence bank...</source>
        <translation>&amp;Otwórz bank zdań...</translation>
    </message>
    <message>
        <source>&amp;Built-in sentences</source>
        <translation>&amp;Wbudowane zdania</translation>
    </message>
    <message>
        <source>&amp;Print exercise...</source>
        <translation>&amp;Drukuj ćwiczenie...</translation>
    </message>
    <message>
        <source>&amp;Save sentences as bank...</source>
        <translation>&amp;Zapisz zdania jako bank...</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>Gramatyka angielska: %1</translation>
    </message>
    <message>
        <source>Creating the PDF exercise...</source>
        <translation>Tworzenie ćwiczenia PDF...</translation>
    </message>
    <message>
        <source>Create P&amp;DF exercise...</source>
        <translation>Utwórz ćwiczenie &amp;PDF...</translation>
    </message>
    <message>
        <source>Answer by &amp;choosing</source>
        <extracomment>Options menu, a check mark: four prepositions are offered for each blank, to choose by button or number key instead of typing. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Odpowiadaj przez &amp;wybór</translation>
    </message>
    <message>
        <source>%1. Blank %2 of %3 selected</source>
        <extracomment>Screen-reader description of the sentence box while answering by choosing: %1 is the heading such as &quot;Question 3/20&quot;, then which blank of how many the options fill.</extracomment>
        <translation>%1. Zaznaczona luka %2 z %3</translation>
    </message>
    <message>
        <source>Press Enter or Question for the first sentence.</source>
        <extracomment>Shown greyed in the empty sentence box before the first question; Enter is the key, Question the button&apos;s name.</extracomment>
        <translation>Naciśnij Enter lub „Pytanie”, aby zobaczyć pierwsze zdanie.</translation>
    </message>
    <message>
        <source>&amp;Forgive spaces and capitals</source>
        <extracomment>Options menu, a check mark: a sentence counts as correct when its prepositions are right but written with other capitals or with extra spaces. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Wybaczaj &amp;spacje i wielkie litery</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <extracomment>Button beside OK in the message at the end of a test: opens the review of the test just finished. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Przejrzyj</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>Powtórka</translation>
    </message>
    <message>
        <source>Practice %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a practice: question %1 of %2, for example &quot;Practice 3/12&quot;.</extracomment>
        <translation>Powtórka %1/%2</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter).</source>
        <extracomment>A blank that holds the right preposition with another capital; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>Luka %1: wpisano %2, poprawnie: %3 (wielka litera).</translation>
    </message>
    <message>
        <source>Blank %1: right preposition, extra spaces.</source>
        <extracomment>A blank that holds the right preposition with spaces around it; %1 is its number.</extracomment>
        <translation>Luka %1: właściwy przyimek, zbędne spacje.</translation>
    </message>
    <message>
        <source>Answer &amp;evaluation</source>
        <extracomment>Submenu choosing what false and missing answers cost; its entries such as &quot;1 -1&quot; are formulas and are not translated.</extracomment>
        <translation>&amp;Ocena odpowiedzi</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <extracomment>Language menu entry: follow the language of the desktop.</extracomment>
        <translation>Język &amp;systemu</translation>
    </message>
    <message>
        <source>Pro&amp;gress...</source>
        <translation>Po&amp;stępy...</translation>
    </message>
    <message>
        <source>&amp;Number of questions</source>
        <extracomment>Label of the dialog that asks for the length of the next test (20 to 359).</extracomment>
        <translation>&amp;Liczba pytań</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter and extra spaces).</source>
        <extracomment>A blank with another capital and extra spaces; %1 is its number, %2 what the learner typed without the spaces, %3 the right preposition.</extracomment>
        <translation>Luka %1: wpisano %2, poprawnie: %3 (wielka litera i zbędne spacje).</translation>
    </message>
    <message>
        <source>Export flashcards for &amp;Anki...</source>
        <extracomment>Extras menu: writes a deck file for the flashcard program Anki.</extracomment>
        <translation>Eksportuj fiszki do &amp;Anki...</translation>
    </message>
    <message>
        <source>Export &amp;quiz for a learning platform...</source>
        <extracomment>Extras menu: writes the sentences as a quiz for Moodle or for platforms that import QTI.</extracomment>
        <translation>Eksportuj &amp;quiz na platformę e-learningową...</translation>
    </message>
    <message>
        <source>A part of Quorvel is missing: %1</source>
        <extracomment>Error when a part of the installed program (a library file) cannot be loaded; %1 is the system&apos;s reason, naming the file.</extracomment>
        <translation>Brakuje części programu Quorvel: %1</translation>
    </message>
    <message>
        <source>Daily &amp;goal...</source>
        <extracomment>Options menu: opens a dialog asking how many questions a day the learner means to answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Dzienny cel...</translation>
    </message>
    <message>
        <source>Second &amp;try before the answer</source>
        <extracomment>Options menu, a check mark: after a false answer the wrong blanks are marked and the learner answers once more before the sentence is scored and the correct one shown. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Druga &amp;próba przed odpowiedzią</translation>
    </message>
    <message>
        <source>Not yet right. Correct the sentence and answer once more.</source>
        <translation>Jeszcze nie. Popraw zdanie i odpowiedz jeszcze raz.</translation>
    </message>
    <message>
        <source>Not yet right: the marked blanks are wrong. Correct them and answer once more.</source>
        <translation>Jeszcze nie: zaznaczone luki są błędne. Popraw je i odpowiedz jeszcze raz.</translation>
    </message>
    <message>
        <source>Wrong blanks: %1.</source>
        <translation>Błędne luki: %1.</translation>
    </message>
    <message>
        <source>All sentences done. Practice finished.</source>
        <extracomment>Message at the end of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>Wszystkie zdania zostały zrobione. Ćwiczenie zakończone.</translation>
    </message>
    <message>
        <source>%1 of %2 correct, %3</source>
        <extracomment>The score under the message at the end of a test: %1 answers right of %2 questions, %3 their share with its percent sign, for example &quot;16 of 20 correct, 80%&quot;.</extracomment>
        <translation>%1 z %2 poprawnie, %3</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1. The prepositions are: %2.</source>
        <extracomment>Screen-reader text when the learner changed more than the blanks; %1 says what changed (for example &quot;the full stop is missing&quot;), %2 lists the prepositions.</extracomment>
        <translation>Reszta zdania też została zmieniona: %1. Przyimki: %2.</translation>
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
        <translation>brakuje kropki</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; is missing</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>brakuje znaku „%1”</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; was added</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>dodano znak „%1”</translation>
    </message>
    <message>
        <source>a word was changed: &apos;%1&apos; for &apos;%2&apos;</source>
        <extracomment>A change the learner made to the sentence: %1 is the word the learner wrote in place of the sentence&apos;s word %2 (both English).</extracomment>
        <translation>zmieniono słowo: „%1” zamiast „%2”</translation>
    </message>
    <message>
        <source>a word is missing: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word left out.</extracomment>
        <translation>brakuje słowa: „%1”</translation>
    </message>
    <message>
        <source>a word was added: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word added.</extracomment>
        <translation>dodano słowo: „%1”</translation>
    </message>
    <message>
        <source>the spaces were changed</source>
        <extracomment>A change the learner made to the sentence: the words are right, their spacing is not.</extracomment>
        <translation>zmieniono spacje</translation>
    </message>
    <message>
        <source>several words were changed</source>
        <extracomment>Said instead of naming the changes when the learner changed more than two words of the sentence.</extracomment>
        <translation>zmieniono kilka słów</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks; %1 says what changed, for example &quot;the full stop is missing&quot;.</extracomment>
        <translation>Reszta zdania też została zmieniona: %1.</translation>
    </message>
    <message>
        <source>New sentence ban&amp;k...</source>
        <extracomment>Test menu: opens the editor on a new sentence bank.</extracomment>
        <translation>Nowy bank &amp;zdań...</translation>
    </message>
    <message>
        <source>&amp;Edit sentence bank...</source>
        <extracomment>Test menu: opens the editor on the sentence bank in use (the built-in sentences as a copy).</extracomment>
        <translation>&amp;Edytuj bank zdań...</translation>
    </message>
    <message>
        <source>&amp;Number of questions...</source>
        <extracomment>Options menu: opens a dialog asking how many questions the next test has.</extracomment>
        <translation>&amp;Liczba pytań...</translation>
    </message>
    <message>
        <source>&amp;Create exercise file...</source>
        <extracomment>Extras menu: writes a printable questions sheet and its answers sheet.</extracomment>
        <translation>&amp;Utwórz plik ćwiczenia...</translation>
    </message>
    <message>
        <source>To&amp;pics...</source>
        <extracomment>Options menu: opens a dialog of check boxes, one per topic of the prepositions (time, place, ...); the next tests ask only sentences of the topics checked. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Tematy...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Test menu: shows what the blank the cursor stands in asks for, without giving its preposition. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Po&amp;dpowiedź</translation>
    </message>
    <message>
        <source>The blanks of this question have no rules to hint at.</source>
        <extracomment>Tooltip of the greyed Test &gt; Hint entry: the sentence bank names no rule for any blank of the question on screen.</extracomment>
        <translation>Luki tego pytania nie mają reguł, które można podpowiedzieć.</translation>
    </message>
    <message>
        <source>Correct. Also right here: %1.</source>
        <extracomment>Shown after a right answer that used another accepted preposition; %1 lists the sentence&apos;s own prepositions of those blanks (English), for example &quot;Correct. Also right here: near.&quot;</extracomment>
        <translation>Dobrze. Tutaj pasuje też: %1.</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3.</source>
        <extracomment>Under the correct sentence, why a wrong blank takes its preposition: %1 the blank&apos;s number, %2 the preposition (English), %3 the rule&apos;s name, for example &quot;Blank 2: on, days and dates.&quot;</extracomment>
        <translation>Luka %1: %2, %3.</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3 (%4).</source>
        <extracomment>As &quot;Blank %1: %2, %3.&quot; with %4 the rule&apos;s English examples, for example &quot;Blank 2: on, days and dates (on Monday, on 5 May).&quot;</extracomment>
        <translation>Luka %1: %2, %3 (%4).</translation>
    </message>
    <message>
        <source>Blank %1: %2</source>
        <extracomment>A hint for the blank the cursor stands in: %1 its number, %2 what the blank asks for without naming the preposition, for example &quot;Blank 1: a day or a date&quot;.</extracomment>
        <translation>Luka %1: %2</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics: every test asks all its sentences.</source>
        <translation>Używany zbiór zdań nie podaje tematów: każdy test pyta o wszystkie jego zdania.</translation>
    </message>
    <message>
        <source>No printer is installed on this computer. The sheets can be made as a PDF instead, to print elsewhere.</source>
        <extracomment>Extras &gt; Print exercise... on a computer without a printer.</extracomment>
        <translation>Na tym komputerze nie zainstalowano drukarki. Arkusze można zamiast tego utworzyć jako PDF i wydrukować gdzie indziej.</translation>
    </message>
    <message>
        <source>Make a &amp;PDF...</source>
        <extracomment>Button of the no-printer message: opens Extras &gt; Create PDF exercise... instead.</extracomment>
        <translation>Utwórz &amp;PDF...</translation>
    </message>
    <message>
        <source>Listen to the sentence</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button with a loudspeaker beside Answer: reads the sentence aloud (before the answer with a pause at each blank, after it whole).</extracomment>
        <translation>Posłuchaj zdania</translation>
    </message>
    <message>
        <source>L&amp;isten</source>
        <extracomment>Test menu: reads the sentence aloud; before the answer the blanks are pauses, after it the whole sentence is read. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Słuchaj</translation>
    </message>
    <message>
        <source>New listenin&amp;g test</source>
        <extracomment>Test menu: start a test in which each sentence is read aloud whole and the learner types what was heard. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Nowy &amp;test ze słuchu</translation>
    </message>
    <message>
        <source>&amp;Read aloud after each answer</source>
        <extracomment>Options menu, a check mark: the correct sentence is read aloud after each answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Czytaj na głos po każdej odpowiedzi</translation>
    </message>
    <message>
        <source>&amp;Voice...</source>
        <extracomment>Options menu: choose the voice and the speed of the reading aloud. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Głos...</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a listening test (Test &gt; New listening test).</extracomment>
        <translation>Słuchanie</translation>
    </message>
    <message>
        <source>Listening %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a listening test: question %1 of %2, for example &quot;Listening 3/20&quot;.</extracomment>
        <translation>Słuchanie %1/%2</translation>
    </message>
    <message>
        <source>Install an English voice in the Windows settings to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Windows: no English voice is installed.</extracomment>
        <translation>Zainstaluj angielski głos w ustawieniach systemu Windows, aby słyszeć zdania.</translation>
    </message>
    <message>
        <source>Install qt6-speech-flite-plugin to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Linux: no speech engine or English voice is installed; qt6-speech-flite-plugin is a package name.</extracomment>
        <translation>Zainstaluj qt6-speech-flite-plugin, aby słyszeć zdania.</translation>
    </message>
    <message>
        <source>Reading the sentences aloud...</source>
        <extracomment>Progress while the sentences of an Anki deck &quot;With sound&quot; are turned into audio.</extracomment>
        <translation>Odczytywanie zdań na głos...</translation>
    </message>
    <message>
        <source>Listen to the sentence (%1)</source>
        <extracomment>Tooltip of the loudspeaker button beside Answer; %1 is its key, Ctrl+L.</extracomment>
        <translation>Posłuchaj zdania (%1)</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Time</source>
        <extracomment>A topic of prepositions: when, how long, from or until when.</extracomment>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>A topic of prepositions: where something is.</extracomment>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Movement</source>
        <extracomment>A topic of prepositions: direction or path.</extracomment>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Dependent prepositions</source>
        <extracomment>A topic: prepositions required by the word before them (depend on, good at).</extracomment>
        <translation>Przyimki zależne</translation>
    </message>
    <message>
        <source>Fixed phrases</source>
        <extracomment>A topic: fixed expressions (by bus, on purpose, at least).</extracomment>
        <translation>Stałe wyrażenia</translation>
    </message>
    <message>
        <source>Other uses</source>
        <extracomment>A topic: agent, means, purpose, comparison, exception, part (written by, for you).</extracomment>
        <translation>Inne użycia</translation>
    </message>
</context>
<context>
    <name>TopicChoice</name>
    <message>
        <source>Topics</source>
        <extracomment>The topic check boxes&apos; list, as a screen reader names it.</extracomment>
        <translation>Tematy</translation>
    </message>
    <message>
        <source>The sentences of this bank name no topics.</source>
        <extracomment>Beside the topics of a bank whose sentences name none.</extracomment>
        <translation>Zdania tego zbioru nie podają żadnych tematów.</translation>
    </message>
    <message>
        <source>No sentence of this bank has this topic.</source>
        <extracomment>Over a topic that has no sentence in the bank in use.</extracomment>
        <translation>Żadne zdanie tego zbioru nie ma tego tematu.</translation>
    </message>
</context>
<context>
    <name>TopicsDialog</name>
    <message>
        <source>New tests ask sentences of these topics:</source>
        <extracomment>Options &gt; Topics: above one check box per topic of the prepositions.</extracomment>
        <translation>Nowe testy pytają o zdania z tych tematów:</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu bar: the size of the text and the colours.</extracomment>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Larger text</source>
        <extracomment>View menu: the sentences and the feedback in larger type (Ctrl++).</extracomment>
        <translation>&amp;Większy tekst</translation>
    </message>
    <message>
        <source>&amp;Smaller text</source>
        <extracomment>View menu: the sentences and the feedback in smaller type (Ctrl+-).</extracomment>
        <translation>&amp;Mniejszy tekst</translation>
    </message>
    <message>
        <source>&amp;Normal text size</source>
        <extracomment>View menu: the sentences and the feedback in the type size of a first start (Ctrl+0).</extracomment>
        <translation>&amp;Normalny rozmiar tekstu</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <extracomment>View menu, a check mark: light text on dark backgrounds in every window.</extracomment>
        <translation>&amp;Ciemny</translation>
    </message>
</context>
<context>
    <name>VoiceDialog</name>
    <message>
        <source>&amp;Try</source>
        <extracomment>Voice dialog: button that reads a sample sentence with the voice and rate chosen.</extracomment>
        <translation>&amp;Wypróbuj</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>Caption of Options &gt; Voice.</extracomment>
        <translation>Głos</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <extracomment>Voice dialog: the speech engine (a program installed in the system).</extracomment>
        <translation>&amp;Silnik:</translation>
    </message>
    <message>
        <source>V&amp;oice:</source>
        <extracomment>Voice dialog: the English voices the engine offers.</extracomment>
        <translation>&amp;Głos:</translation>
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
        <translation>Pokaż w &amp;folderze</translation>
    </message>
    <message>
        <source>Nothing on this computer can open it. The file is here:
%1</source>
        <extracomment>The desktop has no program to open a file or folder with; %1 is the file&apos;s full path.</extracomment>
        <translation>Żaden program na tym komputerze nie może tego otworzyć. Plik znajduje się tutaj:
%1</translation>
    </message>
    <message>
        <source>Written: %1 (1 question).</source>
        <extracomment>%1 is the name of the file written.</extracomment>
        <translation>Zapisano: %1 (1 pytanie).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln questions).</source>
        <extracomment>%1 is the name of the file written; every version&apos;s questions counted.</extracomment>
        <translation>
            <numerusform>Zapisano: %1 (pytań: %Ln).</numerusform>
            <numerusform>Zapisano: %1 (pytań: %Ln).</numerusform>
            <numerusform>Zapisano: %1 (pytań: %Ln).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 card).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>Zapisano: %1 (1 fiszka).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln cards).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>
            <numerusform>Zapisano: %1 (fiszek: %Ln).</numerusform>
            <numerusform>Zapisano: %1 (fiszek: %Ln).</numerusform>
            <numerusform>Zapisano: %1 (fiszek: %Ln).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 sentence).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>Zapisano: %1 (1 zdanie).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln sentences).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>
            <numerusform>Zapisano: %1 (zdań: %Ln).</numerusform>
            <numerusform>Zapisano: %1 (zdań: %Ln).</numerusform>
            <numerusform>Zapisano: %1 (zdań: %Ln).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>it is a folder</source>
        <translation>jest to folder</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>nie jest to baza danych SQLite</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>plik jest niekompletny</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2) and cannot be renamed aside. Your answers are not being kept.</source>
        <translation>Nie można odczytać pliku historii %1 (%2) ani odłożyć go pod inną nazwą. Odpowiedzi nie są zapisywane.</translation>
    </message>
    <message>
        <source>The record %1 could not be read (%2). It has been renamed to %3, and a fresh record has been started.</source>
        <translation>Nie można było odczytać pliku historii %1 (%2). Zmieniono jego nazwę na %3 i rozpoczęto nową historię.</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2). Your answers are not being kept.</source>
        <translation>Nie można odczytać pliku historii %1 (%2). Odpowiedzi nie są zapisywane.</translation>
    </message>
    <message>
        <source>Your answers are not being kept: the record %1 cannot be written (%2).</source>
        <translation>Odpowiedzi nie są zapisywane: nie można zapisać pliku historii %1 (%2).</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>The record %1 was written by a newer version of Quorvel. It is left as it is, and your answers are not being kept.</source>
        <translation>Plik historii %1 został zapisany przez nowszą wersję programu Quorvel. Pozostaje bez zmian, a odpowiedzi nie są zapisywane.</translation>
    </message>
    <message>
        <source>it holds other data</source>
        <translation>zawiera inne dane</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be written (%2).</source>
        <translation>Odpowiedzi nie są już zapisywane: nie można zapisać pliku historii %1 (%2).</translation>
    </message>
    <message>
        <source>it cannot be renamed</source>
        <translation>nie można zmienić jego nazwy</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be read (%2).</source>
        <translation>Odpowiedzi nie są już zapisywane: nie można odczytać pliku historii %1 (%2).</translation>
    </message>
    <message>
        <source>the record is not open</source>
        <translation>plik historii nie jest otwarty</translation>
    </message>
    <message>
        <source>template %1 of the sentence bank &quot;%2&quot; is unknown</source>
        <translation>szablon %1 banku zdań „%2” jest nieznany</translation>
    </message>
</context>
<context>
    <name>quorvel::exercise::SheetTexts</name>
    <message>
        <source>English Grammar: Prepositions.</source>
        <translation>Gramatyka angielska: przyimki.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię i nazwisko:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Version %1 of %2</source>
        <translation>Wersja %1 z %2</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Klucz odpowiedzi</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>Gramatyka angielska: %1</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Ziarno %1</translation>
    </message>
    <message>
        <source>Version %1: %2 blanks</source>
        <translation>Wersja %1: luki: %2</translation>
    </message>
    <message>
        <source>Topics: %1</source>
        <translation>Tematy: %1</translation>
    </message>
</context>
</TS>

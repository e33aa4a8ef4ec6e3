<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AnkiExportDialog</name>
    <message>
        <source>Export flashcards for Anki</source>
        <extracomment>Title of the dialog that writes a deck file for the flashcard program Anki.</extracomment>
        <translation>Esporta schede per Anki</translation>
    </message>
    <message>
        <source>&amp;My mistakes</source>
        <extracomment>Choice: the sentences the learner has not learned yet.</extracomment>
        <translation>I &amp;miei errori</translation>
    </message>
    <message>
        <source>Sentences of the &amp;bank in use</source>
        <extracomment>Choice: every sentence of the sentence bank the drill uses now.</extracomment>
        <translation>Frasi della &amp;raccolta in uso</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Scegli...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>Sentences not learned yet: %1. Each comes as you last missed it, with what you wrote then.</source>
        <translation>Frasi non ancora imparate: %1. Ognuna com&apos;era l&apos;ultima volta che l&apos;hai sbagliata, con ciò che avevi scritto.</translation>
    </message>
    <message>
        <source>The record holds no mistakes yet.</source>
        <translation>Il registro non contiene ancora errori.</translation>
    </message>
    <message>
        <source>Every sentence of the bank once: %1 cards.</source>
        <extracomment>%1 is the number of sentences in the bank.</extracomment>
        <translation>Ogni frase della raccolta una volta: %1 schede.</translation>
    </message>
    <message>
        <source>Quorvel flashcards.apkg</source>
        <extracomment>The proposed name of the deck file; keep the extension .apkg.</extracomment>
        <translation>Schede Quorvel.apkg</translation>
    </message>
    <message>
        <source>Anki deck (*.apkg)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Mazzo Anki (*.apkg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>With &amp;sound</source>
        <extracomment>Check box: each card&apos;s sentence is also read aloud (an audio file in the deck).</extracomment>
        <translation>Con &amp;audio</translation>
    </message>
</context>
<context>
    <name>AnswerChoices</name>
    <message>
        <source>Click a preposition, or press its number in the question box, to put it into the selected blank.</source>
        <extracomment>Tooltip of the row of four prepositions below the sentence.</extracomment>
        <translation>Fai clic su una preposizione, o premi il suo numero nella casella della domanda, per inserirla nello spazio selezionato.</translation>
    </message>
    <message>
        <source>Prepositions to choose from</source>
        <extracomment>Screen-reader name of the row of four prepositions to choose from.</extracomment>
        <translation>Preposizioni tra cui scegliere</translation>
    </message>
    <message>
        <source>Option %1: %2</source>
        <extracomment>Screen-reader name of an option button: %1 is its number (the key that chooses it), %2 the English preposition it puts into the blank.</extracomment>
        <translation>Opzione %1: %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <extracomment>Screen-reader name of an option button while no blank is selected; %1 is its number.</extracomment>
        <translation>Opzione %1</translation>
    </message>
</context>
<context>
    <name>BankDialogs</name>
    <message>
        <source>Open sentence bank</source>
        <translation>Apri raccolta di frasi</translation>
    </message>
    <message>
        <source>Save sentences as bank</source>
        <translation>Salva le frasi come raccolta</translation>
    </message>
    <message>
        <source>Sentence banks (*.qvbank)</source>
        <translation>Raccolte di frasi (*.qvbank)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Sentences.qvbank</source>
        <translation>Frasi.qvbank</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be used; the sentences in use stay.</source>
        <translation>La raccolta di frasi %1 non può essere usata; restano in uso le frasi attuali.</translation>
    </message>
    <message>
        <source>... and 1 more error</source>
        <translation>... e 1 altro errore</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more errors</source>
        <translation>
            <numerusform>... e %n altro errore</numerusform>
            <numerusform>... e altri %n errori</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankEditor</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Sentence-bank editor: the File menu.</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Sentence-bank editor: the Edit menu.</extracomment>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Sentence-bank editor, File menu.</extracomment>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <extracomment>Sentence-bank editor, File menu: save under another name.</extracomment>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>&amp;Use in the drill</source>
        <extracomment>Sentence-bank editor, File menu: the saved bank becomes the bank the drill asks from.</extracomment>
        <translation>&amp;Usa nell&apos;esercizio</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Sentence-bank editor, File menu: close the editor window.</extracomment>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Next fault</source>
        <extracomment>Sentence-bank editor, Edit menu: moves the cursor to the next fault the check found.</extracomment>
        <translation>Errore &amp;successivo</translation>
    </message>
    <message>
        <source>&amp;Bank text:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s text.</extracomment>
        <translation>&amp;Testo della raccolta:</translation>
    </message>
    <message>
        <source>Fa&amp;ults:</source>
        <extracomment>Sentence-bank editor: caption over the list of faults the check found.</extracomment>
        <translation>E&amp;rrori:</translation>
    </message>
    <message>
        <source>&amp;Word lists:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s word lists.</extracomment>
        <translation>&amp;Liste di parole:</translation>
    </message>
    <message>
        <source>Text of the sentence bank</source>
        <extracomment>Sentence-bank editor: read out for the text of the bank.</extracomment>
        <translation>Testo della raccolta di frasi</translation>
    </message>
    <message>
        <source>Faults the check found, with line and column</source>
        <extracomment>Sentence-bank editor: read out for the list of faults.</extracomment>
        <translation>Errori trovati dal controllo, con riga e colonna</translation>
    </message>
    <message>
        <source>Word lists, each with the number of its entries</source>
        <extracomment>Sentence-bank editor: read out for the word lists.</extracomment>
        <translation>Liste di parole, ciascuna con il numero delle sue voci</translation>
    </message>
    <message>
        <source>Counts of the bank</source>
        <extracomment>Sentence-bank editor: read out for the counts of the bank.</extracomment>
        <translation>Conteggi della raccolta</translation>
    </message>
    <message>
        <source>The counts come once the faults are mended.</source>
        <extracomment>Sentence-bank editor: in place of the bank&apos;s counts while the check finds faults.</extracomment>
        <translation>I conteggi arriveranno quando gli errori saranno corretti.</translation>
    </message>
    <message>
        <source>1 sentence</source>
        <extracomment>Sentence-bank editor: count of a bank&apos;s sentences.</extracomment>
        <translation>1 frase</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sentences</source>
        <translation>
            <numerusform>%Ln frase</numerusform>
            <numerusform>%Ln frasi</numerusform>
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
            <numerusform>%Ln liste</numerusform>
        </translation>
    </message>
    <message>
        <source>1 preposition group</source>
        <extracomment>Sentence-bank editor: count of the [preposition] groups of all sentences.</extracomment>
        <translation>1 gruppo di preposizioni</translation>
    </message>
    <message numerus="yes">
        <source>%Ln preposition groups</source>
        <translation>
            <numerusform>%Ln gruppo di preposizioni</numerusform>
            <numerusform>%Ln gruppi di preposizioni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>Sentence-bank editor: the counts of a bank without faults, as &quot;26 sentences, 4 lists, 44 preposition groups&quot;.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1[*] - Sentence bank editor</source>
        <translation>%1[*] – Editor di raccolte di frasi</translation>
    </message>
    <message>
        <source>%1[*] (has faults) - Sentence bank editor</source>
        <translation>%1[*] (con errori) – Editor di raccolte di frasi</translation>
    </message>
    <message>
        <source>The sentence bank was not saved; the file stays as it was.</source>
        <extracomment>Sentence-bank editor: saving failed; the reason follows.</extracomment>
        <translation>La raccolta di frasi non è stata salvata; il file resta com&apos;era.</translation>
    </message>
    <message>
        <source>The sentence bank %1 has changes that are not saved.</source>
        <extracomment>Sentence-bank editor, on closing; %1 is the bank&apos;s file name.</extracomment>
        <translation>La raccolta di frasi %1 ha modifiche non salvate.</translation>
    </message>
</context>
<context>
    <name>BankEditors</name>
    <message>
        <source>New sentence bank</source>
        <extracomment>Sentence-bank editor: the name of a new bank until it is saved.</extracomment>
        <translation>Nuova raccolta di frasi</translation>
    </message>
    <message>
        <source>Copy of the built-in sentences</source>
        <extracomment>Sentence-bank editor: the name of the built-in sentences&apos; copy until it is saved.</extracomment>
        <translation>Copia delle frasi predefinite</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be read: %2</source>
        <extracomment>Sentence-bank editor: the bank in use cannot be read again; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile leggere la raccolta di frasi %1: %2</translation>
    </message>
</context>
<context>
    <name>BankTemplate</name>
    <message>
        <source>My sentences</source>
        <extracomment>Title of a new sentence bank, shown above the drill while it is in use.</extracomment>
        <translation>Le mie frasi</translation>
    </message>
    <message>
        <source>A line starting with # is a comment; blank lines are left out.</source>
        <translation>Una riga che inizia con # è un commento; le righe vuote vengono ignorate.</translation>
    </message>
    <message>
        <source>A word list: &quot;list NAME: entry | entry&quot;. In a sentence, {NAME} is filled with one of its entries.</source>
        <extracomment>Comment in a new sentence bank; keep list, NAME and {NAME} as they are.</extracomment>
        <translation>Una lista di parole: &quot;list NOME: voce | voce&quot;. In una frase, {NOME} viene sostituito da una delle sue voci.</translation>
    </message>
    <message>
        <source>A sentence: each preposition to find stands in brackets.</source>
        <extracomment>Comment in a new sentence bank.</extracomment>
        <translation>Una frase: ogni preposizione da trovare sta tra parentesi quadre.</translation>
    </message>
    <message>
        <source>The whole format: the section &quot;Your own sentences&quot; of the README, or &quot;man quorvel&quot;.</source>
        <extracomment>Comment in a new sentence bank: where the format is told in full.</extracomment>
        <translation>Il formato completo: la sezione &quot;Your own sentences&quot; del README, oppure &quot;man quorvel&quot;.</translation>
    </message>
</context>
<context>
    <name>DailyGoal</name>
    <message>
        <source>&amp;Questions a day</source>
        <extracomment>Label of the Options &gt; Daily goal dialog: how many questions a day.</extracomment>
        <translation>&amp;Domande al giorno</translation>
    </message>
    <message>
        <source>Today: %1 of %2</source>
        <extracomment>The main window&apos;s status line: %1 questions counted today (a day starts at 4 in the morning), %2 the daily goal (Options &gt; Daily goal).</extracomment>
        <translation>Oggi: %1 su %2</translation>
    </message>
</context>
<context>
    <name>LearnerRecord</name>
    <message>
        <source>There is no test to review yet.</source>
        <translation>Non c&apos;è ancora nessun test da rivedere.</translation>
    </message>
    <message>
        <source>There is nothing to review: the record is not open.</source>
        <translation>Non c&apos;è nulla da rivedere: il registro non è aperto.</translation>
    </message>
    <message>
        <source>Nothing to practise now.</source>
        <translation>Al momento non c&apos;è nulla su cui esercitarsi.</translation>
    </message>
    <message>
        <source>The next sentence is due on %1.</source>
        <translation>La prossima frase sarà da ripassare il %1.</translation>
    </message>
    <message>
        <source>Delete your record of every test and answer?
%1

This cannot be undone.</source>
        <translation>Cancellare il registro di tutti i test e di tutte le risposte?
%1

L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>The record %1 could not be deleted: %2.</source>
        <translation>Impossibile cancellare il registro %1: %2.</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the due date is written (Qt date format: d day, MMMM month name, yyyy year); the month&apos;s name comes in the interface language.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>The next sentence is due today at %1.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;; %1 is a time of today, such as 4:00 AM.</extracomment>
        <translation>La prossima frase sarà da ripassare oggi alle %1.</translation>
    </message>
    <message>
        <source>The next sentence is due tomorrow.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;.</extracomment>
        <translation>La prossima frase sarà da ripassare domani.</translation>
    </message>
</context>
<context>
    <name>PdfExerciseDialog</name>
    <message>
        <source>Create PDF exercise</source>
        <translation>Crea esercizio PDF</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versioni:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versioni</translation>
    </message>
    <message>
        <source>A different sheet for every pupil, each with its own key</source>
        <translation>Un foglio diverso per ogni alunno, ciascuno con le proprie soluzioni</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Carta:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettera</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Scegli...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>F&amp;rasi:</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Frasi</translation>
    </message>
    <message>
        <source>Sentences on each sheet</source>
        <translation>Frasi in ogni foglio</translation>
    </message>
    <message>
        <source>Con&amp;tents:</source>
        <translation>C&amp;ontenuto:</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>Print the questions for the class, keep the keys</source>
        <translation>Stampare le domande per la classe, tenere le soluzioni</translation>
    </message>
    <message>
        <source>Questions and keys</source>
        <translation>Domande e soluzioni</translation>
    </message>
    <message>
        <source>Questions only</source>
        <translation>Solo domande</translation>
    </message>
    <message>
        <source>Keys only</source>
        <translation>Solo soluzioni</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>Sol&amp;uzioni:</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Soluzioni</translation>
    </message>
    <message>
        <source>Complete sentences</source>
        <translation>Frasi complete</translation>
    </message>
    <message>
        <source>Compact: several versions a page</source>
        <translation>Compatte: più versioni per pagina</translation>
    </message>
    <message>
        <source>&amp;Double-sided printing</source>
        <translation>Stampa fronte/re&amp;tro</translation>
    </message>
    <message>
        <source>Every sheet and every key starts on the front of a page</source>
        <translation>Ogni foglio e ogni soluzione inizia sul fronte di una pagina</translation>
    </message>
    <message>
        <source>&amp;Word box</source>
        <translation>Riquadro delle &amp;parole</translation>
    </message>
    <message>
        <source>The prepositions of the sheet in a box under the name, to choose from</source>
        <translation>Le preposizioni del foglio in un riquadro sotto il nome, da scegliere</translation>
    </message>
    <message>
        <source>Print exercise</source>
        <translation>Stampa esercizio</translation>
    </message>
    <message>
        <source>Written: %1 (1 page).</source>
        <translation>Scritto: %1 (1 pagina).</translation>
    </message>
    <message>
        <source>Written: %1 (%2 pages).</source>
        <translation>Scritto: %1 (%2 pagine).</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>&amp;Intestazione:</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>Istruzio&amp;ni:</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>School or c&amp;lass:</source>
        <translation>Scuola o c&amp;lasse:</translation>
    </message>
    <message>
        <source>School or class</source>
        <translation>Scuola o classe</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>&amp;Dimensione del testo:</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>Dimensione del testo</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>&amp;Room for writing:</source>
        <translation>Sp&amp;azio per scrivere:</translation>
    </message>
    <message>
        <source>Room for writing</source>
        <translation>Spazio per scrivere</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Più</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>Caratt&amp;ere:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>Argomenti:</translation>
    </message>
    <message>
        <source>Complete sentences with each answer&apos;s rule</source>
        <extracomment>The keys&apos; choice: each complete sentence, with the rule of each answer under it.</extracomment>
        <translation>Frasi complete con la regola di ogni risposta</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Ultimi 30 giorni</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Export the record as CSV</source>
        <translation>Esporta il registro in formato CSV</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>&amp;Cancella il mio registro...</translation>
    </message>
    <message>
        <source>Forget my history</source>
        <translation>Cancella il mio registro</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>&amp;Success per test</source>
        <translation>P&amp;unteggio per test</translation>
    </message>
    <message>
        <source>Chart of success per test</source>
        <translation>Grafico del punteggio per test</translation>
    </message>
    <message>
        <source>Success per test</source>
        <translation>Punteggio per test</translation>
    </message>
    <message>
        <source>P&amp;repositions</source>
        <translation>P&amp;reposizioni</translation>
    </message>
    <message>
        <source>Chart of the hit rate per preposition</source>
        <translation>Grafico della percentuale di riuscita per preposizione</translation>
    </message>
    <message>
        <source>Hit rate per preposition</source>
        <translation>Percentuale di riuscita per preposizione</translation>
    </message>
    <message>
        <source>&amp;Confusions</source>
        <translation>C&amp;onfusioni</translation>
    </message>
    <message>
        <source>The ten most frequent confusions</source>
        <translation>Le dieci confusioni più frequenti</translation>
    </message>
    <message>
        <source>&amp;Totals and boxes</source>
        <translation>&amp;Totali e scatole</translation>
    </message>
    <message>
        <source>Totals and boxes</source>
        <translation>Totali e scatole</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Progress &gt; Topics, the header of the column whose cells start a practice of their row&apos;s rule.</extracomment>
        <translation>Esercitazione</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: once</source>
        <translation>scritto %1 dove era corretto %2: una volta</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: %3 times</source>
        <translation>scritto %1 dove era corretto %2: %3 volte</translation>
    </message>
    <message>
        <source>The record %1 could not be opened, so there is no progress to show.</source>
        <translation>Impossibile aprire il registro %1, quindi non ci sono progressi da mostrare.</translation>
    </message>
    <message>
        <source>The record %1 could not be read: %2.</source>
        <translation>Impossibile leggere il registro %1: %2.</translation>
    </message>
    <message>
        <source>No tests yet</source>
        <translation>Ancora nessun test</translation>
    </message>
    <message>
        <source>No tests in this period</source>
        <translation>Nessun test in questo periodo</translation>
    </message>
    <message>
        <source>Tests: %1 (practice: %2). Counted questions: %3, %4 answered correctly. Sentences due for practice now: %5.</source>
        <translation>Test: %1 (esercitazioni: %2). Domande conteggiate: %3, %4 con risposta corretta. Frasi da ripassare ora: %5.</translation>
    </message>
    <message>
        <source>Start of the test</source>
        <translation>Inizio del test</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Tests: %1, from %2 to %3, success between %4 and %5. The table beside the chart lists every test.</source>
        <translation>Test: %1, dal %2 al %3, punteggio tra il %4 e il %5. La tabella accanto al grafico elenca tutti i test.</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Domande</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corrette</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Errate</translation>
    </message>
    <message>
        <source>%1 of %2: %3 questions, %4 correct, %5 false, success %6</source>
        <translation>%1 del %2: %3 domande, %4 corrette, %5 errate, punteggio %6</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage, %1 its figure: where the sign stands and whether a (no-break) space parts them. The sign itself is the language&apos;s own.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation>Percentuale di riuscita</translation>
    </message>
    <message>
        <source>%1 (1 blank)</source>
        <translation>%1 (1 spazio)</translation>
    </message>
    <message>
        <source>%1 (%2 blanks)</source>
        <translation>%1 (%2 spazi)</translation>
    </message>
    <message>
        <source>Blanks filled right</source>
        <translation>Spazi riempiti correttamente</translation>
    </message>
    <message>
        <source>Prepositions: %1, weakest first. Weakest: %2, %3 of %4 blanks; strongest: %5, %6 of %7 blanks. The table beside the chart lists every one.</source>
        <translation>Preposizioni: %1, dalla più debole alla più forte. La più debole: %2, %3 di %4 spazi; la più forte: %5, %6 di %7 spazi. La tabella accanto al grafico le elenca tutte.</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>Preposizione</translation>
    </message>
    <message>
        <source>Blanks</source>
        <translation>Spazi</translation>
    </message>
    <message>
        <source>Filled right</source>
        <translation>Riempiti correttamente</translation>
    </message>
    <message>
        <source>%1: %2 of %3 blanks filled right, %4</source>
        <translation>%1: %2 spazi su %3 riempiti correttamente, %4</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>Risposta data</translation>
    </message>
    <message>
        <source>Where this was right</source>
        <translation>Risposta corretta</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Volte</translation>
    </message>
    <message>
        <source>Tests in the period</source>
        <translation>Test nel periodo</translation>
    </message>
    <message>
        <source>of them practice</source>
        <translation>di cui esercitazioni</translation>
    </message>
    <message>
        <source>Counted questions</source>
        <translation>Domande conteggiate</translation>
    </message>
    <message>
        <source>answered correctly</source>
        <translation>con risposta corretta</translation>
    </message>
    <message>
        <source>answered falsely</source>
        <translation>con risposta errata</translation>
    </message>
    <message>
        <source>left without an answer</source>
        <translation>lasciate senza risposta</translation>
    </message>
    <message>
        <source>Sentences of the bank never asked</source>
        <translation>Frasi della raccolta mai proposte</translation>
    </message>
    <message>
        <source>Sentences in box %1 (missed, being relearned)</source>
        <translation>Frasi nella scatola %1 (sbagliate, da reimparare)</translation>
    </message>
    <message>
        <source>Sentences in box %1 (known)</source>
        <translation>Frasi nella scatola %1 (imparate)</translation>
    </message>
    <message>
        <source>Sentences due for practice now</source>
        <translation>Frasi da ripassare ora</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The record could not be exported to %1: %2.</source>
        <translation>Impossibile esportare il registro in %1: %2.</translation>
    </message>
    <message>
        <source>Export the record</source>
        <translation>Esporta il registro</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1, by choosing</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;: a test answered with the option buttons.</extracomment>
        <translation>%1, scegliendo</translation>
    </message>
    <message>
        <source>of them answered by choosing</source>
        <translation>di cui con risposte a scelta</translation>
    </message>
    <message>
        <source>%1, spaces and capitals forgiven</source>
        <extracomment>%1 is &quot;Test&quot;, &quot;Practice&quot; or &quot;Test, by choosing&quot;: a test scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>%1, spazi e maiuscole perdonati</translation>
    </message>
    <message>
        <source>of them with spaces and capitals forgiven</source>
        <extracomment>Tests scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>di cui con spazi e maiuscole perdonati</translation>
    </message>
    <message>
        <source>Chart of the ten most frequent confusions</source>
        <translation>Grafico delle dieci confusioni più frequenti</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right</source>
        <extracomment>Label of a bar in the chart of confusions: %1 is what the learner wrote, %2 the preposition that was right.</extracomment>
        <translation>scritto %1 dove era corretto %2</translation>
    </message>
    <message>
        <source>The ten most frequent confusions, the most frequent first. The table beside the chart lists them.</source>
        <translation>Le dieci confusioni più frequenti, la più frequente per prima. La tabella accanto al grafico le elenca.</translation>
    </message>
    <message>
        <source>Spelling slips</source>
        <extracomment>Blanks of false answers that held a word which is no preposition of the bank (a typo such as &quot;befor&quot;); they are not confusions.</extracomment>
        <translation>Errori di ortografia</translation>
    </message>
    <message>
        <source>&amp;Days ahead</source>
        <extracomment>Tab of the daily goal&apos;s streak and of the sentences due on each of the next 14 days.</extracomment>
        <translation>Prossimi &amp;giorni</translation>
    </message>
    <message>
        <source>Chart of the sentences due on each of the next 14 days</source>
        <translation>Grafico delle frasi da ripassare in ciascuno dei prossimi 14 giorni</translation>
    </message>
    <message>
        <source>Sentences due on each of the next 14 days</source>
        <translation>Frasi da ripassare in ciascuno dei prossimi 14 giorni</translation>
    </message>
    <message>
        <source>Questions counted today</source>
        <extracomment>A day starts at 4 in the morning, so a late-night test counts for the day before.</extracomment>
        <translation>Domande contate oggi</translation>
    </message>
    <message>
        <source>Days in a row with the daily goal met</source>
        <extracomment>The daily goal is set with Options &gt; Daily goal in the main window.</extracomment>
        <translation>Giorni di fila con l&apos;obiettivo giornaliero raggiunto</translation>
    </message>
    <message>
        <source>Sentences due</source>
        <translation>Frasi da ripassare</translation>
    </message>
    <message>
        <source>Day, today first</source>
        <extracomment>Axis of the chart of sentences due: the next 14 days, today first; today&apos;s bar also holds the sentences due earlier.</extracomment>
        <translation>Giorno, oggi per primo</translation>
    </message>
    <message>
        <source>Sentences due on each of the next %1 days, today first: %2 today. Days in a row with the daily goal met: %3. The table beside the chart lists every day.</source>
        <translation>Frasi da ripassare in ciascuno dei prossimi %1 giorni, oggi per primo: %2 oggi. Giorni di fila con l&apos;obiettivo giornaliero raggiunto: %3. La tabella accanto al grafico elenca ogni giorno.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Success by topic</source>
        <extracomment>Accessible name of the table of success per topic in Progress &gt; Topics.</extracomment>
        <translation>Punteggio per argomento</translation>
    </message>
    <message>
        <source>Success by rule</source>
        <extracomment>Accessible name of the table of success per rule in Progress &gt; Topics.</extracomment>
        <translation>Punteggio per regola</translation>
    </message>
    <message>
        <source>T&amp;opics</source>
        <extracomment>Tab of Progress: success by topic (time, place, ...) and by rule. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>Te&amp;mi</translation>
    </message>
    <message>
        <source>Sentence bank: %1</source>
        <extracomment>Progress &gt; Topics, above its tables; %1 is the title of the sentence bank in use.</extracomment>
        <translation>Raccolta di frasi: %1</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics.</source>
        <extracomment>Progress &gt; Topics, for a sentence bank without annotations.</extracomment>
        <translation>La raccolta di frasi in uso non indica argomenti.</translation>
    </message>
    <message>
        <source>No answers of this sentence bank in this period.</source>
        <extracomment>Progress &gt; Topics, when no answer of the period is of the bank in use.</extracomment>
        <translation>Nessuna risposta di questa raccolta di frasi in questo periodo.</translation>
    </message>
    <message>
        <source>Blanks filled right, weakest first.</source>
        <extracomment>Progress &gt; Topics, above its tables.</extracomment>
        <translation>Spazi riempiti bene, i più deboli prima.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Argomento</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>Progress &gt; Topics, below the rules: %1 the rule chosen in the table, %2 what it says, %3 its examples (English).</extracomment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Practise: %1</source>
        <translation>Esercitati: %1</translation>
    </message>
    <message>
        <source>Practise</source>
        <extracomment>Progress &gt; Topics, on each rule&apos;s row: click to practise the sentences of that rule, the ones due first.</extracomment>
        <translation>Esercitati</translation>
    </message>
    <message>
        <source>Listening test</source>
        <extracomment>Progress, the tests&apos; table: a listening test (Test &gt; New listening test).</extracomment>
        <translation>Test di ascolto</translation>
    </message>
</context>
<context>
    <name>QuizExportDialog</name>
    <message>
        <source>Export quiz for a learning platform</source>
        <translation>Esporta quiz per una piattaforma di apprendimento</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormato:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Moodle XML (.xml)</source>
        <translation>Moodle XML (.xml)</translation>
    </message>
    <message>
        <source>QTI 2.1 content package (.zip)</source>
        <extracomment>Canvas, Blackboard, Brightspace and TAO import this form.</extracomment>
        <translation>Pacchetto di contenuti QTI 2.1 (.zip)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>F&amp;rasi:</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Frasi</translation>
    </message>
    <message>
        <source>Questions in each version, one per sentence</source>
        <translation>Domande per versione, una per frase</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versioni:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versioni</translation>
    </message>
    <message>
        <source>Each version in a category or section of its own, for a random question from each</source>
        <translation>Ogni versione in una categoria o sezione propria, per una domanda casuale da ciascuna</translation>
    </message>
    <message>
        <source>Offer c&amp;hoices</source>
        <translation>Offri s&amp;celte</translation>
    </message>
    <message>
        <source>Offer choices</source>
        <translation>Offri scelte</translation>
    </message>
    <message>
        <source>Four prepositions to choose from in each blank instead of a box to type in</source>
        <translation>Quattro preposizioni tra cui scegliere in ogni spazio invece di una casella da compilare</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Scegli...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>One question per sentence, one point per blank; capitals do not count.</source>
        <translation>Una domanda per frase, un punto per spazio; le maiuscole non contano.</translation>
    </message>
    <message>
        <source>Moodle XML file (*.xml)</source>
        <translation>File Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>QTI content package (*.zip)</source>
        <translation>Pacchetto di contenuti QTI (*.zip)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>Argomenti:</translation>
    </message>
</context>
<context>
    <name>RangeHint</name>
    <message>
        <source>From %1 to %2</source>
        <extracomment>How far a number field goes; %1 and %2 are its least and its most.</extracomment>
        <translation>Da %1 a %2</translation>
    </message>
    <message>
        <source>%1 (from %2 to %3)</source>
        <extracomment>A number field&apos;s tooltip, %1, and how far the field goes, from %2 to %3.</extracomment>
        <translation>%1 (da %2 a %3)</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>Revisione</translation>
    </message>
    <message>
        <source>Questions of the test</source>
        <translation>Domande del test</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>Risposta data</translation>
    </message>
    <message>
        <source>Correct sentence</source>
        <translation>Frase corretta</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>corretta</translation>
    </message>
    <message>
        <source>false</source>
        <translation>errata</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>senza risposta</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Esercitazione</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>%1: 1 question counted, %2 correct.</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;, %Ln the questions counted, %2 the correct ones.</extracomment>
        <translation>%1: 1 domanda conteggiata, corrette: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln questions counted, %2 correct.</source>
        <translation>
            <numerusform>%1: %Ln domanda conteggiata, corrette: %2.</numerusform>
            <numerusform>%1: %Ln domande conteggiate, corrette: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1, correct: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the sentence.</extracomment>
        <translation>Domanda %1, corretta: %2</translation>
    </message>
    <message>
        <source>Question %1, no answer: correct is %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the correct sentence.</extracomment>
        <translation>Domanda %1, senza risposta: la risposta corretta è %2</translation>
    </message>
    <message>
        <source>Question %1, false: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 tells what was wrong, in the phrases below.</extracomment>
        <translation>Domanda %1, errata: %2</translation>
    </message>
    <message>
        <source>you wrote %1, correct is %2</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is what the learner wrote, %2 the correct text.</extracomment>
        <translation>è stato scritto %1, la risposta corretta è %2</translation>
    </message>
    <message>
        <source>you left a blank empty, correct is %1</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is the right preposition.</extracomment>
        <translation>uno spazio è stato lasciato vuoto, la risposta corretta è %1</translation>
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
        <translation>Test di ascolto</translation>
    </message>
</context>
<context>
    <name>Rule</name>
    <message>
        <source>clock times and points in time</source>
        <extracomment>A rule&apos;s name; the English examples after it are not translated.</extracomment>
        <translation>orari e momenti precisi</translation>
    </message>
    <message>
        <source>a clock time or another point in time</source>
        <extracomment>A hint: what the blank asks for, without naming the preposition.</extracomment>
        <translation>un orario o un altro momento preciso</translation>
    </message>
    <message>
        <source>At stands before clock times, meals, festivals and other points in time, such as noon, night, the end of the week or the age of ten.</source>
        <translation>At si usa davanti a orari, pasti, feste e altri momenti precisi, come mezzogiorno, la notte, la fine della settimana o l&apos;età di dieci anni.</translation>
    </message>
    <message>
        <source>days and dates</source>
        <translation>giorni e date</translation>
    </message>
    <message>
        <source>a day or a date</source>
        <translation>un giorno o una data</translation>
    </message>
    <message>
        <source>On stands before days, dates and special days.</source>
        <translation>On si usa davanti ai giorni della settimana, alle date e ai giorni speciali.</translation>
    </message>
    <message>
        <source>months, years, seasons and parts of the day</source>
        <translation>mesi, anni, stagioni e parti del giorno</translation>
    </message>
    <message>
        <source>a month, a year, a season, a century or a part of the day</source>
        <translation>un mese, un anno, una stagione, un secolo o una parte del giorno</translation>
    </message>
    <message>
        <source>In stands before months, years, seasons, centuries and the parts of the day.</source>
        <translation>In si usa davanti a mesi, anni, stagioni, secoli e parti del giorno.</translation>
    </message>
    <message>
        <source>how long or how far</source>
        <translation>durata o distanza</translation>
    </message>
    <message>
        <source>a length of time or a distance</source>
        <translation>un periodo di tempo o una distanza</translation>
    </message>
    <message>
        <source>For says how long something lasts or how far it goes.</source>
        <translation>For indica quanto dura qualcosa o fin dove arriva.</translation>
    </message>
    <message>
        <source>since a point in the past</source>
        <translation>da un momento del passato</translation>
    </message>
    <message>
        <source>the point in the past when it began</source>
        <translation>il momento del passato in cui è cominciato</translation>
    </message>
    <message>
        <source>Since gives the point in the past from which something has gone on until now.</source>
        <translation>Since indica il momento del passato da cui qualcosa continua fino a ora.</translation>
    </message>
    <message>
        <source>within a period or an event</source>
        <translation>nel corso di un periodo o di un evento</translation>
    </message>
    <message>
        <source>something that happens inside a period or an event</source>
        <translation>qualcosa che accade nel corso di un periodo o di un evento</translation>
    </message>
    <message>
        <source>During says that something happens within a period or an event.</source>
        <translation>During indica che qualcosa accade nel corso di un periodo o di un evento.</translation>
    </message>
    <message>
        <source>a deadline</source>
        <translation>una scadenza</translation>
    </message>
    <message>
        <source>the latest time: not later than</source>
        <translation>il momento ultimo: non più tardi di</translation>
    </message>
    <message>
        <source>By gives the latest time: not later than then.</source>
        <translation>By indica il momento ultimo: non più tardi di allora.</translation>
    </message>
    <message>
        <source>up to a time</source>
        <translation>fino a un momento</translation>
    </message>
    <message>
        <source>the time when something stops</source>
        <translation>il momento in cui qualcosa si ferma</translation>
    </message>
    <message>
        <source>Until says that something goes on up to a time and then stops.</source>
        <translation>Until indica che qualcosa continua fino a un momento e poi si ferma.</translation>
    </message>
    <message>
        <source>the start and end of a span</source>
        <translation>inizio e fine di un periodo</translation>
    </message>
    <message>
        <source>where a span of time begins or ends</source>
        <translation>dove comincia o finisce un periodo di tempo</translation>
    </message>
    <message>
        <source>From gives the start of a span of time, to or until its end.</source>
        <translation>From indica l&apos;inizio di un periodo di tempo, to o until la sua fine.</translation>
    </message>
    <message>
        <source>earlier or later</source>
        <translation>prima o dopo</translation>
    </message>
    <message>
        <source>earlier or later than something else</source>
        <translation>prima o dopo qualcos&apos;altro</translation>
    </message>
    <message>
        <source>Before and after place one event earlier or later than another.</source>
        <translation>Before e after collocano un evento prima o dopo un altro.</translation>
    </message>
    <message>
        <source>before a length of time is over</source>
        <translation>prima che passi un periodo</translation>
    </message>
    <message>
        <source>a length of time from now, or not longer than it</source>
        <translation>un periodo di tempo da adesso, o non più lungo di esso</translation>
    </message>
    <message>
        <source>In and within say when a length of time from now is over, or that something takes no longer.</source>
        <translation>In e within dicono quando finisce un periodo di tempo a partire da adesso, o che qualcosa non richiede di più.</translation>
    </message>
    <message>
        <source>a point or a place where something happens</source>
        <translation>un punto o un luogo di attività</translation>
    </message>
    <message>
        <source>a point, or a place seen as a point</source>
        <translation>un punto, o un luogo visto come un punto</translation>
    </message>
    <message>
        <source>At stands before a point, an address, or a place where people do something, such as a station, a school or a party.</source>
        <translation>At si usa davanti a un punto, un indirizzo o un luogo dove si fa qualcosa, come una stazione, una scuola o una festa.</translation>
    </message>
    <message>
        <source>on a surface or a line</source>
        <translation>su una superficie o una linea</translation>
    </message>
    <message>
        <source>touching a surface or along a line</source>
        <translation>a contatto con una superficie o lungo una linea</translation>
    </message>
    <message>
        <source>On says that something touches a surface, lies along a line such as a road, a river or a page, or is aboard a bus, a train, a plane or a ship.</source>
        <translation>On indica che qualcosa tocca una superficie, si trova lungo una linea come una strada, un fiume o una pagina, o è a bordo di un autobus, un treno, un aereo o una nave.</translation>
    </message>
    <message>
        <source>inside an area or a container</source>
        <translation>dentro un&apos;area o un contenitore</translation>
    </message>
    <message>
        <source>inside an area, a building or a container</source>
        <translation>all&apos;interno di un&apos;area, di un edificio o di un contenitore</translation>
    </message>
    <message>
        <source>In says that something is inside an area, a building, a container, a picture or a group such as a team or the army.</source>
        <translation>In indica che qualcosa si trova all&apos;interno di un&apos;area, un edificio, un contenitore, un&apos;immagine o un gruppo come una squadra o l&apos;esercito.</translation>
    </message>
    <message>
        <source>higher or lower</source>
        <translation>più in alto o più in basso</translation>
    </message>
    <message>
        <source>higher or lower than something</source>
        <translation>più in alto o più in basso di qualcosa</translation>
    </message>
    <message>
        <source>Above, over, below and under say that something is higher or lower than something else.</source>
        <translation>Above, over, below e under indicano che qualcosa è più in alto o più in basso di qualcos&apos;altro.</translation>
    </message>
    <message>
        <source>beside, near, in front or behind</source>
        <translation>accanto, vicino, davanti o dietro</translation>
    </message>
    <message>
        <source>Near, by, next to, beside, opposite, around, behind and in front of place something close to something else.</source>
        <translation>Near, by, next to, beside, opposite, around, behind e in front of collocano qualcosa vicino a qualcos&apos;altro.</translation>
    </message>
    <message>
        <source>between or among</source>
        <translation>tra due o tra molti</translation>
    </message>
    <message>
        <source>in the middle of two things, or of many</source>
        <translation>in mezzo a due cose, o a molte</translation>
    </message>
    <message>
        <source>Between places something in the middle of two things, among in the middle of many; both also say with whom something is shared.</source>
        <translation>Between colloca qualcosa in mezzo a due cose, among in mezzo a molte; entrambe dicono anche con chi si divide qualcosa.</translation>
    </message>
    <message>
        <source>inside or outside a limit</source>
        <translation>dentro o fuori un limite</translation>
    </message>
    <message>
        <source>on one side of a wall or a limit</source>
        <translation>da una parte di un muro o di un limite</translation>
    </message>
    <message>
        <source>Inside, outside, within and beyond say on which side of a wall or a limit something is.</source>
        <translation>Inside, outside, within e beyond dicono da quale parte di un muro o di un limite si trova qualcosa.</translation>
    </message>
    <message>
        <source>where to</source>
        <translation>verso dove</translation>
    </message>
    <message>
        <source>To gives the place a movement ends at; towards gives only its direction.</source>
        <translation>To indica il luogo dove finisce un movimento; towards solo la sua direzione.</translation>
    </message>
    <message>
        <source>where from</source>
        <translation>da dove</translation>
    </message>
    <message>
        <source>From gives the place a movement starts from, or where something comes from.</source>
        <translation>From indica il luogo da cui parte un movimento, o da dove viene qualcosa.</translation>
    </message>
    <message>
        <source>going in, out, on or off</source>
        <translation>entrare, uscire, salire o scendere</translation>
    </message>
    <message>
        <source>entering or leaving a space or a surface</source>
        <translation>entrare in uno spazio o su una superficie, o lasciarli</translation>
    </message>
    <message>
        <source>Into and onto say that a movement enters a space or a surface; out of and off that it leaves one.</source>
        <translation>Into e onto dicono che un movimento entra in uno spazio o su una superficie; out of e off che ne esce.</translation>
    </message>
    <message>
        <source>the way something goes</source>
        <translation>il percorso di un movimento</translation>
    </message>
    <message>
        <source>Across, through, along, past, over, around, up and down describe the path a movement takes.</source>
        <translation>Across, through, along, past, over, around, up e down descrivono il percorso di un movimento.</translation>
    </message>
    <message>
        <source>verb and preposition</source>
        <translation>verbo e preposizione</translation>
    </message>
    <message>
        <source>The verb decides the preposition: learn the pair.</source>
        <translation>È il verbo a decidere la preposizione: impara la coppia.</translation>
    </message>
    <message>
        <source>adjective and preposition</source>
        <translation>aggettivo e preposizione</translation>
    </message>
    <message>
        <source>The adjective decides the preposition: learn the pair.</source>
        <translation>È l&apos;aggettivo a decidere la preposizione: impara la coppia.</translation>
    </message>
    <message>
        <source>noun and preposition</source>
        <translation>nome e preposizione</translation>
    </message>
    <message>
        <source>The noun decides the preposition: learn the pair.</source>
        <translation>È il nome a decidere la preposizione: impara la coppia.</translation>
    </message>
    <message>
        <source>phrasal verbs</source>
        <translation>phrasal verb</translation>
    </message>
    <message>
        <source>a verb whose meaning changes with the small word after it</source>
        <translation>un verbo il cui significato cambia con la parolina che lo segue</translation>
    </message>
    <message>
        <source>A phrasal verb has its own meaning with its particle: learn the pair.</source>
        <translation>Un phrasal verb ha un significato proprio insieme alla sua particella: impara la coppia.</translation>
    </message>
    <message>
        <source>means of transport and communication</source>
        <translation>mezzi di trasporto e di comunicazione</translation>
    </message>
    <message>
        <source>how someone travels or sends something</source>
        <translation>come qualcuno viaggia o invia qualcosa</translation>
    </message>
    <message>
        <source>By stands before a means of transport or communication without an article; on foot is the exception.</source>
        <translation>By si usa senza articolo davanti a un mezzo di trasporto o di comunicazione; on foot è l&apos;eccezione.</translation>
    </message>
    <message>
        <source>fixed expressions</source>
        <translation>espressioni fisse</translation>
    </message>
    <message>
        <source>The preposition belongs to a fixed expression: learn it as a whole.</source>
        <translation>La preposizione fa parte di un&apos;espressione fissa: imparala per intero.</translation>
    </message>
    <message>
        <source>who does it</source>
        <translation>chi lo fa</translation>
    </message>
    <message>
        <source>who or what does the action</source>
        <translation>chi o che cosa compie l&apos;azione</translation>
    </message>
    <message>
        <source>By names who or what does the action, after a passive verb or a work.</source>
        <translation>By indica chi o che cosa compie l&apos;azione, dopo un verbo passivo o con un&apos;opera.</translation>
    </message>
    <message>
        <source>tool, company or feature</source>
        <translation>strumento, compagnia o caratteristica</translation>
    </message>
    <message>
        <source>what is used, what someone has or wears, or who is along</source>
        <translation>ciò che si usa, ciò che qualcuno ha o indossa, o chi è con lui</translation>
    </message>
    <message>
        <source>With names the tool used, a feature someone has, or who is along; in names what someone wears.</source>
        <translation>With indica lo strumento usato, una caratteristica di qualcuno o chi è con lui; in indica ciò che qualcuno indossa.</translation>
    </message>
    <message>
        <source>the way it is done</source>
        <translation>il modo in cui si fa</translation>
    </message>
    <message>
        <source>how something is done</source>
        <translation>come si fa qualcosa</translation>
    </message>
    <message>
        <source>By with a verb in -ing or a method says how something is done.</source>
        <translation>By con un verbo in -ing o con un metodo dice come si fa qualcosa.</translation>
    </message>
    <message>
        <source>purpose or receiver</source>
        <translation>scopo o destinatario</translation>
    </message>
    <message>
        <source>For names who receives something, or the purpose of something.</source>
        <translation>For indica chi riceve qualcosa, o lo scopo di qualcosa.</translation>
    </message>
    <message>
        <source>what it is about</source>
        <translation>l&apos;argomento</translation>
    </message>
    <message>
        <source>the subject of something</source>
        <translation>l&apos;argomento di qualcosa</translation>
    </message>
    <message>
        <source>About and on give the subject of a talk, a book or a thought.</source>
        <translation>About e on indicano l&apos;argomento di un discorso, di un libro o di un pensiero.</translation>
    </message>
    <message>
        <source>likeness or role</source>
        <translation>somiglianza o ruolo</translation>
    </message>
    <message>
        <source>Like compares with something similar; as gives a role or a function.</source>
        <translation>Like paragona con qualcosa di simile; as indica un ruolo o una funzione.</translation>
    </message>
    <message>
        <source>part, amount or belonging</source>
        <translation>parte, quantità o appartenenza</translation>
    </message>
    <message>
        <source>a part, an amount, or what something belongs to</source>
        <translation>una parte, una quantità, o ciò a cui qualcosa appartiene</translation>
    </message>
    <message>
        <source>Of links a part, an amount or a feature to what it belongs to.</source>
        <translation>Of collega una parte, una quantità o una caratteristica a ciò a cui appartiene.</translation>
    </message>
    <message>
        <source>reason or cause</source>
        <translation>motivo o causa</translation>
    </message>
    <message>
        <source>the reason something happens</source>
        <translation>il motivo per cui accade qualcosa</translation>
    </message>
    <message>
        <source>Because of, due to and from give the cause of something.</source>
        <translation>Because of, due to e from indicano la causa di qualcosa.</translation>
    </message>
    <message>
        <source>for or against</source>
        <translation>a favore o contro</translation>
    </message>
    <message>
        <source>pressing on, hitting or opposing something, or supporting it</source>
        <translation>premere o urtare qualcosa, opporvisi o sostenerlo</translation>
    </message>
    <message>
        <source>Against says that something presses on or hits something, or that someone opposes it; for that they support it.</source>
        <translation>Against indica che qualcosa preme su qualcos&apos;altro o lo urta, o che qualcuno vi si oppone; for che lo sostiene.</translation>
    </message>
    <message>
        <source>exception or contrast</source>
        <translation>eccezione o contrasto</translation>
    </message>
    <message>
        <source>something left out, or true all the same</source>
        <translation>qualcosa lasciato fuori, o vero lo stesso</translation>
    </message>
    <message>
        <source>Except and apart from leave something out; despite says that something is true all the same.</source>
        <translation>Except e apart from lasciano fuori qualcosa; despite dice che qualcosa è vero lo stesso.</translation>
    </message>
    <message>
        <source>amounts and measures</source>
        <translation>quantità e misure</translation>
    </message>
    <message>
        <source>an amount, a rate or a measure</source>
        <translation>una quantità, un tasso o una misura</translation>
    </message>
    <message>
        <source>By, at, over, under and per give amounts, speeds, differences and rates.</source>
        <translation>By, at, over, under e per indicano quantità, velocità, differenze e tassi.</translation>
    </message>
    <message>
        <source>close to something, or on one of its sides</source>
        <translation>vicino a qualcosa, davanti o dietro</translation>
    </message>
    <message>
        <source>the place a movement ends at, or its direction</source>
        <translation>il luogo dove finisce un movimento, o la sua direzione</translation>
    </message>
    <message>
        <source>the place a movement starts, or the source of something</source>
        <translation>il luogo da cui parte un movimento, o la provenienza di qualcosa</translation>
    </message>
    <message>
        <source>the path a movement takes</source>
        <translation>la strada lungo, attraverso o oltre qualcosa</translation>
    </message>
    <message>
        <source>the verb before it needs a particular preposition</source>
        <translation>il verbo che precede vuole una preposizione precisa</translation>
    </message>
    <message>
        <source>the adjective before it needs a particular preposition</source>
        <translation>l&apos;aggettivo che precede vuole una preposizione precisa</translation>
    </message>
    <message>
        <source>the noun before it needs a particular preposition</source>
        <translation>il nome che precede vuole una preposizione precisa</translation>
    </message>
    <message>
        <source>a fixed expression, learned whole</source>
        <translation>parte di un&apos;espressione fissa</translation>
    </message>
    <message>
        <source>who receives it, or its purpose</source>
        <translation>a chi è destinato, o a che cosa serve</translation>
    </message>
    <message>
        <source>a likeness, or the role something has</source>
        <translation>com&apos;è qualcosa, o che ruolo ha</translation>
    </message>
</context>
<context>
    <name>SentencePreview</name>
    <message>
        <source>Pre&amp;view of the sentence:</source>
        <extracomment>Sentence-bank editor: caption over the drawings of the sentence under the cursor.</extracomment>
        <translation>&amp;Anteprima della frase:</translation>
    </message>
    <message>
        <source>Three &amp;more</source>
        <extracomment>Sentence-bank editor: draws the sentence under the cursor three more times.</extracomment>
        <translation>Altre tr&amp;e</translation>
    </message>
    <message>
        <source>Preview: the sentence under the cursor, drawn three times</source>
        <extracomment>Sentence-bank editor: read out for the preview of the sentence under the cursor.</extracomment>
        <translation>Anteprima: la frase sotto il cursore, estratta tre volte</translation>
    </message>
    <message>
        <source>Draw the sentence three more times</source>
        <extracomment>Sentence-bank editor: read out for the button that draws three more.</extracomment>
        <translation>Estrai la frase altre tre volte</translation>
    </message>
    <message>
        <source>Put the cursor on a sentence to see it drawn.</source>
        <extracomment>Sentence-bank editor: the preview when the cursor stands on no sentence.</extracomment>
        <translation>Metti il cursore su una frase per vederla estratta.</translation>
    </message>
    <message>
        <source>This sentence, or a list it draws from, has a fault; see the faults below.</source>
        <extracomment>Sentence-bank editor: the preview of a sentence the check finds a fault in.</extracomment>
        <translation>Questa frase, o una lista da cui attinge, contiene un errore; vedi gli errori qui sotto.</translation>
    </message>
</context>
<context>
    <name>TfPrepositions</name>
    <message>
        <source>English Grammar</source>
        <extracomment>Window title.</extracomment>
        <translation>Grammatica inglese</translation>
    </message>
    <message>
        <source>English Grammar: Prepositions.</source>
        <extracomment>Title line at the top of the window.</extracomment>
        <translation>Grammatica inglese: preposizioni.</translation>
    </message>
    <message>
        <source>Question:</source>
        <extracomment>Heading above the sentence, seen only before the window starts; the program shows the heading &quot;Question&quot; or &quot;Question 3/20&quot; here.</extracomment>
        <translation>Domanda:</translation>
    </message>
    <message>
        <source>Type each preposition over its blank. F3 selects the next blank, Enter answers and then asks the next question, Shift+Enter starts a new line.</source>
        <extracomment>F3, Enter and Shift+Enter are key names; write them as the keys are labelled in your language.</extracomment>
        <translation>Digitare ogni preposizione sopra il relativo spazio. F3 seleziona lo spazio successivo, Invio risponde e poi pone la domanda successiva, Maiusc+Invio inizia una nuova riga.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>memo</comment>
        <extracomment>Screen-reader name of the box that holds the sentence to complete.</extracomment>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <extracomment>Heading above the box that shows the correct sentence.</extracomment>
        <translation>Risposta corretta:</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <extracomment>Screen-reader name of the box that shows the correct sentence.</extracomment>
        <translation>Risposta corretta</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>Heading above the score boxes.</extracomment>
        <translation>Valutazione:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Evaluation: how many questions have been asked so far (a count, not a button).
----------
Evaluation box: how many questions have been asked so far.</extracomment>
        <translation>Domande</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Evaluation: how many answers were right (a count).
----------
Evaluation box: how many answers were right.</extracomment>
        <translation>Corrette</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Evaluation: how many answers were wrong (a count).
----------
Evaluation box: how many answers were wrong.</extracomment>
        <translation>Errate</translation>
    </message>
    <message>
        <source>No answer</source>
        <extracomment>Evaluation: how many questions were skipped without an answer (a count).
----------
Evaluation box: how many questions were skipped.</extracomment>
        <translation>Senza risposta</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Evaluation: the score in percent.
----------
Evaluation box: the score in percent.</extracomment>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Button that shows the next sentence (choose a verb or a noun, as buttons read in your language); the letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Domanda</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <extracomment>Button that checks the typed sentence; the letter after &amp; is its Alt shortcut and must differ from the Question button&apos;s.</extracomment>
        <translation>&amp;Risposta</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <extracomment>Menu with New and Exit; a test here is one round of questions. The letter after &amp; is the Alt shortcut; menu titles need different letters.</extracomment>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Submenu listing the interface languages, each in its own name.</extracomment>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Extra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Test menu: start a new test.</extracomment>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Test menu: end the program.</extracomment>
        <translation>E&amp;sci</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows the program&apos;s name and version.</extracomment>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <extracomment>Error box text when an error has no message of its own.</extracomment>
        <translation>Si è verificato un errore imprevisto</translation>
    </message>
    <message>
        <source>Press OK to continue, or Abort to end the program.</source>
        <extracomment>Last line of the error box; OK and Abort are its buttons, named as your desktop names them.</extracomment>
        <translation>Premere OK per continuare o Interrompi per terminare il programma.</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets.</extracomment>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>This file already exists:
%1

Do you want to replace it?</source>
        <extracomment>%1 is the path of an exercise sheet.</extracomment>
        <translation>Questo file esiste già:
%1

Sostituirlo?</translation>
    </message>
    <message>
        <source>These files already exist:
%1

Do you want to replace them?</source>
        <extracomment>%1 lists the paths of both exercise sheets, one a line.</extracomment>
        <translation>Questi file esistono già:
%1

Sostituirli?</translation>
    </message>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <extracomment>Caption of the About box; Quorvel is the program&apos;s name.</extracomment>
        <translation>Informazioni su «Quorvel»</translation>
    </message>
    <message>
        <source>English grammar:
Prepositions exercise generator.

Version %1</source>
        <extracomment>About box; %1 is the version number.</extracomment>
        <translation>Grammatica inglese:
Generatore di esercizi sulle preposizioni.

Versione %1</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks.</extracomment>
        <translation>È stato modificato anche il resto della frase.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a test.</extracomment>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence: question %1 of %2, for example &quot;Question 3/20&quot;.</extracomment>
        <translation>Domanda %1/%2</translation>
    </message>
    <message>
        <source>All questions done. Prepositions test finished.</source>
        <translation>Tutte le domande completate. Test sulle preposizioni terminato.</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <extracomment>Shown in the correct-answer box after a right answer.</extracomment>
        <translation>La risposta è corretta!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <extracomment>Error after Options &gt; Number of questions; %1 is what the learner typed.</extracomment>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <extracomment>Error while writing an exercise sheet; %1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Impossibile creare il file «%1»: %2</translation>
    </message>
    <message>
        <source>The name contains a character that file names cannot hold</source>
        <extracomment>Reason why an exercise sheet could not be written.</extracomment>
        <translation>Il nome contiene un carattere non ammesso nei nomi di file</translation>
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
        <translation>Nessuna risposta. Le preposizioni sono: %1.</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too. The prepositions are: %1.</source>
        <extracomment>Screen-reader text; %1 lists the prepositions.</extracomment>
        <translation>È stato modificato anche il resto della frase. Le preposizioni sono: %1.</translation>
    </message>
    <message>
        <source>Blank %1: left empty, correct is %2.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 the right preposition.</extracomment>
        <translation>Spazio %1: lasciato vuoto, la risposta corretta è %2.</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>Spazio %1: è stato scritto %2, la risposta corretta è %3.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <extracomment>Button beside OK in the message at the end of a test, shown when sentences are due: starts a practice of them, as Test &gt; Practise mistakes does. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Esercitati sugli errori</translation>
    </message>
    <message>
        <source>&amp;Review last test</source>
        <translation>&amp;Rivedi l&apos;ultimo test</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>&amp;Cancella il mio registro...</translation>
    </message>
    <message>
        <source>&amp;Open sentence bank...</source>
        <translation>&amp;Apri raccolta di frasi...</translation>
    </message>
    <message>
        <source>&amp;Built-in sentences</source>
        <translation>&amp;Frasi predefinite</translation>
    </message>
    <message>
        <source>&amp;Print exercise...</source>
        <translation>&amp;Stampa esercizio...</translation>
    </message>
    <message>
        <source>&amp;Save sentences as bank...</source>
        <translation>Sal&amp;va le frasi come raccolta...</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>Grammatica inglese: %1</translation>
    </message>
    <message>
        <source>Creating the PDF exercise...</source>
        <translation>Creazione dell&apos;esercizio PDF in corso...</translation>
    </message>
    <message>
        <source>Create P&amp;DF exercise...</source>
        <translation>Crea esercizio P&amp;DF...</translation>
    </message>
    <message>
        <source>Answer by &amp;choosing</source>
        <extracomment>Options menu, a check mark: four prepositions are offered for each blank, to choose by button or number key instead of typing. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Rispondi &amp;scegliendo</translation>
    </message>
    <message>
        <source>%1. Blank %2 of %3 selected</source>
        <extracomment>Screen-reader description of the sentence box while answering by choosing: %1 is the heading such as &quot;Question 3/20&quot;, then which blank of how many the options fill.</extracomment>
        <translation>%1. Spazio %2 di %3 selezionato</translation>
    </message>
    <message>
        <source>Press Enter or Question for the first sentence.</source>
        <extracomment>Shown greyed in the empty sentence box before the first question; Enter is the key, Question the button&apos;s name.</extracomment>
        <translation>Premi Invio o «Domanda» per la prima frase.</translation>
    </message>
    <message>
        <source>&amp;Forgive spaces and capitals</source>
        <extracomment>Options menu, a check mark: a sentence counts as correct when its prepositions are right but written with other capitals or with extra spaces. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Perdona spazi e maiuscole</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <extracomment>Button beside OK in the message at the end of a test: opens the review of the test just finished. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Rivedi</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>Esercitazione</translation>
    </message>
    <message>
        <source>Practice %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a practice: question %1 of %2, for example &quot;Practice 3/12&quot;.</extracomment>
        <translation>Esercitazione %1/%2</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter).</source>
        <extracomment>A blank that holds the right preposition with another capital; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>Spazio %1: è stato scritto %2, la risposta corretta è %3 (una maiuscola).</translation>
    </message>
    <message>
        <source>Blank %1: right preposition, extra spaces.</source>
        <extracomment>A blank that holds the right preposition with spaces around it; %1 is its number.</extracomment>
        <translation>Spazio %1: preposizione giusta, spazi in più.</translation>
    </message>
    <message>
        <source>Answer &amp;evaluation</source>
        <extracomment>Submenu choosing what false and missing answers cost; its entries such as &quot;1 -1&quot; are formulas and are not translated.</extracomment>
        <translation>&amp;Valutazione delle risposte</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <extracomment>Language menu entry: follow the language of the desktop.</extracomment>
        <translation>&amp;Predefinita di sistema</translation>
    </message>
    <message>
        <source>Pro&amp;gress...</source>
        <translation>&amp;Progressi...</translation>
    </message>
    <message>
        <source>&amp;Number of questions</source>
        <extracomment>Label of the dialog that asks for the length of the next test (20 to 359).</extracomment>
        <translation>&amp;Numero di domande</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter and extra spaces).</source>
        <extracomment>A blank with another capital and extra spaces; %1 is its number, %2 what the learner typed without the spaces, %3 the right preposition.</extracomment>
        <translation>Spazio %1: è stato scritto %2, la risposta corretta è %3 (una maiuscola e spazi in più).</translation>
    </message>
    <message>
        <source>Export flashcards for &amp;Anki...</source>
        <extracomment>Extras menu: writes a deck file for the flashcard program Anki.</extracomment>
        <translation>Esporta schede per &amp;Anki...</translation>
    </message>
    <message>
        <source>Export &amp;quiz for a learning platform...</source>
        <extracomment>Extras menu: writes the sentences as a quiz for Moodle or for platforms that import QTI.</extracomment>
        <translation>Esporta &amp;quiz per una piattaforma di apprendimento...</translation>
    </message>
    <message>
        <source>A part of Quorvel is missing: %1</source>
        <extracomment>Error when a part of the installed program (a library file) cannot be loaded; %1 is the system&apos;s reason, naming the file.</extracomment>
        <translation>Manca una parte di Quorvel: %1</translation>
    </message>
    <message>
        <source>Daily &amp;goal...</source>
        <extracomment>Options menu: opens a dialog asking how many questions a day the learner means to answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Obiettivo &amp;giornaliero...</translation>
    </message>
    <message>
        <source>Second &amp;try before the answer</source>
        <extracomment>Options menu, a check mark: after a false answer the wrong blanks are marked and the learner answers once more before the sentence is scored and the correct one shown. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Secondo &amp;tentativo prima della risposta</translation>
    </message>
    <message>
        <source>Not yet right. Correct the sentence and answer once more.</source>
        <translation>Non ancora corretto. Correggi la frase e rispondi ancora una volta.</translation>
    </message>
    <message>
        <source>Not yet right: the marked blanks are wrong. Correct them and answer once more.</source>
        <translation>Non ancora corretto: gli spazi segnati sono sbagliati. Correggili e rispondi ancora una volta.</translation>
    </message>
    <message>
        <source>Wrong blanks: %1.</source>
        <translation>Spazi sbagliati: %1.</translation>
    </message>
    <message>
        <source>All sentences done. Practice finished.</source>
        <extracomment>Message at the end of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>Tutte le frasi completate. Esercitazione terminata.</translation>
    </message>
    <message>
        <source>%1 of %2 correct, %3</source>
        <extracomment>The score under the message at the end of a test: %1 answers right of %2 questions, %3 their share with its percent sign, for example &quot;16 of 20 correct, 80%&quot;.</extracomment>
        <translation>%1 su %2 corrette, %3</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1. The prepositions are: %2.</source>
        <extracomment>Screen-reader text when the learner changed more than the blanks; %1 says what changed (for example &quot;the full stop is missing&quot;), %2 lists the prepositions.</extracomment>
        <translation>È stato modificato anche il resto della frase: %1. Le preposizioni sono: %2.</translation>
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
        <translation>manca il punto finale</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; is missing</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>manca un «%1»</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; was added</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>è stato aggiunto un «%1»</translation>
    </message>
    <message>
        <source>a word was changed: &apos;%1&apos; for &apos;%2&apos;</source>
        <extracomment>A change the learner made to the sentence: %1 is the word the learner wrote in place of the sentence&apos;s word %2 (both English).</extracomment>
        <translation>è stata cambiata una parola: «%1» invece di «%2»</translation>
    </message>
    <message>
        <source>a word is missing: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word left out.</extracomment>
        <translation>manca una parola: «%1»</translation>
    </message>
    <message>
        <source>a word was added: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word added.</extracomment>
        <translation>è stata aggiunta una parola: «%1»</translation>
    </message>
    <message>
        <source>the spaces were changed</source>
        <extracomment>A change the learner made to the sentence: the words are right, their spacing is not.</extracomment>
        <translation>sono stati cambiati gli spazi</translation>
    </message>
    <message>
        <source>several words were changed</source>
        <extracomment>Said instead of naming the changes when the learner changed more than two words of the sentence.</extracomment>
        <translation>sono state cambiate più parole</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks; %1 says what changed, for example &quot;the full stop is missing&quot;.</extracomment>
        <translation>È stato modificato anche il resto della frase: %1.</translation>
    </message>
    <message>
        <source>New sentence ban&amp;k...</source>
        <extracomment>Test menu: opens the editor on a new sentence bank.</extracomment>
        <translation>Nuova raccolta &amp;di frasi...</translation>
    </message>
    <message>
        <source>&amp;Edit sentence bank...</source>
        <extracomment>Test menu: opens the editor on the sentence bank in use (the built-in sentences as a copy).</extracomment>
        <translation>&amp;Modifica raccolta di frasi...</translation>
    </message>
    <message>
        <source>&amp;Number of questions...</source>
        <extracomment>Options menu: opens a dialog asking how many questions the next test has.</extracomment>
        <translation>&amp;Numero di domande...</translation>
    </message>
    <message>
        <source>&amp;Create exercise file...</source>
        <extracomment>Extras menu: writes a printable questions sheet and its answers sheet.</extracomment>
        <translation>&amp;Crea file di esercizio...</translation>
    </message>
    <message>
        <source>To&amp;pics...</source>
        <extracomment>Options menu: opens a dialog of check boxes, one per topic of the prepositions (time, place, ...); the next tests ask only sentences of the topics checked. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Te&amp;mi...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Test menu: shows what the blank the cursor stands in asks for, without giving its preposition. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Su&amp;ggerimento</translation>
    </message>
    <message>
        <source>The blanks of this question have no rules to hint at.</source>
        <extracomment>Tooltip of the greyed Test &gt; Hint entry: the sentence bank names no rule for any blank of the question on screen.</extracomment>
        <translation>Gli spazi di questa domanda non hanno regole da suggerire.</translation>
    </message>
    <message>
        <source>Correct. Also right here: %1.</source>
        <extracomment>Shown after a right answer that used another accepted preposition; %1 lists the sentence&apos;s own prepositions of those blanks (English), for example &quot;Correct. Also right here: near.&quot;</extracomment>
        <translation>Corretto. Qui va bene anche: %1.</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3.</source>
        <extracomment>Under the correct sentence, why a wrong blank takes its preposition: %1 the blank&apos;s number, %2 the preposition (English), %3 the rule&apos;s name, for example &quot;Blank 2: on, days and dates.&quot;</extracomment>
        <translation>Spazio %1: %2, %3.</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3 (%4).</source>
        <extracomment>As &quot;Blank %1: %2, %3.&quot; with %4 the rule&apos;s English examples, for example &quot;Blank 2: on, days and dates (on Monday, on 5 May).&quot;</extracomment>
        <translation>Spazio %1: %2, %3 (%4).</translation>
    </message>
    <message>
        <source>Blank %1: %2</source>
        <extracomment>A hint for the blank the cursor stands in: %1 its number, %2 what the blank asks for without naming the preposition, for example &quot;Blank 1: a day or a date&quot;.</extracomment>
        <translation>Spazio %1: %2</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics: every test asks all its sentences.</source>
        <translation>La raccolta di frasi in uso non indica argomenti: ogni test chiede tutte le sue frasi.</translation>
    </message>
    <message>
        <source>No printer is installed on this computer. The sheets can be made as a PDF instead, to print elsewhere.</source>
        <extracomment>Extras &gt; Print exercise... on a computer without a printer.</extracomment>
        <translation>Su questo computer non è installata alcuna stampante. I fogli possono essere creati come PDF, da stampare altrove.</translation>
    </message>
    <message>
        <source>Make a &amp;PDF...</source>
        <extracomment>Button of the no-printer message: opens Extras &gt; Create PDF exercise... instead.</extracomment>
        <translation>Crea un &amp;PDF...</translation>
    </message>
    <message>
        <source>Listen to the sentence</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button with a loudspeaker beside Answer: reads the sentence aloud (before the answer with a pause at each blank, after it whole).</extracomment>
        <translation>Ascolta la frase</translation>
    </message>
    <message>
        <source>L&amp;isten</source>
        <extracomment>Test menu: reads the sentence aloud; before the answer the blanks are pauses, after it the whole sentence is read. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Asc&amp;olta</translation>
    </message>
    <message>
        <source>New listenin&amp;g test</source>
        <extracomment>Test menu: start a test in which each sentence is read aloud whole and the learner types what was heard. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Nuovo &amp;test di ascolto</translation>
    </message>
    <message>
        <source>&amp;Read aloud after each answer</source>
        <extracomment>Options menu, a check mark: the correct sentence is read aloud after each answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Leggi &amp;ad alta voce dopo ogni risposta</translation>
    </message>
    <message>
        <source>&amp;Voice...</source>
        <extracomment>Options menu: choose the voice and the speed of the reading aloud. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>V&amp;oce...</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a listening test (Test &gt; New listening test).</extracomment>
        <translation>Ascolto</translation>
    </message>
    <message>
        <source>Listening %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a listening test: question %1 of %2, for example &quot;Listening 3/20&quot;.</extracomment>
        <translation>Ascolto %1/%2</translation>
    </message>
    <message>
        <source>Install an English voice in the Windows settings to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Windows: no English voice is installed.</extracomment>
        <translation>Installa una voce inglese nelle impostazioni di Windows per ascoltare le frasi.</translation>
    </message>
    <message>
        <source>Install qt6-speech-flite-plugin to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Linux: no speech engine or English voice is installed; qt6-speech-flite-plugin is a package name.</extracomment>
        <translation>Installa qt6-speech-flite-plugin per ascoltare le frasi.</translation>
    </message>
    <message>
        <source>Reading the sentences aloud...</source>
        <extracomment>Progress while the sentences of an Anki deck &quot;With sound&quot; are turned into audio.</extracomment>
        <translation>Lettura delle frasi ad alta voce...</translation>
    </message>
    <message>
        <source>Listen to the sentence (%1)</source>
        <extracomment>Tooltip of the loudspeaker button beside Answer; %1 is its key, Ctrl+L.</extracomment>
        <translation>Ascolta la frase (%1)</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Time</source>
        <extracomment>A topic of prepositions: when, how long, from or until when.</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>A topic of prepositions: where something is.</extracomment>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>Movement</source>
        <extracomment>A topic of prepositions: direction or path.</extracomment>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Dependent prepositions</source>
        <extracomment>A topic: prepositions required by the word before them (depend on, good at).</extracomment>
        <translation>Preposizioni dipendenti</translation>
    </message>
    <message>
        <source>Fixed phrases</source>
        <extracomment>A topic: fixed expressions (by bus, on purpose, at least).</extracomment>
        <translation>Espressioni fisse</translation>
    </message>
    <message>
        <source>Other uses</source>
        <extracomment>A topic: agent, means, purpose, comparison, exception, part (written by, for you).</extracomment>
        <translation>Altri usi</translation>
    </message>
</context>
<context>
    <name>TopicChoice</name>
    <message>
        <source>Topics</source>
        <extracomment>The topic check boxes&apos; list, as a screen reader names it.</extracomment>
        <translation>Argomenti</translation>
    </message>
    <message>
        <source>The sentences of this bank name no topics.</source>
        <extracomment>Beside the topics of a bank whose sentences name none.</extracomment>
        <translation>Le frasi di questa raccolta non indicano alcun argomento.</translation>
    </message>
    <message>
        <source>No sentence of this bank has this topic.</source>
        <extracomment>Over a topic that has no sentence in the bank in use.</extracomment>
        <translation>Nessuna frase di questa raccolta ha questo argomento.</translation>
    </message>
</context>
<context>
    <name>TopicsDialog</name>
    <message>
        <source>New tests ask sentences of these topics:</source>
        <extracomment>Options &gt; Topics: above one check box per topic of the prepositions.</extracomment>
        <translation>I nuovi test chiedono frasi di questi argomenti:</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu bar: the size of the text and the colours.</extracomment>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Larger text</source>
        <extracomment>View menu: the sentences and the feedback in larger type (Ctrl++).</extracomment>
        <translation>Testo più &amp;grande</translation>
    </message>
    <message>
        <source>&amp;Smaller text</source>
        <extracomment>View menu: the sentences and the feedback in smaller type (Ctrl+-).</extracomment>
        <translation>Testo più &amp;piccolo</translation>
    </message>
    <message>
        <source>&amp;Normal text size</source>
        <extracomment>View menu: the sentences and the feedback in the type size of a first start (Ctrl+0).</extracomment>
        <translation>Dimensione &amp;normale del testo</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <extracomment>View menu, a check mark: light text on dark backgrounds in every window.</extracomment>
        <translation>&amp;Scuro</translation>
    </message>
</context>
<context>
    <name>VoiceDialog</name>
    <message>
        <source>&amp;Try</source>
        <extracomment>Voice dialog: button that reads a sample sentence with the voice and rate chosen.</extracomment>
        <translation>&amp;Prova</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>Caption of Options &gt; Voice.</extracomment>
        <translation>Voce</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <extracomment>Voice dialog: the speech engine (a program installed in the system).</extracomment>
        <translation>&amp;Motore:</translation>
    </message>
    <message>
        <source>V&amp;oice:</source>
        <extracomment>Voice dialog: the English voices the engine offers.</extracomment>
        <translation>&amp;Voce:</translation>
    </message>
    <message>
        <source>&amp;Rate:</source>
        <extracomment>Voice dialog: how fast the voice reads, slow to the left.</extracomment>
        <translation>Velo&amp;cità:</translation>
    </message>
</context>
<context>
    <name>WrittenMessage</name>
    <message>
        <source>Show in &amp;folder</source>
        <extracomment>Button of the message after a file is written: opens its folder in the file manager.</extracomment>
        <translation>Mostra nella &amp;cartella</translation>
    </message>
    <message>
        <source>Nothing on this computer can open it. The file is here:
%1</source>
        <extracomment>The desktop has no program to open a file or folder with; %1 is the file&apos;s full path.</extracomment>
        <translation>Nessun programma di questo computer può aprirlo. Il file si trova qui:
%1</translation>
    </message>
    <message>
        <source>Written: %1 (1 question).</source>
        <extracomment>%1 is the name of the file written.</extracomment>
        <translation>Scritto: %1 (1 domanda).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln questions).</source>
        <extracomment>%1 is the name of the file written; every version&apos;s questions counted.</extracomment>
        <translation>
            <numerusform>Scritto: %1 (%Ln domanda).</numerusform>
            <numerusform>Scritto: %1 (%Ln domande).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 card).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>Scritto: %1 (1 scheda).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln cards).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>
            <numerusform>Scritto: %1 (%Ln scheda).</numerusform>
            <numerusform>Scritto: %1 (%Ln schede).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 sentence).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>Scritto: %1 (1 frase).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln sentences).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>
            <numerusform>Scritto: %1 (%Ln frase).</numerusform>
            <numerusform>Scritto: %1 (%Ln frasi).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>non è un database SQLite</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>il file è troncato</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2) and cannot be renamed aside. Your answers are not being kept.</source>
        <translation>Il registro %1 non può essere letto (%2) né rinominato per metterlo da parte. Le risposte non vengono salvate.</translation>
    </message>
    <message>
        <source>The record %1 could not be read (%2). It has been renamed to %3, and a fresh record has been started.</source>
        <translation>Impossibile leggere il registro %1 (%2). È stato rinominato in %3 ed è stato avviato un nuovo registro.</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2). Your answers are not being kept.</source>
        <translation>Il registro %1 non può essere letto (%2). Le risposte non vengono salvate.</translation>
    </message>
    <message>
        <source>Your answers are not being kept: the record %1 cannot be written (%2).</source>
        <translation>Le risposte non vengono salvate: impossibile scrivere nel registro %1 (%2).</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>The record %1 was written by a newer version of Quorvel. It is left as it is, and your answers are not being kept.</source>
        <translation>Il registro %1 è stato scritto da una versione più recente di Quorvel. Viene lasciato così com&apos;è e le risposte non vengono salvate.</translation>
    </message>
    <message>
        <source>it holds other data</source>
        <translation>contiene altri dati</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be written (%2).</source>
        <translation>Le risposte non vengono più salvate: impossibile scrivere nel registro %1 (%2).</translation>
    </message>
    <message>
        <source>it cannot be renamed</source>
        <translation>non può essere rinominato</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be read (%2).</source>
        <translation>Le risposte non vengono più salvate: impossibile leggere il registro %1 (%2).</translation>
    </message>
    <message>
        <source>the record is not open</source>
        <translation>il registro non è aperto</translation>
    </message>
    <message>
        <source>template %1 of the sentence bank &quot;%2&quot; is unknown</source>
        <translation>il modello %1 della raccolta di frasi «%2» è sconosciuto</translation>
    </message>
</context>
<context>
    <name>quorvel::exercise::SheetTexts</name>
    <message>
        <source>English Grammar: Prepositions.</source>
        <translation>Grammatica inglese: preposizioni.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Version %1 of %2</source>
        <translation>Versione %1 di %2</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Soluzioni</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>Grammatica inglese: %1</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punteggio:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Seme %1</translation>
    </message>
    <message>
        <source>Version %1: %2 blanks</source>
        <translation>Versione %1: %2 spazi vuoti</translation>
    </message>
    <message>
        <source>Topics: %1</source>
        <translation>Argomenti: %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AnkiExportDialog</name>
    <message>
        <source>Export flashcards for Anki</source>
        <extracomment>Title of the dialog that writes a deck file for the flashcard program Anki.</extracomment>
        <translation>Експорт карток для Anki</translation>
    </message>
    <message>
        <source>&amp;My mistakes</source>
        <extracomment>Choice: the sentences the learner has not learned yet.</extracomment>
        <translation>&amp;Мої помилки</translation>
    </message>
    <message>
        <source>Sentences of the &amp;bank in use</source>
        <extracomment>Choice: every sentence of the sentence bank the drill uses now.</extracomment>
        <translation>Речення &amp;поточного банку</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Файл:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Огляд...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Вибрати файл</translation>
    </message>
    <message>
        <source>Sentences not learned yet: %1. Each comes as you last missed it, with what you wrote then.</source>
        <translation>Ще не вивчені речення: %1. Кожне — у тому вигляді, у якому ви востаннє в ньому помилилися, з тим, що ви тоді написали.</translation>
    </message>
    <message>
        <source>The record holds no mistakes yet.</source>
        <translation>В історії поки немає помилок.</translation>
    </message>
    <message>
        <source>Every sentence of the bank once: %1 cards.</source>
        <extracomment>%1 is the number of sentences in the bank.</extracomment>
        <translation>Кожне речення банку один раз: карток — %1.</translation>
    </message>
    <message>
        <source>Quorvel flashcards.apkg</source>
        <extracomment>The proposed name of the deck file; keep the extension .apkg.</extracomment>
        <translation>Картки Quorvel.apkg</translation>
    </message>
    <message>
        <source>Anki deck (*.apkg)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Колода Anki (*.apkg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>With &amp;sound</source>
        <extracomment>Check box: each card&apos;s sentence is also read aloud (an audio file in the deck).</extracomment>
        <translation>Зі &amp;звуком</translation>
    </message>
</context>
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
        <translation>Відкрити банк речень</translation>
    </message>
    <message>
        <source>Save sentences as bank</source>
        <translation>Зберегти речення як банк</translation>
    </message>
    <message>
        <source>Sentence banks (*.qvbank)</source>
        <translation>Банки речень (*.qvbank)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Sentences.qvbank</source>
        <translation>Речення.qvbank</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be used; the sentences in use stay.</source>
        <translation>Банк речень %1 неможливо використати; залишаються поточні речення.</translation>
    </message>
    <message>
        <source>... and 1 more error</source>
        <translation>... і ще 1 помилка</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more errors</source>
        <translation>
            <numerusform>... і ще %n помилка</numerusform>
            <numerusform>... і ще %n помилки</numerusform>
            <numerusform>... і ще %n помилок</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankEditor</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Sentence-bank editor: the File menu.</extracomment>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Sentence-bank editor: the Edit menu.</extracomment>
        <translation>&amp;Зміни</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Sentence-bank editor, File menu.</extracomment>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <extracomment>Sentence-bank editor, File menu: save under another name.</extracomment>
        <translation>Зберегти &amp;як...</translation>
    </message>
    <message>
        <source>&amp;Use in the drill</source>
        <extracomment>Sentence-bank editor, File menu: the saved bank becomes the bank the drill asks from.</extracomment>
        <translation>&amp;Використати у вправі</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Sentence-bank editor, File menu: close the editor window.</extracomment>
        <translation>За&amp;крити</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>&amp;Повторити</translation>
    </message>
    <message>
        <source>&amp;Next fault</source>
        <extracomment>Sentence-bank editor, Edit menu: moves the cursor to the next fault the check found.</extracomment>
        <translation>&amp;Наступна помилка</translation>
    </message>
    <message>
        <source>&amp;Bank text:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s text.</extracomment>
        <translation>&amp;Текст банку:</translation>
    </message>
    <message>
        <source>Fa&amp;ults:</source>
        <extracomment>Sentence-bank editor: caption over the list of faults the check found.</extracomment>
        <translation>&amp;Помилки:</translation>
    </message>
    <message>
        <source>&amp;Word lists:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s word lists.</extracomment>
        <translation>&amp;Списки слів:</translation>
    </message>
    <message>
        <source>Text of the sentence bank</source>
        <extracomment>Sentence-bank editor: read out for the text of the bank.</extracomment>
        <translation>Текст банку речень</translation>
    </message>
    <message>
        <source>Faults the check found, with line and column</source>
        <extracomment>Sentence-bank editor: read out for the list of faults.</extracomment>
        <translation>Помилки, знайдені перевіркою, з рядком і стовпцем</translation>
    </message>
    <message>
        <source>Word lists, each with the number of its entries</source>
        <extracomment>Sentence-bank editor: read out for the word lists.</extracomment>
        <translation>Списки слів, кожен із кількістю його елементів</translation>
    </message>
    <message>
        <source>Counts of the bank</source>
        <extracomment>Sentence-bank editor: read out for the counts of the bank.</extracomment>
        <translation>Підсумки банку</translation>
    </message>
    <message>
        <source>The counts come once the faults are mended.</source>
        <extracomment>Sentence-bank editor: in place of the bank&apos;s counts while the check finds faults.</extracomment>
        <translation>Підсумки з&apos;являться, коли помилки буде виправлено.</translation>
    </message>
    <message>
        <source>1 sentence</source>
        <extracomment>Sentence-bank editor: count of a bank&apos;s sentences.</extracomment>
        <translation>1 речення</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sentences</source>
        <translation>
            <numerusform>%Ln речення</numerusform>
            <numerusform>%Ln речення</numerusform>
            <numerusform>%Ln речень</numerusform>
        </translation>
    </message>
    <message>
        <source>1 list</source>
        <extracomment>Sentence-bank editor: count of a bank&apos;s word lists.</extracomment>
        <translation>1 список</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lists</source>
        <translation>
            <numerusform>%Ln список</numerusform>
            <numerusform>%Ln списки</numerusform>
            <numerusform>%Ln списків</numerusform>
        </translation>
    </message>
    <message>
        <source>1 preposition group</source>
        <extracomment>Sentence-bank editor: count of the [preposition] groups of all sentences.</extracomment>
        <translation>1 група прийменників</translation>
    </message>
    <message numerus="yes">
        <source>%Ln preposition groups</source>
        <translation>
            <numerusform>%Ln група прийменників</numerusform>
            <numerusform>%Ln групи прийменників</numerusform>
            <numerusform>%Ln груп прийменників</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>Sentence-bank editor: the counts of a bank without faults, as &quot;26 sentences, 4 lists, 44 preposition groups&quot;.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1[*] - Sentence bank editor</source>
        <translation>%1[*] — Редактор банку речень</translation>
    </message>
    <message>
        <source>%1[*] (has faults) - Sentence bank editor</source>
        <translation>%1[*] (є помилки) — Редактор банку речень</translation>
    </message>
    <message>
        <source>The sentence bank was not saved; the file stays as it was.</source>
        <extracomment>Sentence-bank editor: saving failed; the reason follows.</extracomment>
        <translation>Банк речень не збережено; файл залишився таким, як був.</translation>
    </message>
    <message>
        <source>The sentence bank %1 has changes that are not saved.</source>
        <extracomment>Sentence-bank editor, on closing; %1 is the bank&apos;s file name.</extracomment>
        <translation>У банку речень %1 є незбережені зміни.</translation>
    </message>
</context>
<context>
    <name>BankEditors</name>
    <message>
        <source>New sentence bank</source>
        <extracomment>Sentence-bank editor: the name of a new bank until it is saved.</extracomment>
        <translation>Новий банк речень</translation>
    </message>
    <message>
        <source>Copy of the built-in sentences</source>
        <extracomment>Sentence-bank editor: the name of the built-in sentences&apos; copy until it is saved.</extracomment>
        <translation>Копія вбудованих речень</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be read: %2</source>
        <extracomment>Sentence-bank editor: the bank in use cannot be read again; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Не вдається прочитати банк речень %1: %2</translation>
    </message>
</context>
<context>
    <name>BankTemplate</name>
    <message>
        <source>My sentences</source>
        <extracomment>Title of a new sentence bank, shown above the drill while it is in use.</extracomment>
        <translation>Мої речення</translation>
    </message>
    <message>
        <source>A line starting with # is a comment; blank lines are left out.</source>
        <translation>Рядок, що починається з #, — коментар; порожні рядки пропускаються.</translation>
    </message>
    <message>
        <source>A word list: &quot;list NAME: entry | entry&quot;. In a sentence, {NAME} is filled with one of its entries.</source>
        <extracomment>Comment in a new sentence bank; keep list, NAME and {NAME} as they are.</extracomment>
        <translation>Список слів: &quot;list НАЗВА: елемент | елемент&quot;. У реченні {НАЗВА} замінюється одним з його елементів.</translation>
    </message>
    <message>
        <source>A sentence: each preposition to find stands in brackets.</source>
        <extracomment>Comment in a new sentence bank.</extracomment>
        <translation>Речення: кожен прийменник, який треба знайти, стоїть у квадратних дужках.</translation>
    </message>
    <message>
        <source>The whole format: the section &quot;Your own sentences&quot; of the README, or &quot;man quorvel&quot;.</source>
        <extracomment>Comment in a new sentence bank: where the format is told in full.</extracomment>
        <translation>Повний опис формату: розділ &quot;Your own sentences&quot; у README або &quot;man quorvel&quot;.</translation>
    </message>
</context>
<context>
    <name>DailyGoal</name>
    <message>
        <source>&amp;Questions a day</source>
        <extracomment>Label of the Options &gt; Daily goal dialog: how many questions a day.</extracomment>
        <translation>&amp;Запитань на день</translation>
    </message>
    <message>
        <source>Today: %1 of %2</source>
        <extracomment>The main window&apos;s status line: %1 questions counted today (a day starts at 4 in the morning), %2 the daily goal (Options &gt; Daily goal).</extracomment>
        <translation>Сьогодні: %1 з %2</translation>
    </message>
</context>
<context>
    <name>LearnerRecord</name>
    <message>
        <source>There is no test to review yet.</source>
        <translation>Ще немає тесту для перегляду.</translation>
    </message>
    <message>
        <source>There is nothing to review: the record is not open.</source>
        <translation>Немає чого переглядати: файл історії не відкрито.</translation>
    </message>
    <message>
        <source>Nothing to practise now.</source>
        <translation>Зараз немає чого повторювати.</translation>
    </message>
    <message>
        <source>The next sentence is due on %1.</source>
        <translation>Наступне речення треба повторити %1.</translation>
    </message>
    <message>
        <source>Delete your record of every test and answer?
%1

This cannot be undone.</source>
        <translation>Видалити історію всіх ваших тестів і відповідей?
%1

Цю дію неможливо скасувати.</translation>
    </message>
    <message>
        <source>The record %1 could not be deleted: %2.</source>
        <translation>Не вдалося видалити файл історії %1: %2.</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the due date is written (Qt date format: d day, MMMM month name, yyyy year); the month&apos;s name comes in the interface language.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>The next sentence is due today at %1.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;; %1 is a time of today, such as 4:00 AM.</extracomment>
        <translation>Наступне речення треба повторити сьогодні о %1.</translation>
    </message>
    <message>
        <source>The next sentence is due tomorrow.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;.</extracomment>
        <translation>Наступне речення треба повторити завтра.</translation>
    </message>
</context>
<context>
    <name>PdfExerciseDialog</name>
    <message>
        <source>Create PDF exercise</source>
        <translation>Створення вправи в PDF</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Варіанти:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Варіанти</translation>
    </message>
    <message>
        <source>A different sheet for every pupil, each with its own key</source>
        <translation>Окремий аркуш для кожного учня, кожен зі своїм ключем відповідей</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Папір:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Папір</translation>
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
        <translation>&amp;Файл:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Огляд...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Вибрати файл</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>&amp;Речення:</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Речення</translation>
    </message>
    <message>
        <source>Sentences on each sheet</source>
        <translation>Речень на кожному аркуші</translation>
    </message>
    <message>
        <source>Con&amp;tents:</source>
        <translation>В&amp;міст:</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Вміст</translation>
    </message>
    <message>
        <source>Print the questions for the class, keep the keys</source>
        <translation>Надрукувати запитання для класу, ключі залишити собі</translation>
    </message>
    <message>
        <source>Questions and keys</source>
        <translation>Запитання і ключі</translation>
    </message>
    <message>
        <source>Questions only</source>
        <translation>Лише запитання</translation>
    </message>
    <message>
        <source>Keys only</source>
        <translation>Лише ключі</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>&amp;Ключі:</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Ключі</translation>
    </message>
    <message>
        <source>Complete sentences</source>
        <translation>Повні речення</translation>
    </message>
    <message>
        <source>Compact: several versions a page</source>
        <translation>Стисло: кілька варіантів на сторінці</translation>
    </message>
    <message>
        <source>&amp;Double-sided printing</source>
        <translation>&amp;Двобічний друк</translation>
    </message>
    <message>
        <source>Every sheet and every key starts on the front of a page</source>
        <translation>Кожен аркуш і кожен ключ починається на лицьовому боці сторінки</translation>
    </message>
    <message>
        <source>&amp;Word box</source>
        <translation>Рамка зі &amp;словами</translation>
    </message>
    <message>
        <source>The prepositions of the sheet in a box under the name, to choose from</source>
        <translation>Прийменники аркуша в рамці під іменем, щоб вибирати з них</translation>
    </message>
    <message>
        <source>Print exercise</source>
        <translation>Друк вправи</translation>
    </message>
    <message>
        <source>Written: %1 (1 page).</source>
        <translation>Записано: %1 (1 сторінка).</translation>
    </message>
    <message>
        <source>Written: %1 (%2 pages).</source>
        <translation>Записано: %1 (сторінок: %2).</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>&amp;Заголовок:</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>&amp;Інструкції:</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Інструкції</translation>
    </message>
    <message>
        <source>School or c&amp;lass:</source>
        <translation>Школа або к&amp;лас:</translation>
    </message>
    <message>
        <source>School or class</source>
        <translation>Школа або клас</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>Розмір шр&amp;ифту:</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>Розмір шрифту</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> пт</translation>
    </message>
    <message>
        <source>&amp;Room for writing:</source>
        <translation>Міс&amp;це для письма:</translation>
    </message>
    <message>
        <source>Room for writing</source>
        <translation>Місце для письма</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайне</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Більше</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>&amp;Шрифт:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>Теми:</translation>
    </message>
    <message>
        <source>Complete sentences with each answer&apos;s rule</source>
        <extracomment>The keys&apos; choice: each complete sentence, with the rule of each answer under it.</extracomment>
        <translation>Повні речення з правилом кожної відповіді</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Прогрес</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Період:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Період</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Останні 7 днів</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Останні 30 днів</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Увесь час</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Експорт...</translation>
    </message>
    <message>
        <source>Export the record as CSV</source>
        <translation>Експортувати історію в CSV</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>&amp;Очистити історію відповідей...</translation>
    </message>
    <message>
        <source>Forget my history</source>
        <translation>Очистити історію відповідей</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>&amp;Success per test</source>
        <translation>&amp;Успішність тестів</translation>
    </message>
    <message>
        <source>Chart of success per test</source>
        <translation>Діаграма успішності тестів</translation>
    </message>
    <message>
        <source>Success per test</source>
        <translation>Успішність тестів</translation>
    </message>
    <message>
        <source>P&amp;repositions</source>
        <translation>П&amp;рийменники</translation>
    </message>
    <message>
        <source>Chart of the hit rate per preposition</source>
        <translation>Діаграма частки правильних відповідей за прийменниками</translation>
    </message>
    <message>
        <source>Hit rate per preposition</source>
        <translation>Частка правильних відповідей за прийменниками</translation>
    </message>
    <message>
        <source>&amp;Confusions</source>
        <translation>&amp;Часті помилки</translation>
    </message>
    <message>
        <source>The ten most frequent confusions</source>
        <translation>Десять найчастіших помилок</translation>
    </message>
    <message>
        <source>&amp;Totals and boxes</source>
        <translation>Під&amp;сумки та коробки</translation>
    </message>
    <message>
        <source>Totals and boxes</source>
        <translation>Підсумки та коробки</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Progress &gt; Topics, the header of the column whose cells start a practice of their row&apos;s rule.</extracomment>
        <translation>Робота над помилками</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: once</source>
        <translation>написано %1 там, де треба %2: один раз</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: %3 times</source>
        <translation>написано %1 там, де треба %2; скільки разів: %3</translation>
    </message>
    <message>
        <source>The record %1 could not be opened, so there is no progress to show.</source>
        <translation>Не вдалося відкрити файл історії %1, тому немає прогресу для показу.</translation>
    </message>
    <message>
        <source>The record %1 could not be read: %2.</source>
        <translation>Не вдалося прочитати файл історії %1: %2.</translation>
    </message>
    <message>
        <source>No tests yet</source>
        <translation>Тестів ще немає</translation>
    </message>
    <message>
        <source>No tests in this period</source>
        <translation>Немає тестів за цей період</translation>
    </message>
    <message>
        <source>Tests: %1 (practice: %2). Counted questions: %3, %4 answered correctly. Sentences due for practice now: %5.</source>
        <translation>Тестів: %1 (робота над помилками: %2). Враховано запитань: %3, правильних відповідей: %4. Речень для повторення зараз: %5.</translation>
    </message>
    <message>
        <source>Start of the test</source>
        <translation>Початок тесту</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успішність</translation>
    </message>
    <message>
        <source>Tests: %1, from %2 to %3, success between %4 and %5. The table beside the chart lists every test.</source>
        <translation>Тестів: %1, з %2 по %3, успішність від %4 до %5. У таблиці поруч із діаграмою наведено всі тести.</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Початок</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Запитань</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Неправильно</translation>
    </message>
    <message>
        <source>%1 of %2: %3 questions, %4 correct, %5 false, success %6</source>
        <translation>%1 від %2: запитань: %3, правильно: %4, неправильно: %5, успішність %6</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage, %1 its figure: where the sign stands and whether a (no-break) space parts them. The sign itself is the language&apos;s own.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation>Частка правильних</translation>
    </message>
    <message>
        <source>%1 (1 blank)</source>
        <translation>%1 (1 пропуск)</translation>
    </message>
    <message>
        <source>%1 (%2 blanks)</source>
        <translation>%1 (пропусків: %2)</translation>
    </message>
    <message>
        <source>Blanks filled right</source>
        <translation>Правильно заповнені пропуски</translation>
    </message>
    <message>
        <source>Prepositions: %1, weakest first. Weakest: %2, %3 of %4 blanks; strongest: %5, %6 of %7 blanks. The table beside the chart lists every one.</source>
        <translation>Прийменники: %1, спершу найслабші. Найслабший: %2, %3 (пропусків: %4); найсильніший: %5, %6 (пропусків: %7). У таблиці поруч із діаграмою наведено всі.</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>Прийменник</translation>
    </message>
    <message>
        <source>Blanks</source>
        <translation>Пропусків</translation>
    </message>
    <message>
        <source>Filled right</source>
        <translation>Заповнено правильно</translation>
    </message>
    <message>
        <source>%1: %2 of %3 blanks filled right, %4</source>
        <translation>%1: правильно заповнено пропусків: %2 з %3, %4</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>Ваша відповідь</translation>
    </message>
    <message>
        <source>Where this was right</source>
        <translation>Треба було</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Скільки разів</translation>
    </message>
    <message>
        <source>Tests in the period</source>
        <translation>Тестів за період</translation>
    </message>
    <message>
        <source>of them practice</source>
        <translation>з них робота над помилками</translation>
    </message>
    <message>
        <source>Counted questions</source>
        <translation>Враховано запитань</translation>
    </message>
    <message>
        <source>answered correctly</source>
        <translation>з правильною відповіддю</translation>
    </message>
    <message>
        <source>answered falsely</source>
        <translation>з неправильною відповіддю</translation>
    </message>
    <message>
        <source>left without an answer</source>
        <translation>без відповіді</translation>
    </message>
    <message>
        <source>Sentences of the bank never asked</source>
        <translation>Речення з банку, які жодного разу не траплялися</translation>
    </message>
    <message>
        <source>Sentences in box %1 (missed, being relearned)</source>
        <translation>Речення в коробці %1 (з помилками, на повторенні)</translation>
    </message>
    <message>
        <source>Sentences in box %1 (known)</source>
        <translation>Речення в коробці %1 (вивчені)</translation>
    </message>
    <message>
        <source>Sentences due for practice now</source>
        <translation>Речення для повторення зараз</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Показник</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The record could not be exported to %1: %2.</source>
        <translation>Не вдалося експортувати історію в %1: %2.</translation>
    </message>
    <message>
        <source>Export the record</source>
        <translation>Експорт історії</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Файл CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>%1, by choosing</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;: a test answered with the option buttons.</extracomment>
        <translation>%1, вибором</translation>
    </message>
    <message>
        <source>of them answered by choosing</source>
        <translation>з них з відповідями вибором</translation>
    </message>
    <message>
        <source>%1, spaces and capitals forgiven</source>
        <extracomment>%1 is &quot;Test&quot;, &quot;Practice&quot; or &quot;Test, by choosing&quot;: a test scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>%1, пробіли й великі літери пробачено</translation>
    </message>
    <message>
        <source>of them with spaces and capitals forgiven</source>
        <extracomment>Tests scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>з них із пробаченими пробілами й великими літерами</translation>
    </message>
    <message>
        <source>Chart of the ten most frequent confusions</source>
        <translation>Діаграма десяти найчастіших помилок</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right</source>
        <extracomment>Label of a bar in the chart of confusions: %1 is what the learner wrote, %2 the preposition that was right.</extracomment>
        <translation>написано %1 там, де треба %2</translation>
    </message>
    <message>
        <source>The ten most frequent confusions, the most frequent first. The table beside the chart lists them.</source>
        <translation>Десять найчастіших помилок, найчастіша першою. Таблиця поруч із діаграмою перелічує їх.</translation>
    </message>
    <message>
        <source>Spelling slips</source>
        <extracomment>Blanks of false answers that held a word which is no preposition of the bank (a typo such as &quot;befor&quot;); they are not confusions.</extracomment>
        <translation>Орфографічні помилки</translation>
    </message>
    <message>
        <source>&amp;Days ahead</source>
        <extracomment>Tab of the daily goal&apos;s streak and of the sentences due on each of the next 14 days.</extracomment>
        <translation>&amp;Наступні дні</translation>
    </message>
    <message>
        <source>Chart of the sentences due on each of the next 14 days</source>
        <translation>Діаграма речень для повторення на кожен із наступних 14 днів</translation>
    </message>
    <message>
        <source>Sentences due on each of the next 14 days</source>
        <translation>Речення для повторення на кожен із наступних 14 днів</translation>
    </message>
    <message>
        <source>Questions counted today</source>
        <extracomment>A day starts at 4 in the morning, so a late-night test counts for the day before.</extracomment>
        <translation>Запитань зараховано сьогодні</translation>
    </message>
    <message>
        <source>Days in a row with the daily goal met</source>
        <extracomment>The daily goal is set with Options &gt; Daily goal in the main window.</extracomment>
        <translation>Днів поспіль із виконаною денною метою</translation>
    </message>
    <message>
        <source>Sentences due</source>
        <translation>Речення для повторення</translation>
    </message>
    <message>
        <source>Day, today first</source>
        <extracomment>Axis of the chart of sentences due: the next 14 days, today first; today&apos;s bar also holds the sentences due earlier.</extracomment>
        <translation>День, починаючи з сьогоднішнього</translation>
    </message>
    <message>
        <source>Sentences due on each of the next %1 days, today first: %2 today. Days in a row with the daily goal met: %3. The table beside the chart lists every day.</source>
        <translation>Речення для повторення на кожен із наступних %1 днів, починаючи з сьогоднішнього: сьогодні %2. Днів поспіль із виконаною денною метою: %3. У таблиці поруч із діаграмою вказано кожен день.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Success by topic</source>
        <extracomment>Accessible name of the table of success per topic in Progress &gt; Topics.</extracomment>
        <translation>Успішність за темами</translation>
    </message>
    <message>
        <source>Success by rule</source>
        <extracomment>Accessible name of the table of success per rule in Progress &gt; Topics.</extracomment>
        <translation>Успішність за правилами</translation>
    </message>
    <message>
        <source>T&amp;opics</source>
        <extracomment>Tab of Progress: success by topic (time, place, ...) and by rule. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Теми</translation>
    </message>
    <message>
        <source>Sentence bank: %1</source>
        <extracomment>Progress &gt; Topics, above its tables; %1 is the title of the sentence bank in use.</extracomment>
        <translation>Набір речень: %1</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics.</source>
        <extracomment>Progress &gt; Topics, for a sentence bank without annotations.</extracomment>
        <translation>Набір речень, що використовується, не називає тем.</translation>
    </message>
    <message>
        <source>No answers of this sentence bank in this period.</source>
        <extracomment>Progress &gt; Topics, when no answer of the period is of the bank in use.</extracomment>
        <translation>У цьому періоді немає відповідей із цього набору речень.</translation>
    </message>
    <message>
        <source>Blanks filled right, weakest first.</source>
        <extracomment>Progress &gt; Topics, above its tables.</extracomment>
        <translation>Правильно заповнені пропуски, спершу найслабші.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Правило</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>Progress &gt; Topics, below the rules: %1 the rule chosen in the table, %2 what it says, %3 its examples (English).</extracomment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Practise: %1</source>
        <translation>Вправлятися: %1</translation>
    </message>
    <message>
        <source>Practise</source>
        <extracomment>Progress &gt; Topics, on each rule&apos;s row: click to practise the sentences of that rule, the ones due first.</extracomment>
        <translation>Вправлятися</translation>
    </message>
    <message>
        <source>Listening test</source>
        <extracomment>Progress, the tests&apos; table: a listening test (Test &gt; New listening test).</extracomment>
        <translation>Тест на аудіювання</translation>
    </message>
</context>
<context>
    <name>QuizExportDialog</name>
    <message>
        <source>Export quiz for a learning platform</source>
        <translation>Експорт тесту для навчальної платформи</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>Фор&amp;мат:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Moodle XML (.xml)</source>
        <translation>Moodle XML (.xml)</translation>
    </message>
    <message>
        <source>QTI 2.1 content package (.zip)</source>
        <extracomment>Canvas, Blackboard, Brightspace and TAO import this form.</extracomment>
        <translation>Пакет вмісту QTI 2.1 (.zip)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>&amp;Речення:</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Речення</translation>
    </message>
    <message>
        <source>Questions in each version, one per sentence</source>
        <translation>Питань у кожному варіанті, по одному на речення</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Варіанти:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Варіанти</translation>
    </message>
    <message>
        <source>Each version in a category or section of its own, for a random question from each</source>
        <translation>Кожен варіант у власній категорії чи розділі, щоб брати з кожного випадкове питання</translation>
    </message>
    <message>
        <source>Offer c&amp;hoices</source>
        <translation>Пропонувати в&amp;ибір</translation>
    </message>
    <message>
        <source>Offer choices</source>
        <translation>Пропонувати вибір</translation>
    </message>
    <message>
        <source>Four prepositions to choose from in each blank instead of a box to type in</source>
        <translation>Чотири прийменники на вибір у кожному пропуску замість поля для введення</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Файл:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Огляд...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Вибрати файл</translation>
    </message>
    <message>
        <source>One question per sentence, one point per blank; capitals do not count.</source>
        <translation>Одне питання на речення, один бал за пропуск; регістр літер не важить.</translation>
    </message>
    <message>
        <source>Moodle XML file (*.xml)</source>
        <translation>Файл Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>QTI content package (*.zip)</source>
        <translation>Пакет вмісту QTI (*.zip)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>Теми:</translation>
    </message>
</context>
<context>
    <name>RangeHint</name>
    <message>
        <source>From %1 to %2</source>
        <extracomment>How far a number field goes; %1 and %2 are its least and its most.</extracomment>
        <translation>Від %1 до %2</translation>
    </message>
    <message>
        <source>%1 (from %2 to %3)</source>
        <extracomment>A number field&apos;s tooltip, %1, and how far the field goes, from %2 to %3.</extracomment>
        <translation>%1 (від %2 до %3)</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>Перегляд тесту</translation>
    </message>
    <message>
        <source>Questions of the test</source>
        <translation>Запитання тесту</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>Ваша відповідь</translation>
    </message>
    <message>
        <source>Correct sentence</source>
        <translation>Правильне речення</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>правильно</translation>
    </message>
    <message>
        <source>false</source>
        <translation>неправильно</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>без відповіді</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Робота над помилками</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>%1: 1 question counted, %2 correct.</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;, %Ln the questions counted, %2 the correct ones.</extracomment>
        <translation>%1: враховано 1 запитання, правильно: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln questions counted, %2 correct.</source>
        <translation>
            <numerusform>%1: враховано %Ln запитання, правильно: %2.</numerusform>
            <numerusform>%1: враховано %Ln запитання, правильно: %2.</numerusform>
            <numerusform>%1: враховано %Ln запитань, правильно: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1, correct: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the sentence.</extracomment>
        <translation>Запитання %1, правильно: %2</translation>
    </message>
    <message>
        <source>Question %1, no answer: correct is %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the correct sentence.</extracomment>
        <translation>Запитання %1, без відповіді: правильна відповідь: %2</translation>
    </message>
    <message>
        <source>Question %1, false: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 tells what was wrong, in the phrases below.</extracomment>
        <translation>Запитання %1, неправильно: %2</translation>
    </message>
    <message>
        <source>you wrote %1, correct is %2</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is what the learner wrote, %2 the correct text.</extracomment>
        <translation>ви написали %1, правильна відповідь: %2</translation>
    </message>
    <message>
        <source>you left a blank empty, correct is %1</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is the right preposition.</extracomment>
        <translation>ви залишили пропуск порожнім, правильна відповідь: %1</translation>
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
        <translation>Тест на аудіювання</translation>
    </message>
</context>
<context>
    <name>Rule</name>
    <message>
        <source>clock times and points in time</source>
        <extracomment>A rule&apos;s name; the English examples after it are not translated.</extracomment>
        <translation>час за годинником і моменти</translation>
    </message>
    <message>
        <source>a clock time or another point in time</source>
        <extracomment>A hint: what the blank asks for, without naming the preposition.</extracomment>
        <translation>час за годинником або інший момент часу</translation>
    </message>
    <message>
        <source>At stands before clock times, meals, festivals and other points in time, such as noon, night, the end of the week or the age of ten.</source>
        <translation>At вживається перед часом за годинником, прийомами їжі, святами та іншими моментами часу, як-от полудень, ніч, кінець тижня чи вік десяти років.</translation>
    </message>
    <message>
        <source>days and dates</source>
        <translation>дні й дати</translation>
    </message>
    <message>
        <source>a day or a date</source>
        <translation>день або дата</translation>
    </message>
    <message>
        <source>On stands before days, dates and special days.</source>
        <translation>On вживається перед днями тижня, датами та особливими днями.</translation>
    </message>
    <message>
        <source>months, years, seasons and parts of the day</source>
        <translation>місяці, роки, пори року й частини доби</translation>
    </message>
    <message>
        <source>a month, a year, a season, a century or a part of the day</source>
        <translation>місяць, рік, пора року, століття або частина доби</translation>
    </message>
    <message>
        <source>In stands before months, years, seasons, centuries and the parts of the day.</source>
        <translation>In вживається перед місяцями, роками, порами року, століттями та частинами доби.</translation>
    </message>
    <message>
        <source>how long or how far</source>
        <translation>як довго або як далеко</translation>
    </message>
    <message>
        <source>a length of time or a distance</source>
        <translation>проміжок часу або відстань</translation>
    </message>
    <message>
        <source>For says how long something lasts or how far it goes.</source>
        <translation>For каже, як довго щось триває або як далеко сягає.</translation>
    </message>
    <message>
        <source>since a point in the past</source>
        <translation>від моменту в минулому</translation>
    </message>
    <message>
        <source>the point in the past when it began</source>
        <translation>момент у минулому, коли це почалося</translation>
    </message>
    <message>
        <source>Since gives the point in the past from which something has gone on until now.</source>
        <translation>Since вказує момент у минулому, від якого щось триває досі.</translation>
    </message>
    <message>
        <source>within a period or an event</source>
        <translation>протягом періоду чи події</translation>
    </message>
    <message>
        <source>something that happens inside a period or an event</source>
        <translation>щось, що відбувається в межах періоду чи події</translation>
    </message>
    <message>
        <source>During says that something happens within a period or an event.</source>
        <translation>During каже, що щось відбувається в межах періоду або під час події.</translation>
    </message>
    <message>
        <source>a deadline</source>
        <translation>крайній термін</translation>
    </message>
    <message>
        <source>the latest time: not later than</source>
        <translation>найпізніший час: не пізніше ніж</translation>
    </message>
    <message>
        <source>By gives the latest time: not later than then.</source>
        <translation>By вказує найпізніший час: не пізніше цього моменту.</translation>
    </message>
    <message>
        <source>up to a time</source>
        <translation>до певного часу</translation>
    </message>
    <message>
        <source>the time when something stops</source>
        <translation>час, коли щось припиняється</translation>
    </message>
    <message>
        <source>Until says that something goes on up to a time and then stops.</source>
        <translation>Until каже, що щось триває до певного часу, а потім припиняється.</translation>
    </message>
    <message>
        <source>the start and end of a span</source>
        <translation>початок і кінець проміжку</translation>
    </message>
    <message>
        <source>where a span of time begins or ends</source>
        <translation>де проміжок часу починається або закінчується</translation>
    </message>
    <message>
        <source>From gives the start of a span of time, to or until its end.</source>
        <translation>From вказує початок проміжку часу, to або until — його кінець.</translation>
    </message>
    <message>
        <source>earlier or later</source>
        <translation>раніше чи пізніше</translation>
    </message>
    <message>
        <source>earlier or later than something else</source>
        <translation>раніше або пізніше за щось інше</translation>
    </message>
    <message>
        <source>Before and after place one event earlier or later than another.</source>
        <translation>Before і after ставлять одну подію раніше або пізніше за іншу.</translation>
    </message>
    <message>
        <source>before a length of time is over</source>
        <translation>поки не минув строк</translation>
    </message>
    <message>
        <source>a length of time from now, or not longer than it</source>
        <translation>проміжок часу від теперішнього моменту або не довший за нього</translation>
    </message>
    <message>
        <source>In and within say when a length of time from now is over, or that something takes no longer.</source>
        <translation>In і within кажуть, коли мине строк, відлічений від теперішнього моменту, або що щось триватиме не довше.</translation>
    </message>
    <message>
        <source>a point or a place where something happens</source>
        <translation>точка або місце дії</translation>
    </message>
    <message>
        <source>a point, or a place seen as a point</source>
        <translation>точка або місце, яке сприймають як точку</translation>
    </message>
    <message>
        <source>At stands before a point, an address, or a place where people do something, such as a station, a school or a party.</source>
        <translation>At вживається перед точкою, адресою або місцем, де люди щось роблять, як-от вокзал, школа чи вечірка.</translation>
    </message>
    <message>
        <source>on a surface or a line</source>
        <translation>на поверхні або лінії</translation>
    </message>
    <message>
        <source>touching a surface or along a line</source>
        <translation>дотик до поверхні або положення вздовж лінії</translation>
    </message>
    <message>
        <source>On says that something touches a surface, lies along a line such as a road, a river or a page, or is aboard a bus, a train, a plane or a ship.</source>
        <translation>On каже, що щось торкається поверхні, лежить уздовж лінії, як-от дороги, річки чи сторінки, або перебуває на борту автобуса, потяга, літака чи корабля.</translation>
    </message>
    <message>
        <source>inside an area or a container</source>
        <translation>усередині простору чи ємності</translation>
    </message>
    <message>
        <source>inside an area, a building or a container</source>
        <translation>усередині простору, будівлі або ємності</translation>
    </message>
    <message>
        <source>In says that something is inside an area, a building, a container, a picture or a group such as a team or the army.</source>
        <translation>In каже, що щось перебуває всередині простору, будівлі, ємності, картини або групи, як-от команди чи армії.</translation>
    </message>
    <message>
        <source>higher or lower</source>
        <translation>вище чи нижче</translation>
    </message>
    <message>
        <source>higher or lower than something</source>
        <translation>вище або нижче за щось</translation>
    </message>
    <message>
        <source>Above, over, below and under say that something is higher or lower than something else.</source>
        <translation>Above, over, below і under кажуть, що щось розташоване вище або нижче за щось інше.</translation>
    </message>
    <message>
        <source>beside, near, in front or behind</source>
        <translation>поруч, біля, перед чи за</translation>
    </message>
    <message>
        <source>Near, by, next to, beside, opposite, around, behind and in front of place something close to something else.</source>
        <translation>Near, by, next to, beside, opposite, around, behind і in front of розміщують щось близько до чогось іншого.</translation>
    </message>
    <message>
        <source>between or among</source>
        <translation>між двома чи серед багатьох</translation>
    </message>
    <message>
        <source>in the middle of two things, or of many</source>
        <translation>посередині між двома речами або серед багатьох</translation>
    </message>
    <message>
        <source>Between places something in the middle of two things, among in the middle of many; both also say with whom something is shared.</source>
        <translation>Between розміщує щось посередині між двома речами, among — серед багатьох; обидва також кажуть, з ким щось ділять.</translation>
    </message>
    <message>
        <source>inside or outside a limit</source>
        <translation>усередині чи поза межею</translation>
    </message>
    <message>
        <source>on one side of a wall or a limit</source>
        <translation>по один бік стіни або межі</translation>
    </message>
    <message>
        <source>Inside, outside, within and beyond say on which side of a wall or a limit something is.</source>
        <translation>Inside, outside, within і beyond кажуть, по який бік стіни чи межі щось перебуває.</translation>
    </message>
    <message>
        <source>where to</source>
        <translation>куди</translation>
    </message>
    <message>
        <source>To gives the place a movement ends at; towards gives only its direction.</source>
        <translation>To вказує місце, де рух закінчується; towards — лише його напрямок.</translation>
    </message>
    <message>
        <source>where from</source>
        <translation>звідки</translation>
    </message>
    <message>
        <source>From gives the place a movement starts from, or where something comes from.</source>
        <translation>From вказує місце, звідки починається рух, або звідки щось походить.</translation>
    </message>
    <message>
        <source>going in, out, on or off</source>
        <translation>усередину, назовні, на чи з</translation>
    </message>
    <message>
        <source>entering or leaving a space or a surface</source>
        <translation>вхід у простір чи на поверхню або вихід із них</translation>
    </message>
    <message>
        <source>Into and onto say that a movement enters a space or a surface; out of and off that it leaves one.</source>
        <translation>Into і onto кажуть, що рух входить у простір або на поверхню; out of і off — що він їх залишає.</translation>
    </message>
    <message>
        <source>the way something goes</source>
        <translation>шлях руху</translation>
    </message>
    <message>
        <source>Across, through, along, past, over, around, up and down describe the path a movement takes.</source>
        <translation>Across, through, along, past, over, around, up і down описують шлях, яким іде рух.</translation>
    </message>
    <message>
        <source>verb and preposition</source>
        <translation>дієслово і прийменник</translation>
    </message>
    <message>
        <source>The verb decides the preposition: learn the pair.</source>
        <translation>Прийменник залежить від дієслова: запам&apos;ятайте цю пару.</translation>
    </message>
    <message>
        <source>adjective and preposition</source>
        <translation>прикметник і прийменник</translation>
    </message>
    <message>
        <source>The adjective decides the preposition: learn the pair.</source>
        <translation>Прийменник залежить від прикметника: запам&apos;ятайте цю пару.</translation>
    </message>
    <message>
        <source>noun and preposition</source>
        <translation>іменник і прийменник</translation>
    </message>
    <message>
        <source>The noun decides the preposition: learn the pair.</source>
        <translation>Прийменник залежить від іменника: запам&apos;ятайте цю пару.</translation>
    </message>
    <message>
        <source>phrasal verbs</source>
        <translation>фразові дієслова</translation>
    </message>
    <message>
        <source>a verb whose meaning changes with the small word after it</source>
        <translation>дієслово, значення якого змінюється через коротке слово після нього</translation>
    </message>
    <message>
        <source>A phrasal verb has its own meaning with its particle: learn the pair.</source>
        <translation>Фразове дієслово разом зі своєю часткою має власне значення: запам&apos;ятайте цю пару.</translation>
    </message>
    <message>
        <source>means of transport and communication</source>
        <translation>засоби пересування і зв&apos;язку</translation>
    </message>
    <message>
        <source>how someone travels or sends something</source>
        <translation>як хтось подорожує або щось надсилає</translation>
    </message>
    <message>
        <source>By stands before a means of transport or communication without an article; on foot is the exception.</source>
        <translation>By вживається без артикля перед засобом пересування чи зв&apos;язку; виняток — on foot.</translation>
    </message>
    <message>
        <source>fixed expressions</source>
        <translation>сталі вирази</translation>
    </message>
    <message>
        <source>The preposition belongs to a fixed expression: learn it as a whole.</source>
        <translation>Прийменник входить до сталого виразу: запам&apos;ятайте його цілком.</translation>
    </message>
    <message>
        <source>who does it</source>
        <translation>хто це робить</translation>
    </message>
    <message>
        <source>who or what does the action</source>
        <translation>хто або що виконує дію</translation>
    </message>
    <message>
        <source>By names who or what does the action, after a passive verb or a work.</source>
        <translation>By називає, хто або що виконує дію, після дієслова в пасиві або при творі.</translation>
    </message>
    <message>
        <source>tool, company or feature</source>
        <translation>знаряддя, супутник чи ознака</translation>
    </message>
    <message>
        <source>what is used, what someone has or wears, or who is along</source>
        <translation>чим користуються, що хтось має чи носить або хто поруч</translation>
    </message>
    <message>
        <source>With names the tool used, a feature someone has, or who is along; in names what someone wears.</source>
        <translation>With називає знаряддя, ознаку, яку хтось має, або того, хто поруч; in — те, що на комусь вдягнене.</translation>
    </message>
    <message>
        <source>the way it is done</source>
        <translation>спосіб дії</translation>
    </message>
    <message>
        <source>how something is done</source>
        <translation>як щось робиться</translation>
    </message>
    <message>
        <source>By with a verb in -ing or a method says how something is done.</source>
        <translation>By з дієсловом на -ing або з назвою методу каже, як щось робиться.</translation>
    </message>
    <message>
        <source>purpose or receiver</source>
        <translation>мета чи отримувач</translation>
    </message>
    <message>
        <source>For names who receives something, or the purpose of something.</source>
        <translation>For називає того, хто щось отримує, або мету чогось.</translation>
    </message>
    <message>
        <source>what it is about</source>
        <translation>про що це</translation>
    </message>
    <message>
        <source>the subject of something</source>
        <translation>тема чогось</translation>
    </message>
    <message>
        <source>About and on give the subject of a talk, a book or a thought.</source>
        <translation>About і on вказують тему розмови, книжки чи думки.</translation>
    </message>
    <message>
        <source>likeness or role</source>
        <translation>схожість чи роль</translation>
    </message>
    <message>
        <source>Like compares with something similar; as gives a role or a function.</source>
        <translation>Like порівнює з чимось схожим; as вказує роль або функцію.</translation>
    </message>
    <message>
        <source>part, amount or belonging</source>
        <translation>частина, кількість чи належність</translation>
    </message>
    <message>
        <source>a part, an amount, or what something belongs to</source>
        <translation>частина, кількість або те, чому щось належить</translation>
    </message>
    <message>
        <source>Of links a part, an amount or a feature to what it belongs to.</source>
        <translation>Of пов&apos;язує частину, кількість або ознаку з тим, чому вони належать.</translation>
    </message>
    <message>
        <source>reason or cause</source>
        <translation>причина</translation>
    </message>
    <message>
        <source>the reason something happens</source>
        <translation>причина, з якої щось відбувається</translation>
    </message>
    <message>
        <source>Because of, due to and from give the cause of something.</source>
        <translation>Because of, due to і from вказують причину чогось.</translation>
    </message>
    <message>
        <source>for or against</source>
        <translation>за чи проти</translation>
    </message>
    <message>
        <source>pressing on, hitting or opposing something, or supporting it</source>
        <translation>тиск, удар, протидія або підтримка</translation>
    </message>
    <message>
        <source>Against says that something presses on or hits something, or that someone opposes it; for that they support it.</source>
        <translation>Against каже, що щось тисне на щось або вдаряється об нього чи що хтось цьому протидіє; for — що хтось це підтримує.</translation>
    </message>
    <message>
        <source>exception or contrast</source>
        <translation>виняток чи протиставлення</translation>
    </message>
    <message>
        <source>something left out, or true all the same</source>
        <translation>щось виключене або правдиве попри все</translation>
    </message>
    <message>
        <source>Except and apart from leave something out; despite says that something is true all the same.</source>
        <translation>Except і apart from виключають щось; despite каже, що щось правдиве попри все.</translation>
    </message>
    <message>
        <source>amounts and measures</source>
        <translation>кількості й міри</translation>
    </message>
    <message>
        <source>an amount, a rate or a measure</source>
        <translation>кількість, ставка або міра</translation>
    </message>
    <message>
        <source>By, at, over, under and per give amounts, speeds, differences and rates.</source>
        <translation>By, at, over, under і per вказують кількості, швидкості, різницю та ставки.</translation>
    </message>
    <message>
        <source>close to something, or on one of its sides</source>
        <translation>близько до чогось, перед ним або за ним</translation>
    </message>
    <message>
        <source>the place a movement ends at, or its direction</source>
        <translation>місце, де закінчується рух, або його напрямок</translation>
    </message>
    <message>
        <source>the place a movement starts, or the source of something</source>
        <translation>місце, звідки починається рух, або джерело чогось</translation>
    </message>
    <message>
        <source>the path a movement takes</source>
        <translation>шлях уздовж чогось, через щось або повз щось</translation>
    </message>
    <message>
        <source>the verb before it needs a particular preposition</source>
        <translation>дієслово перед пропуском вимагає певного прийменника</translation>
    </message>
    <message>
        <source>the adjective before it needs a particular preposition</source>
        <translation>прикметник перед пропуском вимагає певного прийменника</translation>
    </message>
    <message>
        <source>the noun before it needs a particular preposition</source>
        <translation>іменник перед пропуском вимагає певного прийменника</translation>
    </message>
    <message>
        <source>a fixed expression, learned whole</source>
        <translation>частина сталого виразу</translation>
    </message>
    <message>
        <source>who receives it, or its purpose</source>
        <translation>кому це призначено або для чого воно</translation>
    </message>
    <message>
        <source>a likeness, or the role something has</source>
        <translation>на що щось схоже або яку роль має</translation>
    </message>
</context>
<context>
    <name>SentencePreview</name>
    <message>
        <source>Pre&amp;view of the sentence:</source>
        <extracomment>Sentence-bank editor: caption over the drawings of the sentence under the cursor.</extracomment>
        <translation>Перег&amp;ляд речення:</translation>
    </message>
    <message>
        <source>Three &amp;more</source>
        <extracomment>Sentence-bank editor: draws the sentence under the cursor three more times.</extracomment>
        <translation>Ще т&amp;ри</translation>
    </message>
    <message>
        <source>Preview: the sentence under the cursor, drawn three times</source>
        <extracomment>Sentence-bank editor: read out for the preview of the sentence under the cursor.</extracomment>
        <translation>Перегляд: речення під курсором, витягнуте тричі</translation>
    </message>
    <message>
        <source>Draw the sentence three more times</source>
        <extracomment>Sentence-bank editor: read out for the button that draws three more.</extracomment>
        <translation>Витягнути речення ще тричі</translation>
    </message>
    <message>
        <source>Put the cursor on a sentence to see it drawn.</source>
        <extracomment>Sentence-bank editor: the preview when the cursor stands on no sentence.</extracomment>
        <translation>Поставте курсор на речення, щоб побачити його варіанти.</translation>
    </message>
    <message>
        <source>This sentence, or a list it draws from, has a fault; see the faults below.</source>
        <extracomment>Sentence-bank editor: the preview of a sentence the check finds a fault in.</extracomment>
        <translation>У цьому реченні або у списку, з якого воно бере слова, є помилка; див. помилки нижче.</translation>
    </message>
</context>
<context>
    <name>TfPrepositions</name>
    <message>
        <source>English Grammar</source>
        <extracomment>Window title.</extracomment>
        <translation>Англійська граматика</translation>
    </message>
    <message>
        <source>English Grammar: Prepositions.</source>
        <extracomment>Title line at the top of the window.</extracomment>
        <translation>Англійська граматика: прийменники.</translation>
    </message>
    <message>
        <source>Question:</source>
        <extracomment>Heading above the sentence, seen only before the window starts; the program shows the heading &quot;Question&quot; or &quot;Question 3/20&quot; here.</extracomment>
        <translation>Запитання:</translation>
    </message>
    <message>
        <source>Type each preposition over its blank. F3 selects the next blank, Enter answers and then asks the next question, Shift+Enter starts a new line.</source>
        <extracomment>F3, Enter and Shift+Enter are key names; write them as the keys are labelled in your language.</extracomment>
        <translation>Впишіть кожен прийменник на місце його пропуску. F3 — виділити наступний пропуск, Enter — відповісти, а потім перейти до наступного запитання, Shift+Enter — новий рядок.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>memo</comment>
        <extracomment>Screen-reader name of the box that holds the sentence to complete.</extracomment>
        <translation>Запитання</translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <extracomment>Heading above the box that shows the correct sentence.</extracomment>
        <translation>Правильна відповідь:</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <extracomment>Screen-reader name of the box that shows the correct sentence.</extracomment>
        <translation>Правильна відповідь</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>Heading above the score boxes.</extracomment>
        <translation>Оцінювання:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Evaluation: how many questions have been asked so far (a count, not a button).
----------
Evaluation box: how many questions have been asked so far.</extracomment>
        <translation>Запитань</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Evaluation: how many answers were right (a count).
----------
Evaluation box: how many answers were right.</extracomment>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Evaluation: how many answers were wrong (a count).
----------
Evaluation box: how many answers were wrong.</extracomment>
        <translation>Неправильно</translation>
    </message>
    <message>
        <source>No answer</source>
        <extracomment>Evaluation: how many questions were skipped without an answer (a count).
----------
Evaluation box: how many questions were skipped.</extracomment>
        <translation>Без відповіді</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Evaluation: the score in percent.
----------
Evaluation box: the score in percent.</extracomment>
        <translation>Успішність</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Button that shows the next sentence (choose a verb or a noun, as buttons read in your language); the letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Запитання</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>Запитання</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <extracomment>Button that checks the typed sentence; the letter after &amp; is its Alt shortcut and must differ from the Question button&apos;s.</extracomment>
        <translation>&amp;Відповідь</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <extracomment>Menu with New and Exit; a test here is one round of questions. The letter after &amp; is the Alt shortcut; menu titles need different letters.</extracomment>
        <translation>&amp;Тест</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Submenu listing the interface languages, each in its own name.</extracomment>
        <translation>&amp;Мова</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Інструменти</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Test menu: start a new test.</extracomment>
        <translation>&amp;Новий</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Test menu: end the program.</extracomment>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows the program&apos;s name and version.</extracomment>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <extracomment>Error box text when an error has no message of its own.</extracomment>
        <translation>Сталася неочікувана помилка</translation>
    </message>
    <message>
        <source>Press OK to continue, or Abort to end the program.</source>
        <extracomment>Last line of the error box; OK and Abort are its buttons, named as your desktop names them.</extracomment>
        <translation>Натисніть «OK», щоб продовжити, або «Перервати», щоб завершити роботу програми.</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Текстовий файл (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets.</extracomment>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>This file already exists:
%1

Do you want to replace it?</source>
        <extracomment>%1 is the path of an exercise sheet.</extracomment>
        <translation>Цей файл уже існує:
%1

Замінити його?</translation>
    </message>
    <message>
        <source>These files already exist:
%1

Do you want to replace them?</source>
        <extracomment>%1 lists the paths of both exercise sheets, one a line.</extracomment>
        <translation>Ці файли вже існують:
%1

Замінити їх?</translation>
    </message>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <extracomment>Caption of the About box; Quorvel is the program&apos;s name.</extracomment>
        <translation>Про програму «Quorvel»</translation>
    </message>
    <message>
        <source>English grammar:
Prepositions exercise generator.

Version %1</source>
        <extracomment>About box; %1 is the version number.</extracomment>
        <translation>Англійська граматика:
Генератор вправ на прийменники.

Версія %1</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks.</extracomment>
        <translation>Решту речення теж змінено.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a test.</extracomment>
        <translation>Запитання</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence: question %1 of %2, for example &quot;Question 3/20&quot;.</extracomment>
        <translation>Запитання %1/%2</translation>
    </message>
    <message>
        <source>All questions done. Prepositions test finished.</source>
        <translation>Усі запитання пройдено. Тест на прийменники завершено.</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <extracomment>Shown in the correct-answer box after a right answer.</extracomment>
        <translation>Ваша відповідь правильна!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <extracomment>Error after Options &gt; Number of questions; %1 is what the learner typed.</extracomment>
        <translation>«%1» — неприпустиме ціле число</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <extracomment>Error while writing an exercise sheet; %1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Не вдається створити файл «%1»: %2</translation>
    </message>
    <message>
        <source>The name contains a character that file names cannot hold</source>
        <extracomment>Reason why an exercise sheet could not be written.</extracomment>
        <translation>Назва містить символ, неприпустимий у назвах файлів</translation>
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
        <translation>Відповіді немає. Правильні прийменники: %1.</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too. The prepositions are: %1.</source>
        <extracomment>Screen-reader text; %1 lists the prepositions.</extracomment>
        <translation>Решту речення теж змінено. Правильні прийменники: %1.</translation>
    </message>
    <message>
        <source>Blank %1: left empty, correct is %2.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 the right preposition.</extracomment>
        <translation>Пропуск %1: не заповнено, правильна відповідь: %2.</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>Пропуск %1: ви написали %2, правильна відповідь: %3.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <extracomment>Button beside OK in the message at the end of a test, shown when sentences are due: starts a practice of them, as Test &gt; Practise mistakes does. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Робота над помилками</translation>
    </message>
    <message>
        <source>&amp;Review last test</source>
        <translation>&amp;Переглянути останній тест</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>&amp;Очистити історію відповідей...</translation>
    </message>
    <message>
        <source>&amp;Open sentence bank...</source>
        <translation>Відкрити &amp;банк речень...</translation>
    </message>
    <message>
        <source>&amp;Built-in sentences</source>
        <translation>&amp;Вбудовані речення</translation>
    </message>
    <message>
        <source>&amp;Print exercise...</source>
        <translation>&amp;Друк вправи...</translation>
    </message>
    <message>
        <source>&amp;Save sentences as bank...</source>
        <translation>&amp;Зберегти речення як банк...</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>Англійська граматика: %1</translation>
    </message>
    <message>
        <source>Creating the PDF exercise...</source>
        <translation>Створення вправи в PDF...</translation>
    </message>
    <message>
        <source>Create P&amp;DF exercise...</source>
        <translation>Створити &amp;вправу в PDF...</translation>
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
    <message>
        <source>Press Enter or Question for the first sentence.</source>
        <extracomment>Shown greyed in the empty sentence box before the first question; Enter is the key, Question the button&apos;s name.</extracomment>
        <translation>Натисніть Enter або «Запитання», щоб отримати перше речення.</translation>
    </message>
    <message>
        <source>&amp;Forgive spaces and capitals</source>
        <extracomment>Options menu, a check mark: a sentence counts as correct when its prepositions are right but written with other capitals or with extra spaces. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Пробачати пробіли та великі літери</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <extracomment>Button beside OK in the message at the end of a test: opens the review of the test just finished. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Переглянути</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>Повторення</translation>
    </message>
    <message>
        <source>Practice %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a practice: question %1 of %2, for example &quot;Practice 3/12&quot;.</extracomment>
        <translation>Повторення %1/%2</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter).</source>
        <extracomment>A blank that holds the right preposition with another capital; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>Пропуск %1: ви написали %2, правильна відповідь: %3 (велика літера).</translation>
    </message>
    <message>
        <source>Blank %1: right preposition, extra spaces.</source>
        <extracomment>A blank that holds the right preposition with spaces around it; %1 is its number.</extracomment>
        <translation>Пропуск %1: прийменник правильний, зайві пробіли.</translation>
    </message>
    <message>
        <source>Answer &amp;evaluation</source>
        <extracomment>Submenu choosing what false and missing answers cost; its entries such as &quot;1 -1&quot; are formulas and are not translated.</extracomment>
        <translation>&amp;Оцінювання відповідей</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <extracomment>Language menu entry: follow the language of the desktop.</extracomment>
        <translation>&amp;Мова системи</translation>
    </message>
    <message>
        <source>Pro&amp;gress...</source>
        <translation>&amp;Прогрес...</translation>
    </message>
    <message>
        <source>&amp;Number of questions</source>
        <extracomment>Label of the dialog that asks for the length of the next test (20 to 359).</extracomment>
        <translation>&amp;Кількість запитань</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter and extra spaces).</source>
        <extracomment>A blank with another capital and extra spaces; %1 is its number, %2 what the learner typed without the spaces, %3 the right preposition.</extracomment>
        <translation>Пропуск %1: ви написали %2, правильна відповідь: %3 (велика літера й зайві пробіли).</translation>
    </message>
    <message>
        <source>Export flashcards for &amp;Anki...</source>
        <extracomment>Extras menu: writes a deck file for the flashcard program Anki.</extracomment>
        <translation>&amp;Експорт карток для Anki...</translation>
    </message>
    <message>
        <source>Export &amp;quiz for a learning platform...</source>
        <extracomment>Extras menu: writes the sentences as a quiz for Moodle or for platforms that import QTI.</extracomment>
        <translation>Експорт &amp;тесту для навчальної платформи...</translation>
    </message>
    <message>
        <source>A part of Quorvel is missing: %1</source>
        <extracomment>Error when a part of the installed program (a library file) cannot be loaded; %1 is the system&apos;s reason, naming the file.</extracomment>
        <translation>Бракує частини Quorvel: %1</translation>
    </message>
    <message>
        <source>Daily &amp;goal...</source>
        <extracomment>Options menu: opens a dialog asking how many questions a day the learner means to answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Денна мета...</translation>
    </message>
    <message>
        <source>Second &amp;try before the answer</source>
        <extracomment>Options menu, a check mark: after a false answer the wrong blanks are marked and the learner answers once more before the sentence is scored and the correct one shown. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Друга &amp;спроба перед відповіддю</translation>
    </message>
    <message>
        <source>Not yet right. Correct the sentence and answer once more.</source>
        <translation>Поки неправильно. Виправте речення й відповідайте ще раз.</translation>
    </message>
    <message>
        <source>Not yet right: the marked blanks are wrong. Correct them and answer once more.</source>
        <translation>Поки неправильно: позначені пропуски заповнено неправильно. Виправте їх і відповідайте ще раз.</translation>
    </message>
    <message>
        <source>Wrong blanks: %1.</source>
        <translation>Неправильні пропуски: %1.</translation>
    </message>
    <message>
        <source>All sentences done. Practice finished.</source>
        <extracomment>Message at the end of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>Усі речення пройдено. Практику завершено.</translation>
    </message>
    <message>
        <source>%1 of %2 correct, %3</source>
        <extracomment>The score under the message at the end of a test: %1 answers right of %2 questions, %3 their share with its percent sign, for example &quot;16 of 20 correct, 80%&quot;.</extracomment>
        <translation>%1 з %2 правильно, %3</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1. The prepositions are: %2.</source>
        <extracomment>Screen-reader text when the learner changed more than the blanks; %1 says what changed (for example &quot;the full stop is missing&quot;), %2 lists the prepositions.</extracomment>
        <translation>Решту речення теж змінено: %1. Правильні прийменники: %2.</translation>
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
        <translation>немає крапки в кінці</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; is missing</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>немає знака «%1»</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; was added</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>додано знак «%1»</translation>
    </message>
    <message>
        <source>a word was changed: &apos;%1&apos; for &apos;%2&apos;</source>
        <extracomment>A change the learner made to the sentence: %1 is the word the learner wrote in place of the sentence&apos;s word %2 (both English).</extracomment>
        <translation>змінено слово: «%1» замість «%2»</translation>
    </message>
    <message>
        <source>a word is missing: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word left out.</extracomment>
        <translation>пропущено слово: «%1»</translation>
    </message>
    <message>
        <source>a word was added: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word added.</extracomment>
        <translation>додано слово: «%1»</translation>
    </message>
    <message>
        <source>the spaces were changed</source>
        <extracomment>A change the learner made to the sentence: the words are right, their spacing is not.</extracomment>
        <translation>змінено пробіли</translation>
    </message>
    <message>
        <source>several words were changed</source>
        <extracomment>Said instead of naming the changes when the learner changed more than two words of the sentence.</extracomment>
        <translation>змінено кілька слів</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks; %1 says what changed, for example &quot;the full stop is missing&quot;.</extracomment>
        <translation>Решту речення теж змінено: %1.</translation>
    </message>
    <message>
        <source>New sentence ban&amp;k...</source>
        <extracomment>Test menu: opens the editor on a new sentence bank.</extracomment>
        <translation>Новий банк ре&amp;чень...</translation>
    </message>
    <message>
        <source>&amp;Edit sentence bank...</source>
        <extracomment>Test menu: opens the editor on the sentence bank in use (the built-in sentences as a copy).</extracomment>
        <translation>Ре&amp;дагувати банк речень...</translation>
    </message>
    <message>
        <source>&amp;Number of questions...</source>
        <extracomment>Options menu: opens a dialog asking how many questions the next test has.</extracomment>
        <translation>&amp;Кількість запитань...</translation>
    </message>
    <message>
        <source>&amp;Create exercise file...</source>
        <extracomment>Extras menu: writes a printable questions sheet and its answers sheet.</extracomment>
        <translation>Створити &amp;файл вправи...</translation>
    </message>
    <message>
        <source>To&amp;pics...</source>
        <extracomment>Options menu: opens a dialog of check boxes, one per topic of the prepositions (time, place, ...); the next tests ask only sentences of the topics checked. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Теми...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Test menu: shows what the blank the cursor stands in asks for, without giving its preposition. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Під&amp;казка</translation>
    </message>
    <message>
        <source>The blanks of this question have no rules to hint at.</source>
        <extracomment>Tooltip of the greyed Test &gt; Hint entry: the sentence bank names no rule for any blank of the question on screen.</extracomment>
        <translation>Для пропусків цього запитання немає правил для підказки.</translation>
    </message>
    <message>
        <source>Correct. Also right here: %1.</source>
        <extracomment>Shown after a right answer that used another accepted preposition; %1 lists the sentence&apos;s own prepositions of those blanks (English), for example &quot;Correct. Also right here: near.&quot;</extracomment>
        <translation>Правильно. Тут підходить і: %1.</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3.</source>
        <extracomment>Under the correct sentence, why a wrong blank takes its preposition: %1 the blank&apos;s number, %2 the preposition (English), %3 the rule&apos;s name, for example &quot;Blank 2: on, days and dates.&quot;</extracomment>
        <translation>Пропуск %1: %2, %3.</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3 (%4).</source>
        <extracomment>As &quot;Blank %1: %2, %3.&quot; with %4 the rule&apos;s English examples, for example &quot;Blank 2: on, days and dates (on Monday, on 5 May).&quot;</extracomment>
        <translation>Пропуск %1: %2, %3 (%4).</translation>
    </message>
    <message>
        <source>Blank %1: %2</source>
        <extracomment>A hint for the blank the cursor stands in: %1 its number, %2 what the blank asks for without naming the preposition, for example &quot;Blank 1: a day or a date&quot;.</extracomment>
        <translation>Пропуск %1: %2</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics: every test asks all its sentences.</source>
        <translation>Набір речень, що використовується, не називає тем: кожен тест питає всі його речення.</translation>
    </message>
    <message>
        <source>No printer is installed on this computer. The sheets can be made as a PDF instead, to print elsewhere.</source>
        <extracomment>Extras &gt; Print exercise... on a computer without a printer.</extracomment>
        <translation>На цьому комп’ютері не встановлено принтера. Натомість аркуші можна створити у форматі PDF і надрукувати деінде.</translation>
    </message>
    <message>
        <source>Make a &amp;PDF...</source>
        <extracomment>Button of the no-printer message: opens Extras &gt; Create PDF exercise... instead.</extracomment>
        <translation>Створити &amp;PDF...</translation>
    </message>
    <message>
        <source>Listen to the sentence</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button with a loudspeaker beside Answer: reads the sentence aloud (before the answer with a pause at each blank, after it whole).</extracomment>
        <translation>Прослухати речення</translation>
    </message>
    <message>
        <source>L&amp;isten</source>
        <extracomment>Test menu: reads the sentence aloud; before the answer the blanks are pauses, after it the whole sentence is read. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Прос&amp;лухати</translation>
    </message>
    <message>
        <source>New listenin&amp;g test</source>
        <extracomment>Test menu: start a test in which each sentence is read aloud whole and the learner types what was heard. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Новий тест на а&amp;удіювання</translation>
    </message>
    <message>
        <source>&amp;Read aloud after each answer</source>
        <extracomment>Options menu, a check mark: the correct sentence is read aloud after each answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Читати вголос після кожної відповіді</translation>
    </message>
    <message>
        <source>&amp;Voice...</source>
        <extracomment>Options menu: choose the voice and the speed of the reading aloud. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Голос...</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a listening test (Test &gt; New listening test).</extracomment>
        <translation>Аудіювання</translation>
    </message>
    <message>
        <source>Listening %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a listening test: question %1 of %2, for example &quot;Listening 3/20&quot;.</extracomment>
        <translation>Аудіювання %1/%2</translation>
    </message>
    <message>
        <source>Install an English voice in the Windows settings to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Windows: no English voice is installed.</extracomment>
        <translation>Установіть англійський голос у параметрах Windows, щоб чути речення.</translation>
    </message>
    <message>
        <source>Install qt6-speech-flite-plugin to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Linux: no speech engine or English voice is installed; qt6-speech-flite-plugin is a package name.</extracomment>
        <translation>Установіть qt6-speech-flite-plugin, щоб чути речення.</translation>
    </message>
    <message>
        <source>Reading the sentences aloud...</source>
        <extracomment>Progress while the sentences of an Anki deck &quot;With sound&quot; are turned into audio.</extracomment>
        <translation>Озвучування речень...</translation>
    </message>
    <message>
        <source>Listen to the sentence (%1)</source>
        <extracomment>Tooltip of the loudspeaker button beside Answer; %1 is its key, Ctrl+L.</extracomment>
        <translation>Прослухати речення (%1)</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Time</source>
        <extracomment>A topic of prepositions: when, how long, from or until when.</extracomment>
        <translation>Час</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>A topic of prepositions: where something is.</extracomment>
        <translation>Місце</translation>
    </message>
    <message>
        <source>Movement</source>
        <extracomment>A topic of prepositions: direction or path.</extracomment>
        <translation>Рух</translation>
    </message>
    <message>
        <source>Dependent prepositions</source>
        <extracomment>A topic: prepositions required by the word before them (depend on, good at).</extracomment>
        <translation>Залежні прийменники</translation>
    </message>
    <message>
        <source>Fixed phrases</source>
        <extracomment>A topic: fixed expressions (by bus, on purpose, at least).</extracomment>
        <translation>Сталі вирази</translation>
    </message>
    <message>
        <source>Other uses</source>
        <extracomment>A topic: agent, means, purpose, comparison, exception, part (written by, for you).</extracomment>
        <translation>Інші вживання</translation>
    </message>
</context>
<context>
    <name>TopicChoice</name>
    <message>
        <source>Topics</source>
        <extracomment>The topic check boxes&apos; list, as a screen reader names it.</extracomment>
        <translation>Теми</translation>
    </message>
    <message>
        <source>The sentences of this bank name no topics.</source>
        <extracomment>Beside the topics of a bank whose sentences name none.</extracomment>
        <translation>У реченнях цього набору не вказано тем.</translation>
    </message>
    <message>
        <source>No sentence of this bank has this topic.</source>
        <extracomment>Over a topic that has no sentence in the bank in use.</extracomment>
        <translation>Жодне речення цього набору не стосується цієї теми.</translation>
    </message>
</context>
<context>
    <name>TopicsDialog</name>
    <message>
        <source>New tests ask sentences of these topics:</source>
        <extracomment>Options &gt; Topics: above one check box per topic of the prepositions.</extracomment>
        <translation>Нові тести питають речення цих тем:</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu bar: the size of the text and the colours.</extracomment>
        <translation>Ви&amp;гляд</translation>
    </message>
    <message>
        <source>&amp;Larger text</source>
        <extracomment>View menu: the sentences and the feedback in larger type (Ctrl++).</extracomment>
        <translation>Текст &amp;більший</translation>
    </message>
    <message>
        <source>&amp;Smaller text</source>
        <extracomment>View menu: the sentences and the feedback in smaller type (Ctrl+-).</extracomment>
        <translation>Текст &amp;менший</translation>
    </message>
    <message>
        <source>&amp;Normal text size</source>
        <extracomment>View menu: the sentences and the feedback in the type size of a first start (Ctrl+0).</extracomment>
        <translation>&amp;Звичайний розмір тексту</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <extracomment>View menu, a check mark: light text on dark backgrounds in every window.</extracomment>
        <translation>&amp;Темна тема</translation>
    </message>
</context>
<context>
    <name>VoiceDialog</name>
    <message>
        <source>&amp;Try</source>
        <extracomment>Voice dialog: button that reads a sample sentence with the voice and rate chosen.</extracomment>
        <translation>&amp;Спробувати</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>Caption of Options &gt; Voice.</extracomment>
        <translation>Голос</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <extracomment>Voice dialog: the speech engine (a program installed in the system).</extracomment>
        <translation>&amp;Рушій:</translation>
    </message>
    <message>
        <source>V&amp;oice:</source>
        <extracomment>Voice dialog: the English voices the engine offers.</extracomment>
        <translation>&amp;Голос:</translation>
    </message>
    <message>
        <source>&amp;Rate:</source>
        <extracomment>Voice dialog: how fast the voice reads, slow to the left.</extracomment>
        <translation>&amp;Швидкість:</translation>
    </message>
</context>
<context>
    <name>WrittenMessage</name>
    <message>
        <source>Show in &amp;folder</source>
        <extracomment>Button of the message after a file is written: opens its folder in the file manager.</extracomment>
        <translation>Показати в &amp;теці</translation>
    </message>
    <message>
        <source>Nothing on this computer can open it. The file is here:
%1</source>
        <extracomment>The desktop has no program to open a file or folder with; %1 is the file&apos;s full path.</extracomment>
        <translation>Жодна програма на цьому комп’ютері не може це відкрити. Файл розташовано тут:
%1</translation>
    </message>
    <message>
        <source>Written: %1 (1 question).</source>
        <extracomment>%1 is the name of the file written.</extracomment>
        <translation>Записано: %1 (1 запитання).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln questions).</source>
        <extracomment>%1 is the name of the file written; every version&apos;s questions counted.</extracomment>
        <translation>
            <numerusform>Записано: %1 (запитань: %Ln).</numerusform>
            <numerusform>Записано: %1 (запитань: %Ln).</numerusform>
            <numerusform>Записано: %1 (запитань: %Ln).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 card).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>Записано: %1 (1 картка).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln cards).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>
            <numerusform>Записано: %1 (карток: %Ln).</numerusform>
            <numerusform>Записано: %1 (карток: %Ln).</numerusform>
            <numerusform>Записано: %1 (карток: %Ln).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 sentence).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>Записано: %1 (1 речення).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln sentences).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>
            <numerusform>Записано: %1 (речень: %Ln).</numerusform>
            <numerusform>Записано: %1 (речень: %Ln).</numerusform>
            <numerusform>Записано: %1 (речень: %Ln).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>це не база даних SQLite</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>файл обрізано</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2) and cannot be renamed aside. Your answers are not being kept.</source>
        <translation>Не вдається ні прочитати файл історії %1 (%2), ні перейменувати його. Ваші відповіді не зберігаються.</translation>
    </message>
    <message>
        <source>The record %1 could not be read (%2). It has been renamed to %3, and a fresh record has been started.</source>
        <translation>Не вдалося прочитати файл історії %1 (%2). Його перейменовано на %3 і розпочато новий файл історії.</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2). Your answers are not being kept.</source>
        <translation>Не вдається прочитати файл історії %1 (%2). Ваші відповіді не зберігаються.</translation>
    </message>
    <message>
        <source>Your answers are not being kept: the record %1 cannot be written (%2).</source>
        <translation>Ваші відповіді не зберігаються: не вдається записати файл історії %1 (%2).</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>не вдається створити теку %1</translation>
    </message>
    <message>
        <source>The record %1 was written by a newer version of Quorvel. It is left as it is, and your answers are not being kept.</source>
        <translation>Файл історії %1 записано новішою версією Quorvel. Його залишено без змін, а ваші відповіді не зберігаються.</translation>
    </message>
    <message>
        <source>it holds other data</source>
        <translation>він містить інші дані</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be written (%2).</source>
        <translation>Ваші відповіді більше не зберігаються: не вдається записати файл історії %1 (%2).</translation>
    </message>
    <message>
        <source>it cannot be renamed</source>
        <translation>його не вдається перейменувати</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be read (%2).</source>
        <translation>Ваші відповіді більше не зберігаються: не вдається прочитати файл історії %1 (%2).</translation>
    </message>
    <message>
        <source>the record is not open</source>
        <translation>файл історії не відкрито</translation>
    </message>
    <message>
        <source>template %1 of the sentence bank &quot;%2&quot; is unknown</source>
        <translation>шаблон %1 банку речень «%2» невідомий</translation>
    </message>
</context>
<context>
    <name>quorvel::exercise::SheetTexts</name>
    <message>
        <source>English Grammar: Prepositions.</source>
        <translation>Англійська граматика: прийменники.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ім’я:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Version %1 of %2</source>
        <translation>Варіант %1 з %2</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Ключ відповідей</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>Англійська граматика: %1</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Бали:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Сторінка %1 з %2</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Зерно %1</translation>
    </message>
    <message>
        <source>Version %1: %2 blanks</source>
        <translation>Варіант %1: пропусків: %2</translation>
    </message>
    <message>
        <source>Topics: %1</source>
        <translation>Теми: %1</translation>
    </message>
</context>
</TS>

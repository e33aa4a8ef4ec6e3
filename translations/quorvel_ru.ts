<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AnkiExportDialog</name>
    <message>
        <source>Export flashcards for Anki</source>
        <extracomment>Title of the dialog that writes a deck file for the flashcard program Anki.</extracomment>
        <translation>Экспорт карточек для Anki</translation>
    </message>
    <message>
        <source>&amp;My mistakes</source>
        <extracomment>Choice: the sentences the learner has not learned yet.</extracomment>
        <translation>&amp;Мои ошибки</translation>
    </message>
    <message>
        <source>Sentences of the &amp;bank in use</source>
        <extracomment>Choice: every sentence of the sentence bank the drill uses now.</extracomment>
        <translation>Предложения &amp;текущего банка</translation>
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
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>Sentences not learned yet: %1. Each comes as you last missed it, with what you wrote then.</source>
        <translation>Ещё не выученные предложения: %1. Каждое — в том виде, в каком вы в последний раз в нём ошиблись, с тем, что вы тогда написали.</translation>
    </message>
    <message>
        <source>The record holds no mistakes yet.</source>
        <translation>В истории пока нет ошибок.</translation>
    </message>
    <message>
        <source>Every sentence of the bank once: %1 cards.</source>
        <extracomment>%1 is the number of sentences in the bank.</extracomment>
        <translation>Каждое предложение банка один раз: карточек — %1.</translation>
    </message>
    <message>
        <source>Quorvel flashcards.apkg</source>
        <extracomment>The proposed name of the deck file; keep the extension .apkg.</extracomment>
        <translation>Карточки Quorvel.apkg</translation>
    </message>
    <message>
        <source>Anki deck (*.apkg)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Колода Anki (*.apkg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>With &amp;sound</source>
        <extracomment>Check box: each card&apos;s sentence is also read aloud (an audio file in the deck).</extracomment>
        <translation>Со &amp;звуком</translation>
    </message>
</context>
<context>
    <name>AnswerChoices</name>
    <message>
        <source>Click a preposition, or press its number in the question box, to put it into the selected blank.</source>
        <extracomment>Tooltip of the row of four prepositions below the sentence.</extracomment>
        <translation>Щёлкните предлог или нажмите его номер в поле вопроса, чтобы вставить его в выделенный пропуск.</translation>
    </message>
    <message>
        <source>Prepositions to choose from</source>
        <extracomment>Screen-reader name of the row of four prepositions to choose from.</extracomment>
        <translation>Предлоги на выбор</translation>
    </message>
    <message>
        <source>Option %1: %2</source>
        <extracomment>Screen-reader name of an option button: %1 is its number (the key that chooses it), %2 the English preposition it puts into the blank.</extracomment>
        <translation>Вариант %1: %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <extracomment>Screen-reader name of an option button while no blank is selected; %1 is its number.</extracomment>
        <translation>Вариант %1</translation>
    </message>
</context>
<context>
    <name>BankDialogs</name>
    <message>
        <source>Open sentence bank</source>
        <translation>Открыть банк предложений</translation>
    </message>
    <message>
        <source>Save sentences as bank</source>
        <translation>Сохранить предложения как банк</translation>
    </message>
    <message>
        <source>Sentence banks (*.qvbank)</source>
        <translation>Банки предложений (*.qvbank)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Sentences.qvbank</source>
        <translation>Предложения.qvbank</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be used; the sentences in use stay.</source>
        <translation>Банк предложений %1 невозможно использовать; остаются текущие предложения.</translation>
    </message>
    <message>
        <source>... and 1 more error</source>
        <translation>... и ещё 1 ошибка</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more errors</source>
        <translation>
            <numerusform>... и ещё %n ошибка</numerusform>
            <numerusform>... и ещё %n ошибки</numerusform>
            <numerusform>... и ещё %n ошибок</numerusform>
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
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Sentence-bank editor, File menu.</extracomment>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <extracomment>Sentence-bank editor, File menu: save under another name.</extracomment>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Use in the drill</source>
        <extracomment>Sentence-bank editor, File menu: the saved bank becomes the bank the drill asks from.</extracomment>
        <translation>&amp;Использовать в упражнении</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Sentence-bank editor, File menu: close the editor window.</extracomment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Next fault</source>
        <extracomment>Sentence-bank editor, Edit menu: moves the cursor to the next fault the check found.</extracomment>
        <translation>&amp;Следующая ошибка</translation>
    </message>
    <message>
        <source>&amp;Bank text:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s text.</extracomment>
        <translation>&amp;Текст банка:</translation>
    </message>
    <message>
        <source>Fa&amp;ults:</source>
        <extracomment>Sentence-bank editor: caption over the list of faults the check found.</extracomment>
        <translation>&amp;Ошибки:</translation>
    </message>
    <message>
        <source>&amp;Word lists:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s word lists.</extracomment>
        <translation>&amp;Списки слов:</translation>
    </message>
    <message>
        <source>Text of the sentence bank</source>
        <extracomment>Sentence-bank editor: read out for the text of the bank.</extracomment>
        <translation>Текст банка предложений</translation>
    </message>
    <message>
        <source>Faults the check found, with line and column</source>
        <extracomment>Sentence-bank editor: read out for the list of faults.</extracomment>
        <translation>Ошибки, найденные проверкой, со строкой и столбцом</translation>
    </message>
    <message>
        <source>Word lists, each with the number of its entries</source>
        <extracomment>Sentence-bank editor: read out for the word lists.</extracomment>
        <translation>Списки слов, каждый с числом его элементов</translation>
    </message>
    <message>
        <source>Counts of the bank</source>
        <extracomment>Sentence-bank editor: read out for the counts of the bank.</extracomment>
        <translation>Подсчёты банка</translation>
    </message>
    <message>
        <source>The counts come once the faults are mended.</source>
        <extracomment>Sentence-bank editor: in place of the bank&apos;s counts while the check finds faults.</extracomment>
        <translation>Подсчёты появятся, когда ошибки будут исправлены.</translation>
    </message>
    <message>
        <source>1 sentence</source>
        <extracomment>Sentence-bank editor: count of a bank&apos;s sentences.</extracomment>
        <translation>1 предложение</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sentences</source>
        <translation>
            <numerusform>%Ln предложение</numerusform>
            <numerusform>%Ln предложения</numerusform>
            <numerusform>%Ln предложений</numerusform>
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
            <numerusform>%Ln списка</numerusform>
            <numerusform>%Ln списков</numerusform>
        </translation>
    </message>
    <message>
        <source>1 preposition group</source>
        <extracomment>Sentence-bank editor: count of the [preposition] groups of all sentences.</extracomment>
        <translation>1 группа предлогов</translation>
    </message>
    <message numerus="yes">
        <source>%Ln preposition groups</source>
        <translation>
            <numerusform>%Ln группа предлогов</numerusform>
            <numerusform>%Ln группы предлогов</numerusform>
            <numerusform>%Ln групп предлогов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>Sentence-bank editor: the counts of a bank without faults, as &quot;26 sentences, 4 lists, 44 preposition groups&quot;.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1[*] - Sentence bank editor</source>
        <translation>%1[*] — Редактор банка предложений</translation>
    </message>
    <message>
        <source>%1[*] (has faults) - Sentence bank editor</source>
        <translation>%1[*] (есть ошибки) — Редактор банка предложений</translation>
    </message>
    <message>
        <source>The sentence bank was not saved; the file stays as it was.</source>
        <extracomment>Sentence-bank editor: saving failed; the reason follows.</extracomment>
        <translation>Банк предложений не сохранён; файл остался прежним.</translation>
    </message>
    <message>
        <source>The sentence bank %1 has changes that are not saved.</source>
        <extracomment>Sentence-bank editor, on closing; %1 is the bank&apos;s file name.</extracomment>
        <translation>В банке предложений %1 есть несохранённые изменения.</translation>
    </message>
</context>
<context>
    <name>BankEditors</name>
    <message>
        <source>New sentence bank</source>
        <extracomment>Sentence-bank editor: the name of a new bank until it is saved.</extracomment>
        <translation>Новый банк предложений</translation>
    </message>
    <message>
        <source>Copy of the built-in sentences</source>
        <extracomment>Sentence-bank editor: the name of the built-in sentences&apos; copy until it is saved.</extracomment>
        <translation>Копия встроенных предложений</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be read: %2</source>
        <extracomment>Sentence-bank editor: the bank in use cannot be read again; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Не удаётся прочитать банк предложений %1: %2</translation>
    </message>
</context>
<context>
    <name>BankTemplate</name>
    <message>
        <source>My sentences</source>
        <extracomment>Title of a new sentence bank, shown above the drill while it is in use.</extracomment>
        <translation>Мои предложения</translation>
    </message>
    <message>
        <source>A line starting with # is a comment; blank lines are left out.</source>
        <translation>Строка, начинающаяся с #, — комментарий; пустые строки пропускаются.</translation>
    </message>
    <message>
        <source>A word list: &quot;list NAME: entry | entry&quot;. In a sentence, {NAME} is filled with one of its entries.</source>
        <extracomment>Comment in a new sentence bank; keep list, NAME and {NAME} as they are.</extracomment>
        <translation>Список слов: &quot;list ИМЯ: элемент | элемент&quot;. В предложении {ИМЯ} заменяется одним из его элементов.</translation>
    </message>
    <message>
        <source>A sentence: each preposition to find stands in brackets.</source>
        <extracomment>Comment in a new sentence bank.</extracomment>
        <translation>Предложение: каждый предлог, который нужно найти, стоит в квадратных скобках.</translation>
    </message>
    <message>
        <source>The whole format: the section &quot;Your own sentences&quot; of the README, or &quot;man quorvel&quot;.</source>
        <extracomment>Comment in a new sentence bank: where the format is told in full.</extracomment>
        <translation>Полное описание формата: раздел &quot;Your own sentences&quot; в README или &quot;man quorvel&quot;.</translation>
    </message>
</context>
<context>
    <name>DailyGoal</name>
    <message>
        <source>&amp;Questions a day</source>
        <extracomment>Label of the Options &gt; Daily goal dialog: how many questions a day.</extracomment>
        <translation>&amp;Вопросов в день</translation>
    </message>
    <message>
        <source>Today: %1 of %2</source>
        <extracomment>The main window&apos;s status line: %1 questions counted today (a day starts at 4 in the morning), %2 the daily goal (Options &gt; Daily goal).</extracomment>
        <translation>Сегодня: %1 из %2</translation>
    </message>
</context>
<context>
    <name>LearnerRecord</name>
    <message>
        <source>There is no test to review yet.</source>
        <translation>Пока нет теста для просмотра.</translation>
    </message>
    <message>
        <source>There is nothing to review: the record is not open.</source>
        <translation>Нечего просматривать: файл истории не открыт.</translation>
    </message>
    <message>
        <source>Nothing to practise now.</source>
        <translation>Сейчас нечего повторять.</translation>
    </message>
    <message>
        <source>The next sentence is due on %1.</source>
        <translation>Следующее предложение нужно повторить %1.</translation>
    </message>
    <message>
        <source>Delete your record of every test and answer?
%1

This cannot be undone.</source>
        <translation>Удалить историю всех ваших тестов и ответов?
%1

Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>The record %1 could not be deleted: %2.</source>
        <translation>Не удалось удалить файл истории %1: %2.</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the due date is written (Qt date format: d day, MMMM month name, yyyy year); the month&apos;s name comes in the interface language.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>The next sentence is due today at %1.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;; %1 is a time of today, such as 4:00 AM.</extracomment>
        <translation>Следующее предложение нужно повторить сегодня в %1.</translation>
    </message>
    <message>
        <source>The next sentence is due tomorrow.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;.</extracomment>
        <translation>Следующее предложение нужно повторить завтра.</translation>
    </message>
</context>
<context>
    <name>PdfExerciseDialog</name>
    <message>
        <source>Create PDF exercise</source>
        <translation>Создание упражнения в PDF</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Варианты:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Варианты</translation>
    </message>
    <message>
        <source>A different sheet for every pupil, each with its own key</source>
        <translation>Отдельный лист для каждого ученика, у каждого свой ключ ответов</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Бумага:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Бумага</translation>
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
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>&amp;Предложения:</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Предложения</translation>
    </message>
    <message>
        <source>Sentences on each sheet</source>
        <translation>Предложений на каждом листе</translation>
    </message>
    <message>
        <source>Con&amp;tents:</source>
        <translation>&amp;Содержание:</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Print the questions for the class, keep the keys</source>
        <translation>Напечатать вопросы для класса, ключи оставить себе</translation>
    </message>
    <message>
        <source>Questions and keys</source>
        <translation>Вопросы и ключи</translation>
    </message>
    <message>
        <source>Questions only</source>
        <translation>Только вопросы</translation>
    </message>
    <message>
        <source>Keys only</source>
        <translation>Только ключи</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>&amp;Ключи:</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Ключи</translation>
    </message>
    <message>
        <source>Complete sentences</source>
        <translation>Полные предложения</translation>
    </message>
    <message>
        <source>Compact: several versions a page</source>
        <translation>Кратко: несколько вариантов на странице</translation>
    </message>
    <message>
        <source>&amp;Double-sided printing</source>
        <translation>&amp;Двусторонняя печать</translation>
    </message>
    <message>
        <source>Every sheet and every key starts on the front of a page</source>
        <translation>Каждый лист и каждый ключ начинается на лицевой стороне страницы</translation>
    </message>
    <message>
        <source>&amp;Word box</source>
        <translation>&amp;Рамка со словами</translation>
    </message>
    <message>
        <source>The prepositions of the sheet in a box under the name, to choose from</source>
        <translation>Предлоги листа в рамке под именем, чтобы выбирать из них</translation>
    </message>
    <message>
        <source>Print exercise</source>
        <translation>Печать упражнения</translation>
    </message>
    <message>
        <source>Written: %1 (1 page).</source>
        <translation>Записано: %1 (1 страница).</translation>
    </message>
    <message>
        <source>Written: %1 (%2 pages).</source>
        <translation>Записано: %1 (страниц: %2).</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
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
        <translation>&amp;Инструкции:</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкции</translation>
    </message>
    <message>
        <source>School or c&amp;lass:</source>
        <translation>Школа или к&amp;ласс:</translation>
    </message>
    <message>
        <source>School or class</source>
        <translation>Школа или класс</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>Раз&amp;мер шрифта:</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> пт</translation>
    </message>
    <message>
        <source>&amp;Room for writing:</source>
        <translation>М&amp;есто для письма:</translation>
    </message>
    <message>
        <source>Room for writing</source>
        <translation>Место для письма</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Больше</translation>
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
        <translation>Темы:</translation>
    </message>
    <message>
        <source>Complete sentences with each answer&apos;s rule</source>
        <extracomment>The keys&apos; choice: each complete sentence, with the rule of each answer under it.</extracomment>
        <translation>Полные предложения с правилом каждого ответа</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Период:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Последние 30 дней</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Всё время</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Export the record as CSV</source>
        <translation>Экспортировать историю в CSV</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>&amp;Очистить историю ответов...</translation>
    </message>
    <message>
        <source>Forget my history</source>
        <translation>Очистить историю ответов</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>&amp;Success per test</source>
        <translation>&amp;Успешность тестов</translation>
    </message>
    <message>
        <source>Chart of success per test</source>
        <translation>Диаграмма успешности тестов</translation>
    </message>
    <message>
        <source>Success per test</source>
        <translation>Успешность тестов</translation>
    </message>
    <message>
        <source>P&amp;repositions</source>
        <translation>П&amp;редлоги</translation>
    </message>
    <message>
        <source>Chart of the hit rate per preposition</source>
        <translation>Диаграмма доли верных ответов по предлогам</translation>
    </message>
    <message>
        <source>Hit rate per preposition</source>
        <translation>Доля верных ответов по предлогам</translation>
    </message>
    <message>
        <source>&amp;Confusions</source>
        <translation>&amp;Частые ошибки</translation>
    </message>
    <message>
        <source>The ten most frequent confusions</source>
        <translation>Десять самых частых ошибок</translation>
    </message>
    <message>
        <source>&amp;Totals and boxes</source>
        <translation>&amp;Итоги и коробки</translation>
    </message>
    <message>
        <source>Totals and boxes</source>
        <translation>Итоги и коробки</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Progress &gt; Topics, the header of the column whose cells start a practice of their row&apos;s rule.</extracomment>
        <translation>Работа над ошибками</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: once</source>
        <translation>написано %1 там, где нужно %2: один раз</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: %3 times</source>
        <translation>написано %1 там, где нужно %2; сколько раз: %3</translation>
    </message>
    <message>
        <source>The record %1 could not be opened, so there is no progress to show.</source>
        <translation>Не удалось открыть файл истории %1, поэтому показать прогресс невозможно.</translation>
    </message>
    <message>
        <source>The record %1 could not be read: %2.</source>
        <translation>Не удалось прочитать файл истории %1: %2.</translation>
    </message>
    <message>
        <source>No tests yet</source>
        <translation>Тестов пока нет</translation>
    </message>
    <message>
        <source>No tests in this period</source>
        <translation>Нет тестов за этот период</translation>
    </message>
    <message>
        <source>Tests: %1 (practice: %2). Counted questions: %3, %4 answered correctly. Sentences due for practice now: %5.</source>
        <translation>Тестов: %1 (работа над ошибками: %2). Учтено вопросов: %3, верных ответов: %4. Предложений для повторения сейчас: %5.</translation>
    </message>
    <message>
        <source>Start of the test</source>
        <translation>Начало теста</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успешность</translation>
    </message>
    <message>
        <source>Tests: %1, from %2 to %3, success between %4 and %5. The table beside the chart lists every test.</source>
        <translation>Тестов: %1, с %2 по %3, успешность от %4 до %5. В таблице рядом с диаграммой перечислены все тесты.</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Вопросов</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Верно</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Неверно</translation>
    </message>
    <message>
        <source>%1 of %2: %3 questions, %4 correct, %5 false, success %6</source>
        <translation>%1 от %2: вопросов: %3, верно: %4, неверно: %5, успешность %6</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage, %1 its figure: where the sign stands and whether a (no-break) space parts them. The sign itself is the language&apos;s own.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation>Доля верных</translation>
    </message>
    <message>
        <source>%1 (1 blank)</source>
        <translation>%1 (1 пропуск)</translation>
    </message>
    <message>
        <source>%1 (%2 blanks)</source>
        <translation>%1 (пропусков: %2)</translation>
    </message>
    <message>
        <source>Blanks filled right</source>
        <translation>Верно заполненные пропуски</translation>
    </message>
    <message>
        <source>Prepositions: %1, weakest first. Weakest: %2, %3 of %4 blanks; strongest: %5, %6 of %7 blanks. The table beside the chart lists every one.</source>
        <translation>Предлоги: %1, сначала самые слабые. Самый слабый: %2, %3 (пропусков: %4); самый сильный: %5, %6 (пропусков: %7). В таблице рядом с диаграммой перечислены все.</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>Предлог</translation>
    </message>
    <message>
        <source>Blanks</source>
        <translation>Пропусков</translation>
    </message>
    <message>
        <source>Filled right</source>
        <translation>Заполнено верно</translation>
    </message>
    <message>
        <source>%1: %2 of %3 blanks filled right, %4</source>
        <translation>%1: верно заполнено пропусков: %2 из %3, %4</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>Ваш ответ</translation>
    </message>
    <message>
        <source>Where this was right</source>
        <translation>Нужно было</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Сколько раз</translation>
    </message>
    <message>
        <source>Tests in the period</source>
        <translation>Тестов за период</translation>
    </message>
    <message>
        <source>of them practice</source>
        <translation>из них работа над ошибками</translation>
    </message>
    <message>
        <source>Counted questions</source>
        <translation>Учтено вопросов</translation>
    </message>
    <message>
        <source>answered correctly</source>
        <translation>с верным ответом</translation>
    </message>
    <message>
        <source>answered falsely</source>
        <translation>с неверным ответом</translation>
    </message>
    <message>
        <source>left without an answer</source>
        <translation>без ответа</translation>
    </message>
    <message>
        <source>Sentences of the bank never asked</source>
        <translation>Предложения из банка, которые ни разу не задавались</translation>
    </message>
    <message>
        <source>Sentences in box %1 (missed, being relearned)</source>
        <translation>Предложения в коробке %1 (с ошибками, на повторении)</translation>
    </message>
    <message>
        <source>Sentences in box %1 (known)</source>
        <translation>Предложения в коробке %1 (выучены)</translation>
    </message>
    <message>
        <source>Sentences due for practice now</source>
        <translation>Предложения для повторения сейчас</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The record could not be exported to %1: %2.</source>
        <translation>Не удалось экспортировать историю в %1: %2.</translation>
    </message>
    <message>
        <source>Export the record</source>
        <translation>Экспорт истории</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Файл CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>%1, by choosing</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;: a test answered with the option buttons.</extracomment>
        <translation>%1, выбором</translation>
    </message>
    <message>
        <source>of them answered by choosing</source>
        <translation>из них с ответами выбором</translation>
    </message>
    <message>
        <source>%1, spaces and capitals forgiven</source>
        <extracomment>%1 is &quot;Test&quot;, &quot;Practice&quot; or &quot;Test, by choosing&quot;: a test scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>%1, пробелы и заглавные прощены</translation>
    </message>
    <message>
        <source>of them with spaces and capitals forgiven</source>
        <extracomment>Tests scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>из них с прощёнными пробелами и заглавными</translation>
    </message>
    <message>
        <source>Chart of the ten most frequent confusions</source>
        <translation>Диаграмма десяти самых частых ошибок</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right</source>
        <extracomment>Label of a bar in the chart of confusions: %1 is what the learner wrote, %2 the preposition that was right.</extracomment>
        <translation>написано %1 там, где нужно %2</translation>
    </message>
    <message>
        <source>The ten most frequent confusions, the most frequent first. The table beside the chart lists them.</source>
        <translation>Десять самых частых ошибок, самая частая первой. Таблица рядом с диаграммой перечисляет их.</translation>
    </message>
    <message>
        <source>Spelling slips</source>
        <extracomment>Blanks of false answers that held a word which is no preposition of the bank (a typo such as &quot;befor&quot;); they are not confusions.</extracomment>
        <translation>Орфографические ошибки</translation>
    </message>
    <message>
        <source>&amp;Days ahead</source>
        <extracomment>Tab of the daily goal&apos;s streak and of the sentences due on each of the next 14 days.</extracomment>
        <translation>&amp;Следующие дни</translation>
    </message>
    <message>
        <source>Chart of the sentences due on each of the next 14 days</source>
        <translation>Диаграмма предложений для повторения на каждый из следующих 14 дней</translation>
    </message>
    <message>
        <source>Sentences due on each of the next 14 days</source>
        <translation>Предложения для повторения на каждый из следующих 14 дней</translation>
    </message>
    <message>
        <source>Questions counted today</source>
        <extracomment>A day starts at 4 in the morning, so a late-night test counts for the day before.</extracomment>
        <translation>Вопросов засчитано сегодня</translation>
    </message>
    <message>
        <source>Days in a row with the daily goal met</source>
        <extracomment>The daily goal is set with Options &gt; Daily goal in the main window.</extracomment>
        <translation>Дней подряд с выполненной дневной целью</translation>
    </message>
    <message>
        <source>Sentences due</source>
        <translation>Предложения для повторения</translation>
    </message>
    <message>
        <source>Day, today first</source>
        <extracomment>Axis of the chart of sentences due: the next 14 days, today first; today&apos;s bar also holds the sentences due earlier.</extracomment>
        <translation>День, начиная с сегодняшнего</translation>
    </message>
    <message>
        <source>Sentences due on each of the next %1 days, today first: %2 today. Days in a row with the daily goal met: %3. The table beside the chart lists every day.</source>
        <translation>Предложения для повторения на каждый из следующих %1 дней, начиная с сегодняшнего: сегодня %2. Дней подряд с выполненной дневной целью: %3. В таблице рядом с диаграммой указан каждый день.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Success by topic</source>
        <extracomment>Accessible name of the table of success per topic in Progress &gt; Topics.</extracomment>
        <translation>Успешность по темам</translation>
    </message>
    <message>
        <source>Success by rule</source>
        <extracomment>Accessible name of the table of success per rule in Progress &gt; Topics.</extracomment>
        <translation>Успешность по правилам</translation>
    </message>
    <message>
        <source>T&amp;opics</source>
        <extracomment>Tab of Progress: success by topic (time, place, ...) and by rule. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Темы</translation>
    </message>
    <message>
        <source>Sentence bank: %1</source>
        <extracomment>Progress &gt; Topics, above its tables; %1 is the title of the sentence bank in use.</extracomment>
        <translation>Набор предложений: %1</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics.</source>
        <extracomment>Progress &gt; Topics, for a sentence bank without annotations.</extracomment>
        <translation>Используемый набор предложений не называет тем.</translation>
    </message>
    <message>
        <source>No answers of this sentence bank in this period.</source>
        <extracomment>Progress &gt; Topics, when no answer of the period is of the bank in use.</extracomment>
        <translation>В этом периоде нет ответов по этому набору предложений.</translation>
    </message>
    <message>
        <source>Blanks filled right, weakest first.</source>
        <extracomment>Progress &gt; Topics, above its tables.</extracomment>
        <translation>Правильно заполненные пропуски, сначала самые слабые.</translation>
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
        <translation>Упражняться: %1</translation>
    </message>
    <message>
        <source>Practise</source>
        <extracomment>Progress &gt; Topics, on each rule&apos;s row: click to practise the sentences of that rule, the ones due first.</extracomment>
        <translation>Упражняться</translation>
    </message>
    <message>
        <source>Listening test</source>
        <extracomment>Progress, the tests&apos; table: a listening test (Test &gt; New listening test).</extracomment>
        <translation>Тест на аудирование</translation>
    </message>
</context>
<context>
    <name>QuizExportDialog</name>
    <message>
        <source>Export quiz for a learning platform</source>
        <translation>Экспорт теста для учебной платформы</translation>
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
        <translation>Пакет содержимого QTI 2.1 (.zip)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>&amp;Предложения:</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Предложения</translation>
    </message>
    <message>
        <source>Questions in each version, one per sentence</source>
        <translation>Вопросов в каждом варианте, по одному на предложение</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Варианты:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Варианты</translation>
    </message>
    <message>
        <source>Each version in a category or section of its own, for a random question from each</source>
        <translation>Каждый вариант в своей категории или разделе, чтобы брать из каждого случайный вопрос</translation>
    </message>
    <message>
        <source>Offer c&amp;hoices</source>
        <translation>Предлагать вари&amp;анты ответа</translation>
    </message>
    <message>
        <source>Offer choices</source>
        <translation>Предлагать варианты ответа</translation>
    </message>
    <message>
        <source>Four prepositions to choose from in each blank instead of a box to type in</source>
        <translation>Четыре предлога на выбор в каждом пропуске вместо поля для ввода</translation>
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
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>One question per sentence, one point per blank; capitals do not count.</source>
        <translation>Один вопрос на предложение, один балл за пропуск; регистр букв не важен.</translation>
    </message>
    <message>
        <source>Moodle XML file (*.xml)</source>
        <translation>Файл Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>QTI content package (*.zip)</source>
        <translation>Пакет содержимого QTI (*.zip)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>Темы:</translation>
    </message>
</context>
<context>
    <name>RangeHint</name>
    <message>
        <source>From %1 to %2</source>
        <extracomment>How far a number field goes; %1 and %2 are its least and its most.</extracomment>
        <translation>От %1 до %2</translation>
    </message>
    <message>
        <source>%1 (from %2 to %3)</source>
        <extracomment>A number field&apos;s tooltip, %1, and how far the field goes, from %2 to %3.</extracomment>
        <translation>%1 (от %2 до %3)</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>Просмотр теста</translation>
    </message>
    <message>
        <source>Questions of the test</source>
        <translation>Вопросы теста</translation>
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
        <translation>Ваш ответ</translation>
    </message>
    <message>
        <source>Correct sentence</source>
        <translation>Правильное предложение</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>верно</translation>
    </message>
    <message>
        <source>false</source>
        <translation>неверно</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>без ответа</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Работа над ошибками</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>%1: 1 question counted, %2 correct.</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;, %Ln the questions counted, %2 the correct ones.</extracomment>
        <translation>%1: учтён 1 вопрос, верно: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln questions counted, %2 correct.</source>
        <translation>
            <numerusform>%1: учтён %Ln вопрос, верно: %2.</numerusform>
            <numerusform>%1: учтено %Ln вопроса, верно: %2.</numerusform>
            <numerusform>%1: учтено %Ln вопросов, верно: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1, correct: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the sentence.</extracomment>
        <translation>Вопрос %1, верно: %2</translation>
    </message>
    <message>
        <source>Question %1, no answer: correct is %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the correct sentence.</extracomment>
        <translation>Вопрос %1, без ответа: правильный ответ: %2</translation>
    </message>
    <message>
        <source>Question %1, false: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 tells what was wrong, in the phrases below.</extracomment>
        <translation>Вопрос %1, неверно: %2</translation>
    </message>
    <message>
        <source>you wrote %1, correct is %2</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is what the learner wrote, %2 the correct text.</extracomment>
        <translation>вы написали %1, правильный ответ: %2</translation>
    </message>
    <message>
        <source>you left a blank empty, correct is %1</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is the right preposition.</extracomment>
        <translation>вы оставили пропуск пустым, правильный ответ: %1</translation>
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
        <translation>Тест на аудирование</translation>
    </message>
</context>
<context>
    <name>Rule</name>
    <message>
        <source>clock times and points in time</source>
        <extracomment>A rule&apos;s name; the English examples after it are not translated.</extracomment>
        <translation>время по часам и моменты</translation>
    </message>
    <message>
        <source>a clock time or another point in time</source>
        <extracomment>A hint: what the blank asks for, without naming the preposition.</extracomment>
        <translation>время по часам или другой момент времени</translation>
    </message>
    <message>
        <source>At stands before clock times, meals, festivals and other points in time, such as noon, night, the end of the week or the age of ten.</source>
        <translation>At ставится перед временем по часам, приёмами пищи, праздниками и другими моментами времени, такими как полдень, ночь, конец недели или возраст десяти лет.</translation>
    </message>
    <message>
        <source>days and dates</source>
        <translation>дни и даты</translation>
    </message>
    <message>
        <source>a day or a date</source>
        <translation>день или дата</translation>
    </message>
    <message>
        <source>On stands before days, dates and special days.</source>
        <translation>On ставится перед днями недели, датами и особыми днями.</translation>
    </message>
    <message>
        <source>months, years, seasons and parts of the day</source>
        <translation>месяцы, годы, времена года и части суток</translation>
    </message>
    <message>
        <source>a month, a year, a season, a century or a part of the day</source>
        <translation>месяц, год, время года, век или часть суток</translation>
    </message>
    <message>
        <source>In stands before months, years, seasons, centuries and the parts of the day.</source>
        <translation>In ставится перед месяцами, годами, временами года, веками и частями суток.</translation>
    </message>
    <message>
        <source>how long or how far</source>
        <translation>как долго или как далеко</translation>
    </message>
    <message>
        <source>a length of time or a distance</source>
        <translation>промежуток времени или расстояние</translation>
    </message>
    <message>
        <source>For says how long something lasts or how far it goes.</source>
        <translation>For говорит, как долго что-то длится или как далеко простирается.</translation>
    </message>
    <message>
        <source>since a point in the past</source>
        <translation>с момента в прошлом</translation>
    </message>
    <message>
        <source>the point in the past when it began</source>
        <translation>момент в прошлом, когда это началось</translation>
    </message>
    <message>
        <source>Since gives the point in the past from which something has gone on until now.</source>
        <translation>Since указывает момент в прошлом, с которого что-то продолжается до сих пор.</translation>
    </message>
    <message>
        <source>within a period or an event</source>
        <translation>в течение периода или события</translation>
    </message>
    <message>
        <source>something that happens inside a period or an event</source>
        <translation>что-то, что происходит в течение периода или события</translation>
    </message>
    <message>
        <source>During says that something happens within a period or an event.</source>
        <translation>During говорит, что что-то происходит в пределах периода или во время события.</translation>
    </message>
    <message>
        <source>a deadline</source>
        <translation>крайний срок</translation>
    </message>
    <message>
        <source>the latest time: not later than</source>
        <translation>самое позднее время: не позже чем</translation>
    </message>
    <message>
        <source>By gives the latest time: not later than then.</source>
        <translation>By указывает самое позднее время: не позже этого момента.</translation>
    </message>
    <message>
        <source>up to a time</source>
        <translation>до какого-то времени</translation>
    </message>
    <message>
        <source>the time when something stops</source>
        <translation>время, когда что-то прекращается</translation>
    </message>
    <message>
        <source>Until says that something goes on up to a time and then stops.</source>
        <translation>Until говорит, что что-то продолжается до какого-то времени, а потом прекращается.</translation>
    </message>
    <message>
        <source>the start and end of a span</source>
        <translation>начало и конец промежутка</translation>
    </message>
    <message>
        <source>where a span of time begins or ends</source>
        <translation>где промежуток времени начинается или заканчивается</translation>
    </message>
    <message>
        <source>From gives the start of a span of time, to or until its end.</source>
        <translation>From указывает начало промежутка времени, to или until — его конец.</translation>
    </message>
    <message>
        <source>earlier or later</source>
        <translation>раньше или позже</translation>
    </message>
    <message>
        <source>earlier or later than something else</source>
        <translation>раньше или позже чего-то другого</translation>
    </message>
    <message>
        <source>Before and after place one event earlier or later than another.</source>
        <translation>Before и after ставят одно событие раньше или позже другого.</translation>
    </message>
    <message>
        <source>before a length of time is over</source>
        <translation>пока не истёк срок</translation>
    </message>
    <message>
        <source>a length of time from now, or not longer than it</source>
        <translation>промежуток времени от настоящего момента или не дольше него</translation>
    </message>
    <message>
        <source>In and within say when a length of time from now is over, or that something takes no longer.</source>
        <translation>In и within говорят, когда истечёт срок, отсчитанный от настоящего момента, или что что-то займёт не больше времени.</translation>
    </message>
    <message>
        <source>a point or a place where something happens</source>
        <translation>точка или место действия</translation>
    </message>
    <message>
        <source>a point, or a place seen as a point</source>
        <translation>точка или место, рассматриваемое как точка</translation>
    </message>
    <message>
        <source>At stands before a point, an address, or a place where people do something, such as a station, a school or a party.</source>
        <translation>At ставится перед точкой, адресом или местом, где люди что-то делают, например вокзалом, школой или вечеринкой.</translation>
    </message>
    <message>
        <source>on a surface or a line</source>
        <translation>на поверхности или линии</translation>
    </message>
    <message>
        <source>touching a surface or along a line</source>
        <translation>касание поверхности или положение вдоль линии</translation>
    </message>
    <message>
        <source>On says that something touches a surface, lies along a line such as a road, a river or a page, or is aboard a bus, a train, a plane or a ship.</source>
        <translation>On говорит, что что-то касается поверхности, находится вдоль линии, например дороги, реки или страницы, или на борту автобуса, поезда, самолёта или корабля.</translation>
    </message>
    <message>
        <source>inside an area or a container</source>
        <translation>внутри пространства или ёмкости</translation>
    </message>
    <message>
        <source>inside an area, a building or a container</source>
        <translation>внутри пространства, здания или ёмкости</translation>
    </message>
    <message>
        <source>In says that something is inside an area, a building, a container, a picture or a group such as a team or the army.</source>
        <translation>In говорит, что что-то находится внутри пространства, здания, ёмкости, картины или группы, например команды или армии.</translation>
    </message>
    <message>
        <source>higher or lower</source>
        <translation>выше или ниже</translation>
    </message>
    <message>
        <source>higher or lower than something</source>
        <translation>выше или ниже чего-то</translation>
    </message>
    <message>
        <source>Above, over, below and under say that something is higher or lower than something else.</source>
        <translation>Above, over, below и under говорят, что что-то находится выше или ниже чего-то другого.</translation>
    </message>
    <message>
        <source>beside, near, in front or behind</source>
        <translation>рядом, около, перед или за</translation>
    </message>
    <message>
        <source>Near, by, next to, beside, opposite, around, behind and in front of place something close to something else.</source>
        <translation>Near, by, next to, beside, opposite, around, behind и in front of помещают что-то близко к чему-то другому.</translation>
    </message>
    <message>
        <source>between or among</source>
        <translation>между двумя или среди многих</translation>
    </message>
    <message>
        <source>in the middle of two things, or of many</source>
        <translation>посередине между двумя предметами или среди многих</translation>
    </message>
    <message>
        <source>Between places something in the middle of two things, among in the middle of many; both also say with whom something is shared.</source>
        <translation>Between помещает что-то посередине между двумя предметами, among — среди многих; оба также говорят, с кем что-то делят.</translation>
    </message>
    <message>
        <source>inside or outside a limit</source>
        <translation>внутри или за пределами границы</translation>
    </message>
    <message>
        <source>on one side of a wall or a limit</source>
        <translation>по одну сторону стены или границы</translation>
    </message>
    <message>
        <source>Inside, outside, within and beyond say on which side of a wall or a limit something is.</source>
        <translation>Inside, outside, within и beyond говорят, по какую сторону стены или границы что-то находится.</translation>
    </message>
    <message>
        <source>where to</source>
        <translation>куда</translation>
    </message>
    <message>
        <source>To gives the place a movement ends at; towards gives only its direction.</source>
        <translation>To указывает место, где движение заканчивается; towards — только его направление.</translation>
    </message>
    <message>
        <source>where from</source>
        <translation>откуда</translation>
    </message>
    <message>
        <source>From gives the place a movement starts from, or where something comes from.</source>
        <translation>From указывает место, откуда начинается движение, или откуда что-то происходит.</translation>
    </message>
    <message>
        <source>going in, out, on or off</source>
        <translation>внутрь, наружу, на или с</translation>
    </message>
    <message>
        <source>entering or leaving a space or a surface</source>
        <translation>вход в пространство или на поверхность или выход из них</translation>
    </message>
    <message>
        <source>Into and onto say that a movement enters a space or a surface; out of and off that it leaves one.</source>
        <translation>Into и onto говорят, что движение входит в пространство или на поверхность; out of и off — что оно их покидает.</translation>
    </message>
    <message>
        <source>the way something goes</source>
        <translation>путь движения</translation>
    </message>
    <message>
        <source>Across, through, along, past, over, around, up and down describe the path a movement takes.</source>
        <translation>Across, through, along, past, over, around, up и down описывают путь, по которому идёт движение.</translation>
    </message>
    <message>
        <source>verb and preposition</source>
        <translation>глагол и предлог</translation>
    </message>
    <message>
        <source>The verb decides the preposition: learn the pair.</source>
        <translation>Предлог определяется глаголом: запомните эту пару.</translation>
    </message>
    <message>
        <source>adjective and preposition</source>
        <translation>прилагательное и предлог</translation>
    </message>
    <message>
        <source>The adjective decides the preposition: learn the pair.</source>
        <translation>Предлог определяется прилагательным: запомните эту пару.</translation>
    </message>
    <message>
        <source>noun and preposition</source>
        <translation>существительное и предлог</translation>
    </message>
    <message>
        <source>The noun decides the preposition: learn the pair.</source>
        <translation>Предлог определяется существительным: запомните эту пару.</translation>
    </message>
    <message>
        <source>phrasal verbs</source>
        <translation>фразовые глаголы</translation>
    </message>
    <message>
        <source>a verb whose meaning changes with the small word after it</source>
        <translation>глагол, значение которого меняется из-за короткого слова после него</translation>
    </message>
    <message>
        <source>A phrasal verb has its own meaning with its particle: learn the pair.</source>
        <translation>Фразовый глагол вместе со своей частицей имеет собственное значение: запомните эту пару.</translation>
    </message>
    <message>
        <source>means of transport and communication</source>
        <translation>средства передвижения и связи</translation>
    </message>
    <message>
        <source>how someone travels or sends something</source>
        <translation>как кто-то едет или что-то отправляет</translation>
    </message>
    <message>
        <source>By stands before a means of transport or communication without an article; on foot is the exception.</source>
        <translation>By ставится без артикля перед средством передвижения или связи; исключение — on foot.</translation>
    </message>
    <message>
        <source>fixed expressions</source>
        <translation>устойчивые выражения</translation>
    </message>
    <message>
        <source>The preposition belongs to a fixed expression: learn it as a whole.</source>
        <translation>Предлог входит в устойчивое выражение: запомните его целиком.</translation>
    </message>
    <message>
        <source>who does it</source>
        <translation>кто это делает</translation>
    </message>
    <message>
        <source>who or what does the action</source>
        <translation>кто или что совершает действие</translation>
    </message>
    <message>
        <source>By names who or what does the action, after a passive verb or a work.</source>
        <translation>By называет того, кто или что совершает действие, после глагола в страдательном залоге или при произведении.</translation>
    </message>
    <message>
        <source>tool, company or feature</source>
        <translation>инструмент, спутник или признак</translation>
    </message>
    <message>
        <source>what is used, what someone has or wears, or who is along</source>
        <translation>чем пользуются, что у кого-то есть или надето или кто рядом</translation>
    </message>
    <message>
        <source>With names the tool used, a feature someone has, or who is along; in names what someone wears.</source>
        <translation>With называет инструмент, признак, который у кого-то есть, или того, кто рядом; in — то, что на ком-то надето.</translation>
    </message>
    <message>
        <source>the way it is done</source>
        <translation>способ действия</translation>
    </message>
    <message>
        <source>how something is done</source>
        <translation>как что-то делается</translation>
    </message>
    <message>
        <source>By with a verb in -ing or a method says how something is done.</source>
        <translation>By с глаголом на -ing или с названием метода говорит, как что-то делается.</translation>
    </message>
    <message>
        <source>purpose or receiver</source>
        <translation>цель или получатель</translation>
    </message>
    <message>
        <source>For names who receives something, or the purpose of something.</source>
        <translation>For называет того, кто что-то получает, или цель чего-то.</translation>
    </message>
    <message>
        <source>what it is about</source>
        <translation>о чём это</translation>
    </message>
    <message>
        <source>the subject of something</source>
        <translation>тема чего-то</translation>
    </message>
    <message>
        <source>About and on give the subject of a talk, a book or a thought.</source>
        <translation>About и on указывают тему разговора, книги или мысли.</translation>
    </message>
    <message>
        <source>likeness or role</source>
        <translation>сходство или роль</translation>
    </message>
    <message>
        <source>Like compares with something similar; as gives a role or a function.</source>
        <translation>Like сравнивает с чем-то похожим; as указывает роль или функцию.</translation>
    </message>
    <message>
        <source>part, amount or belonging</source>
        <translation>часть, количество или принадлежность</translation>
    </message>
    <message>
        <source>a part, an amount, or what something belongs to</source>
        <translation>часть, количество или то, чему что-то принадлежит</translation>
    </message>
    <message>
        <source>Of links a part, an amount or a feature to what it belongs to.</source>
        <translation>Of связывает часть, количество или признак с тем, чему они принадлежат.</translation>
    </message>
    <message>
        <source>reason or cause</source>
        <translation>причина</translation>
    </message>
    <message>
        <source>the reason something happens</source>
        <translation>причина, по которой что-то происходит</translation>
    </message>
    <message>
        <source>Because of, due to and from give the cause of something.</source>
        <translation>Because of, due to и from указывают причину чего-то.</translation>
    </message>
    <message>
        <source>for or against</source>
        <translation>за или против</translation>
    </message>
    <message>
        <source>pressing on, hitting or opposing something, or supporting it</source>
        <translation>давление, удар, противодействие или поддержка</translation>
    </message>
    <message>
        <source>Against says that something presses on or hits something, or that someone opposes it; for that they support it.</source>
        <translation>Against говорит, что что-то давит на что-то или ударяется о него или что кто-то этому противостоит; for — что кто-то это поддерживает.</translation>
    </message>
    <message>
        <source>exception or contrast</source>
        <translation>исключение или противопоставление</translation>
    </message>
    <message>
        <source>something left out, or true all the same</source>
        <translation>что-то исключённое или верное несмотря ни на что</translation>
    </message>
    <message>
        <source>Except and apart from leave something out; despite says that something is true all the same.</source>
        <translation>Except и apart from исключают что-то; despite говорит, что что-то верно несмотря ни на что.</translation>
    </message>
    <message>
        <source>amounts and measures</source>
        <translation>количества и меры</translation>
    </message>
    <message>
        <source>an amount, a rate or a measure</source>
        <translation>количество, ставка или мера</translation>
    </message>
    <message>
        <source>By, at, over, under and per give amounts, speeds, differences and rates.</source>
        <translation>By, at, over, under и per указывают количества, скорости, разницу и ставки.</translation>
    </message>
    <message>
        <source>close to something, or on one of its sides</source>
        <translation>близко к чему-то, перед ним или за ним</translation>
    </message>
    <message>
        <source>the place a movement ends at, or its direction</source>
        <translation>место, где заканчивается движение, или его направление</translation>
    </message>
    <message>
        <source>the place a movement starts, or the source of something</source>
        <translation>место, откуда начинается движение, или источник чего-то</translation>
    </message>
    <message>
        <source>the path a movement takes</source>
        <translation>путь вдоль чего-то, через что-то или мимо чего-то</translation>
    </message>
    <message>
        <source>the verb before it needs a particular preposition</source>
        <translation>глагол перед пропуском требует определённого предлога</translation>
    </message>
    <message>
        <source>the adjective before it needs a particular preposition</source>
        <translation>прилагательное перед пропуском требует определённого предлога</translation>
    </message>
    <message>
        <source>the noun before it needs a particular preposition</source>
        <translation>существительное перед пропуском требует определённого предлога</translation>
    </message>
    <message>
        <source>a fixed expression, learned whole</source>
        <translation>часть устойчивого выражения</translation>
    </message>
    <message>
        <source>who receives it, or its purpose</source>
        <translation>кому это предназначено или зачем это нужно</translation>
    </message>
    <message>
        <source>a likeness, or the role something has</source>
        <translation>на что что-то похоже или какую роль играет</translation>
    </message>
</context>
<context>
    <name>SentencePreview</name>
    <message>
        <source>Pre&amp;view of the sentence:</source>
        <extracomment>Sentence-bank editor: caption over the drawings of the sentence under the cursor.</extracomment>
        <translation>Пр&amp;едпросмотр предложения:</translation>
    </message>
    <message>
        <source>Three &amp;more</source>
        <extracomment>Sentence-bank editor: draws the sentence under the cursor three more times.</extracomment>
        <translation>Ещё т&amp;ри</translation>
    </message>
    <message>
        <source>Preview: the sentence under the cursor, drawn three times</source>
        <extracomment>Sentence-bank editor: read out for the preview of the sentence under the cursor.</extracomment>
        <translation>Предпросмотр: предложение под курсором, вытянутое три раза</translation>
    </message>
    <message>
        <source>Draw the sentence three more times</source>
        <extracomment>Sentence-bank editor: read out for the button that draws three more.</extracomment>
        <translation>Вытянуть предложение ещё три раза</translation>
    </message>
    <message>
        <source>Put the cursor on a sentence to see it drawn.</source>
        <extracomment>Sentence-bank editor: the preview when the cursor stands on no sentence.</extracomment>
        <translation>Поставьте курсор на предложение, чтобы увидеть его варианты.</translation>
    </message>
    <message>
        <source>This sentence, or a list it draws from, has a fault; see the faults below.</source>
        <extracomment>Sentence-bank editor: the preview of a sentence the check finds a fault in.</extracomment>
        <translation>В этом предложении или в списке, из которого оно берёт слова, есть ошибка; см. ошибки ниже.</translation>
    </message>
</context>
<context>
    <name>TfPrepositions</name>
    <message>
        <source>English Grammar</source>
        <extracomment>Window title.</extracomment>
        <translation>Английская грамматика</translation>
    </message>
    <message>
        <source>English Grammar: Prepositions.</source>
        <extracomment>Title line at the top of the window.</extracomment>
        <translation>Английская грамматика: предлоги.</translation>
    </message>
    <message>
        <source>Question:</source>
        <extracomment>Heading above the sentence, seen only before the window starts; the program shows the heading &quot;Question&quot; or &quot;Question 3/20&quot; here.</extracomment>
        <translation>Вопрос:</translation>
    </message>
    <message>
        <source>Type each preposition over its blank. F3 selects the next blank, Enter answers and then asks the next question, Shift+Enter starts a new line.</source>
        <extracomment>F3, Enter and Shift+Enter are key names; write them as the keys are labelled in your language.</extracomment>
        <translation>Впишите каждый предлог на место его пропуска. F3 — выделить следующий пропуск, Enter — ответить, а затем перейти к следующему вопросу, Shift+Enter — новая строка.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>memo</comment>
        <extracomment>Screen-reader name of the box that holds the sentence to complete.</extracomment>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <extracomment>Heading above the box that shows the correct sentence.</extracomment>
        <translation>Правильный ответ:</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <extracomment>Screen-reader name of the box that shows the correct sentence.</extracomment>
        <translation>Правильный ответ</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>Heading above the score boxes.</extracomment>
        <translation>Оценка:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Evaluation: how many questions have been asked so far (a count, not a button).
----------
Evaluation box: how many questions have been asked so far.</extracomment>
        <translation>Вопросов</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Evaluation: how many answers were right (a count).
----------
Evaluation box: how many answers were right.</extracomment>
        <translation>Верно</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Evaluation: how many answers were wrong (a count).
----------
Evaluation box: how many answers were wrong.</extracomment>
        <translation>Неверно</translation>
    </message>
    <message>
        <source>No answer</source>
        <extracomment>Evaluation: how many questions were skipped without an answer (a count).
----------
Evaluation box: how many questions were skipped.</extracomment>
        <translation>Без ответа</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Evaluation: the score in percent.
----------
Evaluation box: the score in percent.</extracomment>
        <translation>Успешность</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Button that shows the next sentence (choose a verb or a noun, as buttons read in your language); the letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Вопрос</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <extracomment>Button that checks the typed sentence; the letter after &amp; is its Alt shortcut and must differ from the Question button&apos;s.</extracomment>
        <translation>&amp;Ответ</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <extracomment>Menu with New and Exit; a test here is one round of questions. The letter after &amp; is the Alt shortcut; menu titles need different letters.</extracomment>
        <translation>&amp;Тест</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Submenu listing the interface languages, each in its own name.</extracomment>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Дополнительно</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Test menu: start a new test.</extracomment>
        <translation>&amp;Новый</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Test menu: end the program.</extracomment>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows the program&apos;s name and version.</extracomment>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <extracomment>Error box text when an error has no message of its own.</extracomment>
        <translation>Произошла непредвиденная ошибка</translation>
    </message>
    <message>
        <source>Press OK to continue, or Abort to end the program.</source>
        <extracomment>Last line of the error box; OK and Abort are its buttons, named as your desktop names them.</extracomment>
        <translation>Нажмите «OK», чтобы продолжить, или «Прервать», чтобы завершить программу.</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Текстовый файл (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets.</extracomment>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>This file already exists:
%1

Do you want to replace it?</source>
        <extracomment>%1 is the path of an exercise sheet.</extracomment>
        <translation>Этот файл уже существует:
%1

Заменить его?</translation>
    </message>
    <message>
        <source>These files already exist:
%1

Do you want to replace them?</source>
        <extracomment>%1 lists the paths of both exercise sheets, one a line.</extracomment>
        <translation>Эти файлы уже существуют:
%1

Заменить их?</translation>
    </message>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <extracomment>Caption of the About box; Quorvel is the program&apos;s name.</extracomment>
        <translation>О программе «Quorvel»</translation>
    </message>
    <message>
        <source>English grammar:
Prepositions exercise generator.

Version %1</source>
        <extracomment>About box; %1 is the version number.</extracomment>
        <translation>Английская грамматика:
Генератор упражнений на предлоги.

Версия %1</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks.</extracomment>
        <translation>Остальная часть предложения тоже изменена.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a test.</extracomment>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence: question %1 of %2, for example &quot;Question 3/20&quot;.</extracomment>
        <translation>Вопрос %1/%2</translation>
    </message>
    <message>
        <source>All questions done. Prepositions test finished.</source>
        <translation>Все вопросы пройдены. Тест на предлоги завершён.</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <extracomment>Shown in the correct-answer box after a right answer.</extracomment>
        <translation>Ваш ответ верный!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <extracomment>Error after Options &gt; Number of questions; %1 is what the learner typed.</extracomment>
        <translation>«%1» — недопустимое целое число</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <extracomment>Error while writing an exercise sheet; %1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Не удаётся создать файл «%1»: %2</translation>
    </message>
    <message>
        <source>The name contains a character that file names cannot hold</source>
        <extracomment>Reason why an exercise sheet could not be written.</extracomment>
        <translation>Имя содержит символ, недопустимый в именах файлов</translation>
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
        <translation>Ответа нет. Правильные предлоги: %1.</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too. The prepositions are: %1.</source>
        <extracomment>Screen-reader text; %1 lists the prepositions.</extracomment>
        <translation>Остальная часть предложения тоже изменена. Правильные предлоги: %1.</translation>
    </message>
    <message>
        <source>Blank %1: left empty, correct is %2.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 the right preposition.</extracomment>
        <translation>Пропуск %1: не заполнен, правильный ответ: %2.</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>Пропуск %1: вы написали %2, правильный ответ: %3.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <extracomment>Button beside OK in the message at the end of a test, shown when sentences are due: starts a practice of them, as Test &gt; Practise mistakes does. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Работа над ошибками</translation>
    </message>
    <message>
        <source>&amp;Review last test</source>
        <translation>&amp;Просмотреть последний тест</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>&amp;Очистить историю ответов...</translation>
    </message>
    <message>
        <source>&amp;Open sentence bank...</source>
        <translation>Открыть &amp;банк предложений...</translation>
    </message>
    <message>
        <source>&amp;Built-in sentences</source>
        <translation>&amp;Встроенные предложения</translation>
    </message>
    <message>
        <source>&amp;Print exercise...</source>
        <translation>&amp;Печать упражнения...</translation>
    </message>
    <message>
        <source>&amp;Save sentences as bank...</source>
        <translation>&amp;Сохранить предложения как банк...</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>Английская грамматика: %1</translation>
    </message>
    <message>
        <source>Creating the PDF exercise...</source>
        <translation>Создание упражнения в PDF...</translation>
    </message>
    <message>
        <source>Create P&amp;DF exercise...</source>
        <translation>Создать &amp;упражнение в PDF...</translation>
    </message>
    <message>
        <source>Answer by &amp;choosing</source>
        <extracomment>Options menu, a check mark: four prepositions are offered for each blank, to choose by button or number key instead of typing. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Отвечать в&amp;ыбором</translation>
    </message>
    <message>
        <source>%1. Blank %2 of %3 selected</source>
        <extracomment>Screen-reader description of the sentence box while answering by choosing: %1 is the heading such as &quot;Question 3/20&quot;, then which blank of how many the options fill.</extracomment>
        <translation>%1. Выделен пропуск %2 из %3</translation>
    </message>
    <message>
        <source>Press Enter or Question for the first sentence.</source>
        <extracomment>Shown greyed in the empty sentence box before the first question; Enter is the key, Question the button&apos;s name.</extracomment>
        <translation>Нажмите Enter или «Вопрос», чтобы получить первое предложение.</translation>
    </message>
    <message>
        <source>&amp;Forgive spaces and capitals</source>
        <extracomment>Options menu, a check mark: a sentence counts as correct when its prepositions are right but written with other capitals or with extra spaces. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Прощать пробелы и заглавные буквы</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <extracomment>Button beside OK in the message at the end of a test: opens the review of the test just finished. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Просмотреть</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>Повторение</translation>
    </message>
    <message>
        <source>Practice %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a practice: question %1 of %2, for example &quot;Practice 3/12&quot;.</extracomment>
        <translation>Повторение %1/%2</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter).</source>
        <extracomment>A blank that holds the right preposition with another capital; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>Пропуск %1: вы написали %2, правильный ответ: %3 (заглавная буква).</translation>
    </message>
    <message>
        <source>Blank %1: right preposition, extra spaces.</source>
        <extracomment>A blank that holds the right preposition with spaces around it; %1 is its number.</extracomment>
        <translation>Пропуск %1: предлог верный, лишние пробелы.</translation>
    </message>
    <message>
        <source>Answer &amp;evaluation</source>
        <extracomment>Submenu choosing what false and missing answers cost; its entries such as &quot;1 -1&quot; are formulas and are not translated.</extracomment>
        <translation>&amp;Оценка ответов</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <extracomment>Language menu entry: follow the language of the desktop.</extracomment>
        <translation>&amp;Язык системы</translation>
    </message>
    <message>
        <source>Pro&amp;gress...</source>
        <translation>Про&amp;гресс...</translation>
    </message>
    <message>
        <source>&amp;Number of questions</source>
        <extracomment>Label of the dialog that asks for the length of the next test (20 to 359).</extracomment>
        <translation>&amp;Количество вопросов</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter and extra spaces).</source>
        <extracomment>A blank with another capital and extra spaces; %1 is its number, %2 what the learner typed without the spaces, %3 the right preposition.</extracomment>
        <translation>Пропуск %1: вы написали %2, правильный ответ: %3 (заглавная буква и лишние пробелы).</translation>
    </message>
    <message>
        <source>Export flashcards for &amp;Anki...</source>
        <extracomment>Extras menu: writes a deck file for the flashcard program Anki.</extracomment>
        <translation>&amp;Экспорт карточек для Anki...</translation>
    </message>
    <message>
        <source>Export &amp;quiz for a learning platform...</source>
        <extracomment>Extras menu: writes the sentences as a quiz for Moodle or for platforms that import QTI.</extracomment>
        <translation>Экспорт &amp;теста для учебной платформы...</translation>
    </message>
    <message>
        <source>A part of Quorvel is missing: %1</source>
        <extracomment>Error when a part of the installed program (a library file) cannot be loaded; %1 is the system&apos;s reason, naming the file.</extracomment>
        <translation>Отсутствует часть Quorvel: %1</translation>
    </message>
    <message>
        <source>Daily &amp;goal...</source>
        <extracomment>Options menu: opens a dialog asking how many questions a day the learner means to answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Дневная цель...</translation>
    </message>
    <message>
        <source>Second &amp;try before the answer</source>
        <extracomment>Options menu, a check mark: after a false answer the wrong blanks are marked and the learner answers once more before the sentence is scored and the correct one shown. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Вторая попытка перед ответом</translation>
    </message>
    <message>
        <source>Not yet right. Correct the sentence and answer once more.</source>
        <translation>Пока неверно. Исправьте предложение и ответьте ещё раз.</translation>
    </message>
    <message>
        <source>Not yet right: the marked blanks are wrong. Correct them and answer once more.</source>
        <translation>Пока неверно: отмеченные пропуски заполнены неправильно. Исправьте их и ответьте ещё раз.</translation>
    </message>
    <message>
        <source>Wrong blanks: %1.</source>
        <translation>Неверные пропуски: %1.</translation>
    </message>
    <message>
        <source>All sentences done. Practice finished.</source>
        <extracomment>Message at the end of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>Все предложения пройдены. Практика завершена.</translation>
    </message>
    <message>
        <source>%1 of %2 correct, %3</source>
        <extracomment>The score under the message at the end of a test: %1 answers right of %2 questions, %3 their share with its percent sign, for example &quot;16 of 20 correct, 80%&quot;.</extracomment>
        <translation>%1 из %2 верно, %3</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1. The prepositions are: %2.</source>
        <extracomment>Screen-reader text when the learner changed more than the blanks; %1 says what changed (for example &quot;the full stop is missing&quot;), %2 lists the prepositions.</extracomment>
        <translation>Остальная часть предложения тоже изменена: %1. Правильные предлоги: %2.</translation>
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
        <translation>нет точки в конце</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; is missing</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>нет знака «%1»</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; was added</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>добавлен знак «%1»</translation>
    </message>
    <message>
        <source>a word was changed: &apos;%1&apos; for &apos;%2&apos;</source>
        <extracomment>A change the learner made to the sentence: %1 is the word the learner wrote in place of the sentence&apos;s word %2 (both English).</extracomment>
        <translation>изменено слово: «%1» вместо «%2»</translation>
    </message>
    <message>
        <source>a word is missing: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word left out.</extracomment>
        <translation>пропущено слово: «%1»</translation>
    </message>
    <message>
        <source>a word was added: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word added.</extracomment>
        <translation>добавлено слово: «%1»</translation>
    </message>
    <message>
        <source>the spaces were changed</source>
        <extracomment>A change the learner made to the sentence: the words are right, their spacing is not.</extracomment>
        <translation>изменены пробелы</translation>
    </message>
    <message>
        <source>several words were changed</source>
        <extracomment>Said instead of naming the changes when the learner changed more than two words of the sentence.</extracomment>
        <translation>изменено несколько слов</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks; %1 says what changed, for example &quot;the full stop is missing&quot;.</extracomment>
        <translation>Остальная часть предложения тоже изменена: %1.</translation>
    </message>
    <message>
        <source>New sentence ban&amp;k...</source>
        <extracomment>Test menu: opens the editor on a new sentence bank.</extracomment>
        <translation>Со&amp;здать банк предложений...</translation>
    </message>
    <message>
        <source>&amp;Edit sentence bank...</source>
        <extracomment>Test menu: opens the editor on the sentence bank in use (the built-in sentences as a copy).</extracomment>
        <translation>Пр&amp;авить банк предложений...</translation>
    </message>
    <message>
        <source>&amp;Number of questions...</source>
        <extracomment>Options menu: opens a dialog asking how many questions the next test has.</extracomment>
        <translation>&amp;Количество вопросов...</translation>
    </message>
    <message>
        <source>&amp;Create exercise file...</source>
        <extracomment>Extras menu: writes a printable questions sheet and its answers sheet.</extracomment>
        <translation>Создать &amp;файл упражнения...</translation>
    </message>
    <message>
        <source>To&amp;pics...</source>
        <extracomment>Options menu: opens a dialog of check boxes, one per topic of the prepositions (time, place, ...); the next tests ask only sentences of the topics checked. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Темы...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Test menu: shows what the blank the cursor stands in asks for, without giving its preposition. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Под&amp;сказка</translation>
    </message>
    <message>
        <source>The blanks of this question have no rules to hint at.</source>
        <extracomment>Tooltip of the greyed Test &gt; Hint entry: the sentence bank names no rule for any blank of the question on screen.</extracomment>
        <translation>Для пропусков этого вопроса нет правил для подсказки.</translation>
    </message>
    <message>
        <source>Correct. Also right here: %1.</source>
        <extracomment>Shown after a right answer that used another accepted preposition; %1 lists the sentence&apos;s own prepositions of those blanks (English), for example &quot;Correct. Also right here: near.&quot;</extracomment>
        <translation>Верно. Здесь подходит и: %1.</translation>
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
        <translation>Используемый набор предложений не называет тем: каждый тест спрашивает все его предложения.</translation>
    </message>
    <message>
        <source>No printer is installed on this computer. The sheets can be made as a PDF instead, to print elsewhere.</source>
        <extracomment>Extras &gt; Print exercise... on a computer without a printer.</extracomment>
        <translation>На этом компьютере не установлен принтер. Вместо этого листы можно создать в формате PDF и напечатать в другом месте.</translation>
    </message>
    <message>
        <source>Make a &amp;PDF...</source>
        <extracomment>Button of the no-printer message: opens Extras &gt; Create PDF exercise... instead.</extracomment>
        <translation>Создать &amp;PDF...</translation>
    </message>
    <message>
        <source>Listen to the sentence</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button with a loudspeaker beside Answer: reads the sentence aloud (before the answer with a pause at each blank, after it whole).</extracomment>
        <translation>Прослушать предложение</translation>
    </message>
    <message>
        <source>L&amp;isten</source>
        <extracomment>Test menu: reads the sentence aloud; before the answer the blanks are pauses, after it the whole sentence is read. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Прос&amp;лушать</translation>
    </message>
    <message>
        <source>New listenin&amp;g test</source>
        <extracomment>Test menu: start a test in which each sentence is read aloud whole and the learner types what was heard. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Новый тест на а&amp;удирование</translation>
    </message>
    <message>
        <source>&amp;Read aloud after each answer</source>
        <extracomment>Options menu, a check mark: the correct sentence is read aloud after each answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Читать вслух после каждого ответа</translation>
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
        <translation>Аудирование</translation>
    </message>
    <message>
        <source>Listening %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a listening test: question %1 of %2, for example &quot;Listening 3/20&quot;.</extracomment>
        <translation>Аудирование %1/%2</translation>
    </message>
    <message>
        <source>Install an English voice in the Windows settings to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Windows: no English voice is installed.</extracomment>
        <translation>Установите английский голос в параметрах Windows, чтобы слышать предложения.</translation>
    </message>
    <message>
        <source>Install qt6-speech-flite-plugin to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Linux: no speech engine or English voice is installed; qt6-speech-flite-plugin is a package name.</extracomment>
        <translation>Установите qt6-speech-flite-plugin, чтобы слышать предложения.</translation>
    </message>
    <message>
        <source>Reading the sentences aloud...</source>
        <extracomment>Progress while the sentences of an Anki deck &quot;With sound&quot; are turned into audio.</extracomment>
        <translation>Озвучивание предложений...</translation>
    </message>
    <message>
        <source>Listen to the sentence (%1)</source>
        <extracomment>Tooltip of the loudspeaker button beside Answer; %1 is its key, Ctrl+L.</extracomment>
        <translation>Прослушать предложение (%1)</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Time</source>
        <extracomment>A topic of prepositions: when, how long, from or until when.</extracomment>
        <translation>Время</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>A topic of prepositions: where something is.</extracomment>
        <translation>Место</translation>
    </message>
    <message>
        <source>Movement</source>
        <extracomment>A topic of prepositions: direction or path.</extracomment>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Dependent prepositions</source>
        <extracomment>A topic: prepositions required by the word before them (depend on, good at).</extracomment>
        <translation>Зависимые предлоги</translation>
    </message>
    <message>
        <source>Fixed phrases</source>
        <extracomment>A topic: fixed expressions (by bus, on purpose, at least).</extracomment>
        <translation>Устойчивые выражения</translation>
    </message>
    <message>
        <source>Other uses</source>
        <extracomment>A topic: agent, means, purpose, comparison, exception, part (written by, for you).</extracomment>
        <translation>Другие случаи</translation>
    </message>
</context>
<context>
    <name>TopicChoice</name>
    <message>
        <source>Topics</source>
        <extracomment>The topic check boxes&apos; list, as a screen reader names it.</extracomment>
        <translation>Темы</translation>
    </message>
    <message>
        <source>The sentences of this bank name no topics.</source>
        <extracomment>Beside the topics of a bank whose sentences name none.</extracomment>
        <translation>В предложениях этого набора не указаны темы.</translation>
    </message>
    <message>
        <source>No sentence of this bank has this topic.</source>
        <extracomment>Over a topic that has no sentence in the bank in use.</extracomment>
        <translation>Ни одно предложение этого набора не относится к этой теме.</translation>
    </message>
</context>
<context>
    <name>TopicsDialog</name>
    <message>
        <source>New tests ask sentences of these topics:</source>
        <extracomment>Options &gt; Topics: above one check box per topic of the prepositions.</extracomment>
        <translation>Новые тесты спрашивают предложения этих тем:</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu bar: the size of the text and the colours.</extracomment>
        <translation>В&amp;ид</translation>
    </message>
    <message>
        <source>&amp;Larger text</source>
        <extracomment>View menu: the sentences and the feedback in larger type (Ctrl++).</extracomment>
        <translation>Текст &amp;крупнее</translation>
    </message>
    <message>
        <source>&amp;Smaller text</source>
        <extracomment>View menu: the sentences and the feedback in smaller type (Ctrl+-).</extracomment>
        <translation>Текст &amp;мельче</translation>
    </message>
    <message>
        <source>&amp;Normal text size</source>
        <extracomment>View menu: the sentences and the feedback in the type size of a first start (Ctrl+0).</extracomment>
        <translation>&amp;Обычный размер текста</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <extracomment>View menu, a check mark: light text on dark backgrounds in every window.</extracomment>
        <translation>&amp;Тёмная тема</translation>
    </message>
</context>
<context>
    <name>VoiceDialog</name>
    <message>
        <source>&amp;Try</source>
        <extracomment>Voice dialog: button that reads a sample sentence with the voice and rate chosen.</extracomment>
        <translation>&amp;Проверить</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>Caption of Options &gt; Voice.</extracomment>
        <translation>Голос</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <extracomment>Voice dialog: the speech engine (a program installed in the system).</extracomment>
        <translation>&amp;Движок:</translation>
    </message>
    <message>
        <source>V&amp;oice:</source>
        <extracomment>Voice dialog: the English voices the engine offers.</extracomment>
        <translation>&amp;Голос:</translation>
    </message>
    <message>
        <source>&amp;Rate:</source>
        <extracomment>Voice dialog: how fast the voice reads, slow to the left.</extracomment>
        <translation>&amp;Скорость:</translation>
    </message>
</context>
<context>
    <name>WrittenMessage</name>
    <message>
        <source>Show in &amp;folder</source>
        <extracomment>Button of the message after a file is written: opens its folder in the file manager.</extracomment>
        <translation>Показать в &amp;папке</translation>
    </message>
    <message>
        <source>Nothing on this computer can open it. The file is here:
%1</source>
        <extracomment>The desktop has no program to open a file or folder with; %1 is the file&apos;s full path.</extracomment>
        <translation>Ни одна программа на этом компьютере не может это открыть. Файл находится здесь:
%1</translation>
    </message>
    <message>
        <source>Written: %1 (1 question).</source>
        <extracomment>%1 is the name of the file written.</extracomment>
        <translation>Записано: %1 (1 вопрос).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln questions).</source>
        <extracomment>%1 is the name of the file written; every version&apos;s questions counted.</extracomment>
        <translation>
            <numerusform>Записано: %1 (вопросов: %Ln).</numerusform>
            <numerusform>Записано: %1 (вопросов: %Ln).</numerusform>
            <numerusform>Записано: %1 (вопросов: %Ln).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 card).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>Записано: %1 (1 карточка).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln cards).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>
            <numerusform>Записано: %1 (карточек: %Ln).</numerusform>
            <numerusform>Записано: %1 (карточек: %Ln).</numerusform>
            <numerusform>Записано: %1 (карточек: %Ln).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 sentence).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>Записано: %1 (1 предложение).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln sentences).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>
            <numerusform>Записано: %1 (предложений: %Ln).</numerusform>
            <numerusform>Записано: %1 (предложений: %Ln).</numerusform>
            <numerusform>Записано: %1 (предложений: %Ln).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>это не база данных SQLite</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>файл обрезан</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2) and cannot be renamed aside. Your answers are not being kept.</source>
        <translation>Не удаётся ни прочитать файл истории %1 (%2), ни переименовать его. Ваши ответы не сохраняются.</translation>
    </message>
    <message>
        <source>The record %1 could not be read (%2). It has been renamed to %3, and a fresh record has been started.</source>
        <translation>Не удалось прочитать файл истории %1 (%2). Он переименован в %3, и начат новый файл истории.</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2). Your answers are not being kept.</source>
        <translation>Не удаётся прочитать файл истории %1 (%2). Ваши ответы не сохраняются.</translation>
    </message>
    <message>
        <source>Your answers are not being kept: the record %1 cannot be written (%2).</source>
        <translation>Ваши ответы не сохраняются: не удаётся записать файл истории %1 (%2).</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>The record %1 was written by a newer version of Quorvel. It is left as it is, and your answers are not being kept.</source>
        <translation>Файл истории %1 записан более новой версией Quorvel. Он оставлен без изменений, а ваши ответы не сохраняются.</translation>
    </message>
    <message>
        <source>it holds other data</source>
        <translation>в нём другие данные</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be written (%2).</source>
        <translation>Ваши ответы больше не сохраняются: не удаётся записать файл истории %1 (%2).</translation>
    </message>
    <message>
        <source>it cannot be renamed</source>
        <translation>его не удаётся переименовать</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be read (%2).</source>
        <translation>Ваши ответы больше не сохраняются: не удаётся прочитать файл истории %1 (%2).</translation>
    </message>
    <message>
        <source>the record is not open</source>
        <translation>файл истории не открыт</translation>
    </message>
    <message>
        <source>template %1 of the sentence bank &quot;%2&quot; is unknown</source>
        <translation>шаблон %1 банка предложений «%2» неизвестен</translation>
    </message>
</context>
<context>
    <name>quorvel::exercise::SheetTexts</name>
    <message>
        <source>English Grammar: Prepositions.</source>
        <translation>Английская грамматика: предлоги.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Version %1 of %2</source>
        <translation>Вариант %1 из %2</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Ключ ответов</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>Английская грамматика: %1</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Баллы:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Зерно %1</translation>
    </message>
    <message>
        <source>Version %1: %2 blanks</source>
        <translation>Вариант %1: пропусков: %2</translation>
    </message>
    <message>
        <source>Topics: %1</source>
        <translation>Темы: %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AnkiExportDialog</name>
    <message>
        <source>Export flashcards for Anki</source>
        <extracomment>Title of the dialog that writes a deck file for the flashcard program Anki.</extracomment>
        <translation>تصدير بطاقات لـ Anki</translation>
    </message>
    <message>
        <source>&amp;My mistakes</source>
        <extracomment>Choice: the sentences the learner has not learned yet.</extracomment>
        <translation>أخطائي(&amp;M)</translation>
    </message>
    <message>
        <source>Sentences of the &amp;bank in use</source>
        <extracomment>Choice: every sentence of the sentence bank the drill uses now.</extracomment>
        <translation>جمل البنك المستخدم(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>الملف(&amp;F):</translation>
    </message>
    <message>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>اختيار(&amp;C)...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>اختيار ملف</translation>
    </message>
    <message>
        <source>Sentences not learned yet: %1. Each comes as you last missed it, with what you wrote then.</source>
        <translation>جمل لم تُتعلَّم بعد: %1. تأتي كل جملة كما أخطأت فيها آخر مرة، مع ما كتبته حينها.</translation>
    </message>
    <message>
        <source>The record holds no mistakes yet.</source>
        <translation>لا يحوي السجل أي أخطاء بعد.</translation>
    </message>
    <message>
        <source>Every sentence of the bank once: %1 cards.</source>
        <extracomment>%1 is the number of sentences in the bank.</extracomment>
        <translation>كل جملة من البنك مرة واحدة: %1 بطاقة.</translation>
    </message>
    <message>
        <source>Quorvel flashcards.apkg</source>
        <extracomment>The proposed name of the deck file; keep the extension .apkg.</extracomment>
        <translation>بطاقات Quorvel.apkg</translation>
    </message>
    <message>
        <source>Anki deck (*.apkg)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>رزمة Anki (*.apkg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>With &amp;sound</source>
        <extracomment>Check box: each card&apos;s sentence is also read aloud (an audio file in the deck).</extracomment>
        <translation>مع الصوت(&amp;S)</translation>
    </message>
</context>
<context>
    <name>AnswerChoices</name>
    <message>
        <source>Click a preposition, or press its number in the question box, to put it into the selected blank.</source>
        <extracomment>Tooltip of the row of four prepositions below the sentence.</extracomment>
        <translation>انقر حرف جر، أو اضغط رقمه في مربع السؤال، لوضعه في الفراغ المحدد.</translation>
    </message>
    <message>
        <source>Prepositions to choose from</source>
        <extracomment>Screen-reader name of the row of four prepositions to choose from.</extracomment>
        <translation>حروف الجر المتاحة للاختيار</translation>
    </message>
    <message>
        <source>Option %1: %2</source>
        <extracomment>Screen-reader name of an option button: %1 is its number (the key that chooses it), %2 the English preposition it puts into the blank.</extracomment>
        <translation>الخيار %1: %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <extracomment>Screen-reader name of an option button while no blank is selected; %1 is its number.</extracomment>
        <translation>الخيار %1</translation>
    </message>
</context>
<context>
    <name>BankDialogs</name>
    <message>
        <source>Open sentence bank</source>
        <translation>فتح بنك جمل</translation>
    </message>
    <message>
        <source>Save sentences as bank</source>
        <translation>حفظ الجمل كبنك</translation>
    </message>
    <message>
        <source>Sentence banks (*.qvbank)</source>
        <translation>بنوك الجمل (*.qvbank)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Sentences.qvbank</source>
        <translation>جمل.qvbank</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be used; the sentences in use stay.</source>
        <translation>لا يمكن استخدام بنك الجمل %1، وتبقى الجمل المستخدمة حاليًا كما هي.</translation>
    </message>
    <message>
        <source>... and 1 more error</source>
        <translation>... وخطأ واحد آخر</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more errors</source>
        <translation>
            <numerusform>... و%n خطأ آخر</numerusform>
            <numerusform>... وخطأ واحد آخر</numerusform>
            <numerusform>... وخطآن آخران</numerusform>
            <numerusform>... و%n أخطاء أخرى</numerusform>
            <numerusform>... و%n خطأً آخر</numerusform>
            <numerusform>... و%n خطأ آخر</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankEditor</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Sentence-bank editor: the File menu.</extracomment>
        <translation>ملف(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Sentence-bank editor: the Edit menu.</extracomment>
        <translation>تحرير(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Sentence-bank editor, File menu.</extracomment>
        <translation>حفظ(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <extracomment>Sentence-bank editor, File menu: save under another name.</extracomment>
        <translation>حفظ باسم(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Use in the drill</source>
        <extracomment>Sentence-bank editor, File menu: the saved bank becomes the bank the drill asks from.</extracomment>
        <translation>استخدام في التمرين(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Sentence-bank editor, File menu: close the editor window.</extracomment>
        <translation>إغلاق(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>تراجع(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>إعادة(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Next fault</source>
        <extracomment>Sentence-bank editor, Edit menu: moves the cursor to the next fault the check found.</extracomment>
        <translation>الخطأ التالي(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Bank text:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s text.</extracomment>
        <translation>نص البنك(&amp;B):</translation>
    </message>
    <message>
        <source>Fa&amp;ults:</source>
        <extracomment>Sentence-bank editor: caption over the list of faults the check found.</extracomment>
        <translation>الأخطاء(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Word lists:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s word lists.</extracomment>
        <translation>قوائم الكلمات(&amp;W):</translation>
    </message>
    <message>
        <source>Text of the sentence bank</source>
        <extracomment>Sentence-bank editor: read out for the text of the bank.</extracomment>
        <translation>نص بنك الجمل</translation>
    </message>
    <message>
        <source>Faults the check found, with line and column</source>
        <extracomment>Sentence-bank editor: read out for the list of faults.</extracomment>
        <translation>الأخطاء التي وجدها الفحص، مع السطر والعمود</translation>
    </message>
    <message>
        <source>Word lists, each with the number of its entries</source>
        <extracomment>Sentence-bank editor: read out for the word lists.</extracomment>
        <translation>قوائم الكلمات، كل منها مع عدد عناصرها</translation>
    </message>
    <message>
        <source>Counts of the bank</source>
        <extracomment>Sentence-bank editor: read out for the counts of the bank.</extracomment>
        <translation>إحصاءات البنك</translation>
    </message>
    <message>
        <source>The counts come once the faults are mended.</source>
        <extracomment>Sentence-bank editor: in place of the bank&apos;s counts while the check finds faults.</extracomment>
        <translation>تظهر الإحصاءات بعد تصحيح الأخطاء.</translation>
    </message>
    <message>
        <source>1 sentence</source>
        <extracomment>Sentence-bank editor: count of a bank&apos;s sentences.</extracomment>
        <translation>جملة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sentences</source>
        <translation>
            <numerusform>%Ln جملة</numerusform>
            <numerusform>جملة واحدة</numerusform>
            <numerusform>جملتان</numerusform>
            <numerusform>%Ln جمل</numerusform>
            <numerusform>%Ln جملة</numerusform>
            <numerusform>%Ln جملة</numerusform>
        </translation>
    </message>
    <message>
        <source>1 list</source>
        <extracomment>Sentence-bank editor: count of a bank&apos;s word lists.</extracomment>
        <translation>قائمة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lists</source>
        <translation>
            <numerusform>%Ln قائمة</numerusform>
            <numerusform>قائمة واحدة</numerusform>
            <numerusform>قائمتان</numerusform>
            <numerusform>%Ln قوائم</numerusform>
            <numerusform>%Ln قائمة</numerusform>
            <numerusform>%Ln قائمة</numerusform>
        </translation>
    </message>
    <message>
        <source>1 preposition group</source>
        <extracomment>Sentence-bank editor: count of the [preposition] groups of all sentences.</extracomment>
        <translation>مجموعة حروف جر واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%Ln preposition groups</source>
        <translation>
            <numerusform>%Ln مجموعة حروف جر</numerusform>
            <numerusform>مجموعة حروف جر واحدة</numerusform>
            <numerusform>مجموعتا حروف جر</numerusform>
            <numerusform>%Ln مجموعات حروف جر</numerusform>
            <numerusform>%Ln مجموعة حروف جر</numerusform>
            <numerusform>%Ln مجموعة حروف جر</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>Sentence-bank editor: the counts of a bank without faults, as &quot;26 sentences, 4 lists, 44 preposition groups&quot;.</extracomment>
        <translation>%1، %2، %3</translation>
    </message>
    <message>
        <source>%1[*] - Sentence bank editor</source>
        <translation>%1[*] - محرر بنوك الجمل</translation>
    </message>
    <message>
        <source>%1[*] (has faults) - Sentence bank editor</source>
        <translation>%1[*] (فيه أخطاء) - محرر بنوك الجمل</translation>
    </message>
    <message>
        <source>The sentence bank was not saved; the file stays as it was.</source>
        <extracomment>Sentence-bank editor: saving failed; the reason follows.</extracomment>
        <translation>لم يُحفظ بنك الجمل؛ يبقى الملف كما كان.</translation>
    </message>
    <message>
        <source>The sentence bank %1 has changes that are not saved.</source>
        <extracomment>Sentence-bank editor, on closing; %1 is the bank&apos;s file name.</extracomment>
        <translation>في بنك الجمل %1 تغييرات غير محفوظة.</translation>
    </message>
</context>
<context>
    <name>BankEditors</name>
    <message>
        <source>New sentence bank</source>
        <extracomment>Sentence-bank editor: the name of a new bank until it is saved.</extracomment>
        <translation>بنك جمل جديد</translation>
    </message>
    <message>
        <source>Copy of the built-in sentences</source>
        <extracomment>Sentence-bank editor: the name of the built-in sentences&apos; copy until it is saved.</extracomment>
        <translation>نسخة من الجمل المضمّنة</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be read: %2</source>
        <extracomment>Sentence-bank editor: the bank in use cannot be read again; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت قراءة بنك الجمل %1: %2</translation>
    </message>
</context>
<context>
    <name>BankTemplate</name>
    <message>
        <source>My sentences</source>
        <extracomment>Title of a new sentence bank, shown above the drill while it is in use.</extracomment>
        <translation>جملي</translation>
    </message>
    <message>
        <source>A line starting with # is a comment; blank lines are left out.</source>
        <translation>السطر الذي يبدأ بـ # تعليق؛ الأسطر الفارغة تُتجاهل.</translation>
    </message>
    <message>
        <source>A word list: &quot;list NAME: entry | entry&quot;. In a sentence, {NAME} is filled with one of its entries.</source>
        <extracomment>Comment in a new sentence bank; keep list, NAME and {NAME} as they are.</extracomment>
        <translation>قائمة كلمات: &quot;list الاسم: عنصر | عنصر&quot;. في الجملة يُستبدل {الاسم} بأحد عناصرها.</translation>
    </message>
    <message>
        <source>A sentence: each preposition to find stands in brackets.</source>
        <extracomment>Comment in a new sentence bank.</extracomment>
        <translation>جملة: كل حرف جر مطلوب إيجاده يوضع بين قوسين معقوفين.</translation>
    </message>
    <message>
        <source>The whole format: the section &quot;Your own sentences&quot; of the README, or &quot;man quorvel&quot;.</source>
        <extracomment>Comment in a new sentence bank: where the format is told in full.</extracomment>
        <translation>الصيغة كاملة: قسم &quot;Your own sentences&quot; في ملف README، أو &quot;man quorvel&quot;.</translation>
    </message>
</context>
<context>
    <name>DailyGoal</name>
    <message>
        <source>&amp;Questions a day</source>
        <extracomment>Label of the Options &gt; Daily goal dialog: how many questions a day.</extracomment>
        <translation>عدد الأسئلة في اليوم(&amp;Q)</translation>
    </message>
    <message>
        <source>Today: %1 of %2</source>
        <extracomment>The main window&apos;s status line: %1 questions counted today (a day starts at 4 in the morning), %2 the daily goal (Options &gt; Daily goal).</extracomment>
        <translation>اليوم: %1 من %2</translation>
    </message>
</context>
<context>
    <name>LearnerRecord</name>
    <message>
        <source>There is no test to review yet.</source>
        <translation>لا يوجد اختبار لمراجعته بعد.</translation>
    </message>
    <message>
        <source>There is nothing to review: the record is not open.</source>
        <translation>لا يوجد ما يمكن مراجعته: السجل غير مفتوح.</translation>
    </message>
    <message>
        <source>Nothing to practise now.</source>
        <translation>لا يوجد ما يمكن التدرب عليه الآن.</translation>
    </message>
    <message>
        <source>The next sentence is due on %1.</source>
        <translation>موعد التدرب على الجملة التالية: %1.</translation>
    </message>
    <message>
        <source>Delete your record of every test and answer?
%1

This cannot be undone.</source>
        <translation>هل تريد حذف سجل جميع اختباراتك وإجاباتك؟
%1

لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>The record %1 could not be deleted: %2.</source>
        <translation>تعذّر حذف السجل %1: %2.</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the due date is written (Qt date format: d day, MMMM month name, yyyy year); the month&apos;s name comes in the interface language.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>The next sentence is due today at %1.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;; %1 is a time of today, such as 4:00 AM.</extracomment>
        <translation>موعد التدرب على الجملة التالية: اليوم الساعة %1.</translation>
    </message>
    <message>
        <source>The next sentence is due tomorrow.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;.</extracomment>
        <translation>موعد التدرب على الجملة التالية: غدًا.</translation>
    </message>
</context>
<context>
    <name>PdfExerciseDialog</name>
    <message>
        <source>Create PDF exercise</source>
        <translation>إنشاء تمرين PDF</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>النسخ(&amp;V):</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>النسخ</translation>
    </message>
    <message>
        <source>A different sheet for every pupil, each with its own key</source>
        <translation>ورقة مختلفة لكل تلميذ، لكل منها مفتاح إجابات خاص بها</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>الورق(&amp;P):</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>الورق</translation>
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
        <translation>الملف(&amp;F):</translation>
    </message>
    <message>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>اختيار(&amp;C)...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>اختيار ملف</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>ملف PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>الجمل(&amp;S):</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>الجمل</translation>
    </message>
    <message>
        <source>Sentences on each sheet</source>
        <translation>عدد الجمل في كل ورقة</translation>
    </message>
    <message>
        <source>Con&amp;tents:</source>
        <translation>المحتوى(&amp;T):</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>المحتوى</translation>
    </message>
    <message>
        <source>Print the questions for the class, keep the keys</source>
        <translation>اطبع الأسئلة للصف واحتفظ بالإجابات</translation>
    </message>
    <message>
        <source>Questions and keys</source>
        <translation>الأسئلة والإجابات</translation>
    </message>
    <message>
        <source>Questions only</source>
        <translation>الأسئلة فقط</translation>
    </message>
    <message>
        <source>Keys only</source>
        <translation>الإجابات فقط</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>الإجابات(&amp;K):</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>Complete sentences</source>
        <translation>جمل كاملة</translation>
    </message>
    <message>
        <source>Compact: several versions a page</source>
        <translation>مختصرة: عدة نسخ في الصفحة</translation>
    </message>
    <message>
        <source>&amp;Double-sided printing</source>
        <translation>طباعة على الوجهين(&amp;D)</translation>
    </message>
    <message>
        <source>Every sheet and every key starts on the front of a page</source>
        <translation>تبدأ كل ورقة وكل إجابة على وجه الصفحة</translation>
    </message>
    <message>
        <source>&amp;Word box</source>
        <translation>مربع الكلمات(&amp;W)</translation>
    </message>
    <message>
        <source>The prepositions of the sheet in a box under the name, to choose from</source>
        <translation>حروف الجر في الورقة داخل مربع تحت الاسم، للاختيار منها</translation>
    </message>
    <message>
        <source>Print exercise</source>
        <translation>طباعة التمرين</translation>
    </message>
    <message>
        <source>Written: %1 (1 page).</source>
        <translation>تمت الكتابة: %1 (صفحة واحدة).</translation>
    </message>
    <message>
        <source>Written: %1 (%2 pages).</source>
        <translation>تمت الكتابة: %1 (عدد الصفحات: %2).</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>فتح(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>العنوان(&amp;H):</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>التعليمات(&amp;I):</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>التعليمات</translation>
    </message>
    <message>
        <source>School or c&amp;lass:</source>
        <translation>المدرسة أو الصف(&amp;L):</translation>
    </message>
    <message>
        <source>School or class</source>
        <translation>المدرسة أو الصف</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>حجم الخط(&amp;Y):</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> نقطة</translation>
    </message>
    <message>
        <source>&amp;Room for writing:</source>
        <translation>مساحة الكتابة(&amp;R):</translation>
    </message>
    <message>
        <source>Room for writing</source>
        <translation>مساحة الكتابة</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادية</translation>
    </message>
    <message>
        <source>More</source>
        <translation>أكثر</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>الخط(&amp;O):</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>المواضيع:</translation>
    </message>
    <message>
        <source>Complete sentences with each answer&apos;s rule</source>
        <extracomment>The keys&apos; choice: each complete sentence, with the rule of each answer under it.</extracomment>
        <translation>جمل كاملة مع قاعدة كل إجابة</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>الفترة(&amp;P):</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>الفترة</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>آخر 7 أيام</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>آخر 30 يومًا</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>تصدير(&amp;E)...</translation>
    </message>
    <message>
        <source>Export the record as CSV</source>
        <translation>تصدير السجل بتنسيق CSV</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>حذف سجلي(&amp;F)...</translation>
    </message>
    <message>
        <source>Forget my history</source>
        <translation>حذف سجلي</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>الأرقام</translation>
    </message>
    <message>
        <source>&amp;Success per test</source>
        <translation>النجاح في كل اختبار(&amp;S)</translation>
    </message>
    <message>
        <source>Chart of success per test</source>
        <translation>مخطط النجاح في كل اختبار</translation>
    </message>
    <message>
        <source>Success per test</source>
        <translation>النجاح في كل اختبار</translation>
    </message>
    <message>
        <source>P&amp;repositions</source>
        <translation>حروف الجر(&amp;R)</translation>
    </message>
    <message>
        <source>Chart of the hit rate per preposition</source>
        <translation>مخطط نسبة الإصابة لكل حرف جر</translation>
    </message>
    <message>
        <source>Hit rate per preposition</source>
        <translation>نسبة الإصابة لكل حرف جر</translation>
    </message>
    <message>
        <source>&amp;Confusions</source>
        <translation>الالتباسات(&amp;C)</translation>
    </message>
    <message>
        <source>The ten most frequent confusions</source>
        <translation>الالتباسات العشرة الأكثر تكرارًا</translation>
    </message>
    <message>
        <source>&amp;Totals and boxes</source>
        <translation>المجاميع والصناديق(&amp;T)</translation>
    </message>
    <message>
        <source>Totals and boxes</source>
        <translation>المجاميع والصناديق</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Progress &gt; Topics, the header of the column whose cells start a practice of their row&apos;s rule.</extracomment>
        <translation>تدريب</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: once</source>
        <translation>كتبت %1 حيث كان الصحيح %2: مرة واحدة</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: %3 times</source>
        <translation>كتبت %1 حيث كان الصحيح %2، عدد المرات: %3</translation>
    </message>
    <message>
        <source>The record %1 could not be opened, so there is no progress to show.</source>
        <translation>تعذّر فتح السجل %1، لذا لا يوجد تقدّم لعرضه.</translation>
    </message>
    <message>
        <source>The record %1 could not be read: %2.</source>
        <translation>تعذّرت قراءة السجل %1: %2.</translation>
    </message>
    <message>
        <source>No tests yet</source>
        <translation>لا توجد اختبارات بعد</translation>
    </message>
    <message>
        <source>No tests in this period</source>
        <translation>لا توجد اختبارات في هذه الفترة</translation>
    </message>
    <message>
        <source>Tests: %1 (practice: %2). Counted questions: %3, %4 answered correctly. Sentences due for practice now: %5.</source>
        <translation>الاختبارات: %1 (التدريب: %2). الأسئلة المحتسبة: %3، أُجيب عن %4 منها إجابة صحيحة. الجمل المستحقة للتدرب الآن: %5.</translation>
    </message>
    <message>
        <source>Start of the test</source>
        <translation>بدء الاختبار</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>نسبة النجاح</translation>
    </message>
    <message>
        <source>Tests: %1, from %2 to %3, success between %4 and %5. The table beside the chart lists every test.</source>
        <translation>الاختبارات: %1، من %2 إلى %3، ونسبة النجاح بين %4 و%5. يسرد الجدول المجاور للمخطط كل الاختبارات.</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>وقت البدء</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>الأسئلة</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>الصحيحة</translation>
    </message>
    <message>
        <source>False</source>
        <translation>الخاطئة</translation>
    </message>
    <message>
        <source>%1 of %2: %3 questions, %4 correct, %5 false, success %6</source>
        <translation>%1 بتاريخ %2: الأسئلة %3، الصحيحة %4، الخاطئة %5، نسبة النجاح %6</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage, %1 its figure: where the sign stands and whether a (no-break) space parts them. The sign itself is the language&apos;s own.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation>نسبة الإصابة</translation>
    </message>
    <message>
        <source>%1 (1 blank)</source>
        <translation>%1 (فراغ واحد)</translation>
    </message>
    <message>
        <source>%1 (%2 blanks)</source>
        <translation>%1 (عدد الفراغات: %2)</translation>
    </message>
    <message>
        <source>Blanks filled right</source>
        <translation>الفراغات المملوءة بشكل صحيح</translation>
    </message>
    <message>
        <source>Prepositions: %1, weakest first. Weakest: %2, %3 of %4 blanks; strongest: %5, %6 of %7 blanks. The table beside the chart lists every one.</source>
        <translation>حروف الجر: %1، الأضعف أولًا. الأضعف: %2، بنسبة %3 (عدد الفراغات: %4)؛ الأقوى: %5، بنسبة %6 (عدد الفراغات: %7). يسرد الجدول المجاور للمخطط كلًّا منها.</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>حرف الجر</translation>
    </message>
    <message>
        <source>Blanks</source>
        <translation>الفراغات</translation>
    </message>
    <message>
        <source>Filled right</source>
        <translation>المملوءة بشكل صحيح</translation>
    </message>
    <message>
        <source>%1: %2 of %3 blanks filled right, %4</source>
        <translation>%1: مُلئ %2 من أصل %3 من الفراغات بشكل صحيح، %4</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>ما كتبته</translation>
    </message>
    <message>
        <source>Where this was right</source>
        <translation>الصحيح في هذا الموضع</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>عدد المرات</translation>
    </message>
    <message>
        <source>Tests in the period</source>
        <translation>الاختبارات في الفترة</translation>
    </message>
    <message>
        <source>of them practice</source>
        <translation>منها تدريب</translation>
    </message>
    <message>
        <source>Counted questions</source>
        <translation>الأسئلة المحتسبة</translation>
    </message>
    <message>
        <source>answered correctly</source>
        <translation>أُجيب عنها بشكل صحيح</translation>
    </message>
    <message>
        <source>answered falsely</source>
        <translation>أُجيب عنها بشكل خاطئ</translation>
    </message>
    <message>
        <source>left without an answer</source>
        <translation>تُركت بلا إجابة</translation>
    </message>
    <message>
        <source>Sentences of the bank never asked</source>
        <translation>جمل البنك التي لم تُطرح قط</translation>
    </message>
    <message>
        <source>Sentences in box %1 (missed, being relearned)</source>
        <translation>الجمل في الصندوق %1 (أُخطئ فيها، قيد إعادة التعلّم)</translation>
    </message>
    <message>
        <source>Sentences in box %1 (known)</source>
        <translation>الجمل في الصندوق %1 (معروفة)</translation>
    </message>
    <message>
        <source>Sentences due for practice now</source>
        <translation>الجمل المستحقة للتدرب الآن</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>البيان</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The record could not be exported to %1: %2.</source>
        <translation>تعذّر تصدير السجل إلى %1: %2.</translation>
    </message>
    <message>
        <source>Export the record</source>
        <translation>تصدير السجل</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>ملف CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>%1, by choosing</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;: a test answered with the option buttons.</extracomment>
        <translation>%1، بالاختيار</translation>
    </message>
    <message>
        <source>of them answered by choosing</source>
        <translation>منها بالإجابة بالاختيار</translation>
    </message>
    <message>
        <source>%1, spaces and capitals forgiven</source>
        <extracomment>%1 is &quot;Test&quot;, &quot;Practice&quot; or &quot;Test, by choosing&quot;: a test scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>%1، مع التسامح في المسافات والأحرف الكبيرة</translation>
    </message>
    <message>
        <source>of them with spaces and capitals forgiven</source>
        <extracomment>Tests scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>منها مع التسامح في المسافات والأحرف الكبيرة</translation>
    </message>
    <message>
        <source>Chart of the ten most frequent confusions</source>
        <translation>مخطط الالتباسات العشرة الأكثر تكرارًا</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right</source>
        <extracomment>Label of a bar in the chart of confusions: %1 is what the learner wrote, %2 the preposition that was right.</extracomment>
        <translation>كتبت %1 حيث كان الصحيح %2</translation>
    </message>
    <message>
        <source>The ten most frequent confusions, the most frequent first. The table beside the chart lists them.</source>
        <translation>الالتباسات العشرة الأكثر تكرارًا، الأكثر تكرارًا أولًا. يسردها الجدول بجانب المخطط.</translation>
    </message>
    <message>
        <source>Spelling slips</source>
        <extracomment>Blanks of false answers that held a word which is no preposition of the bank (a typo such as &quot;befor&quot;); they are not confusions.</extracomment>
        <translation>أخطاء إملائية</translation>
    </message>
    <message>
        <source>&amp;Days ahead</source>
        <extracomment>Tab of the daily goal&apos;s streak and of the sentences due on each of the next 14 days.</extracomment>
        <translation>الأيام القادمة(&amp;D)</translation>
    </message>
    <message>
        <source>Chart of the sentences due on each of the next 14 days</source>
        <translation>مخطط الجمل المستحقة للتدرب في كل يوم من الأيام الأربعة عشر القادمة</translation>
    </message>
    <message>
        <source>Sentences due on each of the next 14 days</source>
        <translation>الجمل المستحقة للتدرب في كل يوم من الأيام الأربعة عشر القادمة</translation>
    </message>
    <message>
        <source>Questions counted today</source>
        <extracomment>A day starts at 4 in the morning, so a late-night test counts for the day before.</extracomment>
        <translation>الأسئلة المحتسبة اليوم</translation>
    </message>
    <message>
        <source>Days in a row with the daily goal met</source>
        <extracomment>The daily goal is set with Options &gt; Daily goal in the main window.</extracomment>
        <translation>الأيام المتتالية التي تحقق فيها الهدف اليومي</translation>
    </message>
    <message>
        <source>Sentences due</source>
        <translation>الجمل المستحقة</translation>
    </message>
    <message>
        <source>Day, today first</source>
        <extracomment>Axis of the chart of sentences due: the next 14 days, today first; today&apos;s bar also holds the sentences due earlier.</extracomment>
        <translation>اليوم، بدءًا من اليوم الحالي</translation>
    </message>
    <message>
        <source>Sentences due on each of the next %1 days, today first: %2 today. Days in a row with the daily goal met: %3. The table beside the chart lists every day.</source>
        <translation>الجمل المستحقة للتدرب في كل يوم من الأيام الـ%1 القادمة، بدءًا من اليوم: %2 اليوم. الأيام المتتالية التي تحقق فيها الهدف اليومي: %3. يسرد الجدول بجانب المخطط كل يوم.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Success by topic</source>
        <extracomment>Accessible name of the table of success per topic in Progress &gt; Topics.</extracomment>
        <translation>النجاح حسب الموضوع</translation>
    </message>
    <message>
        <source>Success by rule</source>
        <extracomment>Accessible name of the table of success per rule in Progress &gt; Topics.</extracomment>
        <translation>النجاح حسب القاعدة</translation>
    </message>
    <message>
        <source>T&amp;opics</source>
        <extracomment>Tab of Progress: success by topic (time, place, ...) and by rule. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>الموضوعات(&amp;O)</translation>
    </message>
    <message>
        <source>Sentence bank: %1</source>
        <extracomment>Progress &gt; Topics, above its tables; %1 is the title of the sentence bank in use.</extracomment>
        <translation>بنك الجمل: %1</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics.</source>
        <extracomment>Progress &gt; Topics, for a sentence bank without annotations.</extracomment>
        <translation>بنك الجمل المستخدم لا يحدد أي موضوعات.</translation>
    </message>
    <message>
        <source>No answers of this sentence bank in this period.</source>
        <extracomment>Progress &gt; Topics, when no answer of the period is of the bank in use.</extracomment>
        <translation>لا توجد إجابات من بنك الجمل هذا في هذه الفترة.</translation>
    </message>
    <message>
        <source>Blanks filled right, weakest first.</source>
        <extracomment>Progress &gt; Topics, above its tables.</extracomment>
        <translation>الفراغات المملوءة بشكل صحيح، الأضعف أولاً.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>الموضوع</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>القاعدة</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>Progress &gt; Topics, below the rules: %1 the rule chosen in the table, %2 what it says, %3 its examples (English).</extracomment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Practise: %1</source>
        <translation>تدرّب: %1</translation>
    </message>
    <message>
        <source>Practise</source>
        <extracomment>Progress &gt; Topics, on each rule&apos;s row: click to practise the sentences of that rule, the ones due first.</extracomment>
        <translation>تدرّب</translation>
    </message>
    <message>
        <source>Listening test</source>
        <extracomment>Progress, the tests&apos; table: a listening test (Test &gt; New listening test).</extracomment>
        <translation>اختبار استماع</translation>
    </message>
</context>
<context>
    <name>QuizExportDialog</name>
    <message>
        <source>Export quiz for a learning platform</source>
        <translation>تصدير اختبار لمنصة تعليمية</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>الصيغة(&amp;O):</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>Moodle XML (.xml)</source>
        <translation>Moodle XML (.xml)‎</translation>
    </message>
    <message>
        <source>QTI 2.1 content package (.zip)</source>
        <extracomment>Canvas, Blackboard, Brightspace and TAO import this form.</extracomment>
        <translation>حزمة محتوى QTI 2.1 (.zip)‎</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>الجمل(&amp;S):</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>الجمل</translation>
    </message>
    <message>
        <source>Questions in each version, one per sentence</source>
        <translation>عدد الأسئلة في كل نسخة، سؤال لكل جملة</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>النسخ(&amp;V):</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>النسخ</translation>
    </message>
    <message>
        <source>Each version in a category or section of its own, for a random question from each</source>
        <translation>كل نسخة في فئة أو قسم خاص بها، لسحب سؤال عشوائي من كل منها</translation>
    </message>
    <message>
        <source>Offer c&amp;hoices</source>
        <translation>عرض خيارات(&amp;H)</translation>
    </message>
    <message>
        <source>Offer choices</source>
        <translation>عرض خيارات</translation>
    </message>
    <message>
        <source>Four prepositions to choose from in each blank instead of a box to type in</source>
        <translation>أربعة حروف جر للاختيار في كل فراغ بدلاً من مربع للكتابة</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>الملف(&amp;F):</translation>
    </message>
    <message>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>اختيار(&amp;C)...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>اختيار ملف</translation>
    </message>
    <message>
        <source>One question per sentence, one point per blank; capitals do not count.</source>
        <translation>سؤال لكل جملة، ونقطة لكل فراغ؛ لا فرق بين الأحرف الكبيرة والصغيرة.</translation>
    </message>
    <message>
        <source>Moodle XML file (*.xml)</source>
        <translation>ملف Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>QTI content package (*.zip)</source>
        <translation>حزمة محتوى QTI (*.zip)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>المواضيع:</translation>
    </message>
</context>
<context>
    <name>RangeHint</name>
    <message>
        <source>From %1 to %2</source>
        <extracomment>How far a number field goes; %1 and %2 are its least and its most.</extracomment>
        <translation>من %1 إلى %2</translation>
    </message>
    <message>
        <source>%1 (from %2 to %3)</source>
        <extracomment>A number field&apos;s tooltip, %1, and how far the field goes, from %2 to %3.</extracomment>
        <translation>%1 (من %2 إلى %3)</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>مراجعة</translation>
    </message>
    <message>
        <source>Questions of the test</source>
        <translation>أسئلة الاختبار</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>ما كتبته</translation>
    </message>
    <message>
        <source>Correct sentence</source>
        <translation>الجملة الصحيحة</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>صحيحة</translation>
    </message>
    <message>
        <source>false</source>
        <translation>خاطئة</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>بلا إجابة</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>تدريب</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>%1: 1 question counted, %2 correct.</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;, %Ln the questions counted, %2 the correct ones.</extracomment>
        <translation>%1: احتُسب سؤال واحد، والإجابات الصحيحة: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln questions counted, %2 correct.</source>
        <translation>
            <numerusform>%1: احتُسب %Ln سؤال، والإجابات الصحيحة: %2.</numerusform>
            <numerusform>%1: احتُسب سؤال واحد، والإجابات الصحيحة: %2.</numerusform>
            <numerusform>%1: احتُسب سؤالان، والإجابات الصحيحة: %2.</numerusform>
            <numerusform>%1: احتُسبت %Ln أسئلة، والإجابات الصحيحة: %2.</numerusform>
            <numerusform>%1: احتُسب %Ln سؤالًا، والإجابات الصحيحة: %2.</numerusform>
            <numerusform>%1: احتُسب %Ln سؤال، والإجابات الصحيحة: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1, correct: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the sentence.</extracomment>
        <translation>السؤال %1، صحيحة: %2</translation>
    </message>
    <message>
        <source>Question %1, no answer: correct is %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the correct sentence.</extracomment>
        <translation>السؤال %1، بلا إجابة: الصحيح %2</translation>
    </message>
    <message>
        <source>Question %1, false: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 tells what was wrong, in the phrases below.</extracomment>
        <translation>السؤال %1، خاطئة: %2</translation>
    </message>
    <message>
        <source>you wrote %1, correct is %2</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is what the learner wrote, %2 the correct text.</extracomment>
        <translation>كتبت %1، والصحيح %2</translation>
    </message>
    <message>
        <source>you left a blank empty, correct is %1</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is the right preposition.</extracomment>
        <translation>تركت فراغًا فارغًا، والصحيح %1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>separator</comment>
        <extracomment>Separator between the blanks told in a row&apos;s screen-reader text.</extracomment>
        <translation>؛ </translation>
    </message>
    <message>
        <source>Listening test</source>
        <extracomment>Review&apos;s heading of a listening test (Test &gt; New listening test).</extracomment>
        <translation>اختبار استماع</translation>
    </message>
</context>
<context>
    <name>Rule</name>
    <message>
        <source>clock times and points in time</source>
        <extracomment>A rule&apos;s name; the English examples after it are not translated.</extracomment>
        <translation>الساعات ونقاط الزمن</translation>
    </message>
    <message>
        <source>a clock time or another point in time</source>
        <extracomment>A hint: what the blank asks for, without naming the preposition.</extracomment>
        <translation>ساعة محددة أو نقطة أخرى في الزمن</translation>
    </message>
    <message>
        <source>At stands before clock times, meals, festivals and other points in time, such as noon, night, the end of the week or the age of ten.</source>
        <translation>تأتي at قبل الساعات والوجبات والأعياد ونقاط الزمن الأخرى، مثل الظهر والليل ونهاية الأسبوع أو سن العاشرة.</translation>
    </message>
    <message>
        <source>days and dates</source>
        <translation>الأيام والتواريخ</translation>
    </message>
    <message>
        <source>a day or a date</source>
        <translation>يوم أو تاريخ</translation>
    </message>
    <message>
        <source>On stands before days, dates and special days.</source>
        <translation>تأتي on قبل أيام الأسبوع والتواريخ والأيام الخاصة.</translation>
    </message>
    <message>
        <source>months, years, seasons and parts of the day</source>
        <translation>الشهور والسنوات والفصول وأجزاء اليوم</translation>
    </message>
    <message>
        <source>a month, a year, a season, a century or a part of the day</source>
        <translation>شهر أو سنة أو فصل أو قرن أو جزء من اليوم</translation>
    </message>
    <message>
        <source>In stands before months, years, seasons, centuries and the parts of the day.</source>
        <translation>تأتي in قبل الشهور والسنوات والفصول والقرون وأجزاء اليوم.</translation>
    </message>
    <message>
        <source>how long or how far</source>
        <translation>المدة أو المسافة</translation>
    </message>
    <message>
        <source>a length of time or a distance</source>
        <translation>مدة من الزمن أو مسافة</translation>
    </message>
    <message>
        <source>For says how long something lasts or how far it goes.</source>
        <translation>تبيّن for كم يستمر الشيء أو إلى أي مدى يمتد.</translation>
    </message>
    <message>
        <source>since a point in the past</source>
        <translation>منذ نقطة في الماضي</translation>
    </message>
    <message>
        <source>the point in the past when it began</source>
        <translation>النقطة في الماضي التي بدأ عندها</translation>
    </message>
    <message>
        <source>Since gives the point in the past from which something has gone on until now.</source>
        <translation>تحدد since النقطة في الماضي التي استمر منها الشيء حتى الآن.</translation>
    </message>
    <message>
        <source>within a period or an event</source>
        <translation>خلال فترة أو حدث</translation>
    </message>
    <message>
        <source>something that happens inside a period or an event</source>
        <translation>شيء يحدث داخل فترة أو حدث</translation>
    </message>
    <message>
        <source>During says that something happens within a period or an event.</source>
        <translation>تبيّن during أن الشيء يحدث داخل فترة أو في أثناء حدث.</translation>
    </message>
    <message>
        <source>a deadline</source>
        <translation>موعد نهائي</translation>
    </message>
    <message>
        <source>the latest time: not later than</source>
        <translation>أقصى موعد: ليس بعده</translation>
    </message>
    <message>
        <source>By gives the latest time: not later than then.</source>
        <translation>تحدد by أقصى موعد: ليس بعد ذلك الوقت.</translation>
    </message>
    <message>
        <source>up to a time</source>
        <translation>حتى وقت معين</translation>
    </message>
    <message>
        <source>the time when something stops</source>
        <translation>الوقت الذي يتوقف فيه الشيء</translation>
    </message>
    <message>
        <source>Until says that something goes on up to a time and then stops.</source>
        <translation>تبيّن until أن الشيء يستمر حتى وقت معين ثم يتوقف.</translation>
    </message>
    <message>
        <source>the start and end of a span</source>
        <translation>بداية فترة ونهايتها</translation>
    </message>
    <message>
        <source>where a span of time begins or ends</source>
        <translation>حيث تبدأ فترة زمنية أو تنتهي</translation>
    </message>
    <message>
        <source>From gives the start of a span of time, to or until its end.</source>
        <translation>تحدد from بداية فترة زمنية، وتحدد to أو until نهايتها.</translation>
    </message>
    <message>
        <source>earlier or later</source>
        <translation>قبل أو بعد</translation>
    </message>
    <message>
        <source>earlier or later than something else</source>
        <translation>أبكر أو أبعد من شيء آخر</translation>
    </message>
    <message>
        <source>Before and after place one event earlier or later than another.</source>
        <translation>تضع before وafter حدثًا قبل حدث آخر أو بعده.</translation>
    </message>
    <message>
        <source>before a length of time is over</source>
        <translation>قبل انقضاء مدة</translation>
    </message>
    <message>
        <source>a length of time from now, or not longer than it</source>
        <translation>مدة من الآن، أو ليست أطول منها</translation>
    </message>
    <message>
        <source>In and within say when a length of time from now is over, or that something takes no longer.</source>
        <translation>تبيّن in وwithin متى تنقضي مدة تُحسب من الآن، أو أن الشيء لا يستغرق أكثر منها.</translation>
    </message>
    <message>
        <source>a point or a place where something happens</source>
        <translation>نقطة أو مكان نشاط</translation>
    </message>
    <message>
        <source>a point, or a place seen as a point</source>
        <translation>نقطة، أو مكان يُنظر إليه كنقطة</translation>
    </message>
    <message>
        <source>At stands before a point, an address, or a place where people do something, such as a station, a school or a party.</source>
        <translation>تأتي at قبل نقطة أو عنوان أو مكان يفعل فيه الناس شيئًا، مثل محطة أو مدرسة أو حفلة.</translation>
    </message>
    <message>
        <source>on a surface or a line</source>
        <translation>على سطح أو خط</translation>
    </message>
    <message>
        <source>touching a surface or along a line</source>
        <translation>ملامسة سطح أو الامتداد على طول خط</translation>
    </message>
    <message>
        <source>On says that something touches a surface, lies along a line such as a road, a river or a page, or is aboard a bus, a train, a plane or a ship.</source>
        <translation>تبيّن on أن الشيء يلامس سطحًا، أو يقع على طول خط مثل طريق أو نهر أو صفحة، أو أنه على متن حافلة أو قطار أو طائرة أو سفينة.</translation>
    </message>
    <message>
        <source>inside an area or a container</source>
        <translation>داخل منطقة أو وعاء</translation>
    </message>
    <message>
        <source>inside an area, a building or a container</source>
        <translation>داخل منطقة أو مبنى أو وعاء</translation>
    </message>
    <message>
        <source>In says that something is inside an area, a building, a container, a picture or a group such as a team or the army.</source>
        <translation>تبيّن in أن الشيء داخل منطقة أو مبنى أو وعاء أو صورة، أو ضمن مجموعة مثل فريق أو الجيش.</translation>
    </message>
    <message>
        <source>higher or lower</source>
        <translation>أعلى أو أسفل</translation>
    </message>
    <message>
        <source>higher or lower than something</source>
        <translation>أعلى من شيء أو أسفل منه</translation>
    </message>
    <message>
        <source>Above, over, below and under say that something is higher or lower than something else.</source>
        <translation>تبيّن above وover وbelow وunder أن الشيء أعلى من شيء آخر أو أسفل منه.</translation>
    </message>
    <message>
        <source>beside, near, in front or behind</source>
        <translation>بجانب أو قرب أو أمام أو خلف</translation>
    </message>
    <message>
        <source>Near, by, next to, beside, opposite, around, behind and in front of place something close to something else.</source>
        <translation>تضع near وby وnext to وbeside وopposite وaround وbehind وin front of الشيء قريبًا من شيء آخر.</translation>
    </message>
    <message>
        <source>between or among</source>
        <translation>بين اثنين أو وسط كثيرين</translation>
    </message>
    <message>
        <source>in the middle of two things, or of many</source>
        <translation>في الوسط بين شيئين، أو وسط أشياء كثيرة</translation>
    </message>
    <message>
        <source>Between places something in the middle of two things, among in the middle of many; both also say with whom something is shared.</source>
        <translation>تضع between الشيء في الوسط بين شيئين، وamong وسط أشياء كثيرة؛ وكلتاهما تبيّن أيضًا مع من يُتقاسم الشيء.</translation>
    </message>
    <message>
        <source>inside or outside a limit</source>
        <translation>داخل حدّ أو خارجه</translation>
    </message>
    <message>
        <source>on one side of a wall or a limit</source>
        <translation>على جانب من جدار أو حدّ</translation>
    </message>
    <message>
        <source>Inside, outside, within and beyond say on which side of a wall or a limit something is.</source>
        <translation>تبيّن inside وoutside وwithin وbeyond على أي جانب من جدار أو حدّ يقع الشيء.</translation>
    </message>
    <message>
        <source>where to</source>
        <translation>إلى أين</translation>
    </message>
    <message>
        <source>To gives the place a movement ends at; towards gives only its direction.</source>
        <translation>تحدد to المكان الذي تنتهي عنده الحركة، وtowards اتجاهها فقط.</translation>
    </message>
    <message>
        <source>where from</source>
        <translation>من أين</translation>
    </message>
    <message>
        <source>From gives the place a movement starts from, or where something comes from.</source>
        <translation>تحدد from المكان الذي تبدأ منه الحركة، أو مصدر الشيء.</translation>
    </message>
    <message>
        <source>going in, out, on or off</source>
        <translation>الدخول والخروج والصعود والنزول</translation>
    </message>
    <message>
        <source>entering or leaving a space or a surface</source>
        <translation>دخول مكان أو سطح أو مغادرته</translation>
    </message>
    <message>
        <source>Into and onto say that a movement enters a space or a surface; out of and off that it leaves one.</source>
        <translation>تبيّن into وonto أن الحركة تدخل مكانًا أو تصل إلى سطح، وout of وoff أنها تغادره.</translation>
    </message>
    <message>
        <source>the way something goes</source>
        <translation>مسار الحركة</translation>
    </message>
    <message>
        <source>Across, through, along, past, over, around, up and down describe the path a movement takes.</source>
        <translation>تصف across وthrough وalong وpast وover وaround وup وdown المسار الذي تسلكه الحركة.</translation>
    </message>
    <message>
        <source>verb and preposition</source>
        <translation>الفعل وحرف الجر</translation>
    </message>
    <message>
        <source>The verb decides the preposition: learn the pair.</source>
        <translation>الفعل هو الذي يحدد حرف الجر: احفظ الاثنين معًا.</translation>
    </message>
    <message>
        <source>adjective and preposition</source>
        <translation>الصفة وحرف الجر</translation>
    </message>
    <message>
        <source>The adjective decides the preposition: learn the pair.</source>
        <translation>الصفة هي التي تحدد حرف الجر: احفظ الاثنين معًا.</translation>
    </message>
    <message>
        <source>noun and preposition</source>
        <translation>الاسم وحرف الجر</translation>
    </message>
    <message>
        <source>The noun decides the preposition: learn the pair.</source>
        <translation>الاسم هو الذي يحدد حرف الجر: احفظ الاثنين معًا.</translation>
    </message>
    <message>
        <source>phrasal verbs</source>
        <translation>الأفعال المركبة</translation>
    </message>
    <message>
        <source>a verb whose meaning changes with the small word after it</source>
        <translation>فعل يتغير معناه بالكلمة الصغيرة التي بعده</translation>
    </message>
    <message>
        <source>A phrasal verb has its own meaning with its particle: learn the pair.</source>
        <translation>للفعل المركب مع أداته معنى خاص به: احفظ الاثنين معًا.</translation>
    </message>
    <message>
        <source>means of transport and communication</source>
        <translation>وسائل النقل والاتصال</translation>
    </message>
    <message>
        <source>how someone travels or sends something</source>
        <translation>كيف يسافر شخص أو يرسل شيئًا</translation>
    </message>
    <message>
        <source>By stands before a means of transport or communication without an article; on foot is the exception.</source>
        <translation>تأتي by دون أداة تعريف قبل وسيلة نقل أو اتصال؛ والاستثناء هو on foot.</translation>
    </message>
    <message>
        <source>fixed expressions</source>
        <translation>التعابير الثابتة</translation>
    </message>
    <message>
        <source>The preposition belongs to a fixed expression: learn it as a whole.</source>
        <translation>حرف الجر جزء من تعبير ثابت: احفظ التعبير كاملًا.</translation>
    </message>
    <message>
        <source>who does it</source>
        <translation>من يقوم بالفعل</translation>
    </message>
    <message>
        <source>who or what does the action</source>
        <translation>من أو ما الذي يقوم بالفعل</translation>
    </message>
    <message>
        <source>By names who or what does the action, after a passive verb or a work.</source>
        <translation>تحدد by من أو ما الذي يقوم بالفعل، بعد فعل مبني للمجهول أو مع عمل فني أو أدبي.</translation>
    </message>
    <message>
        <source>tool, company or feature</source>
        <translation>الأداة أو المرافقة أو الصفة</translation>
    </message>
    <message>
        <source>what is used, what someone has or wears, or who is along</source>
        <translation>ما يُستعمل، أو ما يملكه شخص أو يرتديه، أو من يرافقه</translation>
    </message>
    <message>
        <source>With names the tool used, a feature someone has, or who is along; in names what someone wears.</source>
        <translation>تحدد with الأداة المستعملة، أو صفة يملكها شخص، أو من يرافقه؛ وتحدد in ما يرتديه الشخص.</translation>
    </message>
    <message>
        <source>the way it is done</source>
        <translation>طريقة الفعل</translation>
    </message>
    <message>
        <source>how something is done</source>
        <translation>كيف يُفعل الشيء</translation>
    </message>
    <message>
        <source>By with a verb in -ing or a method says how something is done.</source>
        <translation>تبيّن by مع فعل بصيغة -ing أو مع طريقة كيف يُفعل الشيء.</translation>
    </message>
    <message>
        <source>purpose or receiver</source>
        <translation>الغرض أو المستفيد</translation>
    </message>
    <message>
        <source>For names who receives something, or the purpose of something.</source>
        <translation>تحدد for من يتلقى الشيء، أو الغرض منه.</translation>
    </message>
    <message>
        <source>what it is about</source>
        <translation>موضوع الشيء</translation>
    </message>
    <message>
        <source>the subject of something</source>
        <translation>موضوع شيء ما</translation>
    </message>
    <message>
        <source>About and on give the subject of a talk, a book or a thought.</source>
        <translation>تحدد about وon موضوع حديث أو كتاب أو فكرة.</translation>
    </message>
    <message>
        <source>likeness or role</source>
        <translation>التشابه أو الدور</translation>
    </message>
    <message>
        <source>Like compares with something similar; as gives a role or a function.</source>
        <translation>تقارن like بشيء مشابه؛ وتحدد as دورًا أو وظيفة.</translation>
    </message>
    <message>
        <source>part, amount or belonging</source>
        <translation>الجزء أو الكمية أو الانتماء</translation>
    </message>
    <message>
        <source>a part, an amount, or what something belongs to</source>
        <translation>جزء أو كمية، أو ما ينتمي إليه الشيء</translation>
    </message>
    <message>
        <source>Of links a part, an amount or a feature to what it belongs to.</source>
        <translation>تربط of جزءًا أو كمية أو صفة بما تنتمي إليه.</translation>
    </message>
    <message>
        <source>reason or cause</source>
        <translation>السبب</translation>
    </message>
    <message>
        <source>the reason something happens</source>
        <translation>سبب حدوث الشيء</translation>
    </message>
    <message>
        <source>Because of, due to and from give the cause of something.</source>
        <translation>تحدد because of وdue to وfrom سبب الشيء.</translation>
    </message>
    <message>
        <source>for or against</source>
        <translation>مع أو ضد</translation>
    </message>
    <message>
        <source>pressing on, hitting or opposing something, or supporting it</source>
        <translation>الضغط على شيء أو الاصطدام به أو معارضته أو تأييده</translation>
    </message>
    <message>
        <source>Against says that something presses on or hits something, or that someone opposes it; for that they support it.</source>
        <translation>تبيّن against أن الشيء يضغط على شيء أو يصطدم به، أو أن شخصًا يعارضه؛ وتبيّن for أنه يؤيده.</translation>
    </message>
    <message>
        <source>exception or contrast</source>
        <translation>الاستثناء أو المخالفة</translation>
    </message>
    <message>
        <source>something left out, or true all the same</source>
        <translation>شيء مستثنى، أو صحيح رغم ذلك</translation>
    </message>
    <message>
        <source>Except and apart from leave something out; despite says that something is true all the same.</source>
        <translation>تستثني except وapart from شيئًا؛ وتبيّن despite أن الشيء صحيح رغم ذلك.</translation>
    </message>
    <message>
        <source>amounts and measures</source>
        <translation>الكميات والمقاييس</translation>
    </message>
    <message>
        <source>an amount, a rate or a measure</source>
        <translation>كمية أو معدل أو مقياس</translation>
    </message>
    <message>
        <source>By, at, over, under and per give amounts, speeds, differences and rates.</source>
        <translation>تحدد by وat وover وunder وper الكميات والسرعات والفروق والمعدلات.</translation>
    </message>
    <message>
        <source>close to something, or on one of its sides</source>
        <translation>قريب من شيء، أو أمامه أو خلفه</translation>
    </message>
    <message>
        <source>the place a movement ends at, or its direction</source>
        <translation>المكان الذي تنتهي عنده الحركة، أو اتجاهها</translation>
    </message>
    <message>
        <source>the place a movement starts, or the source of something</source>
        <translation>المكان الذي تبدأ منه الحركة، أو مصدر الشيء</translation>
    </message>
    <message>
        <source>the path a movement takes</source>
        <translation>الطريق على طول شيء أو عبره أو مرورًا به</translation>
    </message>
    <message>
        <source>the verb before it needs a particular preposition</source>
        <translation>الفعل الذي قبل الفراغ يتطلب حرف جر بعينه</translation>
    </message>
    <message>
        <source>the adjective before it needs a particular preposition</source>
        <translation>الصفة التي قبل الفراغ تتطلب حرف جر بعينه</translation>
    </message>
    <message>
        <source>the noun before it needs a particular preposition</source>
        <translation>الاسم الذي قبل الفراغ يتطلب حرف جر بعينه</translation>
    </message>
    <message>
        <source>a fixed expression, learned whole</source>
        <translation>جزء من تعبير ثابت</translation>
    </message>
    <message>
        <source>who receives it, or its purpose</source>
        <translation>لمن هو، أو ما الغرض منه</translation>
    </message>
    <message>
        <source>a likeness, or the role something has</source>
        <translation>كيف يبدو الشيء، أو الدور الذي يؤديه</translation>
    </message>
</context>
<context>
    <name>SentencePreview</name>
    <message>
        <source>Pre&amp;view of the sentence:</source>
        <extracomment>Sentence-bank editor: caption over the drawings of the sentence under the cursor.</extracomment>
        <translation>معاينة الجملة(&amp;V):</translation>
    </message>
    <message>
        <source>Three &amp;more</source>
        <extracomment>Sentence-bank editor: draws the sentence under the cursor three more times.</extracomment>
        <translation>ثلاث أخرى(&amp;M)</translation>
    </message>
    <message>
        <source>Preview: the sentence under the cursor, drawn three times</source>
        <extracomment>Sentence-bank editor: read out for the preview of the sentence under the cursor.</extracomment>
        <translation>معاينة: الجملة التي تحت المؤشر، مسحوبة ثلاث مرات</translation>
    </message>
    <message>
        <source>Draw the sentence three more times</source>
        <extracomment>Sentence-bank editor: read out for the button that draws three more.</extracomment>
        <translation>اسحب الجملة ثلاث مرات أخرى</translation>
    </message>
    <message>
        <source>Put the cursor on a sentence to see it drawn.</source>
        <extracomment>Sentence-bank editor: the preview when the cursor stands on no sentence.</extracomment>
        <translation>ضع المؤشر على جملة لترى سحبها.</translation>
    </message>
    <message>
        <source>This sentence, or a list it draws from, has a fault; see the faults below.</source>
        <extracomment>Sentence-bank editor: the preview of a sentence the check finds a fault in.</extracomment>
        <translation>في هذه الجملة، أو في قائمة تأخذ منها كلماتها، خطأ؛ انظر الأخطاء أدناه.</translation>
    </message>
</context>
<context>
    <name>TfPrepositions</name>
    <message>
        <source>English Grammar</source>
        <extracomment>Window title.</extracomment>
        <translation>قواعد اللغة الإنجليزية</translation>
    </message>
    <message>
        <source>English Grammar: Prepositions.</source>
        <extracomment>Title line at the top of the window.</extracomment>
        <translation>قواعد اللغة الإنجليزية: حروف الجر.</translation>
    </message>
    <message>
        <source>Question:</source>
        <extracomment>Heading above the sentence, seen only before the window starts; the program shows the heading &quot;Question&quot; or &quot;Question 3/20&quot; here.</extracomment>
        <translation>السؤال:</translation>
    </message>
    <message>
        <source>Type each preposition over its blank. F3 selects the next blank, Enter answers and then asks the next question, Shift+Enter starts a new line.</source>
        <extracomment>F3, Enter and Shift+Enter are key names; write them as the keys are labelled in your language.</extracomment>
        <translation>اكتب كل حرف جر فوق الفراغ الخاص به. يحدد المفتاح F3 الفراغ التالي، ويُرسل Enter الإجابة ثم يعرض السؤال التالي، ويبدأ Shift+Enter سطرًا جديدًا.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>memo</comment>
        <extracomment>Screen-reader name of the box that holds the sentence to complete.</extracomment>
        <translation>السؤال</translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <extracomment>Heading above the box that shows the correct sentence.</extracomment>
        <translation>الإجابة الصحيحة:</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <extracomment>Screen-reader name of the box that shows the correct sentence.</extracomment>
        <translation>الإجابة الصحيحة</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>Heading above the score boxes.</extracomment>
        <translation>التقييم:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Evaluation: how many questions have been asked so far (a count, not a button).
----------
Evaluation box: how many questions have been asked so far.</extracomment>
        <translation>الأسئلة</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Evaluation: how many answers were right (a count).
----------
Evaluation box: how many answers were right.</extracomment>
        <translation>الصحيحة</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Evaluation: how many answers were wrong (a count).
----------
Evaluation box: how many answers were wrong.</extracomment>
        <translation>الخاطئة</translation>
    </message>
    <message>
        <source>No answer</source>
        <extracomment>Evaluation: how many questions were skipped without an answer (a count).
----------
Evaluation box: how many questions were skipped.</extracomment>
        <translation>بلا إجابة</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Evaluation: the score in percent.
----------
Evaluation box: the score in percent.</extracomment>
        <translation>نسبة النجاح</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Button that shows the next sentence (choose a verb or a noun, as buttons read in your language); the letter after &amp; is its Alt shortcut.</extracomment>
        <translation>سؤال(&amp;Q)</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <extracomment>Button that checks the typed sentence; the letter after &amp; is its Alt shortcut and must differ from the Question button&apos;s.</extracomment>
        <translation>إجابة(&amp;A)</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>إجابة</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <extracomment>Menu with New and Exit; a test here is one round of questions. The letter after &amp; is the Alt shortcut; menu titles need different letters.</extracomment>
        <translation>اختبار(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu title.</extracomment>
        <translation>خيارات(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Submenu listing the interface languages, each in its own name.</extracomment>
        <translation>اللغة(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <extracomment>Menu title.</extracomment>
        <translation>إضافات(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>مساعدة(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Test menu: start a new test.</extracomment>
        <translation>جديد(&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Test menu: end the program.</extracomment>
        <translation>خروج(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows the program&apos;s name and version.</extracomment>
        <translation>حول(&amp;A)</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <extracomment>Error box text when an error has no message of its own.</extracomment>
        <translation>حدث خطأ غير متوقع</translation>
    </message>
    <message>
        <source>Press OK to continue, or Abort to end the program.</source>
        <extracomment>Last line of the error box; OK and Abort are its buttons, named as your desktop names them.</extracomment>
        <translation>اضغط «حسنًا» للمتابعة، أو «أجهض» لإنهاء البرنامج.</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>ملف نصي (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets.</extracomment>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>This file already exists:
%1

Do you want to replace it?</source>
        <extracomment>%1 is the path of an exercise sheet.</extracomment>
        <translation>هذا الملف موجود مسبقًا:
%1

هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>These files already exist:
%1

Do you want to replace them?</source>
        <extracomment>%1 lists the paths of both exercise sheets, one a line.</extracomment>
        <translation>هذه الملفات موجودة مسبقًا:
%1

هل تريد استبدالها؟</translation>
    </message>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <extracomment>Caption of the About box; Quorvel is the program&apos;s name.</extracomment>
        <translation>حول «Quorvel»</translation>
    </message>
    <message>
        <source>English grammar:
Prepositions exercise generator.

Version %1</source>
        <extracomment>About box; %1 is the version number.</extracomment>
        <translation>قواعد اللغة الإنجليزية:
مولّد تمارين حروف الجر.

الإصدار %1</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks.</extracomment>
        <translation>تغيّرت بقية الجملة أيضًا.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a test.</extracomment>
        <translation>السؤال</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence: question %1 of %2, for example &quot;Question 3/20&quot;.</extracomment>
        <translation>السؤال %1/%2</translation>
    </message>
    <message>
        <source>All questions done. Prepositions test finished.</source>
        <translation>اكتملت جميع الأسئلة. انتهى اختبار حروف الجر.</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <extracomment>Shown in the correct-answer box after a right answer.</extracomment>
        <translation>إجابتك صحيحة!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <extracomment>Error after Options &gt; Number of questions; %1 is what the learner typed.</extracomment>
        <translation>«%1» ليس عددًا صحيحًا صالحًا</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <extracomment>Error while writing an exercise sheet; %1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>تعذّر إنشاء الملف «%1»: %2</translation>
    </message>
    <message>
        <source>The name contains a character that file names cannot hold</source>
        <extracomment>Reason why an exercise sheet could not be written.</extracomment>
        <translation>يحتوي الاسم على حرف لا يمكن استخدامه في أسماء الملفات</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <extracomment>Separator between the prepositions listed for a screen reader.</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>No answer. The prepositions are: %1.</source>
        <extracomment>Screen-reader text after a skipped or empty answer; %1 lists the prepositions.</extracomment>
        <translation>لا توجد إجابة. حروف الجر هي: %1.</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too. The prepositions are: %1.</source>
        <extracomment>Screen-reader text; %1 lists the prepositions.</extracomment>
        <translation>تغيّرت بقية الجملة أيضًا. حروف الجر هي: %1.</translation>
    </message>
    <message>
        <source>Blank %1: left empty, correct is %2.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 the right preposition.</extracomment>
        <translation>الفراغ %1: تُرك فارغًا، والصحيح %2.</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>الفراغ %1: كتبت %2، والصحيح %3.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <extracomment>Button beside OK in the message at the end of a test, shown when sentences are due: starts a practice of them, as Test &gt; Practise mistakes does. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>التدرب على الأخطاء(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Review last test</source>
        <translation>مراجعة آخر اختبار(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>حذف سجلي(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Open sentence bank...</source>
        <translation>فتح بنك جمل(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Built-in sentences</source>
        <translation>الجمل المضمّنة(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Print exercise...</source>
        <translation>طباعة تمرين(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Save sentences as bank...</source>
        <translation>حفظ الجمل كبنك(&amp;S)...</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>قواعد اللغة الإنجليزية: %1</translation>
    </message>
    <message>
        <source>Creating the PDF exercise...</source>
        <translation>جارٍ إنشاء تمرين PDF...</translation>
    </message>
    <message>
        <source>Create P&amp;DF exercise...</source>
        <translation>إنشاء تمرين PDF(&amp;D)...</translation>
    </message>
    <message>
        <source>Answer by &amp;choosing</source>
        <extracomment>Options menu, a check mark: four prepositions are offered for each blank, to choose by button or number key instead of typing. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>الإجابة بالاختيار(&amp;C)</translation>
    </message>
    <message>
        <source>%1. Blank %2 of %3 selected</source>
        <extracomment>Screen-reader description of the sentence box while answering by choosing: %1 is the heading such as &quot;Question 3/20&quot;, then which blank of how many the options fill.</extracomment>
        <translation>%1. الفراغ %2 من %3 محدد</translation>
    </message>
    <message>
        <source>Press Enter or Question for the first sentence.</source>
        <extracomment>Shown greyed in the empty sentence box before the first question; Enter is the key, Question the button&apos;s name.</extracomment>
        <translation>اضغط Enter أو «سؤال» لعرض الجملة الأولى.</translation>
    </message>
    <message>
        <source>&amp;Forgive spaces and capitals</source>
        <extracomment>Options menu, a check mark: a sentence counts as correct when its prepositions are right but written with other capitals or with extra spaces. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>التسامح مع المسافات والأحرف الكبيرة(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <extracomment>Button beside OK in the message at the end of a test: opens the review of the test just finished. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>مراجعة(&amp;R)</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>التدريب</translation>
    </message>
    <message>
        <source>Practice %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a practice: question %1 of %2, for example &quot;Practice 3/12&quot;.</extracomment>
        <translation>التدريب %1/%2</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter).</source>
        <extracomment>A blank that holds the right preposition with another capital; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>الفراغ %1: كتبت %2، والصحيح %3 (حرف كبير).</translation>
    </message>
    <message>
        <source>Blank %1: right preposition, extra spaces.</source>
        <extracomment>A blank that holds the right preposition with spaces around it; %1 is its number.</extracomment>
        <translation>الفراغ %1: حرف الجر صحيح، مع مسافات زائدة.</translation>
    </message>
    <message>
        <source>Answer &amp;evaluation</source>
        <extracomment>Submenu choosing what false and missing answers cost; its entries such as &quot;1 -1&quot; are formulas and are not translated.</extracomment>
        <translation>تقييم الإجابات(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <extracomment>Language menu entry: follow the language of the desktop.</extracomment>
        <translation>افتراضي النظام(&amp;S)</translation>
    </message>
    <message>
        <source>Pro&amp;gress...</source>
        <translation>التقدّم(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Number of questions</source>
        <extracomment>Label of the dialog that asks for the length of the next test (20 to 359).</extracomment>
        <translation>عدد الأسئلة(&amp;N)</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter and extra spaces).</source>
        <extracomment>A blank with another capital and extra spaces; %1 is its number, %2 what the learner typed without the spaces, %3 the right preposition.</extracomment>
        <translation>الفراغ %1: كتبت %2، والصحيح %3 (حرف كبير ومسافات زائدة).</translation>
    </message>
    <message>
        <source>Export flashcards for &amp;Anki...</source>
        <extracomment>Extras menu: writes a deck file for the flashcard program Anki.</extracomment>
        <translation>تصدير بطاقات لـ Anki(&amp;A)...</translation>
    </message>
    <message>
        <source>Export &amp;quiz for a learning platform...</source>
        <extracomment>Extras menu: writes the sentences as a quiz for Moodle or for platforms that import QTI.</extracomment>
        <translation>تصدير اختبار لمنصة تعليمية(&amp;Q)...</translation>
    </message>
    <message>
        <source>A part of Quorvel is missing: %1</source>
        <extracomment>Error when a part of the installed program (a library file) cannot be loaded; %1 is the system&apos;s reason, naming the file.</extracomment>
        <translation>جزء من Quorvel مفقود: %1</translation>
    </message>
    <message>
        <source>Daily &amp;goal...</source>
        <extracomment>Options menu: opens a dialog asking how many questions a day the learner means to answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>الهدف اليومي(&amp;G)...</translation>
    </message>
    <message>
        <source>Second &amp;try before the answer</source>
        <extracomment>Options menu, a check mark: after a false answer the wrong blanks are marked and the learner answers once more before the sentence is scored and the correct one shown. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>محاولة ثانية قبل الإجابة(&amp;T)</translation>
    </message>
    <message>
        <source>Not yet right. Correct the sentence and answer once more.</source>
        <translation>ليست صحيحة بعد. صحّح الجملة وأجب مرة أخرى.</translation>
    </message>
    <message>
        <source>Not yet right: the marked blanks are wrong. Correct them and answer once more.</source>
        <translation>ليست صحيحة بعد: الفراغات المعلَّمة خاطئة. صحّحها وأجب مرة أخرى.</translation>
    </message>
    <message>
        <source>Wrong blanks: %1.</source>
        <translation>فراغات خاطئة: %1.</translation>
    </message>
    <message>
        <source>All sentences done. Practice finished.</source>
        <extracomment>Message at the end of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>اكتملت جميع الجمل. انتهى التمرين.</translation>
    </message>
    <message>
        <source>%1 of %2 correct, %3</source>
        <extracomment>The score under the message at the end of a test: %1 answers right of %2 questions, %3 their share with its percent sign, for example &quot;16 of 20 correct, 80%&quot;.</extracomment>
        <translation>%1 من %2 صحيحة، %3</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1. The prepositions are: %2.</source>
        <extracomment>Screen-reader text when the learner changed more than the blanks; %1 says what changed (for example &quot;the full stop is missing&quot;), %2 lists the prepositions.</extracomment>
        <translation>تغيّرت بقية الجملة أيضًا: %1. حروف الجر هي: %2.</translation>
    </message>
    <message>
        <source>; </source>
        <comment>change separator</comment>
        <extracomment>Between two changes the learner made to the sentence, as in &quot;a word was changed: &apos;house&apos; for &apos;home&apos;; the full stop is missing&quot;.</extracomment>
        <translation>؛ </translation>
    </message>
    <message>
        <source>the full stop is missing</source>
        <extracomment>A change the learner made to the sentence besides the blanks.</extracomment>
        <translation>النقطة في آخر الجملة ناقصة</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; is missing</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>العلامة &apos;%1&apos; ناقصة</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; was added</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>أُضيفت العلامة &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a word was changed: &apos;%1&apos; for &apos;%2&apos;</source>
        <extracomment>A change the learner made to the sentence: %1 is the word the learner wrote in place of the sentence&apos;s word %2 (both English).</extracomment>
        <translation>تغيّرت كلمة: &apos;%1&apos; بدلًا من &apos;%2&apos;</translation>
    </message>
    <message>
        <source>a word is missing: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word left out.</extracomment>
        <translation>كلمة ناقصة: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a word was added: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word added.</extracomment>
        <translation>أُضيفت كلمة: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the spaces were changed</source>
        <extracomment>A change the learner made to the sentence: the words are right, their spacing is not.</extracomment>
        <translation>تغيّرت المسافات</translation>
    </message>
    <message>
        <source>several words were changed</source>
        <extracomment>Said instead of naming the changes when the learner changed more than two words of the sentence.</extracomment>
        <translation>تغيّرت عدة كلمات</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks; %1 says what changed, for example &quot;the full stop is missing&quot;.</extracomment>
        <translation>تغيّرت بقية الجملة أيضًا: %1.</translation>
    </message>
    <message>
        <source>New sentence ban&amp;k...</source>
        <extracomment>Test menu: opens the editor on a new sentence bank.</extracomment>
        <translation>بنك جمل جديد(&amp;K)...</translation>
    </message>
    <message>
        <source>&amp;Edit sentence bank...</source>
        <extracomment>Test menu: opens the editor on the sentence bank in use (the built-in sentences as a copy).</extracomment>
        <translation>تحرير بنك الجمل(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Number of questions...</source>
        <extracomment>Options menu: opens a dialog asking how many questions the next test has.</extracomment>
        <translation>عدد الأسئلة(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Create exercise file...</source>
        <extracomment>Extras menu: writes a printable questions sheet and its answers sheet.</extracomment>
        <translation>إنشاء ملف تمرين(&amp;C)...</translation>
    </message>
    <message>
        <source>To&amp;pics...</source>
        <extracomment>Options menu: opens a dialog of check boxes, one per topic of the prepositions (time, place, ...); the next tests ask only sentences of the topics checked. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>الموضوعات(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Test menu: shows what the blank the cursor stands in asks for, without giving its preposition. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>تلميح(&amp;H)</translation>
    </message>
    <message>
        <source>The blanks of this question have no rules to hint at.</source>
        <extracomment>Tooltip of the greyed Test &gt; Hint entry: the sentence bank names no rule for any blank of the question on screen.</extracomment>
        <translation>لا توجد قواعد لفراغات هذا السؤال يمكن التلميح بها.</translation>
    </message>
    <message>
        <source>Correct. Also right here: %1.</source>
        <extracomment>Shown after a right answer that used another accepted preposition; %1 lists the sentence&apos;s own prepositions of those blanks (English), for example &quot;Correct. Also right here: near.&quot;</extracomment>
        <translation>صحيح. يصحّ هنا أيضًا: %1.</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3.</source>
        <extracomment>Under the correct sentence, why a wrong blank takes its preposition: %1 the blank&apos;s number, %2 the preposition (English), %3 the rule&apos;s name, for example &quot;Blank 2: on, days and dates.&quot;</extracomment>
        <translation>الفراغ %1: %2، %3.</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3 (%4).</source>
        <extracomment>As &quot;Blank %1: %2, %3.&quot; with %4 the rule&apos;s English examples, for example &quot;Blank 2: on, days and dates (on Monday, on 5 May).&quot;</extracomment>
        <translation>الفراغ %1: %2، %3 (%4).</translation>
    </message>
    <message>
        <source>Blank %1: %2</source>
        <extracomment>A hint for the blank the cursor stands in: %1 its number, %2 what the blank asks for without naming the preposition, for example &quot;Blank 1: a day or a date&quot;.</extracomment>
        <translation>الفراغ %1: %2</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics: every test asks all its sentences.</source>
        <translation>بنك الجمل المستخدم لا يحدد أي موضوعات: كل اختبار يسأل جميع جمله.</translation>
    </message>
    <message>
        <source>No printer is installed on this computer. The sheets can be made as a PDF instead, to print elsewhere.</source>
        <extracomment>Extras &gt; Print exercise... on a computer without a printer.</extracomment>
        <translation>لا توجد طابعة مثبتة على هذا الحاسوب. يمكن إنشاء الأوراق بصيغة PDF بدلًا من ذلك لطباعتها في مكان آخر.</translation>
    </message>
    <message>
        <source>Make a &amp;PDF...</source>
        <extracomment>Button of the no-printer message: opens Extras &gt; Create PDF exercise... instead.</extracomment>
        <translation>إنشاء &amp;PDF...</translation>
    </message>
    <message>
        <source>Listen to the sentence</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button with a loudspeaker beside Answer: reads the sentence aloud (before the answer with a pause at each blank, after it whole).</extracomment>
        <translation>الاستماع إلى الجملة</translation>
    </message>
    <message>
        <source>L&amp;isten</source>
        <extracomment>Test menu: reads the sentence aloud; before the answer the blanks are pauses, after it the whole sentence is read. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>استماع(&amp;I)</translation>
    </message>
    <message>
        <source>New listenin&amp;g test</source>
        <extracomment>Test menu: start a test in which each sentence is read aloud whole and the learner types what was heard. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>اختبار استماع جديد(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Read aloud after each answer</source>
        <extracomment>Options menu, a check mark: the correct sentence is read aloud after each answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>القراءة بصوت عالٍ بعد كل إجابة(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Voice...</source>
        <extracomment>Options menu: choose the voice and the speed of the reading aloud. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>الصوت(&amp;V)...</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a listening test (Test &gt; New listening test).</extracomment>
        <translation>استماع</translation>
    </message>
    <message>
        <source>Listening %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a listening test: question %1 of %2, for example &quot;Listening 3/20&quot;.</extracomment>
        <translation>استماع %1/%2</translation>
    </message>
    <message>
        <source>Install an English voice in the Windows settings to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Windows: no English voice is installed.</extracomment>
        <translation>ثبّت صوتًا إنجليزيًا في إعدادات Windows لسماع الجمل.</translation>
    </message>
    <message>
        <source>Install qt6-speech-flite-plugin to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Linux: no speech engine or English voice is installed; qt6-speech-flite-plugin is a package name.</extracomment>
        <translation>ثبّت qt6-speech-flite-plugin لسماع الجمل.</translation>
    </message>
    <message>
        <source>Reading the sentences aloud...</source>
        <extracomment>Progress while the sentences of an Anki deck &quot;With sound&quot; are turned into audio.</extracomment>
        <translation>جارٍ قراءة الجمل بصوت عالٍ...</translation>
    </message>
    <message>
        <source>Listen to the sentence (%1)</source>
        <extracomment>Tooltip of the loudspeaker button beside Answer; %1 is its key, Ctrl+L.</extracomment>
        <translation>الاستماع إلى الجملة (%1)</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Time</source>
        <extracomment>A topic of prepositions: when, how long, from or until when.</extracomment>
        <translation>الزمن</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>A topic of prepositions: where something is.</extracomment>
        <translation>المكان</translation>
    </message>
    <message>
        <source>Movement</source>
        <extracomment>A topic of prepositions: direction or path.</extracomment>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>Dependent prepositions</source>
        <extracomment>A topic: prepositions required by the word before them (depend on, good at).</extracomment>
        <translation>حروف الجر المرتبطة</translation>
    </message>
    <message>
        <source>Fixed phrases</source>
        <extracomment>A topic: fixed expressions (by bus, on purpose, at least).</extracomment>
        <translation>التعابير الثابتة</translation>
    </message>
    <message>
        <source>Other uses</source>
        <extracomment>A topic: agent, means, purpose, comparison, exception, part (written by, for you).</extracomment>
        <translation>استخدامات أخرى</translation>
    </message>
</context>
<context>
    <name>TopicChoice</name>
    <message>
        <source>Topics</source>
        <extracomment>The topic check boxes&apos; list, as a screen reader names it.</extracomment>
        <translation>المواضيع</translation>
    </message>
    <message>
        <source>The sentences of this bank name no topics.</source>
        <extracomment>Beside the topics of a bank whose sentences name none.</extracomment>
        <translation>لا تذكر جمل هذا البنك أي موضوع.</translation>
    </message>
    <message>
        <source>No sentence of this bank has this topic.</source>
        <extracomment>Over a topic that has no sentence in the bank in use.</extracomment>
        <translation>لا توجد في هذا البنك جملة من هذا الموضوع.</translation>
    </message>
</context>
<context>
    <name>TopicsDialog</name>
    <message>
        <source>New tests ask sentences of these topics:</source>
        <extracomment>Options &gt; Topics: above one check box per topic of the prepositions.</extracomment>
        <translation>الاختبارات الجديدة تسأل جملاً من هذه الموضوعات:</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu bar: the size of the text and the colours.</extracomment>
        <translation>عرض(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Larger text</source>
        <extracomment>View menu: the sentences and the feedback in larger type (Ctrl++).</extracomment>
        <translation>تكبير النص(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Smaller text</source>
        <extracomment>View menu: the sentences and the feedback in smaller type (Ctrl+-).</extracomment>
        <translation>تصغير النص(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Normal text size</source>
        <extracomment>View menu: the sentences and the feedback in the type size of a first start (Ctrl+0).</extracomment>
        <translation>حجم النص العادي(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <extracomment>View menu, a check mark: light text on dark backgrounds in every window.</extracomment>
        <translation>داكن(&amp;D)</translation>
    </message>
</context>
<context>
    <name>VoiceDialog</name>
    <message>
        <source>&amp;Try</source>
        <extracomment>Voice dialog: button that reads a sample sentence with the voice and rate chosen.</extracomment>
        <translation>تجربة(&amp;T)</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>Caption of Options &gt; Voice.</extracomment>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <extracomment>Voice dialog: the speech engine (a program installed in the system).</extracomment>
        <translation>المحرك(&amp;E):</translation>
    </message>
    <message>
        <source>V&amp;oice:</source>
        <extracomment>Voice dialog: the English voices the engine offers.</extracomment>
        <translation>الصوت(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Rate:</source>
        <extracomment>Voice dialog: how fast the voice reads, slow to the left.</extracomment>
        <translation>السرعة(&amp;R):</translation>
    </message>
</context>
<context>
    <name>WrittenMessage</name>
    <message>
        <source>Show in &amp;folder</source>
        <extracomment>Button of the message after a file is written: opens its folder in the file manager.</extracomment>
        <translation>إظهار في المجلد(&amp;F)</translation>
    </message>
    <message>
        <source>Nothing on this computer can open it. The file is here:
%1</source>
        <extracomment>The desktop has no program to open a file or folder with; %1 is the file&apos;s full path.</extracomment>
        <translation>لا يوجد على هذا الحاسوب برنامج يفتحه. الملف موجود هنا:
%1</translation>
    </message>
    <message>
        <source>Written: %1 (1 question).</source>
        <extracomment>%1 is the name of the file written.</extracomment>
        <translation>تمت الكتابة: %1 (سؤال واحد).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln questions).</source>
        <extracomment>%1 is the name of the file written; every version&apos;s questions counted.</extracomment>
        <translation>
            <numerusform>تمت الكتابة: %1 (عدد الأسئلة: %Ln).</numerusform>
            <numerusform>تمت الكتابة: %1 (عدد الأسئلة: %Ln).</numerusform>
            <numerusform>تمت الكتابة: %1 (عدد الأسئلة: %Ln).</numerusform>
            <numerusform>تمت الكتابة: %1 (عدد الأسئلة: %Ln).</numerusform>
            <numerusform>تمت الكتابة: %1 (عدد الأسئلة: %Ln).</numerusform>
            <numerusform>تمت الكتابة: %1 (عدد الأسئلة: %Ln).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 card).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>تمت الكتابة: %1 (بطاقة واحدة).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln cards).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>
            <numerusform>تمت الكتابة: %1 (عدد البطاقات: %Ln).</numerusform>
            <numerusform>تمت الكتابة: %1 (عدد البطاقات: %Ln).</numerusform>
            <numerusform>تمت الكتابة: %1 (عدد البطاقات: %Ln).</numerusform>
            <numerusform>تمت الكتابة: %1 (عدد البطاقات: %Ln).</numerusform>
            <numerusform>تمت الكتابة: %1 (عدد البطاقات: %Ln).</numerusform>
            <numerusform>تمت الكتابة: %1 (عدد البطاقات: %Ln).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 sentence).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>تمت الكتابة: %1 (جملة واحدة).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln sentences).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>
            <numerusform>تمت الكتابة: %1 (عدد الجمل: %Ln).</numerusform>
            <numerusform>تمت الكتابة: %1 (عدد الجمل: %Ln).</numerusform>
            <numerusform>تمت الكتابة: %1 (عدد الجمل: %Ln).</numerusform>
            <numerusform>تمت الكتابة: %1 (عدد الجمل: %Ln).</numerusform>
            <numerusform>تمت الكتابة: %1 (عدد الجمل: %Ln).</numerusform>
            <numerusform>تمت الكتابة: %1 (عدد الجمل: %Ln).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>it is a folder</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>ليس قاعدة بيانات SQLite</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>الملف مبتور</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2) and cannot be renamed aside. Your answers are not being kept.</source>
        <translation>تتعذّر قراءة السجل %1 (%2)، وتتعذّر إعادة تسميته لوضعه جانبًا. لا يتم حفظ إجاباتك.</translation>
    </message>
    <message>
        <source>The record %1 could not be read (%2). It has been renamed to %3, and a fresh record has been started.</source>
        <translation>تعذّرت قراءة السجل %1 (%2). أُعيدت تسميته إلى %3، وبُدئ سجل جديد.</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2). Your answers are not being kept.</source>
        <translation>تتعذّر قراءة السجل %1 (%2). لا يتم حفظ إجاباتك.</translation>
    </message>
    <message>
        <source>Your answers are not being kept: the record %1 cannot be written (%2).</source>
        <translation>لا يتم حفظ إجاباتك: تتعذّر الكتابة في السجل %1 (%2).</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>يتعذّر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>The record %1 was written by a newer version of Quorvel. It is left as it is, and your answers are not being kept.</source>
        <translation>كُتب السجل %1 بإصدار أحدث من Quorvel. تُرك السجل كما هو، ولا يتم حفظ إجاباتك.</translation>
    </message>
    <message>
        <source>it holds other data</source>
        <translation>يحتوي على بيانات أخرى</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be written (%2).</source>
        <translation>لم يعد يتم حفظ إجاباتك: تتعذّر الكتابة في السجل %1 (%2).</translation>
    </message>
    <message>
        <source>it cannot be renamed</source>
        <translation>تتعذّر إعادة تسميته</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be read (%2).</source>
        <translation>لم يعد يتم حفظ إجاباتك: تتعذّر قراءة السجل %1 (%2).</translation>
    </message>
    <message>
        <source>the record is not open</source>
        <translation>السجل غير مفتوح</translation>
    </message>
    <message>
        <source>template %1 of the sentence bank &quot;%2&quot; is unknown</source>
        <translation>القالب %1 في بنك الجمل «%2» غير معروف</translation>
    </message>
</context>
<context>
    <name>quorvel::exercise::SheetTexts</name>
    <message>
        <source>English Grammar: Prepositions.</source>
        <translation>قواعد اللغة الإنجليزية: حروف الجر.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <source>Version %1 of %2</source>
        <translation>النسخة %1 من %2</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>مفتاح الإجابات</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>قواعد اللغة الإنجليزية: %1</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>الدرجة:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>البذرة %1</translation>
    </message>
    <message>
        <source>Version %1: %2 blanks</source>
        <translation>النسخة %1: عدد الفراغات %2</translation>
    </message>
    <message>
        <source>Topics: %1</source>
        <translation>المواضيع: %1</translation>
    </message>
</context>
</TS>

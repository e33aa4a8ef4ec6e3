<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AnkiExportDialog</name>
    <message>
        <source>Export flashcards for Anki</source>
        <extracomment>Title of the dialog that writes a deck file for the flashcard program Anki.</extracomment>
        <translation>Anki için bilgi kartlarını dışa aktar</translation>
    </message>
    <message>
        <source>&amp;My mistakes</source>
        <extracomment>Choice: the sentences the learner has not learned yet.</extracomment>
        <translation>&amp;Hatalarım</translation>
    </message>
    <message>
        <source>Sentences of the &amp;bank in use</source>
        <extracomment>Choice: every sentence of the sentence bank the drill uses now.</extracomment>
        <translation>&amp;Kullanılan bankanın cümleleri</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Dosya:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>S&amp;eç...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Dosya seç</translation>
    </message>
    <message>
        <source>Sentences not learned yet: %1. Each comes as you last missed it, with what you wrote then.</source>
        <translation>Henüz öğrenilmemiş cümleler: %1. Her biri en son yanlış yaptığınız hâliyle, o zaman yazdığınızla birlikte gelir.</translation>
    </message>
    <message>
        <source>The record holds no mistakes yet.</source>
        <translation>Kayıtta henüz hata yok.</translation>
    </message>
    <message>
        <source>Every sentence of the bank once: %1 cards.</source>
        <extracomment>%1 is the number of sentences in the bank.</extracomment>
        <translation>Bankadaki her cümle bir kez: %1 kart.</translation>
    </message>
    <message>
        <source>Quorvel flashcards.apkg</source>
        <extracomment>The proposed name of the deck file; keep the extension .apkg.</extracomment>
        <translation>Quorvel kartları.apkg</translation>
    </message>
    <message>
        <source>Anki deck (*.apkg)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Anki destesi (*.apkg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>With &amp;sound</source>
        <extracomment>Check box: each card&apos;s sentence is also read aloud (an audio file in the deck).</extracomment>
        <translation>&amp;Sesli</translation>
    </message>
</context>
<context>
    <name>AnswerChoices</name>
    <message>
        <source>Click a preposition, or press its number in the question box, to put it into the selected blank.</source>
        <extracomment>Tooltip of the row of four prepositions below the sentence.</extracomment>
        <translation>Seçili boşluğa yerleştirmek için bir edata tıklayın ya da soru kutusunda numarasına basın.</translation>
    </message>
    <message>
        <source>Prepositions to choose from</source>
        <extracomment>Screen-reader name of the row of four prepositions to choose from.</extracomment>
        <translation>Seçilebilecek edatlar</translation>
    </message>
    <message>
        <source>Option %1: %2</source>
        <extracomment>Screen-reader name of an option button: %1 is its number (the key that chooses it), %2 the English preposition it puts into the blank.</extracomment>
        <translation>Seçenek %1: %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <extracomment>Screen-reader name of an option button while no blank is selected; %1 is its number.</extracomment>
        <translation>Seçenek %1</translation>
    </message>
</context>
<context>
    <name>BankDialogs</name>
    <message>
        <source>Open sentence bank</source>
        <translation>Cümle bankası aç</translation>
    </message>
    <message>
        <source>Save sentences as bank</source>
        <translation>Cümleleri banka olarak kaydet</translation>
    </message>
    <message>
        <source>Sentence banks (*.qvbank)</source>
        <translation>Cümle bankaları (*.qvbank)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Sentences.qvbank</source>
        <translation>Cümleler.qvbank</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be used; the sentences in use stay.</source>
        <translation>%1 cümle bankası kullanılamıyor; kullanımdaki cümleler değişmeden kalıyor.</translation>
    </message>
    <message>
        <source>... and 1 more error</source>
        <translation>... ve 1 hata daha</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more errors</source>
        <translation>
            <numerusform>... ve %n hata daha</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankEditor</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Sentence-bank editor: the File menu.</extracomment>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Sentence-bank editor: the Edit menu.</extracomment>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Sentence-bank editor, File menu.</extracomment>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <extracomment>Sentence-bank editor, File menu: save under another name.</extracomment>
        <translation>&amp;Farklı kaydet...</translation>
    </message>
    <message>
        <source>&amp;Use in the drill</source>
        <extracomment>Sentence-bank editor, File menu: the saved bank becomes the bank the drill asks from.</extracomment>
        <translation>Alıştırmada k&amp;ullan</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Sentence-bank editor, File menu: close the editor window.</extracomment>
        <translation>Ka&amp;pat</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>&amp;Next fault</source>
        <extracomment>Sentence-bank editor, Edit menu: moves the cursor to the next fault the check found.</extracomment>
        <translation>&amp;Sonraki hata</translation>
    </message>
    <message>
        <source>&amp;Bank text:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s text.</extracomment>
        <translation>&amp;Banka metni:</translation>
    </message>
    <message>
        <source>Fa&amp;ults:</source>
        <extracomment>Sentence-bank editor: caption over the list of faults the check found.</extracomment>
        <translation>&amp;Hatalar:</translation>
    </message>
    <message>
        <source>&amp;Word lists:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s word lists.</extracomment>
        <translation>&amp;Kelime listeleri:</translation>
    </message>
    <message>
        <source>Text of the sentence bank</source>
        <extracomment>Sentence-bank editor: read out for the text of the bank.</extracomment>
        <translation>Cümle bankasının metni</translation>
    </message>
    <message>
        <source>Faults the check found, with line and column</source>
        <extracomment>Sentence-bank editor: read out for the list of faults.</extracomment>
        <translation>Denetimin bulduğu hatalar, satır ve sütunuyla</translation>
    </message>
    <message>
        <source>Word lists, each with the number of its entries</source>
        <extracomment>Sentence-bank editor: read out for the word lists.</extracomment>
        <translation>Kelime listeleri, her biri öğe sayısıyla</translation>
    </message>
    <message>
        <source>Counts of the bank</source>
        <extracomment>Sentence-bank editor: read out for the counts of the bank.</extracomment>
        <translation>Bankanın sayıları</translation>
    </message>
    <message>
        <source>The counts come once the faults are mended.</source>
        <extracomment>Sentence-bank editor: in place of the bank&apos;s counts while the check finds faults.</extracomment>
        <translation>Sayılar, hatalar düzeltilince gelir.</translation>
    </message>
    <message>
        <source>1 sentence</source>
        <extracomment>Sentence-bank editor: count of a bank&apos;s sentences.</extracomment>
        <translation>1 cümle</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sentences</source>
        <translation>
            <numerusform>%Ln cümle</numerusform>
        </translation>
    </message>
    <message>
        <source>1 list</source>
        <extracomment>Sentence-bank editor: count of a bank&apos;s word lists.</extracomment>
        <translation>1 liste</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lists</source>
        <translation>
            <numerusform>%Ln liste</numerusform>
        </translation>
    </message>
    <message>
        <source>1 preposition group</source>
        <extracomment>Sentence-bank editor: count of the [preposition] groups of all sentences.</extracomment>
        <translation>1 edat grubu</translation>
    </message>
    <message numerus="yes">
        <source>%Ln preposition groups</source>
        <translation>
            <numerusform>%Ln edat grubu</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>Sentence-bank editor: the counts of a bank without faults, as &quot;26 sentences, 4 lists, 44 preposition groups&quot;.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1[*] - Sentence bank editor</source>
        <translation>%1[*] - Cümle bankası düzenleyicisi</translation>
    </message>
    <message>
        <source>%1[*] (has faults) - Sentence bank editor</source>
        <translation>%1[*] (hatalı) - Cümle bankası düzenleyicisi</translation>
    </message>
    <message>
        <source>The sentence bank was not saved; the file stays as it was.</source>
        <extracomment>Sentence-bank editor: saving failed; the reason follows.</extracomment>
        <translation>Cümle bankası kaydedilmedi; dosya olduğu gibi kalıyor.</translation>
    </message>
    <message>
        <source>The sentence bank %1 has changes that are not saved.</source>
        <extracomment>Sentence-bank editor, on closing; %1 is the bank&apos;s file name.</extracomment>
        <translation>%1 cümle bankasında kaydedilmemiş değişiklikler var.</translation>
    </message>
</context>
<context>
    <name>BankEditors</name>
    <message>
        <source>New sentence bank</source>
        <extracomment>Sentence-bank editor: the name of a new bank until it is saved.</extracomment>
        <translation>Yeni cümle bankası</translation>
    </message>
    <message>
        <source>Copy of the built-in sentences</source>
        <extracomment>Sentence-bank editor: the name of the built-in sentences&apos; copy until it is saved.</extracomment>
        <translation>Yerleşik cümlelerin kopyası</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be read: %2</source>
        <extracomment>Sentence-bank editor: the bank in use cannot be read again; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 cümle bankası okunamıyor: %2</translation>
    </message>
</context>
<context>
    <name>BankTemplate</name>
    <message>
        <source>My sentences</source>
        <extracomment>Title of a new sentence bank, shown above the drill while it is in use.</extracomment>
        <translation>Cümlelerim</translation>
    </message>
    <message>
        <source>A line starting with # is a comment; blank lines are left out.</source>
        <translation># ile başlayan satır bir yorumdur; boş satırlar atlanır.</translation>
    </message>
    <message>
        <source>A word list: &quot;list NAME: entry | entry&quot;. In a sentence, {NAME} is filled with one of its entries.</source>
        <extracomment>Comment in a new sentence bank; keep list, NAME and {NAME} as they are.</extracomment>
        <translation>Bir kelime listesi: &quot;list AD: öğe | öğe&quot;. Bir cümlede {AD}, listenin öğelerinden biriyle doldurulur.</translation>
    </message>
    <message>
        <source>A sentence: each preposition to find stands in brackets.</source>
        <extracomment>Comment in a new sentence bank.</extracomment>
        <translation>Bir cümle: bulunacak her edat köşeli parantez içinde durur.</translation>
    </message>
    <message>
        <source>The whole format: the section &quot;Your own sentences&quot; of the README, or &quot;man quorvel&quot;.</source>
        <extracomment>Comment in a new sentence bank: where the format is told in full.</extracomment>
        <translation>Biçimin tamamı: README dosyasının &quot;Your own sentences&quot; bölümü ya da &quot;man quorvel&quot;.</translation>
    </message>
</context>
<context>
    <name>DailyGoal</name>
    <message>
        <source>&amp;Questions a day</source>
        <extracomment>Label of the Options &gt; Daily goal dialog: how many questions a day.</extracomment>
        <translation>Günlük &amp;soru sayısı</translation>
    </message>
    <message>
        <source>Today: %1 of %2</source>
        <extracomment>The main window&apos;s status line: %1 questions counted today (a day starts at 4 in the morning), %2 the daily goal (Options &gt; Daily goal).</extracomment>
        <translation>Bugün: %1 / %2</translation>
    </message>
</context>
<context>
    <name>LearnerRecord</name>
    <message>
        <source>There is no test to review yet.</source>
        <translation>Henüz gözden geçirilecek bir test yok.</translation>
    </message>
    <message>
        <source>There is nothing to review: the record is not open.</source>
        <translation>Gözden geçirilecek bir şey yok: kayıt açık değil.</translation>
    </message>
    <message>
        <source>Nothing to practise now.</source>
        <translation>Şu anda çalışılacak bir şey yok.</translation>
    </message>
    <message>
        <source>The next sentence is due on %1.</source>
        <translation>Sonraki cümlenin çalışma tarihi: %1.</translation>
    </message>
    <message>
        <source>Delete your record of every test and answer?
%1

This cannot be undone.</source>
        <translation>Tüm testlerinizin ve cevaplarınızın kaydı silinsin mi?
%1

Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>The record %1 could not be deleted: %2.</source>
        <translation>%1 kaydı silinemedi: %2.</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the due date is written (Qt date format: d day, MMMM month name, yyyy year); the month&apos;s name comes in the interface language.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>The next sentence is due today at %1.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;; %1 is a time of today, such as 4:00 AM.</extracomment>
        <translation>Sonraki cümlenin çalışma zamanı: bugün %1.</translation>
    </message>
    <message>
        <source>The next sentence is due tomorrow.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;.</extracomment>
        <translation>Sonraki cümlenin çalışma tarihi: yarın.</translation>
    </message>
</context>
<context>
    <name>PdfExerciseDialog</name>
    <message>
        <source>Create PDF exercise</source>
        <translation>PDF alıştırması oluştur</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Sürümler:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Sürümler</translation>
    </message>
    <message>
        <source>A different sheet for every pupil, each with its own key</source>
        <translation>Her öğrenci için ayrı bir kağıt, her birinin kendi cevap anahtarıyla</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Kağıt:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Kağıt</translation>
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
        <translation>&amp;Dosya:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>S&amp;eç...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Dosya seç</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF dosyası (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>&amp;Cümleler:</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Cümleler</translation>
    </message>
    <message>
        <source>Sentences on each sheet</source>
        <translation>Her sayfadaki cümleler</translation>
    </message>
    <message>
        <source>Con&amp;tents:</source>
        <translation>&amp;İçerik:</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>İçerik</translation>
    </message>
    <message>
        <source>Print the questions for the class, keep the keys</source>
        <translation>Soruları sınıf için yazdır, cevap anahtarlarını sakla</translation>
    </message>
    <message>
        <source>Questions and keys</source>
        <translation>Sorular ve cevaplar</translation>
    </message>
    <message>
        <source>Questions only</source>
        <translation>Yalnızca sorular</translation>
    </message>
    <message>
        <source>Keys only</source>
        <translation>Yalnızca cevaplar</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>Ce&amp;vaplar:</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Cevaplar</translation>
    </message>
    <message>
        <source>Complete sentences</source>
        <translation>Tam cümleler</translation>
    </message>
    <message>
        <source>Compact: several versions a page</source>
        <translation>Kısa: sayfa başına birkaç sürüm</translation>
    </message>
    <message>
        <source>&amp;Double-sided printing</source>
        <translation>Çi&amp;ft taraflı yazdırma</translation>
    </message>
    <message>
        <source>Every sheet and every key starts on the front of a page</source>
        <translation>Her sayfa ve her cevap anahtarı bir ön yüzde başlar</translation>
    </message>
    <message>
        <source>&amp;Word box</source>
        <translation>Sö&amp;zcük kutusu</translation>
    </message>
    <message>
        <source>The prepositions of the sheet in a box under the name, to choose from</source>
        <translation>Sayfanın edatları, seçmek için adın altındaki bir kutuda</translation>
    </message>
    <message>
        <source>Print exercise</source>
        <translation>Alıştırmayı yazdır</translation>
    </message>
    <message>
        <source>Written: %1 (1 page).</source>
        <translation>Yazıldı: %1 (1 sayfa).</translation>
    </message>
    <message>
        <source>Written: %1 (%2 pages).</source>
        <translation>Yazıldı: %1 (%2 sayfa).</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>&amp;Başlık:</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>&amp;Yönerge:</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Yönerge</translation>
    </message>
    <message>
        <source>School or c&amp;lass:</source>
        <translation>Okul veya sı&amp;nıf:</translation>
    </message>
    <message>
        <source>School or class</source>
        <translation>Okul veya sınıf</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>Yazı b&amp;oyutu:</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>Yazı boyutu</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>&amp;Room for writing:</source>
        <translation>Yazma a&amp;lanı:</translation>
    </message>
    <message>
        <source>Room for writing</source>
        <translation>Yazma alanı</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>Yazı &amp;tipi:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Yazı tipi</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>Konular:</translation>
    </message>
    <message>
        <source>Complete sentences with each answer&apos;s rule</source>
        <extracomment>The keys&apos; choice: each complete sentence, with the rule of each answer under it.</extracomment>
        <translation>Her cevabın kuralıyla tam cümleler</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Dönem:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Dönem</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Son 7 gün</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Son 30 gün</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>Dışa &amp;aktar...</translation>
    </message>
    <message>
        <source>Export the record as CSV</source>
        <translation>Kaydı CSV olarak dışa aktar</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>Geçmişimi &amp;unut...</translation>
    </message>
    <message>
        <source>Forget my history</source>
        <translation>Geçmişimi unut</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Göstergeler</translation>
    </message>
    <message>
        <source>&amp;Success per test</source>
        <translation>&amp;Test başına başarı</translation>
    </message>
    <message>
        <source>Chart of success per test</source>
        <translation>Test başına başarı grafiği</translation>
    </message>
    <message>
        <source>Success per test</source>
        <translation>Test başına başarı</translation>
    </message>
    <message>
        <source>P&amp;repositions</source>
        <translation>&amp;Edatlar</translation>
    </message>
    <message>
        <source>Chart of the hit rate per preposition</source>
        <translation>Edat başına isabet oranı grafiği</translation>
    </message>
    <message>
        <source>Hit rate per preposition</source>
        <translation>Edat başına isabet oranı</translation>
    </message>
    <message>
        <source>&amp;Confusions</source>
        <translation>&amp;Karışıklıklar</translation>
    </message>
    <message>
        <source>The ten most frequent confusions</source>
        <translation>En sık yapılan on karışıklık</translation>
    </message>
    <message>
        <source>&amp;Totals and boxes</source>
        <translation>T&amp;oplamlar ve kutular</translation>
    </message>
    <message>
        <source>Totals and boxes</source>
        <translation>Toplamlar ve kutular</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Progress &gt; Topics, the header of the column whose cells start a practice of their row&apos;s rule.</extracomment>
        <translation>Çalışma</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: once</source>
        <translation>%2 doğruyken %1 yazıldı: bir kez</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: %3 times</source>
        <translation>%2 doğruyken %1 yazıldı: %3 kez</translation>
    </message>
    <message>
        <source>The record %1 could not be opened, so there is no progress to show.</source>
        <translation>%1 kaydı açılamadı, bu yüzden gösterilecek bir ilerleme yok.</translation>
    </message>
    <message>
        <source>The record %1 could not be read: %2.</source>
        <translation>%1 kaydı okunamadı: %2.</translation>
    </message>
    <message>
        <source>No tests yet</source>
        <translation>Henüz test yok</translation>
    </message>
    <message>
        <source>No tests in this period</source>
        <translation>Bu dönemde test yok</translation>
    </message>
    <message>
        <source>Tests: %1 (practice: %2). Counted questions: %3, %4 answered correctly. Sentences due for practice now: %5.</source>
        <translation>Testler: %1 (çalışma: %2). Sayılan sorular: %3, doğru cevaplanan: %4. Şu anda çalışılması gereken cümleler: %5.</translation>
    </message>
    <message>
        <source>Start of the test</source>
        <translation>Testin başlangıcı</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarı</translation>
    </message>
    <message>
        <source>Tests: %1, from %2 to %3, success between %4 and %5. The table beside the chart lists every test.</source>
        <translation>Testler: %1, %2 ile %3 arası, başarı %4 ile %5 arasında. Grafiğin yanındaki tablo tüm testleri listeler.</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Sorular</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Yanlış</translation>
    </message>
    <message>
        <source>%1 of %2: %3 questions, %4 correct, %5 false, success %6</source>
        <translation>%1 (%2): %3 soru, %4 doğru, %5 yanlış, başarı %6</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage, %1 its figure: where the sign stands and whether a (no-break) space parts them. The sign itself is the language&apos;s own.</extracomment>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation>İsabet oranı</translation>
    </message>
    <message>
        <source>%1 (1 blank)</source>
        <translation>%1 (1 boşluk)</translation>
    </message>
    <message>
        <source>%1 (%2 blanks)</source>
        <translation>%1 (%2 boşluk)</translation>
    </message>
    <message>
        <source>Blanks filled right</source>
        <translation>Doğru doldurulan boşluklar</translation>
    </message>
    <message>
        <source>Prepositions: %1, weakest first. Weakest: %2, %3 of %4 blanks; strongest: %5, %6 of %7 blanks. The table beside the chart lists every one.</source>
        <translation>Edatlar: %1, en zayıf olan önce. En zayıf: %2, %4 boşlukta %3; en güçlü: %5, %7 boşlukta %6. Grafiğin yanındaki tablo hepsini listeler.</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>Edat</translation>
    </message>
    <message>
        <source>Blanks</source>
        <translation>Boşluklar</translation>
    </message>
    <message>
        <source>Filled right</source>
        <translation>Doğru doldurulan</translation>
    </message>
    <message>
        <source>%1: %2 of %3 blanks filled right, %4</source>
        <translation>%1: %3 boşluktan %2 tanesi doğru dolduruldu, %4</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>Yazdığınız</translation>
    </message>
    <message>
        <source>Where this was right</source>
        <translation>Doğrusu</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Kez</translation>
    </message>
    <message>
        <source>Tests in the period</source>
        <translation>Dönemdeki testler</translation>
    </message>
    <message>
        <source>of them practice</source>
        <translation>bunlardan çalışma olanlar</translation>
    </message>
    <message>
        <source>Counted questions</source>
        <translation>Sayılan sorular</translation>
    </message>
    <message>
        <source>answered correctly</source>
        <translation>doğru cevaplanan</translation>
    </message>
    <message>
        <source>answered falsely</source>
        <translation>yanlış cevaplanan</translation>
    </message>
    <message>
        <source>left without an answer</source>
        <translation>cevapsız bırakılan</translation>
    </message>
    <message>
        <source>Sentences of the bank never asked</source>
        <translation>Bankadaki hiç sorulmamış cümleler</translation>
    </message>
    <message>
        <source>Sentences in box %1 (missed, being relearned)</source>
        <translation>%1. kutudaki cümleler (yanlış yapıldı, yeniden öğreniliyor)</translation>
    </message>
    <message>
        <source>Sentences in box %1 (known)</source>
        <translation>%1. kutudaki cümleler (biliniyor)</translation>
    </message>
    <message>
        <source>Sentences due for practice now</source>
        <translation>Şu anda çalışılması gereken cümleler</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Gösterge</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The record could not be exported to %1: %2.</source>
        <translation>Kayıt %1 konumuna dışa aktarılamadı: %2.</translation>
    </message>
    <message>
        <source>Export the record</source>
        <translation>Kaydı dışa aktar</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV dosyası (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>%1, by choosing</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;: a test answered with the option buttons.</extracomment>
        <translation>%1, seçerek</translation>
    </message>
    <message>
        <source>of them answered by choosing</source>
        <translation>bunlardan seçerek yanıtlananlar</translation>
    </message>
    <message>
        <source>%1, spaces and capitals forgiven</source>
        <extracomment>%1 is &quot;Test&quot;, &quot;Practice&quot; or &quot;Test, by choosing&quot;: a test scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>%1, boşluk ve büyük harf affedildi</translation>
    </message>
    <message>
        <source>of them with spaces and capitals forgiven</source>
        <extracomment>Tests scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>bunlardan boşluk ve büyük harfi affedilenler</translation>
    </message>
    <message>
        <source>Chart of the ten most frequent confusions</source>
        <translation>En sık yapılan on karışıklığın grafiği</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right</source>
        <extracomment>Label of a bar in the chart of confusions: %1 is what the learner wrote, %2 the preposition that was right.</extracomment>
        <translation>%2 doğruyken %1 yazıldı</translation>
    </message>
    <message>
        <source>The ten most frequent confusions, the most frequent first. The table beside the chart lists them.</source>
        <translation>En sık yapılan on karışıklık, en sık olan önce. Grafiğin yanındaki tablo bunları listeler.</translation>
    </message>
    <message>
        <source>Spelling slips</source>
        <extracomment>Blanks of false answers that held a word which is no preposition of the bank (a typo such as &quot;befor&quot;); they are not confusions.</extracomment>
        <translation>Yazım hataları</translation>
    </message>
    <message>
        <source>&amp;Days ahead</source>
        <extracomment>Tab of the daily goal&apos;s streak and of the sentences due on each of the next 14 days.</extracomment>
        <translation>Önümüzdeki &amp;günler</translation>
    </message>
    <message>
        <source>Chart of the sentences due on each of the next 14 days</source>
        <translation>Önümüzdeki 14 günün her birinde çalışılması gereken cümlelerin grafiği</translation>
    </message>
    <message>
        <source>Sentences due on each of the next 14 days</source>
        <translation>Önümüzdeki 14 günün her birinde çalışılması gereken cümleler</translation>
    </message>
    <message>
        <source>Questions counted today</source>
        <extracomment>A day starts at 4 in the morning, so a late-night test counts for the day before.</extracomment>
        <translation>Bugün sayılan sorular</translation>
    </message>
    <message>
        <source>Days in a row with the daily goal met</source>
        <extracomment>The daily goal is set with Options &gt; Daily goal in the main window.</extracomment>
        <translation>Günlük hedefin art arda tutturulduğu gün sayısı</translation>
    </message>
    <message>
        <source>Sentences due</source>
        <translation>Çalışılacak cümleler</translation>
    </message>
    <message>
        <source>Day, today first</source>
        <extracomment>Axis of the chart of sentences due: the next 14 days, today first; today&apos;s bar also holds the sentences due earlier.</extracomment>
        <translation>Gün, bugünden başlayarak</translation>
    </message>
    <message>
        <source>Sentences due on each of the next %1 days, today first: %2 today. Days in a row with the daily goal met: %3. The table beside the chart lists every day.</source>
        <translation>Önümüzdeki %1 günün her birinde çalışılması gereken cümleler, bugünden başlayarak: bugün %2. Günlük hedefin art arda tutturulduğu gün sayısı: %3. Grafiğin yanındaki tablo her günü listeler.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Success by topic</source>
        <extracomment>Accessible name of the table of success per topic in Progress &gt; Topics.</extracomment>
        <translation>Konuya göre başarı</translation>
    </message>
    <message>
        <source>Success by rule</source>
        <extracomment>Accessible name of the table of success per rule in Progress &gt; Topics.</extracomment>
        <translation>Kurala göre başarı</translation>
    </message>
    <message>
        <source>T&amp;opics</source>
        <extracomment>Tab of Progress: success by topic (time, place, ...) and by rule. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>Konu&amp;lar</translation>
    </message>
    <message>
        <source>Sentence bank: %1</source>
        <extracomment>Progress &gt; Topics, above its tables; %1 is the title of the sentence bank in use.</extracomment>
        <translation>Cümle bankası: %1</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics.</source>
        <extracomment>Progress &gt; Topics, for a sentence bank without annotations.</extracomment>
        <translation>Kullanılan cümle bankası hiçbir konu belirtmiyor.</translation>
    </message>
    <message>
        <source>No answers of this sentence bank in this period.</source>
        <extracomment>Progress &gt; Topics, when no answer of the period is of the bank in use.</extracomment>
        <translation>Bu dönemde bu cümle bankasına ait cevap yok.</translation>
    </message>
    <message>
        <source>Blanks filled right, weakest first.</source>
        <extracomment>Progress &gt; Topics, above its tables.</extracomment>
        <translation>Doğru doldurulan boşluklar, en zayıf olanlar önce.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Konu</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Kural</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>Progress &gt; Topics, below the rules: %1 the rule chosen in the table, %2 what it says, %3 its examples (English).</extracomment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Practise: %1</source>
        <translation>Alıştırma yap: %1</translation>
    </message>
    <message>
        <source>Practise</source>
        <extracomment>Progress &gt; Topics, on each rule&apos;s row: click to practise the sentences of that rule, the ones due first.</extracomment>
        <translation>Alıştırma yap</translation>
    </message>
    <message>
        <source>Listening test</source>
        <extracomment>Progress, the tests&apos; table: a listening test (Test &gt; New listening test).</extracomment>
        <translation>Dinleme testi</translation>
    </message>
</context>
<context>
    <name>QuizExportDialog</name>
    <message>
        <source>Export quiz for a learning platform</source>
        <translation>Testi öğrenme platformu için dışa aktar</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>&amp;Biçim:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Moodle XML (.xml)</source>
        <translation>Moodle XML (.xml)</translation>
    </message>
    <message>
        <source>QTI 2.1 content package (.zip)</source>
        <extracomment>Canvas, Blackboard, Brightspace and TAO import this form.</extracomment>
        <translation>QTI 2.1 içerik paketi (.zip)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>&amp;Cümleler:</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Cümleler</translation>
    </message>
    <message>
        <source>Questions in each version, one per sentence</source>
        <translation>Her sürümdeki soru sayısı, cümle başına bir soru</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Sürümler:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Sürümler</translation>
    </message>
    <message>
        <source>Each version in a category or section of its own, for a random question from each</source>
        <translation>Her sürüm kendi kategorisinde veya bölümünde, her birinden rastgele bir soru için</translation>
    </message>
    <message>
        <source>Offer c&amp;hoices</source>
        <translation>Seçe&amp;nekler sun</translation>
    </message>
    <message>
        <source>Offer choices</source>
        <translation>Seçenekler sun</translation>
    </message>
    <message>
        <source>Four prepositions to choose from in each blank instead of a box to type in</source>
        <translation>Her boşlukta yazma kutusu yerine seçmek için dört edat</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Dosya:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>S&amp;eç...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Dosya seç</translation>
    </message>
    <message>
        <source>One question per sentence, one point per blank; capitals do not count.</source>
        <translation>Cümle başına bir soru, boşluk başına bir puan; büyük/küçük harf fark etmez.</translation>
    </message>
    <message>
        <source>Moodle XML file (*.xml)</source>
        <translation>Moodle XML dosyası (*.xml)</translation>
    </message>
    <message>
        <source>QTI content package (*.zip)</source>
        <translation>QTI içerik paketi (*.zip)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>Konular:</translation>
    </message>
</context>
<context>
    <name>RangeHint</name>
    <message>
        <source>From %1 to %2</source>
        <extracomment>How far a number field goes; %1 and %2 are its least and its most.</extracomment>
        <translation>%1 ile %2 arası</translation>
    </message>
    <message>
        <source>%1 (from %2 to %3)</source>
        <extracomment>A number field&apos;s tooltip, %1, and how far the field goes, from %2 to %3.</extracomment>
        <translation>%1 (%2 ile %3 arası)</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>Gözden geçirme</translation>
    </message>
    <message>
        <source>Questions of the test</source>
        <translation>Testin soruları</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>Yazdığınız</translation>
    </message>
    <message>
        <source>Correct sentence</source>
        <translation>Doğru cümle</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>doğru</translation>
    </message>
    <message>
        <source>false</source>
        <translation>yanlış</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>cevap yok</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Çalışma</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>%1: 1 question counted, %2 correct.</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;, %Ln the questions counted, %2 the correct ones.</extracomment>
        <translation>%1: 1 soru sayıldı, %2 doğru.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln questions counted, %2 correct.</source>
        <translation>
            <numerusform>%1: %Ln soru sayıldı, %2 doğru.</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1, correct: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the sentence.</extracomment>
        <translation>Soru %1, doğru: %2</translation>
    </message>
    <message>
        <source>Question %1, no answer: correct is %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the correct sentence.</extracomment>
        <translation>Soru %1, cevap yok: doğrusu: %2</translation>
    </message>
    <message>
        <source>Question %1, false: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 tells what was wrong, in the phrases below.</extracomment>
        <translation>Soru %1, yanlış: %2</translation>
    </message>
    <message>
        <source>you wrote %1, correct is %2</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is what the learner wrote, %2 the correct text.</extracomment>
        <translation>yazdığınız: %1, doğrusu: %2</translation>
    </message>
    <message>
        <source>you left a blank empty, correct is %1</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is the right preposition.</extracomment>
        <translation>bir boşluğu boş bıraktınız, doğrusu: %1</translation>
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
        <translation>Dinleme testi</translation>
    </message>
</context>
<context>
    <name>Rule</name>
    <message>
        <source>clock times and points in time</source>
        <extracomment>A rule&apos;s name; the English examples after it are not translated.</extracomment>
        <translation>saatler ve zaman noktaları</translation>
    </message>
    <message>
        <source>a clock time or another point in time</source>
        <extracomment>A hint: what the blank asks for, without naming the preposition.</extracomment>
        <translation>bir saat ya da başka bir zaman noktası</translation>
    </message>
    <message>
        <source>At stands before clock times, meals, festivals and other points in time, such as noon, night, the end of the week or the age of ten.</source>
        <translation>At saatlerden, öğünlerden, bayramlardan ve öğle, gece, hafta sonu ya da on yaşı gibi başka zaman noktalarından önce gelir.</translation>
    </message>
    <message>
        <source>days and dates</source>
        <translation>günler ve tarihler</translation>
    </message>
    <message>
        <source>a day or a date</source>
        <translation>bir gün ya da bir tarih</translation>
    </message>
    <message>
        <source>On stands before days, dates and special days.</source>
        <translation>On haftanın günlerinden, tarihlerden ve özel günlerden önce gelir.</translation>
    </message>
    <message>
        <source>months, years, seasons and parts of the day</source>
        <translation>aylar, yıllar, mevsimler ve günün bölümleri</translation>
    </message>
    <message>
        <source>a month, a year, a season, a century or a part of the day</source>
        <translation>bir ay, bir yıl, bir mevsim, bir yüzyıl ya da günün bir bölümü</translation>
    </message>
    <message>
        <source>In stands before months, years, seasons, centuries and the parts of the day.</source>
        <translation>In aylardan, yıllardan, mevsimlerden, yüzyıllardan ve günün bölümlerinden önce gelir.</translation>
    </message>
    <message>
        <source>how long or how far</source>
        <translation>ne kadar süre ya da mesafe</translation>
    </message>
    <message>
        <source>a length of time or a distance</source>
        <translation>bir süre ya da bir mesafe</translation>
    </message>
    <message>
        <source>For says how long something lasts or how far it goes.</source>
        <translation>For bir şeyin ne kadar sürdüğünü ya da ne kadar uzağa gittiğini söyler.</translation>
    </message>
    <message>
        <source>since a point in the past</source>
        <translation>geçmişteki bir noktadan beri</translation>
    </message>
    <message>
        <source>the point in the past when it began</source>
        <translation>başladığı geçmişteki nokta</translation>
    </message>
    <message>
        <source>Since gives the point in the past from which something has gone on until now.</source>
        <translation>Since bir şeyin şimdiye kadar sürdüğü, geçmişteki başlangıç noktasını verir.</translation>
    </message>
    <message>
        <source>within a period or an event</source>
        <translation>bir dönem ya da olay içinde</translation>
    </message>
    <message>
        <source>something that happens inside a period or an event</source>
        <translation>bir dönem ya da olay içinde olan bir şey</translation>
    </message>
    <message>
        <source>During says that something happens within a period or an event.</source>
        <translation>During bir şeyin bir dönem ya da olay içinde olduğunu söyler.</translation>
    </message>
    <message>
        <source>a deadline</source>
        <translation>son tarih</translation>
    </message>
    <message>
        <source>the latest time: not later than</source>
        <translation>en geç zaman: daha sonra değil</translation>
    </message>
    <message>
        <source>By gives the latest time: not later than then.</source>
        <translation>By en geç zamanı verir: o zamandan daha sonra değil.</translation>
    </message>
    <message>
        <source>up to a time</source>
        <translation>bir zamana kadar</translation>
    </message>
    <message>
        <source>the time when something stops</source>
        <translation>bir şeyin durduğu zaman</translation>
    </message>
    <message>
        <source>Until says that something goes on up to a time and then stops.</source>
        <translation>Until bir şeyin bir zamana kadar sürüp sonra durduğunu söyler.</translation>
    </message>
    <message>
        <source>the start and end of a span</source>
        <translation>bir sürenin başı ve sonu</translation>
    </message>
    <message>
        <source>where a span of time begins or ends</source>
        <translation>bir zaman aralığının başladığı ya da bittiği yer</translation>
    </message>
    <message>
        <source>From gives the start of a span of time, to or until its end.</source>
        <translation>From bir zaman aralığının başlangıcını, to ya da until sonunu verir.</translation>
    </message>
    <message>
        <source>earlier or later</source>
        <translation>önce ya da sonra</translation>
    </message>
    <message>
        <source>earlier or later than something else</source>
        <translation>başka bir şeyden önce ya da sonra</translation>
    </message>
    <message>
        <source>Before and after place one event earlier or later than another.</source>
        <translation>Before ve after bir olayı başka bir olaydan önceye ya da sonraya yerleştirir.</translation>
    </message>
    <message>
        <source>before a length of time is over</source>
        <translation>bir süre dolmadan</translation>
    </message>
    <message>
        <source>a length of time from now, or not longer than it</source>
        <translation>şimdiden itibaren bir süre ya da ondan uzun olmayan</translation>
    </message>
    <message>
        <source>In and within say when a length of time from now is over, or that something takes no longer.</source>
        <translation>In ve within şimdiden itibaren bir sürenin ne zaman dolacağını ya da bir şeyin daha uzun sürmeyeceğini söyler.</translation>
    </message>
    <message>
        <source>a point or a place where something happens</source>
        <translation>bir nokta ya da etkinlik yeri</translation>
    </message>
    <message>
        <source>a point, or a place seen as a point</source>
        <translation>bir nokta ya da nokta gibi görülen bir yer</translation>
    </message>
    <message>
        <source>At stands before a point, an address, or a place where people do something, such as a station, a school or a party.</source>
        <translation>At bir noktadan, bir adresten ya da istasyon, okul veya parti gibi insanların bir şey yaptığı bir yerden önce gelir.</translation>
    </message>
    <message>
        <source>on a surface or a line</source>
        <translation>bir yüzey ya da çizgi üzerinde</translation>
    </message>
    <message>
        <source>touching a surface or along a line</source>
        <translation>bir yüzeye değen ya da bir çizgi boyunca</translation>
    </message>
    <message>
        <source>On says that something touches a surface, lies along a line such as a road, a river or a page, or is aboard a bus, a train, a plane or a ship.</source>
        <translation>On bir şeyin bir yüzeye değdiğini, yol, nehir ya da sayfa gibi bir çizgi boyunca bulunduğunu ya da otobüs, tren, uçak veya gemide olduğunu söyler.</translation>
    </message>
    <message>
        <source>inside an area or a container</source>
        <translation>bir alan ya da kap içinde</translation>
    </message>
    <message>
        <source>inside an area, a building or a container</source>
        <translation>bir alanın, binanın ya da kabın içinde</translation>
    </message>
    <message>
        <source>In says that something is inside an area, a building, a container, a picture or a group such as a team or the army.</source>
        <translation>In bir şeyin bir alanın, binanın, kabın, resmin ya da takım veya ordu gibi bir grubun içinde olduğunu söyler.</translation>
    </message>
    <message>
        <source>higher or lower</source>
        <translation>daha yüksek ya da alçak</translation>
    </message>
    <message>
        <source>higher or lower than something</source>
        <translation>bir şeyden daha yüksek ya da alçak</translation>
    </message>
    <message>
        <source>Above, over, below and under say that something is higher or lower than something else.</source>
        <translation>Above, over, below ve under bir şeyin başka bir şeyden daha yüksekte ya da alçakta olduğunu söyler.</translation>
    </message>
    <message>
        <source>beside, near, in front or behind</source>
        <translation>yanında, yakınında, önünde ya da arkasında</translation>
    </message>
    <message>
        <source>Near, by, next to, beside, opposite, around, behind and in front of place something close to something else.</source>
        <translation>Near, by, next to, beside, opposite, around, behind ve in front of bir şeyi başka bir şeye yakın konumlandırır.</translation>
    </message>
    <message>
        <source>between or among</source>
        <translation>iki şeyin ya da birçoğunun arasında</translation>
    </message>
    <message>
        <source>in the middle of two things, or of many</source>
        <translation>iki şeyin ya da birçok şeyin ortasında</translation>
    </message>
    <message>
        <source>Between places something in the middle of two things, among in the middle of many; both also say with whom something is shared.</source>
        <translation>Between bir şeyi iki şeyin ortasına, among birçok şeyin arasına yerleştirir; ikisi de bir şeyin kiminle paylaşıldığını da söyler.</translation>
    </message>
    <message>
        <source>inside or outside a limit</source>
        <translation>bir sınırın içinde ya da dışında</translation>
    </message>
    <message>
        <source>on one side of a wall or a limit</source>
        <translation>bir duvarın ya da sınırın bir tarafında</translation>
    </message>
    <message>
        <source>Inside, outside, within and beyond say on which side of a wall or a limit something is.</source>
        <translation>Inside, outside, within ve beyond bir şeyin bir duvarın ya da sınırın hangi tarafında olduğunu söyler.</translation>
    </message>
    <message>
        <source>where to</source>
        <translation>nereye</translation>
    </message>
    <message>
        <source>To gives the place a movement ends at; towards gives only its direction.</source>
        <translation>To bir hareketin bittiği yeri verir; towards yalnızca yönünü.</translation>
    </message>
    <message>
        <source>where from</source>
        <translation>nereden</translation>
    </message>
    <message>
        <source>From gives the place a movement starts from, or where something comes from.</source>
        <translation>From bir hareketin başladığı yeri ya da bir şeyin nereden geldiğini verir.</translation>
    </message>
    <message>
        <source>going in, out, on or off</source>
        <translation>girme, çıkma, binme ya da inme</translation>
    </message>
    <message>
        <source>entering or leaving a space or a surface</source>
        <translation>bir alana ya da yüzeye girme veya oradan ayrılma</translation>
    </message>
    <message>
        <source>Into and onto say that a movement enters a space or a surface; out of and off that it leaves one.</source>
        <translation>Into ve onto bir hareketin bir alana ya da yüzeye girdiğini, out of ve off oradan ayrıldığını söyler.</translation>
    </message>
    <message>
        <source>the way something goes</source>
        <translation>hareketin izlediği yol</translation>
    </message>
    <message>
        <source>Across, through, along, past, over, around, up and down describe the path a movement takes.</source>
        <translation>Across, through, along, past, over, around, up ve down bir hareketin izlediği yolu anlatır.</translation>
    </message>
    <message>
        <source>verb and preposition</source>
        <translation>fiil ve edat</translation>
    </message>
    <message>
        <source>The verb decides the preposition: learn the pair.</source>
        <translation>Edatı fiil belirler: ikisini birlikte öğrenin.</translation>
    </message>
    <message>
        <source>adjective and preposition</source>
        <translation>sıfat ve edat</translation>
    </message>
    <message>
        <source>The adjective decides the preposition: learn the pair.</source>
        <translation>Edatı sıfat belirler: ikisini birlikte öğrenin.</translation>
    </message>
    <message>
        <source>noun and preposition</source>
        <translation>isim ve edat</translation>
    </message>
    <message>
        <source>The noun decides the preposition: learn the pair.</source>
        <translation>Edatı isim belirler: ikisini birlikte öğrenin.</translation>
    </message>
    <message>
        <source>phrasal verbs</source>
        <translation>phrasal verb&apos;ler</translation>
    </message>
    <message>
        <source>a verb whose meaning changes with the small word after it</source>
        <translation>anlamı ardından gelen küçük kelimeyle değişen bir fiil</translation>
    </message>
    <message>
        <source>A phrasal verb has its own meaning with its particle: learn the pair.</source>
        <translation>Bir phrasal verb parçacığıyla birlikte kendine özgü bir anlam taşır: ikisini birlikte öğrenin.</translation>
    </message>
    <message>
        <source>means of transport and communication</source>
        <translation>ulaşım ve iletişim araçları</translation>
    </message>
    <message>
        <source>how someone travels or sends something</source>
        <translation>birinin nasıl yolculuk ettiği ya da bir şeyi nasıl gönderdiği</translation>
    </message>
    <message>
        <source>By stands before a means of transport or communication without an article; on foot is the exception.</source>
        <translation>By bir ulaşım ya da iletişim aracından önce artikelsiz gelir; on foot bunun istisnasıdır.</translation>
    </message>
    <message>
        <source>fixed expressions</source>
        <translation>kalıp ifadeler</translation>
    </message>
    <message>
        <source>The preposition belongs to a fixed expression: learn it as a whole.</source>
        <translation>Edat bir kalıp ifadeye aittir: ifadeyi bütün olarak öğrenin.</translation>
    </message>
    <message>
        <source>who does it</source>
        <translation>işi kim yapıyor</translation>
    </message>
    <message>
        <source>who or what does the action</source>
        <translation>eylemi kimin ya da neyin yaptığı</translation>
    </message>
    <message>
        <source>By names who or what does the action, after a passive verb or a work.</source>
        <translation>By edilgen bir fiilden sonra ya da bir eserle eylemi kimin ya da neyin yaptığını belirtir.</translation>
    </message>
    <message>
        <source>tool, company or feature</source>
        <translation>araç, birliktelik ya da özellik</translation>
    </message>
    <message>
        <source>what is used, what someone has or wears, or who is along</source>
        <translation>kullanılan şey, birinin sahip olduğu ya da giydiği şey ya da yanındaki kişi</translation>
    </message>
    <message>
        <source>With names the tool used, a feature someone has, or who is along; in names what someone wears.</source>
        <translation>With kullanılan aracı, birinin sahip olduğu bir özelliği ya da yanındaki kişiyi belirtir; in birinin giydiğini belirtir.</translation>
    </message>
    <message>
        <source>the way it is done</source>
        <translation>yapılış biçimi</translation>
    </message>
    <message>
        <source>how something is done</source>
        <translation>bir şeyin nasıl yapıldığı</translation>
    </message>
    <message>
        <source>By with a verb in -ing or a method says how something is done.</source>
        <translation>By -ing almış bir fiille ya da bir yöntemle bir şeyin nasıl yapıldığını söyler.</translation>
    </message>
    <message>
        <source>purpose or receiver</source>
        <translation>amaç ya da alıcı</translation>
    </message>
    <message>
        <source>For names who receives something, or the purpose of something.</source>
        <translation>For bir şeyi kimin aldığını ya da bir şeyin amacını belirtir.</translation>
    </message>
    <message>
        <source>what it is about</source>
        <translation>konusu</translation>
    </message>
    <message>
        <source>the subject of something</source>
        <translation>bir şeyin konusu</translation>
    </message>
    <message>
        <source>About and on give the subject of a talk, a book or a thought.</source>
        <translation>About ve on bir konuşmanın, kitabın ya da düşüncenin konusunu verir.</translation>
    </message>
    <message>
        <source>likeness or role</source>
        <translation>benzerlik ya da rol</translation>
    </message>
    <message>
        <source>Like compares with something similar; as gives a role or a function.</source>
        <translation>Like benzer bir şeyle karşılaştırır; as bir rol ya da işlev verir.</translation>
    </message>
    <message>
        <source>part, amount or belonging</source>
        <translation>parça, miktar ya da aitlik</translation>
    </message>
    <message>
        <source>a part, an amount, or what something belongs to</source>
        <translation>bir parça, bir miktar ya da bir şeyin ait olduğu şey</translation>
    </message>
    <message>
        <source>Of links a part, an amount or a feature to what it belongs to.</source>
        <translation>Of bir parçayı, miktarı ya da özelliği ait olduğu şeye bağlar.</translation>
    </message>
    <message>
        <source>reason or cause</source>
        <translation>neden ya da sebep</translation>
    </message>
    <message>
        <source>the reason something happens</source>
        <translation>bir şeyin olma nedeni</translation>
    </message>
    <message>
        <source>Because of, due to and from give the cause of something.</source>
        <translation>Because of, due to ve from bir şeyin sebebini verir.</translation>
    </message>
    <message>
        <source>for or against</source>
        <translation>lehinde ya da aleyhinde</translation>
    </message>
    <message>
        <source>pressing on, hitting or opposing something, or supporting it</source>
        <translation>bir şeye dayanma, çarpma, ona karşı çıkma ya da onu destekleme</translation>
    </message>
    <message>
        <source>Against says that something presses on or hits something, or that someone opposes it; for that they support it.</source>
        <translation>Against bir şeyin başka bir şeye dayandığını ya da çarptığını veya birinin ona karşı çıktığını söyler; for ise onu desteklediğini.</translation>
    </message>
    <message>
        <source>exception or contrast</source>
        <translation>istisna ya da karşıtlık</translation>
    </message>
    <message>
        <source>something left out, or true all the same</source>
        <translation>dışarıda bırakılan ya da yine de doğru olan bir şey</translation>
    </message>
    <message>
        <source>Except and apart from leave something out; despite says that something is true all the same.</source>
        <translation>Except ve apart from bir şeyi dışarıda bırakır; despite bir şeyin yine de doğru olduğunu söyler.</translation>
    </message>
    <message>
        <source>amounts and measures</source>
        <translation>miktarlar ve ölçüler</translation>
    </message>
    <message>
        <source>an amount, a rate or a measure</source>
        <translation>bir miktar, bir oran ya da bir ölçü</translation>
    </message>
    <message>
        <source>By, at, over, under and per give amounts, speeds, differences and rates.</source>
        <translation>By, at, over, under ve per miktarları, hızları, farkları ve oranları verir.</translation>
    </message>
    <message>
        <source>close to something, or on one of its sides</source>
        <translation>bir şeye yakın, önünde ya da arkasında</translation>
    </message>
    <message>
        <source>the place a movement ends at, or its direction</source>
        <translation>bir hareketin bittiği yer ya da yönü</translation>
    </message>
    <message>
        <source>the place a movement starts, or the source of something</source>
        <translation>bir hareketin başladığı yer ya da bir şeyin kaynağı</translation>
    </message>
    <message>
        <source>the path a movement takes</source>
        <translation>bir şey boyunca, içinden ya da yanından geçen yol</translation>
    </message>
    <message>
        <source>the verb before it needs a particular preposition</source>
        <translation>önündeki fiil belirli bir edat ister</translation>
    </message>
    <message>
        <source>the adjective before it needs a particular preposition</source>
        <translation>önündeki sıfat belirli bir edat ister</translation>
    </message>
    <message>
        <source>the noun before it needs a particular preposition</source>
        <translation>önündeki isim belirli bir edat ister</translation>
    </message>
    <message>
        <source>a fixed expression, learned whole</source>
        <translation>bir kalıp ifadenin parçası</translation>
    </message>
    <message>
        <source>who receives it, or its purpose</source>
        <translation>kime yönelik olduğu ya da ne işe yaradığı</translation>
    </message>
    <message>
        <source>a likeness, or the role something has</source>
        <translation>bir şeyin neye benzediği ya da üstlendiği rol</translation>
    </message>
</context>
<context>
    <name>SentencePreview</name>
    <message>
        <source>Pre&amp;view of the sentence:</source>
        <extracomment>Sentence-bank editor: caption over the drawings of the sentence under the cursor.</extracomment>
        <translation>Cümlenin ö&amp;nizlemesi:</translation>
    </message>
    <message>
        <source>Three &amp;more</source>
        <extracomment>Sentence-bank editor: draws the sentence under the cursor three more times.</extracomment>
        <translation>Üç t&amp;ane daha</translation>
    </message>
    <message>
        <source>Preview: the sentence under the cursor, drawn three times</source>
        <extracomment>Sentence-bank editor: read out for the preview of the sentence under the cursor.</extracomment>
        <translation>Önizleme: imlecin altındaki cümle, üç kez çekilmiş</translation>
    </message>
    <message>
        <source>Draw the sentence three more times</source>
        <extracomment>Sentence-bank editor: read out for the button that draws three more.</extracomment>
        <translation>Cümleyi üç kez daha çek</translation>
    </message>
    <message>
        <source>Put the cursor on a sentence to see it drawn.</source>
        <extracomment>Sentence-bank editor: the preview when the cursor stands on no sentence.</extracomment>
        <translation>Çekilmiş hâlini görmek için imleci bir cümleye koyun.</translation>
    </message>
    <message>
        <source>This sentence, or a list it draws from, has a fault; see the faults below.</source>
        <extracomment>Sentence-bank editor: the preview of a sentence the check finds a fault in.</extracomment>
        <translation>Bu cümlede ya da kelime çektiği bir listede hata var; aşağıdaki hatalara bakın.</translation>
    </message>
</context>
<context>
    <name>TfPrepositions</name>
    <message>
        <source>English Grammar</source>
        <extracomment>Window title.</extracomment>
        <translation>İngilizce Dilbilgisi</translation>
    </message>
    <message>
        <source>English Grammar: Prepositions.</source>
        <extracomment>Title line at the top of the window.</extracomment>
        <translation>İngilizce Dilbilgisi: Edatlar.</translation>
    </message>
    <message>
        <source>Question:</source>
        <extracomment>Heading above the sentence, seen only before the window starts; the program shows the heading &quot;Question&quot; or &quot;Question 3/20&quot; here.</extracomment>
        <translation>Soru:</translation>
    </message>
    <message>
        <source>Type each preposition over its blank. F3 selects the next blank, Enter answers and then asks the next question, Shift+Enter starts a new line.</source>
        <extracomment>F3, Enter and Shift+Enter are key names; write them as the keys are labelled in your language.</extracomment>
        <translation>Her edatı kendi boşluğunun üzerine yazın. F3 sonraki boşluğu seçer, Enter cevaplar ve ardından sonraki soruyu sorar, Shift+Enter yeni bir satır başlatır.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>memo</comment>
        <extracomment>Screen-reader name of the box that holds the sentence to complete.</extracomment>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <extracomment>Heading above the box that shows the correct sentence.</extracomment>
        <translation>Doğru cevap:</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <extracomment>Screen-reader name of the box that shows the correct sentence.</extracomment>
        <translation>Doğru cevap</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>Heading above the score boxes.</extracomment>
        <translation>Değerlendirme:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Evaluation: how many questions have been asked so far (a count, not a button).
----------
Evaluation box: how many questions have been asked so far.</extracomment>
        <translation>Sorular</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Evaluation: how many answers were right (a count).
----------
Evaluation box: how many answers were right.</extracomment>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Evaluation: how many answers were wrong (a count).
----------
Evaluation box: how many answers were wrong.</extracomment>
        <translation>Yanlış</translation>
    </message>
    <message>
        <source>No answer</source>
        <extracomment>Evaluation: how many questions were skipped without an answer (a count).
----------
Evaluation box: how many questions were skipped.</extracomment>
        <translation>Cevap yok</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Evaluation: the score in percent.
----------
Evaluation box: the score in percent.</extracomment>
        <translation>Başarı</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Button that shows the next sentence (choose a verb or a noun, as buttons read in your language); the letter after &amp; is its Alt shortcut.</extracomment>
        <translation>S&amp;oru</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>Soru</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <extracomment>Button that checks the typed sentence; the letter after &amp; is its Alt shortcut and must differ from the Question button&apos;s.</extracomment>
        <translation>&amp;Cevap</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>Cevap</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <extracomment>Menu with New and Exit; a test here is one round of questions. The letter after &amp; is the Alt shortcut; menu titles need different letters.</extracomment>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Submenu listing the interface languages, each in its own name.</extracomment>
        <translation>&amp;Dil</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Ekstralar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Test menu: start a new test.</extracomment>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Test menu: end the program.</extracomment>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows the program&apos;s name and version.</extracomment>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <extracomment>Error box text when an error has no message of its own.</extracomment>
        <translation>Beklenmeyen bir hata oluştu</translation>
    </message>
    <message>
        <source>Press OK to continue, or Abort to end the program.</source>
        <extracomment>Last line of the error box; OK and Abort are its buttons, named as your desktop names them.</extracomment>
        <translation>Devam etmek için “Tamam” düğmesine, programı sonlandırmak için “İptal Et” düğmesine basın.</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Metin dosyası (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets.</extracomment>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>This file already exists:
%1

Do you want to replace it?</source>
        <extracomment>%1 is the path of an exercise sheet.</extracomment>
        <translation>Bu dosya zaten var:
%1

Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>These files already exist:
%1

Do you want to replace them?</source>
        <extracomment>%1 lists the paths of both exercise sheets, one a line.</extracomment>
        <translation>Bu dosyalar zaten var:
%1

Bunları değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <extracomment>Caption of the About box; Quorvel is the program&apos;s name.</extracomment>
        <translation>“Quorvel” Hakkında</translation>
    </message>
    <message>
        <source>English grammar:
Prepositions exercise generator.

Version %1</source>
        <extracomment>About box; %1 is the version number.</extracomment>
        <translation>İngilizce dilbilgisi:
Edat alıştırması oluşturucu.

Sürüm %1</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks.</extracomment>
        <translation>Cümlenin geri kalanı da değiştirilmiş.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a test.</extracomment>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence: question %1 of %2, for example &quot;Question 3/20&quot;.</extracomment>
        <translation>Soru %1/%2</translation>
    </message>
    <message>
        <source>All questions done. Prepositions test finished.</source>
        <translation>Tüm sorular tamamlandı. Edat testi bitti.</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <extracomment>Shown in the correct-answer box after a right answer.</extracomment>
        <translation>Cevabınız doğru!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <extracomment>Error after Options &gt; Number of questions; %1 is what the learner typed.</extracomment>
        <translation>“%1” geçerli bir tam sayı değil</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <extracomment>Error while writing an exercise sheet; %1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>“%1” dosyası oluşturulamadı: %2</translation>
    </message>
    <message>
        <source>The name contains a character that file names cannot hold</source>
        <extracomment>Reason why an exercise sheet could not be written.</extracomment>
        <translation>Ad, dosya adlarında kullanılamayan bir karakter içeriyor</translation>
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
        <translation>Cevap yok. Edatlar: %1.</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too. The prepositions are: %1.</source>
        <extracomment>Screen-reader text; %1 lists the prepositions.</extracomment>
        <translation>Cümlenin geri kalanı da değiştirilmiş. Edatlar: %1.</translation>
    </message>
    <message>
        <source>Blank %1: left empty, correct is %2.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 the right preposition.</extracomment>
        <translation>Boşluk %1: boş bırakıldı, doğrusu: %2.</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>Boşluk %1: yazdığınız: %2, doğrusu: %3.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <extracomment>Button beside OK in the message at the end of a test, shown when sentences are due: starts a practice of them, as Test &gt; Practise mistakes does. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Hataları çalış</translation>
    </message>
    <message>
        <source>&amp;Review last test</source>
        <translation>Son testi &amp;gözden geçir</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>Geçmişimi &amp;unut...</translation>
    </message>
    <message>
        <source>&amp;Open sentence bank...</source>
        <translation>Cümle bankası &amp;aç...</translation>
    </message>
    <message>
        <source>&amp;Built-in sentences</source>
        <translation>Yerleşik &amp;cümleler</translation>
    </message>
    <message>
        <source>&amp;Print exercise...</source>
        <translation>Alıştırmayı &amp;yazdır...</translation>
    </message>
    <message>
        <source>&amp;Save sentences as bank...</source>
        <translation>Cümleleri banka olarak &amp;kaydet...</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>İngilizce Dilbilgisi: %1</translation>
    </message>
    <message>
        <source>Creating the PDF exercise...</source>
        <translation>PDF alıştırması oluşturuluyor...</translation>
    </message>
    <message>
        <source>Create P&amp;DF exercise...</source>
        <translation>P&amp;DF alıştırması oluştur...</translation>
    </message>
    <message>
        <source>Answer by &amp;choosing</source>
        <extracomment>Options menu, a check mark: four prepositions are offered for each blank, to choose by button or number key instead of typing. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Seçerek &amp;yanıtla</translation>
    </message>
    <message>
        <source>%1. Blank %2 of %3 selected</source>
        <extracomment>Screen-reader description of the sentence box while answering by choosing: %1 is the heading such as &quot;Question 3/20&quot;, then which blank of how many the options fill.</extracomment>
        <translation>%1. Boşluk %2 / %3 seçili</translation>
    </message>
    <message>
        <source>Press Enter or Question for the first sentence.</source>
        <extracomment>Shown greyed in the empty sentence box before the first question; Enter is the key, Question the button&apos;s name.</extracomment>
        <translation>İlk cümle için Enter’a veya “Soru” düğmesine basın.</translation>
    </message>
    <message>
        <source>&amp;Forgive spaces and capitals</source>
        <extracomment>Options menu, a check mark: a sentence counts as correct when its prepositions are right but written with other capitals or with extra spaces. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Boşlukları ve büyük harfleri affet</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <extracomment>Button beside OK in the message at the end of a test: opens the review of the test just finished. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Gözden geçir</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>Çalışma</translation>
    </message>
    <message>
        <source>Practice %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a practice: question %1 of %2, for example &quot;Practice 3/12&quot;.</extracomment>
        <translation>Çalışma %1/%2</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter).</source>
        <extracomment>A blank that holds the right preposition with another capital; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>Boşluk %1: yazdığınız: %2, doğrusu: %3 (büyük harf).</translation>
    </message>
    <message>
        <source>Blank %1: right preposition, extra spaces.</source>
        <extracomment>A blank that holds the right preposition with spaces around it; %1 is its number.</extracomment>
        <translation>Boşluk %1: edat doğru, fazladan boşluk var.</translation>
    </message>
    <message>
        <source>Answer &amp;evaluation</source>
        <extracomment>Submenu choosing what false and missing answers cost; its entries such as &quot;1 -1&quot; are formulas and are not translated.</extracomment>
        <translation>&amp;Cevap değerlendirmesi</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <extracomment>Language menu entry: follow the language of the desktop.</extracomment>
        <translation>&amp;Sistem varsayılanı</translation>
    </message>
    <message>
        <source>Pro&amp;gress...</source>
        <translation>İ&amp;lerleme...</translation>
    </message>
    <message>
        <source>&amp;Number of questions</source>
        <extracomment>Label of the dialog that asks for the length of the next test (20 to 359).</extracomment>
        <translation>&amp;Soru sayısı</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter and extra spaces).</source>
        <extracomment>A blank with another capital and extra spaces; %1 is its number, %2 what the learner typed without the spaces, %3 the right preposition.</extracomment>
        <translation>Boşluk %1: yazdığınız: %2, doğrusu: %3 (büyük harf ve fazladan boşluk).</translation>
    </message>
    <message>
        <source>Export flashcards for &amp;Anki...</source>
        <extracomment>Extras menu: writes a deck file for the flashcard program Anki.</extracomment>
        <translation>Anki için &amp;bilgi kartlarını dışa aktar...</translation>
    </message>
    <message>
        <source>Export &amp;quiz for a learning platform...</source>
        <extracomment>Extras menu: writes the sentences as a quiz for Moodle or for platforms that import QTI.</extracomment>
        <translation>&amp;Testi öğrenme platformu için dışa aktar...</translation>
    </message>
    <message>
        <source>A part of Quorvel is missing: %1</source>
        <extracomment>Error when a part of the installed program (a library file) cannot be loaded; %1 is the system&apos;s reason, naming the file.</extracomment>
        <translation>Quorvel&apos;in bir parçası eksik: %1</translation>
    </message>
    <message>
        <source>Daily &amp;goal...</source>
        <extracomment>Options menu: opens a dialog asking how many questions a day the learner means to answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Günlük hedef...</translation>
    </message>
    <message>
        <source>Second &amp;try before the answer</source>
        <extracomment>Options menu, a check mark: after a false answer the wrong blanks are marked and the learner answers once more before the sentence is scored and the correct one shown. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Cevaptan önce ikinci &amp;hak</translation>
    </message>
    <message>
        <source>Not yet right. Correct the sentence and answer once more.</source>
        <translation>Henüz doğru değil. Cümleyi düzeltip bir kez daha cevaplayın.</translation>
    </message>
    <message>
        <source>Not yet right: the marked blanks are wrong. Correct them and answer once more.</source>
        <translation>Henüz doğru değil: işaretli boşluklar yanlış. Onları düzeltip bir kez daha cevaplayın.</translation>
    </message>
    <message>
        <source>Wrong blanks: %1.</source>
        <translation>Yanlış boşluklar: %1.</translation>
    </message>
    <message>
        <source>All sentences done. Practice finished.</source>
        <extracomment>Message at the end of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>Tüm cümleler tamamlandı. Alıştırma bitti.</translation>
    </message>
    <message>
        <source>%1 of %2 correct, %3</source>
        <extracomment>The score under the message at the end of a test: %1 answers right of %2 questions, %3 their share with its percent sign, for example &quot;16 of 20 correct, 80%&quot;.</extracomment>
        <translation>%2 sorudan %1 doğru, %3</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1. The prepositions are: %2.</source>
        <extracomment>Screen-reader text when the learner changed more than the blanks; %1 says what changed (for example &quot;the full stop is missing&quot;), %2 lists the prepositions.</extracomment>
        <translation>Cümlenin geri kalanı da değiştirilmiş: %1. Edatlar: %2.</translation>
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
        <translation>sondaki nokta eksik</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; is missing</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>bir &apos;%1&apos; eksik</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; was added</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>bir &apos;%1&apos; eklenmiş</translation>
    </message>
    <message>
        <source>a word was changed: &apos;%1&apos; for &apos;%2&apos;</source>
        <extracomment>A change the learner made to the sentence: %1 is the word the learner wrote in place of the sentence&apos;s word %2 (both English).</extracomment>
        <translation>bir kelime değiştirilmiş: &apos;%2&apos; yerine &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a word is missing: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word left out.</extracomment>
        <translation>bir kelime eksik: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a word was added: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word added.</extracomment>
        <translation>bir kelime eklenmiş: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the spaces were changed</source>
        <extracomment>A change the learner made to the sentence: the words are right, their spacing is not.</extracomment>
        <translation>boşluklar değiştirilmiş</translation>
    </message>
    <message>
        <source>several words were changed</source>
        <extracomment>Said instead of naming the changes when the learner changed more than two words of the sentence.</extracomment>
        <translation>birkaç kelime değiştirilmiş</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks; %1 says what changed, for example &quot;the full stop is missing&quot;.</extracomment>
        <translation>Cümlenin geri kalanı da değiştirilmiş: %1.</translation>
    </message>
    <message>
        <source>New sentence ban&amp;k...</source>
        <extracomment>Test menu: opens the editor on a new sentence bank.</extracomment>
        <translation>Yeni cümle &amp;bankası...</translation>
    </message>
    <message>
        <source>&amp;Edit sentence bank...</source>
        <extracomment>Test menu: opens the editor on the sentence bank in use (the built-in sentences as a copy).</extracomment>
        <translation>Cümle bankasını &amp;düzenle...</translation>
    </message>
    <message>
        <source>&amp;Number of questions...</source>
        <extracomment>Options menu: opens a dialog asking how many questions the next test has.</extracomment>
        <translation>&amp;Soru sayısı...</translation>
    </message>
    <message>
        <source>&amp;Create exercise file...</source>
        <extracomment>Extras menu: writes a printable questions sheet and its answers sheet.</extracomment>
        <translation>&amp;Alıştırma dosyası oluştur...</translation>
    </message>
    <message>
        <source>To&amp;pics...</source>
        <extracomment>Options menu: opens a dialog of check boxes, one per topic of the prepositions (time, place, ...); the next tests ask only sentences of the topics checked. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Konular...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Test menu: shows what the blank the cursor stands in asks for, without giving its preposition. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>İ&amp;pucu</translation>
    </message>
    <message>
        <source>The blanks of this question have no rules to hint at.</source>
        <extracomment>Tooltip of the greyed Test &gt; Hint entry: the sentence bank names no rule for any blank of the question on screen.</extracomment>
        <translation>Bu sorunun boşlukları için ipucu verecek kural yok.</translation>
    </message>
    <message>
        <source>Correct. Also right here: %1.</source>
        <extracomment>Shown after a right answer that used another accepted preposition; %1 lists the sentence&apos;s own prepositions of those blanks (English), for example &quot;Correct. Also right here: near.&quot;</extracomment>
        <translation>Doğru. Burada şu da doğru: %1.</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3.</source>
        <extracomment>Under the correct sentence, why a wrong blank takes its preposition: %1 the blank&apos;s number, %2 the preposition (English), %3 the rule&apos;s name, for example &quot;Blank 2: on, days and dates.&quot;</extracomment>
        <translation>Boşluk %1: %2, %3.</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3 (%4).</source>
        <extracomment>As &quot;Blank %1: %2, %3.&quot; with %4 the rule&apos;s English examples, for example &quot;Blank 2: on, days and dates (on Monday, on 5 May).&quot;</extracomment>
        <translation>Boşluk %1: %2, %3 (%4).</translation>
    </message>
    <message>
        <source>Blank %1: %2</source>
        <extracomment>A hint for the blank the cursor stands in: %1 its number, %2 what the blank asks for without naming the preposition, for example &quot;Blank 1: a day or a date&quot;.</extracomment>
        <translation>Boşluk %1: %2</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics: every test asks all its sentences.</source>
        <translation>Kullanılan cümle bankası hiçbir konu belirtmiyor: her test tüm cümlelerini sorar.</translation>
    </message>
    <message>
        <source>No printer is installed on this computer. The sheets can be made as a PDF instead, to print elsewhere.</source>
        <extracomment>Extras &gt; Print exercise... on a computer without a printer.</extracomment>
        <translation>Bu bilgisayarda kurulu yazıcı yok. Sayfalar bunun yerine PDF olarak oluşturulup başka bir yerde yazdırılabilir.</translation>
    </message>
    <message>
        <source>Make a &amp;PDF...</source>
        <extracomment>Button of the no-printer message: opens Extras &gt; Create PDF exercise... instead.</extracomment>
        <translation>&amp;PDF oluştur...</translation>
    </message>
    <message>
        <source>Listen to the sentence</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button with a loudspeaker beside Answer: reads the sentence aloud (before the answer with a pause at each blank, after it whole).</extracomment>
        <translation>Cümleyi dinle</translation>
    </message>
    <message>
        <source>L&amp;isten</source>
        <extracomment>Test menu: reads the sentence aloud; before the answer the blanks are pauses, after it the whole sentence is read. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Di&amp;nle</translation>
    </message>
    <message>
        <source>New listenin&amp;g test</source>
        <extracomment>Test menu: start a test in which each sentence is read aloud whole and the learner types what was heard. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Yeni dinleme &amp;testi</translation>
    </message>
    <message>
        <source>&amp;Read aloud after each answer</source>
        <extracomment>Options menu, a check mark: the correct sentence is read aloud after each answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Her cevaptan sonra sesli &amp;oku</translation>
    </message>
    <message>
        <source>&amp;Voice...</source>
        <extracomment>Options menu: choose the voice and the speed of the reading aloud. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>S&amp;es...</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a listening test (Test &gt; New listening test).</extracomment>
        <translation>Dinleme</translation>
    </message>
    <message>
        <source>Listening %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a listening test: question %1 of %2, for example &quot;Listening 3/20&quot;.</extracomment>
        <translation>Dinleme %1/%2</translation>
    </message>
    <message>
        <source>Install an English voice in the Windows settings to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Windows: no English voice is installed.</extracomment>
        <translation>Cümleleri duymak için Windows ayarlarından bir İngilizce ses kurun.</translation>
    </message>
    <message>
        <source>Install qt6-speech-flite-plugin to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Linux: no speech engine or English voice is installed; qt6-speech-flite-plugin is a package name.</extracomment>
        <translation>Cümleleri duymak için qt6-speech-flite-plugin paketini kurun.</translation>
    </message>
    <message>
        <source>Reading the sentences aloud...</source>
        <extracomment>Progress while the sentences of an Anki deck &quot;With sound&quot; are turned into audio.</extracomment>
        <translation>Cümleler sesli okunuyor...</translation>
    </message>
    <message>
        <source>Listen to the sentence (%1)</source>
        <extracomment>Tooltip of the loudspeaker button beside Answer; %1 is its key, Ctrl+L.</extracomment>
        <translation>Cümleyi dinle (%1)</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Time</source>
        <extracomment>A topic of prepositions: when, how long, from or until when.</extracomment>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>A topic of prepositions: where something is.</extracomment>
        <translation>Yer</translation>
    </message>
    <message>
        <source>Movement</source>
        <extracomment>A topic of prepositions: direction or path.</extracomment>
        <translation>Hareket</translation>
    </message>
    <message>
        <source>Dependent prepositions</source>
        <extracomment>A topic: prepositions required by the word before them (depend on, good at).</extracomment>
        <translation>Bağımlı edatlar</translation>
    </message>
    <message>
        <source>Fixed phrases</source>
        <extracomment>A topic: fixed expressions (by bus, on purpose, at least).</extracomment>
        <translation>Kalıp ifadeler</translation>
    </message>
    <message>
        <source>Other uses</source>
        <extracomment>A topic: agent, means, purpose, comparison, exception, part (written by, for you).</extracomment>
        <translation>Diğer kullanımlar</translation>
    </message>
</context>
<context>
    <name>TopicChoice</name>
    <message>
        <source>Topics</source>
        <extracomment>The topic check boxes&apos; list, as a screen reader names it.</extracomment>
        <translation>Konular</translation>
    </message>
    <message>
        <source>The sentences of this bank name no topics.</source>
        <extracomment>Beside the topics of a bank whose sentences name none.</extracomment>
        <translation>Bu bankanın cümleleri hiçbir konu belirtmiyor.</translation>
    </message>
    <message>
        <source>No sentence of this bank has this topic.</source>
        <extracomment>Over a topic that has no sentence in the bank in use.</extracomment>
        <translation>Bu bankada bu konuda cümle yok.</translation>
    </message>
</context>
<context>
    <name>TopicsDialog</name>
    <message>
        <source>New tests ask sentences of these topics:</source>
        <extracomment>Options &gt; Topics: above one check box per topic of the prepositions.</extracomment>
        <translation>Yeni testler bu konuların cümlelerini sorar:</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu bar: the size of the text and the colours.</extracomment>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Larger text</source>
        <extracomment>View menu: the sentences and the feedback in larger type (Ctrl++).</extracomment>
        <translation>Metni &amp;büyüt</translation>
    </message>
    <message>
        <source>&amp;Smaller text</source>
        <extracomment>View menu: the sentences and the feedback in smaller type (Ctrl+-).</extracomment>
        <translation>Metni &amp;küçült</translation>
    </message>
    <message>
        <source>&amp;Normal text size</source>
        <extracomment>View menu: the sentences and the feedback in the type size of a first start (Ctrl+0).</extracomment>
        <translation>&amp;Normal metin boyutu</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <extracomment>View menu, a check mark: light text on dark backgrounds in every window.</extracomment>
        <translation>Ko&amp;yu</translation>
    </message>
</context>
<context>
    <name>VoiceDialog</name>
    <message>
        <source>&amp;Try</source>
        <extracomment>Voice dialog: button that reads a sample sentence with the voice and rate chosen.</extracomment>
        <translation>&amp;Dene</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>Caption of Options &gt; Voice.</extracomment>
        <translation>Ses</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <extracomment>Voice dialog: the speech engine (a program installed in the system).</extracomment>
        <translation>&amp;Motor:</translation>
    </message>
    <message>
        <source>V&amp;oice:</source>
        <extracomment>Voice dialog: the English voices the engine offers.</extracomment>
        <translation>&amp;Ses:</translation>
    </message>
    <message>
        <source>&amp;Rate:</source>
        <extracomment>Voice dialog: how fast the voice reads, slow to the left.</extracomment>
        <translation>&amp;Hız:</translation>
    </message>
</context>
<context>
    <name>WrittenMessage</name>
    <message>
        <source>Show in &amp;folder</source>
        <extracomment>Button of the message after a file is written: opens its folder in the file manager.</extracomment>
        <translation>&amp;Klasörde göster</translation>
    </message>
    <message>
        <source>Nothing on this computer can open it. The file is here:
%1</source>
        <extracomment>The desktop has no program to open a file or folder with; %1 is the file&apos;s full path.</extracomment>
        <translation>Bu bilgisayarda bunu açabilecek bir program yok. Dosya burada:
%1</translation>
    </message>
    <message>
        <source>Written: %1 (1 question).</source>
        <extracomment>%1 is the name of the file written.</extracomment>
        <translation>Yazıldı: %1 (1 soru).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln questions).</source>
        <extracomment>%1 is the name of the file written; every version&apos;s questions counted.</extracomment>
        <translation>
            <numerusform>Yazıldı: %1 (%Ln soru).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 card).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>Yazıldı: %1 (1 kart).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln cards).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>
            <numerusform>Yazıldı: %1 (%Ln kart).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 sentence).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>Yazıldı: %1 (1 cümle).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln sentences).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>
            <numerusform>Yazıldı: %1 (%Ln cümle).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>it is a folder</source>
        <translation>bu bir klasör</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>bu bir SQLite veritabanı değil</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>dosyanın sonu eksik</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2) and cannot be renamed aside. Your answers are not being kept.</source>
        <translation>%1 kaydı okunamıyor (%2) ve adı değiştirilerek kenara alınamıyor. Cevaplarınız saklanmıyor.</translation>
    </message>
    <message>
        <source>The record %1 could not be read (%2). It has been renamed to %3, and a fresh record has been started.</source>
        <translation>%1 kaydı okunamadı (%2). Kaydın adı %3 olarak değiştirildi ve yeni bir kayıt başlatıldı.</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2). Your answers are not being kept.</source>
        <translation>%1 kaydı okunamıyor (%2). Cevaplarınız saklanmıyor.</translation>
    </message>
    <message>
        <source>Your answers are not being kept: the record %1 cannot be written (%2).</source>
        <translation>Cevaplarınız saklanmıyor: %1 kaydına yazılamıyor (%2).</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>%1 klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>The record %1 was written by a newer version of Quorvel. It is left as it is, and your answers are not being kept.</source>
        <translation>%1 kaydı Quorvel&apos;in daha yeni bir sürümüyle yazılmış. Kayıt olduğu gibi bırakıldı ve cevaplarınız saklanmıyor.</translation>
    </message>
    <message>
        <source>it holds other data</source>
        <translation>başka veriler içeriyor</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be written (%2).</source>
        <translation>Cevaplarınız artık saklanmıyor: %1 kaydına yazılamıyor (%2).</translation>
    </message>
    <message>
        <source>it cannot be renamed</source>
        <translation>adı değiştirilemiyor</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be read (%2).</source>
        <translation>Cevaplarınız artık saklanmıyor: %1 kaydı okunamıyor (%2).</translation>
    </message>
    <message>
        <source>the record is not open</source>
        <translation>kayıt açık değil</translation>
    </message>
    <message>
        <source>template %1 of the sentence bank &quot;%2&quot; is unknown</source>
        <translation>“%2” cümle bankasının %1 numaralı şablonu bilinmiyor</translation>
    </message>
</context>
<context>
    <name>quorvel::exercise::SheetTexts</name>
    <message>
        <source>English Grammar: Prepositions.</source>
        <translation>İngilizce Dilbilgisi: Edatlar.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Adı Soyadı:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Tarih:</translation>
    </message>
    <message>
        <source>Version %1 of %2</source>
        <translation>Sürüm %1/%2</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Cevap anahtarı</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>İngilizce Dilbilgisi: %1</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puan:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Tohum %1</translation>
    </message>
    <message>
        <source>Version %1: %2 blanks</source>
        <translation>Sürüm %1: %2 boşluk</translation>
    </message>
    <message>
        <source>Topics: %1</source>
        <translation>Konular: %1</translation>
    </message>
</context>
</TS>

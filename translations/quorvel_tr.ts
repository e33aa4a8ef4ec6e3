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
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AnkiExportDialog</name>
    <message>
        <source>Export flashcards for Anki</source>
        <extracomment>Title of the dialog that writes a deck file for the flashcard program Anki.</extracomment>
        <translation>Anki 用単語カードのエクスポート</translation>
    </message>
    <message>
        <source>&amp;My mistakes</source>
        <extracomment>Choice: the sentences the learner has not learned yet.</extracomment>
        <translation>自分の間違い(&amp;M)</translation>
    </message>
    <message>
        <source>Sentences of the &amp;bank in use</source>
        <extracomment>Choice: every sentence of the sentence bank the drill uses now.</extracomment>
        <translation>使用中の例文集の例文(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>ファイル(&amp;F)：</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>参照(&amp;C)...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Sentences not learned yet: %1. Each comes as you last missed it, with what you wrote then.</source>
        <translation>まだ覚えていない例文：%1。それぞれ最後に間違えたときの形で、そのとき書いた答えも添えます。</translation>
    </message>
    <message>
        <source>The record holds no mistakes yet.</source>
        <translation>学習記録にはまだ間違いがありません。</translation>
    </message>
    <message>
        <source>Every sentence of the bank once: %1 cards.</source>
        <extracomment>%1 is the number of sentences in the bank.</extracomment>
        <translation>例文集の各例文を 1 回ずつ：カード %1 枚。</translation>
    </message>
    <message>
        <source>Quorvel flashcards.apkg</source>
        <extracomment>The proposed name of the deck file; keep the extension .apkg.</extracomment>
        <translation>Quorvel 単語カード.apkg</translation>
    </message>
    <message>
        <source>Anki deck (*.apkg)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Anki デッキ (*.apkg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>With &amp;sound</source>
        <extracomment>Check box: each card&apos;s sentence is also read aloud (an audio file in the deck).</extracomment>
        <translation>音声付き(&amp;S)</translation>
    </message>
</context>
<context>
    <name>AnswerChoices</name>
    <message>
        <source>Click a preposition, or press its number in the question box, to put it into the selected blank.</source>
        <extracomment>Tooltip of the row of four prepositions below the sentence.</extracomment>
        <translation>前置詞をクリックするか、問題欄でその番号のキーを押すと、選択中の空欄に入ります。</translation>
    </message>
    <message>
        <source>Prepositions to choose from</source>
        <extracomment>Screen-reader name of the row of four prepositions to choose from.</extracomment>
        <translation>選べる前置詞</translation>
    </message>
    <message>
        <source>Option %1: %2</source>
        <extracomment>Screen-reader name of an option button: %1 is its number (the key that chooses it), %2 the English preposition it puts into the blank.</extracomment>
        <translation>選択肢 %1: %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <extracomment>Screen-reader name of an option button while no blank is selected; %1 is its number.</extracomment>
        <translation>選択肢 %1</translation>
    </message>
</context>
<context>
    <name>BankDialogs</name>
    <message>
        <source>Open sentence bank</source>
        <translation>例文集を開く</translation>
    </message>
    <message>
        <source>Save sentences as bank</source>
        <translation>例文を例文集として保存</translation>
    </message>
    <message>
        <source>Sentence banks (*.qvbank)</source>
        <translation>例文集 (*.qvbank)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Sentences.qvbank</source>
        <translation>例文.qvbank</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be used; the sentences in use stay.</source>
        <translation>例文集「%1」は使用できません。現在の例文を引き続き使用します。</translation>
    </message>
    <message>
        <source>... and 1 more error</source>
        <translation>...ほかに 1 件のエラーがあります</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more errors</source>
        <translation>
            <numerusform>...ほかに %n 件のエラーがあります</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankEditor</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Sentence-bank editor: the File menu.</extracomment>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Sentence-bank editor: the Edit menu.</extracomment>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Sentence-bank editor, File menu.</extracomment>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <extracomment>Sentence-bank editor, File menu: save under another name.</extracomment>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Use in the drill</source>
        <extracomment>Sentence-bank editor, File menu: the saved bank becomes the bank the drill asks from.</extracomment>
        <translation>ドリルで使う(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Sentence-bank editor, File menu: close the editor window.</extracomment>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Next fault</source>
        <extracomment>Sentence-bank editor, Edit menu: moves the cursor to the next fault the check found.</extracomment>
        <translation>次のエラー(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Bank text:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s text.</extracomment>
        <translation>例文集のテキスト(&amp;B):</translation>
    </message>
    <message>
        <source>Fa&amp;ults:</source>
        <extracomment>Sentence-bank editor: caption over the list of faults the check found.</extracomment>
        <translation>エラー(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Word lists:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s word lists.</extracomment>
        <translation>単語リスト(&amp;W):</translation>
    </message>
    <message>
        <source>Text of the sentence bank</source>
        <extracomment>Sentence-bank editor: read out for the text of the bank.</extracomment>
        <translation>例文集のテキスト本文</translation>
    </message>
    <message>
        <source>Faults the check found, with line and column</source>
        <extracomment>Sentence-bank editor: read out for the list of faults.</extracomment>
        <translation>チェックで見つかったエラー（行と列つき）</translation>
    </message>
    <message>
        <source>Word lists, each with the number of its entries</source>
        <extracomment>Sentence-bank editor: read out for the word lists.</extracomment>
        <translation>単語リスト（それぞれの項目数つき）</translation>
    </message>
    <message>
        <source>Counts of the bank</source>
        <extracomment>Sentence-bank editor: read out for the counts of the bank.</extracomment>
        <translation>例文集の集計</translation>
    </message>
    <message>
        <source>The counts come once the faults are mended.</source>
        <extracomment>Sentence-bank editor: in place of the bank&apos;s counts while the check finds faults.</extracomment>
        <translation>エラーを直すと集計が表示されます。</translation>
    </message>
    <message>
        <source>1 sentence</source>
        <extracomment>Sentence-bank editor: count of a bank&apos;s sentences.</extracomment>
        <translation>1 文</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sentences</source>
        <translation>
            <numerusform>%Ln 文</numerusform>
        </translation>
    </message>
    <message>
        <source>1 list</source>
        <extracomment>Sentence-bank editor: count of a bank&apos;s word lists.</extracomment>
        <translation>1 リスト</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lists</source>
        <translation>
            <numerusform>%Ln リスト</numerusform>
        </translation>
    </message>
    <message>
        <source>1 preposition group</source>
        <extracomment>Sentence-bank editor: count of the [preposition] groups of all sentences.</extracomment>
        <translation>1 前置詞グループ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln preposition groups</source>
        <translation>
            <numerusform>%Ln 前置詞グループ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>Sentence-bank editor: the counts of a bank without faults, as &quot;26 sentences, 4 lists, 44 preposition groups&quot;.</extracomment>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>%1[*] - Sentence bank editor</source>
        <translation>%1[*] - 例文集エディター</translation>
    </message>
    <message>
        <source>%1[*] (has faults) - Sentence bank editor</source>
        <translation>%1[*]（エラーあり）- 例文集エディター</translation>
    </message>
    <message>
        <source>The sentence bank was not saved; the file stays as it was.</source>
        <extracomment>Sentence-bank editor: saving failed; the reason follows.</extracomment>
        <translation>例文集は保存されませんでした。ファイルは元のままです。</translation>
    </message>
    <message>
        <source>The sentence bank %1 has changes that are not saved.</source>
        <extracomment>Sentence-bank editor, on closing; %1 is the bank&apos;s file name.</extracomment>
        <translation>例文集 %1 には保存されていない変更があります。</translation>
    </message>
</context>
<context>
    <name>BankEditors</name>
    <message>
        <source>New sentence bank</source>
        <extracomment>Sentence-bank editor: the name of a new bank until it is saved.</extracomment>
        <translation>新しい例文集</translation>
    </message>
    <message>
        <source>Copy of the built-in sentences</source>
        <extracomment>Sentence-bank editor: the name of the built-in sentences&apos; copy until it is saved.</extracomment>
        <translation>組み込みの例文のコピー</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be read: %2</source>
        <extracomment>Sentence-bank editor: the bank in use cannot be read again; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>例文集 %1 を読み込めません: %2</translation>
    </message>
</context>
<context>
    <name>BankTemplate</name>
    <message>
        <source>My sentences</source>
        <extracomment>Title of a new sentence bank, shown above the drill while it is in use.</extracomment>
        <translation>私の例文</translation>
    </message>
    <message>
        <source>A line starting with # is a comment; blank lines are left out.</source>
        <translation># で始まる行はコメントです。空行は無視されます。</translation>
    </message>
    <message>
        <source>A word list: &quot;list NAME: entry | entry&quot;. In a sentence, {NAME} is filled with one of its entries.</source>
        <extracomment>Comment in a new sentence bank; keep list, NAME and {NAME} as they are.</extracomment>
        <translation>単語リスト: &quot;list 名前: 項目 | 項目&quot;。文の中の {名前} はその項目のひとつで埋められます。</translation>
    </message>
    <message>
        <source>A sentence: each preposition to find stands in brackets.</source>
        <extracomment>Comment in a new sentence bank.</extracomment>
        <translation>文: 見つける前置詞はそれぞれ角かっこで囲みます。</translation>
    </message>
    <message>
        <source>The whole format: the section &quot;Your own sentences&quot; of the README, or &quot;man quorvel&quot;.</source>
        <extracomment>Comment in a new sentence bank: where the format is told in full.</extracomment>
        <translation>形式の全体: README の &quot;Your own sentences&quot; の節、または &quot;man quorvel&quot;。</translation>
    </message>
</context>
<context>
    <name>DailyGoal</name>
    <message>
        <source>&amp;Questions a day</source>
        <extracomment>Label of the Options &gt; Daily goal dialog: how many questions a day.</extracomment>
        <translation>1日の問題数(&amp;Q)</translation>
    </message>
    <message>
        <source>Today: %1 of %2</source>
        <extracomment>The main window&apos;s status line: %1 questions counted today (a day starts at 4 in the morning), %2 the daily goal (Options &gt; Daily goal).</extracomment>
        <translation>今日: %1 / %2</translation>
    </message>
</context>
<context>
    <name>LearnerRecord</name>
    <message>
        <source>There is no test to review yet.</source>
        <translation>振り返るテストはまだありません。</translation>
    </message>
    <message>
        <source>There is nothing to review: the record is not open.</source>
        <translation>振り返る内容がありません：学習記録が開かれていません。</translation>
    </message>
    <message>
        <source>Nothing to practise now.</source>
        <translation>今は復習する例文がありません。</translation>
    </message>
    <message>
        <source>The next sentence is due on %1.</source>
        <translation>次の例文の復習予定日は %1 です。</translation>
    </message>
    <message>
        <source>Delete your record of every test and answer?
%1

This cannot be undone.</source>
        <translation>すべてのテストと解答の学習記録を削除しますか？
%1

この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>The record %1 could not be deleted: %2.</source>
        <translation>学習記録「%1」を削除できませんでした：%2。</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the due date is written (Qt date format: d day, MMMM month name, yyyy year); the month&apos;s name comes in the interface language.</extracomment>
        <translation>yyyy&apos;年&apos;M&apos;月&apos;d&apos;日&apos;</translation>
    </message>
    <message>
        <source>The next sentence is due today at %1.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;; %1 is a time of today, such as 4:00 AM.</extracomment>
        <translation>次の例文の復習予定は今日の %1 です。</translation>
    </message>
    <message>
        <source>The next sentence is due tomorrow.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;.</extracomment>
        <translation>次の例文の復習予定日は明日です。</translation>
    </message>
</context>
<context>
    <name>PdfExerciseDialog</name>
    <message>
        <source>Create PDF exercise</source>
        <translation>PDF 練習問題の作成</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>バージョン数(&amp;V)：</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>バージョン数</translation>
    </message>
    <message>
        <source>A different sheet for every pupil, each with its own key</source>
        <translation>生徒ごとに異なる問題用紙を、それぞれの解答付きで作成します</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>用紙(&amp;P)：</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>用紙</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>レター</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>ファイル(&amp;F)：</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>参照(&amp;C)...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>文の数(&amp;S)：</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>文の数</translation>
    </message>
    <message>
        <source>Sentences on each sheet</source>
        <translation>各用紙の文の数</translation>
    </message>
    <message>
        <source>Con&amp;tents:</source>
        <translation>内容(&amp;T)：</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Print the questions for the class, keep the keys</source>
        <translation>問題はクラス用に印刷し、解答は手元に残す</translation>
    </message>
    <message>
        <source>Questions and keys</source>
        <translation>問題と解答</translation>
    </message>
    <message>
        <source>Questions only</source>
        <translation>問題のみ</translation>
    </message>
    <message>
        <source>Keys only</source>
        <translation>解答のみ</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>解答(&amp;K)：</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>解答</translation>
    </message>
    <message>
        <source>Complete sentences</source>
        <translation>完全な文</translation>
    </message>
    <message>
        <source>Compact: several versions a page</source>
        <translation>コンパクト：1 ページに複数バージョン</translation>
    </message>
    <message>
        <source>&amp;Double-sided printing</source>
        <translation>両面印刷(&amp;D)</translation>
    </message>
    <message>
        <source>Every sheet and every key starts on the front of a page</source>
        <translation>各用紙と各解答はページの表面から始まる</translation>
    </message>
    <message>
        <source>&amp;Word box</source>
        <translation>語群(&amp;W)</translation>
    </message>
    <message>
        <source>The prepositions of the sheet in a box under the name, to choose from</source>
        <translation>用紙の前置詞を名前の下の枠に並べ、選べるようにする</translation>
    </message>
    <message>
        <source>Print exercise</source>
        <translation>練習問題の印刷</translation>
    </message>
    <message>
        <source>Written: %1 (1 page).</source>
        <translation>書き出しました: %1（1 ページ）。</translation>
    </message>
    <message>
        <source>Written: %1 (%2 pages).</source>
        <translation>書き出しました: %1（%2 ページ）。</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>見出し(&amp;H)：</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>見出し</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>指示文(&amp;I)：</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>指示文</translation>
    </message>
    <message>
        <source>School or c&amp;lass:</source>
        <translation>学校・クラス(&amp;L)：</translation>
    </message>
    <message>
        <source>School or class</source>
        <translation>学校・クラス</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>文字サイズ(&amp;Y)：</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>&amp;Room for writing:</source>
        <translation>記入スペース(&amp;R)：</translation>
    </message>
    <message>
        <source>Room for writing</source>
        <translation>記入スペース</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>More</source>
        <translation>広め</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>フォント(&amp;O)：</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>トピック:</translation>
    </message>
    <message>
        <source>Complete sentences with each answer&apos;s rule</source>
        <extracomment>The keys&apos; choice: each complete sentence, with the rule of each answer under it.</extracomment>
        <translation>完全な文と各解答の規則</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>学習の進捗</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>期間(&amp;P)：</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>過去 7 日間</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>過去 30 日間</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Export the record as CSV</source>
        <translation>学習記録を CSV 形式でエクスポート</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>学習記録を消去(&amp;F)...</translation>
    </message>
    <message>
        <source>Forget my history</source>
        <translation>学習記録を消去</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>&amp;Success per test</source>
        <translation>テストごとの得点率(&amp;S)</translation>
    </message>
    <message>
        <source>Chart of success per test</source>
        <translation>テストごとの得点率のグラフ</translation>
    </message>
    <message>
        <source>Success per test</source>
        <translation>テストごとの得点率</translation>
    </message>
    <message>
        <source>P&amp;repositions</source>
        <translation>前置詞(&amp;R)</translation>
    </message>
    <message>
        <source>Chart of the hit rate per preposition</source>
        <translation>前置詞ごとの正答率のグラフ</translation>
    </message>
    <message>
        <source>Hit rate per preposition</source>
        <translation>前置詞ごとの正答率</translation>
    </message>
    <message>
        <source>&amp;Confusions</source>
        <translation>取り違え(&amp;C)</translation>
    </message>
    <message>
        <source>The ten most frequent confusions</source>
        <translation>よくある取り違え上位 10 件</translation>
    </message>
    <message>
        <source>&amp;Totals and boxes</source>
        <translation>合計とボックス(&amp;T)</translation>
    </message>
    <message>
        <source>Totals and boxes</source>
        <translation>合計とボックス</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Progress &gt; Topics, the header of the column whose cells start a practice of their row&apos;s rule.</extracomment>
        <translation>復習</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: once</source>
        <translation>正解が %2 のところに %1 と入力：1 回</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: %3 times</source>
        <translation>正解が %2 のところに %1 と入力：%3 回</translation>
    </message>
    <message>
        <source>The record %1 could not be opened, so there is no progress to show.</source>
        <translation>学習記録「%1」を開けなかったため、表示する進捗がありません。</translation>
    </message>
    <message>
        <source>The record %1 could not be read: %2.</source>
        <translation>学習記録「%1」を読み込めませんでした：%2。</translation>
    </message>
    <message>
        <source>No tests yet</source>
        <translation>テストはまだありません</translation>
    </message>
    <message>
        <source>No tests in this period</source>
        <translation>この期間のテストはありません</translation>
    </message>
    <message>
        <source>Tests: %1 (practice: %2). Counted questions: %3, %4 answered correctly. Sentences due for practice now: %5.</source>
        <translation>テスト：%1 回（うち復習：%2 回）。集計した問題：%3 問、正解率 %4。今復習する例文：%5 文。</translation>
    </message>
    <message>
        <source>Start of the test</source>
        <translation>テストの開始日時</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>得点率</translation>
    </message>
    <message>
        <source>Tests: %1, from %2 to %3, success between %4 and %5. The table beside the chart lists every test.</source>
        <translation>テスト：%1 回、%2 から %3 まで、得点率は %4 ～ %5。グラフの横の表にすべてのテストが一覧表示されます。</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>開始日時</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>出題数</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>正解数</translation>
    </message>
    <message>
        <source>False</source>
        <translation>不正解数</translation>
    </message>
    <message>
        <source>%1 of %2: %3 questions, %4 correct, %5 false, success %6</source>
        <translation>%2 の%1：%3 問、正解 %4 問、不正解 %5 問、得点率 %6</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage, %1 its figure: where the sign stands and whether a (no-break) space parts them. The sign itself is the language&apos;s own.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation>正答率</translation>
    </message>
    <message>
        <source>%1 (1 blank)</source>
        <translation>%1（空欄 1 個）</translation>
    </message>
    <message>
        <source>%1 (%2 blanks)</source>
        <translation>%1（空欄 %2 個）</translation>
    </message>
    <message>
        <source>Blanks filled right</source>
        <translation>正しく埋めた空欄</translation>
    </message>
    <message>
        <source>Prepositions: %1, weakest first. Weakest: %2, %3 of %4 blanks; strongest: %5, %6 of %7 blanks. The table beside the chart lists every one.</source>
        <translation>前置詞：%1 個、苦手な順。最も苦手：%2（空欄 %4 個中 %3）、最も得意：%5（空欄 %7 個中 %6）。グラフの横の表にすべての前置詞が一覧表示されます。</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>前置詞</translation>
    </message>
    <message>
        <source>Blanks</source>
        <translation>空欄数</translation>
    </message>
    <message>
        <source>Filled right</source>
        <translation>正解数</translation>
    </message>
    <message>
        <source>%1: %2 of %3 blanks filled right, %4</source>
        <translation>%1：空欄 %3 個中 %2 個正解、%4</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>入力した解答</translation>
    </message>
    <message>
        <source>Where this was right</source>
        <translation>正解</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>Tests in the period</source>
        <translation>期間内のテスト</translation>
    </message>
    <message>
        <source>of them practice</source>
        <translation>うち復習</translation>
    </message>
    <message>
        <source>Counted questions</source>
        <translation>集計した問題</translation>
    </message>
    <message>
        <source>answered correctly</source>
        <translation>正解</translation>
    </message>
    <message>
        <source>answered falsely</source>
        <translation>不正解</translation>
    </message>
    <message>
        <source>left without an answer</source>
        <translation>無回答</translation>
    </message>
    <message>
        <source>Sentences of the bank never asked</source>
        <translation>例文集のうち未出題の例文</translation>
    </message>
    <message>
        <source>Sentences in box %1 (missed, being relearned)</source>
        <translation>ボックス %1 の例文（間違えたため再学習中）</translation>
    </message>
    <message>
        <source>Sentences in box %1 (known)</source>
        <translation>ボックス %1 の例文（習得済み）</translation>
    </message>
    <message>
        <source>Sentences due for practice now</source>
        <translation>今復習する例文</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The record could not be exported to %1: %2.</source>
        <translation>学習記録を「%1」にエクスポートできませんでした：%2。</translation>
    </message>
    <message>
        <source>Export the record</source>
        <translation>学習記録のエクスポート</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>%1, by choosing</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;: a test answered with the option buttons.</extracomment>
        <translation>%1（選んで解答）</translation>
    </message>
    <message>
        <source>of them answered by choosing</source>
        <translation>うち選んで解答</translation>
    </message>
    <message>
        <source>%1, spaces and capitals forgiven</source>
        <extracomment>%1 is &quot;Test&quot;, &quot;Practice&quot; or &quot;Test, by choosing&quot;: a test scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>%1（空白と大文字小文字を許容）</translation>
    </message>
    <message>
        <source>of them with spaces and capitals forgiven</source>
        <extracomment>Tests scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>うち空白と大文字小文字を許容</translation>
    </message>
    <message>
        <source>Chart of the ten most frequent confusions</source>
        <translation>よくある取り違え上位 10 件のグラフ</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right</source>
        <extracomment>Label of a bar in the chart of confusions: %1 is what the learner wrote, %2 the preposition that was right.</extracomment>
        <translation>正解が %2 のところに %1 と入力</translation>
    </message>
    <message>
        <source>The ten most frequent confusions, the most frequent first. The table beside the chart lists them.</source>
        <translation>よくある取り違え上位 10 件、多い順。グラフの横の表にも一覧があります。</translation>
    </message>
    <message>
        <source>Spelling slips</source>
        <extracomment>Blanks of false answers that held a word which is no preposition of the bank (a typo such as &quot;befor&quot;); they are not confusions.</extracomment>
        <translation>つづりの誤り</translation>
    </message>
    <message>
        <source>&amp;Days ahead</source>
        <extracomment>Tab of the daily goal&apos;s streak and of the sentences due on each of the next 14 days.</extracomment>
        <translation>今後の日々(&amp;D)</translation>
    </message>
    <message>
        <source>Chart of the sentences due on each of the next 14 days</source>
        <translation>今後 14 日間の日ごとの復習予定の例文のグラフ</translation>
    </message>
    <message>
        <source>Sentences due on each of the next 14 days</source>
        <translation>今後 14 日間の日ごとの復習予定の例文</translation>
    </message>
    <message>
        <source>Questions counted today</source>
        <extracomment>A day starts at 4 in the morning, so a late-night test counts for the day before.</extracomment>
        <translation>今日数えた問題</translation>
    </message>
    <message>
        <source>Days in a row with the daily goal met</source>
        <extracomment>The daily goal is set with Options &gt; Daily goal in the main window.</extracomment>
        <translation>1日の目標を連続で達成した日数</translation>
    </message>
    <message>
        <source>Sentences due</source>
        <translation>復習予定の例文</translation>
    </message>
    <message>
        <source>Day, today first</source>
        <extracomment>Axis of the chart of sentences due: the next 14 days, today first; today&apos;s bar also holds the sentences due earlier.</extracomment>
        <translation>日（今日から）</translation>
    </message>
    <message>
        <source>Sentences due on each of the next %1 days, today first: %2 today. Days in a row with the daily goal met: %3. The table beside the chart lists every day.</source>
        <translation>今後 %1 日間の日ごとの復習予定の例文（今日から）：今日は %2。1日の目標を連続で達成した日数：%3。グラフの横の表に毎日の数があります。</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Success by topic</source>
        <extracomment>Accessible name of the table of success per topic in Progress &gt; Topics.</extracomment>
        <translation>トピック別の得点率</translation>
    </message>
    <message>
        <source>Success by rule</source>
        <extracomment>Accessible name of the table of success per rule in Progress &gt; Topics.</extracomment>
        <translation>ルール別の得点率</translation>
    </message>
    <message>
        <source>T&amp;opics</source>
        <extracomment>Tab of Progress: success by topic (time, place, ...) and by rule. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>トピック(&amp;O)</translation>
    </message>
    <message>
        <source>Sentence bank: %1</source>
        <extracomment>Progress &gt; Topics, above its tables; %1 is the title of the sentence bank in use.</extracomment>
        <translation>文のバンク：%1</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics.</source>
        <extracomment>Progress &gt; Topics, for a sentence bank without annotations.</extracomment>
        <translation>使用中の文のバンクにはトピックがありません。</translation>
    </message>
    <message>
        <source>No answers of this sentence bank in this period.</source>
        <extracomment>Progress &gt; Topics, when no answer of the period is of the bank in use.</extracomment>
        <translation>この期間にこの文のバンクの解答はありません。</translation>
    </message>
    <message>
        <source>Blanks filled right, weakest first.</source>
        <extracomment>Progress &gt; Topics, above its tables.</extracomment>
        <translation>正しく埋めた空所、弱いものから順に。</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>トピック</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>Progress &gt; Topics, below the rules: %1 the rule chosen in the table, %2 what it says, %3 its examples (English).</extracomment>
        <translation>%1：%2（%3）</translation>
    </message>
    <message>
        <source>Practise: %1</source>
        <translation>練習：%1</translation>
    </message>
    <message>
        <source>Practise</source>
        <extracomment>Progress &gt; Topics, on each rule&apos;s row: click to practise the sentences of that rule, the ones due first.</extracomment>
        <translation>練習</translation>
    </message>
    <message>
        <source>Listening test</source>
        <extracomment>Progress, the tests&apos; table: a listening test (Test &gt; New listening test).</extracomment>
        <translation>リスニングテスト</translation>
    </message>
</context>
<context>
    <name>QuizExportDialog</name>
    <message>
        <source>Export quiz for a learning platform</source>
        <translation>学習プラットフォーム用クイズのエクスポート</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>形式(&amp;O)：</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Moodle XML (.xml)</source>
        <translation>Moodle XML (.xml)</translation>
    </message>
    <message>
        <source>QTI 2.1 content package (.zip)</source>
        <extracomment>Canvas, Blackboard, Brightspace and TAO import this form.</extracomment>
        <translation>QTI 2.1 コンテンツパッケージ (.zip)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>文の数(&amp;S)：</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>文の数</translation>
    </message>
    <message>
        <source>Questions in each version, one per sentence</source>
        <translation>各バージョンの問題数（1 文につき 1 問）</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>バージョン数(&amp;V)：</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>バージョン数</translation>
    </message>
    <message>
        <source>Each version in a category or section of its own, for a random question from each</source>
        <translation>各バージョンを独自のカテゴリまたはセクションに入れ、それぞれからランダムに出題できるようにします</translation>
    </message>
    <message>
        <source>Offer c&amp;hoices</source>
        <translation>選択肢を表示(&amp;H)</translation>
    </message>
    <message>
        <source>Offer choices</source>
        <translation>選択肢を表示</translation>
    </message>
    <message>
        <source>Four prepositions to choose from in each blank instead of a box to type in</source>
        <translation>各空欄に入力欄の代わりに 4 つの前置詞の選択肢を表示します</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>ファイル(&amp;F)：</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>参照(&amp;C)...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>One question per sentence, one point per blank; capitals do not count.</source>
        <translation>1 文につき 1 問、空欄 1 つにつき 1 点。大文字と小文字は区別しません。</translation>
    </message>
    <message>
        <source>Moodle XML file (*.xml)</source>
        <translation>Moodle XML ファイル (*.xml)</translation>
    </message>
    <message>
        <source>QTI content package (*.zip)</source>
        <translation>QTI コンテンツパッケージ (*.zip)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>トピック:</translation>
    </message>
</context>
<context>
    <name>RangeHint</name>
    <message>
        <source>From %1 to %2</source>
        <extracomment>How far a number field goes; %1 and %2 are its least and its most.</extracomment>
        <translation>%1 から %2 まで</translation>
    </message>
    <message>
        <source>%1 (from %2 to %3)</source>
        <extracomment>A number field&apos;s tooltip, %1, and how far the field goes, from %2 to %3.</extracomment>
        <translation>%1（%2 から %3 まで）</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>振り返り</translation>
    </message>
    <message>
        <source>Questions of the test</source>
        <translation>テストの問題</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>入力した解答</translation>
    </message>
    <message>
        <source>Correct sentence</source>
        <translation>正しい文</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>正解</translation>
    </message>
    <message>
        <source>false</source>
        <translation>不正解</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>無回答</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>復習</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>%1: 1 question counted, %2 correct.</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;, %Ln the questions counted, %2 the correct ones.</extracomment>
        <translation>%1：集計した問題 1 問、正解 %2 問。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln questions counted, %2 correct.</source>
        <translation>
            <numerusform>%1：集計した問題 %Ln 問、正解 %2 問。</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1, correct: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the sentence.</extracomment>
        <translation>問題 %1、正解：%2</translation>
    </message>
    <message>
        <source>Question %1, no answer: correct is %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the correct sentence.</extracomment>
        <translation>問題 %1、無回答：正解は %2 です</translation>
    </message>
    <message>
        <source>Question %1, false: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 tells what was wrong, in the phrases below.</extracomment>
        <translation>問題 %1、不正解：%2</translation>
    </message>
    <message>
        <source>you wrote %1, correct is %2</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is what the learner wrote, %2 the correct text.</extracomment>
        <translation>%1 と入力されました。正解は %2 です</translation>
    </message>
    <message>
        <source>you left a blank empty, correct is %1</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is the right preposition.</extracomment>
        <translation>空欄が未入力です。正解は %1 です</translation>
    </message>
    <message>
        <source>; </source>
        <comment>separator</comment>
        <extracomment>Separator between the blanks told in a row&apos;s screen-reader text.</extracomment>
        <translation>。</translation>
    </message>
    <message>
        <source>Listening test</source>
        <extracomment>Review&apos;s heading of a listening test (Test &gt; New listening test).</extracomment>
        <translation>リスニングテスト</translation>
    </message>
</context>
<context>
    <name>Rule</name>
    <message>
        <source>clock times and points in time</source>
        <extracomment>A rule&apos;s name; the English examples after it are not translated.</extracomment>
        <translation>時刻と時点</translation>
    </message>
    <message>
        <source>a clock time or another point in time</source>
        <extracomment>A hint: what the blank asks for, without naming the preposition.</extracomment>
        <translation>時刻やその他の時点</translation>
    </message>
    <message>
        <source>At stands before clock times, meals, festivals and other points in time, such as noon, night, the end of the week or the age of ten.</source>
        <translation>At は時刻、食事、祝祭日、そして正午、夜、週末、10歳という年齢などの時点の前に置きます。</translation>
    </message>
    <message>
        <source>days and dates</source>
        <translation>曜日と日付</translation>
    </message>
    <message>
        <source>a day or a date</source>
        <translation>曜日や日付</translation>
    </message>
    <message>
        <source>On stands before days, dates and special days.</source>
        <translation>On は曜日、日付、特別な日の前に置きます。</translation>
    </message>
    <message>
        <source>months, years, seasons and parts of the day</source>
        <translation>月・年・季節・一日の時間帯</translation>
    </message>
    <message>
        <source>a month, a year, a season, a century or a part of the day</source>
        <translation>月、年、季節、世紀、一日の時間帯</translation>
    </message>
    <message>
        <source>In stands before months, years, seasons, centuries and the parts of the day.</source>
        <translation>In は月、年、季節、世紀、一日の時間帯の前に置きます。</translation>
    </message>
    <message>
        <source>how long or how far</source>
        <translation>期間や距離</translation>
    </message>
    <message>
        <source>a length of time or a distance</source>
        <translation>時間の長さや距離</translation>
    </message>
    <message>
        <source>For says how long something lasts or how far it goes.</source>
        <translation>For は何かがどれだけ続くか、どこまで及ぶかを表します。</translation>
    </message>
    <message>
        <source>since a point in the past</source>
        <translation>過去のある時点から</translation>
    </message>
    <message>
        <source>the point in the past when it began</source>
        <translation>それが始まった過去の時点</translation>
    </message>
    <message>
        <source>Since gives the point in the past from which something has gone on until now.</source>
        <translation>Since は何かが今まで続いている、その起点となる過去の時点を表します。</translation>
    </message>
    <message>
        <source>within a period or an event</source>
        <translation>期間や出来事の間</translation>
    </message>
    <message>
        <source>something that happens inside a period or an event</source>
        <translation>ある期間や出来事の中で起こること</translation>
    </message>
    <message>
        <source>During says that something happens within a period or an event.</source>
        <translation>During は何かがある期間の中、またはある出来事の間に起こることを表します。</translation>
    </message>
    <message>
        <source>a deadline</source>
        <translation>期限</translation>
    </message>
    <message>
        <source>the latest time: not later than</source>
        <translation>最も遅い時点：それより遅くなく</translation>
    </message>
    <message>
        <source>By gives the latest time: not later than then.</source>
        <translation>By は最も遅い時点、つまりそれより遅くないことを表します。</translation>
    </message>
    <message>
        <source>up to a time</source>
        <translation>ある時点まで</translation>
    </message>
    <message>
        <source>the time when something stops</source>
        <translation>何かが終わる時点</translation>
    </message>
    <message>
        <source>Until says that something goes on up to a time and then stops.</source>
        <translation>Until は何かがある時点まで続き、そこで終わることを表します。</translation>
    </message>
    <message>
        <source>the start and end of a span</source>
        <translation>期間の始まりと終わり</translation>
    </message>
    <message>
        <source>where a span of time begins or ends</source>
        <translation>期間が始まる所や終わる所</translation>
    </message>
    <message>
        <source>From gives the start of a span of time, to or until its end.</source>
        <translation>From は期間の始まりを、to や until はその終わりを表します。</translation>
    </message>
    <message>
        <source>earlier or later</source>
        <translation>前か後か</translation>
    </message>
    <message>
        <source>earlier or later than something else</source>
        <translation>他の何かより前か後か</translation>
    </message>
    <message>
        <source>Before and after place one event earlier or later than another.</source>
        <translation>Before と after はある出来事を別の出来事より前または後に位置づけます。</translation>
    </message>
    <message>
        <source>before a length of time is over</source>
        <translation>ある時間が経つ前に</translation>
    </message>
    <message>
        <source>a length of time from now, or not longer than it</source>
        <translation>今からある時間の長さ、またはそれ以内</translation>
    </message>
    <message>
        <source>In and within say when a length of time from now is over, or that something takes no longer.</source>
        <translation>In と within は今から数えてある時間が経つ時点、または何かがそれ以上かからないことを表します。</translation>
    </message>
    <message>
        <source>a point or a place where something happens</source>
        <translation>地点や活動の場所</translation>
    </message>
    <message>
        <source>a point, or a place seen as a point</source>
        <translation>地点、または点として見た場所</translation>
    </message>
    <message>
        <source>At stands before a point, an address, or a place where people do something, such as a station, a school or a party.</source>
        <translation>At は地点、住所、または駅、学校、パーティーなど人が何かをする場所の前に置きます。</translation>
    </message>
    <message>
        <source>on a surface or a line</source>
        <translation>面や線の上</translation>
    </message>
    <message>
        <source>touching a surface or along a line</source>
        <translation>面に接している、または線に沿っている</translation>
    </message>
    <message>
        <source>On says that something touches a surface, lies along a line such as a road, a river or a page, or is aboard a bus, a train, a plane or a ship.</source>
        <translation>On は何かが面に接していること、道路、川、ページなどの線に沿っていること、またはバス、電車、飛行機、船に乗っていることを表します。</translation>
    </message>
    <message>
        <source>inside an area or a container</source>
        <translation>区域や容器の中</translation>
    </message>
    <message>
        <source>inside an area, a building or a container</source>
        <translation>区域、建物、容器の中</translation>
    </message>
    <message>
        <source>In says that something is inside an area, a building, a container, a picture or a group such as a team or the army.</source>
        <translation>In は何かが区域、建物、容器、絵の中、またはチームや軍隊などの集団の中にあることを表します。</translation>
    </message>
    <message>
        <source>higher or lower</source>
        <translation>高いか低いか</translation>
    </message>
    <message>
        <source>higher or lower than something</source>
        <translation>何かより高い、または低い</translation>
    </message>
    <message>
        <source>Above, over, below and under say that something is higher or lower than something else.</source>
        <translation>Above、over、below、under は何かが他の何かより高い位置または低い位置にあることを表します。</translation>
    </message>
    <message>
        <source>beside, near, in front or behind</source>
        <translation>横・近く・前・後ろ</translation>
    </message>
    <message>
        <source>Near, by, next to, beside, opposite, around, behind and in front of place something close to something else.</source>
        <translation>Near、by、next to、beside、opposite、around、behind、in front of は何かを他の何かの近くに位置づけます。</translation>
    </message>
    <message>
        <source>between or among</source>
        <translation>二つの間か多数の中か</translation>
    </message>
    <message>
        <source>in the middle of two things, or of many</source>
        <translation>二つのものの真ん中、または多くのものの中</translation>
    </message>
    <message>
        <source>Between places something in the middle of two things, among in the middle of many; both also say with whom something is shared.</source>
        <translation>Between は二つのものの真ん中を、among は多くのものの中を表します。どちらも誰と何かを分け合うかも表します。</translation>
    </message>
    <message>
        <source>inside or outside a limit</source>
        <translation>境界の内側か外側か</translation>
    </message>
    <message>
        <source>on one side of a wall or a limit</source>
        <translation>壁や境界のどちら側か</translation>
    </message>
    <message>
        <source>Inside, outside, within and beyond say on which side of a wall or a limit something is.</source>
        <translation>Inside、outside、within、beyond は何かが壁や境界のどちら側にあるかを表します。</translation>
    </message>
    <message>
        <source>where to</source>
        <translation>行き先</translation>
    </message>
    <message>
        <source>To gives the place a movement ends at; towards gives only its direction.</source>
        <translation>To は移動が終わる場所を表し、towards は方向だけを表します。</translation>
    </message>
    <message>
        <source>where from</source>
        <translation>出発点</translation>
    </message>
    <message>
        <source>From gives the place a movement starts from, or where something comes from.</source>
        <translation>From は移動が始まる場所、または何かの出どころを表します。</translation>
    </message>
    <message>
        <source>going in, out, on or off</source>
        <translation>入る・出る・乗る・降りる</translation>
    </message>
    <message>
        <source>entering or leaving a space or a surface</source>
        <translation>空間や面に入る、またはそこから離れる</translation>
    </message>
    <message>
        <source>Into and onto say that a movement enters a space or a surface; out of and off that it leaves one.</source>
        <translation>Into と onto は移動が空間の中や面の上に入ることを、out of と off はそこから離れることを表します。</translation>
    </message>
    <message>
        <source>the way something goes</source>
        <translation>移動の経路</translation>
    </message>
    <message>
        <source>Across, through, along, past, over, around, up and down describe the path a movement takes.</source>
        <translation>Across、through、along、past、over、around、up、down は移動がたどる経路を表します。</translation>
    </message>
    <message>
        <source>verb and preposition</source>
        <translation>動詞と前置詞</translation>
    </message>
    <message>
        <source>The verb decides the preposition: learn the pair.</source>
        <translation>前置詞は動詞で決まります。組み合わせで覚えましょう。</translation>
    </message>
    <message>
        <source>adjective and preposition</source>
        <translation>形容詞と前置詞</translation>
    </message>
    <message>
        <source>The adjective decides the preposition: learn the pair.</source>
        <translation>前置詞は形容詞で決まります。組み合わせで覚えましょう。</translation>
    </message>
    <message>
        <source>noun and preposition</source>
        <translation>名詞と前置詞</translation>
    </message>
    <message>
        <source>The noun decides the preposition: learn the pair.</source>
        <translation>前置詞は名詞で決まります。組み合わせで覚えましょう。</translation>
    </message>
    <message>
        <source>phrasal verbs</source>
        <translation>句動詞</translation>
    </message>
    <message>
        <source>a verb whose meaning changes with the small word after it</source>
        <translation>後ろに付く短い語で意味が変わる動詞</translation>
    </message>
    <message>
        <source>A phrasal verb has its own meaning with its particle: learn the pair.</source>
        <translation>句動詞は不変化詞と合わせて独自の意味を持ちます。組み合わせで覚えましょう。</translation>
    </message>
    <message>
        <source>means of transport and communication</source>
        <translation>交通手段と通信手段</translation>
    </message>
    <message>
        <source>how someone travels or sends something</source>
        <translation>人がどうやって移動するか、何かを送るか</translation>
    </message>
    <message>
        <source>By stands before a means of transport or communication without an article; on foot is the exception.</source>
        <translation>By は冠詞なしで交通手段や通信手段の前に置きます。on foot は例外です。</translation>
    </message>
    <message>
        <source>fixed expressions</source>
        <translation>決まった表現</translation>
    </message>
    <message>
        <source>The preposition belongs to a fixed expression: learn it as a whole.</source>
        <translation>この前置詞は決まった表現の一部です。表現全体で覚えましょう。</translation>
    </message>
    <message>
        <source>who does it</source>
        <translation>動作の主体</translation>
    </message>
    <message>
        <source>who or what does the action</source>
        <translation>誰が、または何が動作をするか</translation>
    </message>
    <message>
        <source>By names who or what does the action, after a passive verb or a work.</source>
        <translation>By は受動態の動詞や作品の後で、誰が、または何がその動作をするかを表します。</translation>
    </message>
    <message>
        <source>tool, company or feature</source>
        <translation>道具・同伴・特徴</translation>
    </message>
    <message>
        <source>what is used, what someone has or wears, or who is along</source>
        <translation>使う物、人が持つ物や身に着けている物、または一緒にいる人</translation>
    </message>
    <message>
        <source>With names the tool used, a feature someone has, or who is along; in names what someone wears.</source>
        <translation>With は使う道具、人が持つ特徴、または一緒にいる人を表します。in は人が身に着けている物を表します。</translation>
    </message>
    <message>
        <source>the way it is done</source>
        <translation>やり方</translation>
    </message>
    <message>
        <source>how something is done</source>
        <translation>何かがどのように行われるか</translation>
    </message>
    <message>
        <source>By with a verb in -ing or a method says how something is done.</source>
        <translation>By は -ing 形の動詞や方法と共に、何かがどのように行われるかを表します。</translation>
    </message>
    <message>
        <source>purpose or receiver</source>
        <translation>目的や受け手</translation>
    </message>
    <message>
        <source>For names who receives something, or the purpose of something.</source>
        <translation>For は何かを受け取る人、または何かの目的を表します。</translation>
    </message>
    <message>
        <source>what it is about</source>
        <translation>何についてか</translation>
    </message>
    <message>
        <source>the subject of something</source>
        <translation>何かの主題</translation>
    </message>
    <message>
        <source>About and on give the subject of a talk, a book or a thought.</source>
        <translation>About と on は話、本、考えの主題を表します。</translation>
    </message>
    <message>
        <source>likeness or role</source>
        <translation>類似や役割</translation>
    </message>
    <message>
        <source>Like compares with something similar; as gives a role or a function.</source>
        <translation>Like は似たものと比べ、as は役割や機能を表します。</translation>
    </message>
    <message>
        <source>part, amount or belonging</source>
        <translation>部分・量・所属</translation>
    </message>
    <message>
        <source>a part, an amount, or what something belongs to</source>
        <translation>部分、量、または何かが属するもの</translation>
    </message>
    <message>
        <source>Of links a part, an amount or a feature to what it belongs to.</source>
        <translation>Of は部分、量、特徴をそれが属するものと結びつけます。</translation>
    </message>
    <message>
        <source>reason or cause</source>
        <translation>理由や原因</translation>
    </message>
    <message>
        <source>the reason something happens</source>
        <translation>何かが起こる理由</translation>
    </message>
    <message>
        <source>Because of, due to and from give the cause of something.</source>
        <translation>Because of、due to、from は何かの原因を表します。</translation>
    </message>
    <message>
        <source>for or against</source>
        <translation>賛成か反対か</translation>
    </message>
    <message>
        <source>pressing on, hitting or opposing something, or supporting it</source>
        <translation>何かに押し付ける、ぶつかる、反対する、または支持する</translation>
    </message>
    <message>
        <source>Against says that something presses on or hits something, or that someone opposes it; for that they support it.</source>
        <translation>Against は何かが他の物に押し付けられたりぶつかったりすること、または人がそれに反対することを表し、for はそれを支持することを表します。</translation>
    </message>
    <message>
        <source>exception or contrast</source>
        <translation>除外や対比</translation>
    </message>
    <message>
        <source>something left out, or true all the same</source>
        <translation>除かれるもの、またはそれでも成り立つこと</translation>
    </message>
    <message>
        <source>Except and apart from leave something out; despite says that something is true all the same.</source>
        <translation>Except と apart from は何かを除外し、despite は何かがそれでも成り立つことを表します。</translation>
    </message>
    <message>
        <source>amounts and measures</source>
        <translation>量と尺度</translation>
    </message>
    <message>
        <source>an amount, a rate or a measure</source>
        <translation>量、割合、尺度</translation>
    </message>
    <message>
        <source>By, at, over, under and per give amounts, speeds, differences and rates.</source>
        <translation>By、at、over、under、per は量、速さ、差、割合を表します。</translation>
    </message>
    <message>
        <source>close to something, or on one of its sides</source>
        <translation>何かの近く、またはその前や後ろ</translation>
    </message>
    <message>
        <source>the place a movement ends at, or its direction</source>
        <translation>移動が終わる場所、またはその方向</translation>
    </message>
    <message>
        <source>the place a movement starts, or the source of something</source>
        <translation>移動が始まる場所、または何かの出どころ</translation>
    </message>
    <message>
        <source>the path a movement takes</source>
        <translation>何かに沿って、横切って、通り抜けて、または通り過ぎて進む道筋</translation>
    </message>
    <message>
        <source>the verb before it needs a particular preposition</source>
        <translation>前の動詞が特定の前置詞を求める</translation>
    </message>
    <message>
        <source>the adjective before it needs a particular preposition</source>
        <translation>前の形容詞が特定の前置詞を求める</translation>
    </message>
    <message>
        <source>the noun before it needs a particular preposition</source>
        <translation>前の名詞が特定の前置詞を求める</translation>
    </message>
    <message>
        <source>a fixed expression, learned whole</source>
        <translation>決まった表現の一部</translation>
    </message>
    <message>
        <source>who receives it, or its purpose</source>
        <translation>誰のための物か、何のための物か</translation>
    </message>
    <message>
        <source>a likeness, or the role something has</source>
        <translation>何かが何に似ているか、またはどんな役割か</translation>
    </message>
</context>
<context>
    <name>SentencePreview</name>
    <message>
        <source>Pre&amp;view of the sentence:</source>
        <extracomment>Sentence-bank editor: caption over the drawings of the sentence under the cursor.</extracomment>
        <translation>文のプレビュー(&amp;V):</translation>
    </message>
    <message>
        <source>Three &amp;more</source>
        <extracomment>Sentence-bank editor: draws the sentence under the cursor three more times.</extracomment>
        <translation>さらに3つ(&amp;M)</translation>
    </message>
    <message>
        <source>Preview: the sentence under the cursor, drawn three times</source>
        <extracomment>Sentence-bank editor: read out for the preview of the sentence under the cursor.</extracomment>
        <translation>プレビュー: カーソル位置の文を3回抽選したもの</translation>
    </message>
    <message>
        <source>Draw the sentence three more times</source>
        <extracomment>Sentence-bank editor: read out for the button that draws three more.</extracomment>
        <translation>文をさらに3回抽選する</translation>
    </message>
    <message>
        <source>Put the cursor on a sentence to see it drawn.</source>
        <extracomment>Sentence-bank editor: the preview when the cursor stands on no sentence.</extracomment>
        <translation>カーソルを文の上に置くと抽選結果が表示されます。</translation>
    </message>
    <message>
        <source>This sentence, or a list it draws from, has a fault; see the faults below.</source>
        <extracomment>Sentence-bank editor: the preview of a sentence the check finds a fault in.</extracomment>
        <translation>この文、またはこの文が単語を取るリストにエラーがあります。下のエラーを見てください。</translation>
    </message>
</context>
<context>
    <name>TfPrepositions</name>
    <message>
        <source>English Grammar</source>
        <extracomment>Window title.</extracomment>
        <translation>英文法</translation>
    </message>
    <message>
        <source>English Grammar: Prepositions.</source>
        <extracomment>Title line at the top of the window.</extracomment>
        <translation>英文法：前置詞</translation>
    </message>
    <message>
        <source>Question:</source>
        <extracomment>Heading above the sentence, seen only before the window starts; the program shows the heading &quot;Question&quot; or &quot;Question 3/20&quot; here.</extracomment>
        <translation>問題：</translation>
    </message>
    <message>
        <source>Type each preposition over its blank. F3 selects the next blank, Enter answers and then asks the next question, Shift+Enter starts a new line.</source>
        <extracomment>F3, Enter and Shift+Enter are key names; write them as the keys are labelled in your language.</extracomment>
        <translation>各空欄に前置詞を入力してください。F3 キーで次の空欄を選択します。Enter キーで解答し、もう一度押すと次の問題に進みます。Shift+Enter キーで改行します。</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>memo</comment>
        <extracomment>Screen-reader name of the box that holds the sentence to complete.</extracomment>
        <translation>問題</translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <extracomment>Heading above the box that shows the correct sentence.</extracomment>
        <translation>正解：</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <extracomment>Screen-reader name of the box that shows the correct sentence.</extracomment>
        <translation>正解</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>Heading above the score boxes.</extracomment>
        <translation>成績：</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Evaluation: how many questions have been asked so far (a count, not a button).
----------
Evaluation box: how many questions have been asked so far.</extracomment>
        <translation>出題数</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Evaluation: how many answers were right (a count).
----------
Evaluation box: how many answers were right.</extracomment>
        <translation>正解数</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Evaluation: how many answers were wrong (a count).
----------
Evaluation box: how many answers were wrong.</extracomment>
        <translation>不正解数</translation>
    </message>
    <message>
        <source>No answer</source>
        <extracomment>Evaluation: how many questions were skipped without an answer (a count).
----------
Evaluation box: how many questions were skipped.</extracomment>
        <translation>無回答数</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Evaluation: the score in percent.
----------
Evaluation box: the score in percent.</extracomment>
        <translation>得点率</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Button that shows the next sentence (choose a verb or a noun, as buttons read in your language); the letter after &amp; is its Alt shortcut.</extracomment>
        <translation>出題(&amp;Q)</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>出題</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <extracomment>Button that checks the typed sentence; the letter after &amp; is its Alt shortcut and must differ from the Question button&apos;s.</extracomment>
        <translation>解答(&amp;A)</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>解答</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <extracomment>Menu with New and Exit; a test here is one round of questions. The letter after &amp; is the Alt shortcut; menu titles need different letters.</extracomment>
        <translation>テスト(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu title.</extracomment>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Submenu listing the interface languages, each in its own name.</extracomment>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <extracomment>Menu title.</extracomment>
        <translation>その他(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Test menu: start a new test.</extracomment>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Test menu: end the program.</extracomment>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows the program&apos;s name and version.</extracomment>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <extracomment>Error box text when an error has no message of its own.</extracomment>
        <translation>予期しないエラーが発生しました</translation>
    </message>
    <message>
        <source>Press OK to continue, or Abort to end the program.</source>
        <extracomment>Last line of the error box; OK and Abort are its buttons, named as your desktop names them.</extracomment>
        <translation>続行するには [OK] を、プログラムを終了するには [中止] を押してください。</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>テキスト ファイル (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets.</extracomment>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>This file already exists:
%1

Do you want to replace it?</source>
        <extracomment>%1 is the path of an exercise sheet.</extracomment>
        <translation>このファイルは既に存在します：
%1

置き換えますか？</translation>
    </message>
    <message>
        <source>These files already exist:
%1

Do you want to replace them?</source>
        <extracomment>%1 lists the paths of both exercise sheets, one a line.</extracomment>
        <translation>これらのファイルは既に存在します：
%1

置き換えますか？</translation>
    </message>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <extracomment>Caption of the About box; Quorvel is the program&apos;s name.</extracomment>
        <translation>「Quorvel」のバージョン情報</translation>
    </message>
    <message>
        <source>English grammar:
Prepositions exercise generator.

Version %1</source>
        <extracomment>About box; %1 is the version number.</extracomment>
        <translation>英文法：
前置詞の練習問題作成ツール。

バージョン %1</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks.</extracomment>
        <translation>文のほかの部分も変更されています。</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a test.</extracomment>
        <translation>問題</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence: question %1 of %2, for example &quot;Question 3/20&quot;.</extracomment>
        <translation>問題 %1/%2</translation>
    </message>
    <message>
        <source>All questions done. Prepositions test finished.</source>
        <translation>すべての問題が終わりました。前置詞テストを終了します。</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <extracomment>Shown in the correct-answer box after a right answer.</extracomment>
        <translation>正解です！</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <extracomment>Error after Options &gt; Number of questions; %1 is what the learner typed.</extracomment>
        <translation>「%1」は有効な整数ではありません</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <extracomment>Error while writing an exercise sheet; %1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>ファイル「%1」を作成できません：%2</translation>
    </message>
    <message>
        <source>The name contains a character that file names cannot hold</source>
        <extracomment>Reason why an exercise sheet could not be written.</extracomment>
        <translation>名前にファイル名に使用できない文字が含まれています</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <extracomment>Separator between the prepositions listed for a screen reader.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>No answer. The prepositions are: %1.</source>
        <extracomment>Screen-reader text after a skipped or empty answer; %1 lists the prepositions.</extracomment>
        <translation>無回答です。前置詞は %1 です。</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too. The prepositions are: %1.</source>
        <extracomment>Screen-reader text; %1 lists the prepositions.</extracomment>
        <translation>文のほかの部分も変更されています。前置詞は %1 です。</translation>
    </message>
    <message>
        <source>Blank %1: left empty, correct is %2.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 the right preposition.</extracomment>
        <translation>空欄 %1：未入力です。正解は %2 です。</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>空欄 %1：%2 と入力されました。正解は %3 です。</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <extracomment>Button beside OK in the message at the end of a test, shown when sentences are due: starts a practice of them, as Test &gt; Practise mistakes does. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>間違えた問題を復習(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Review last test</source>
        <translation>前回のテストを振り返る(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>学習記録を消去(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Open sentence bank...</source>
        <translation>例文集を開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Built-in sentences</source>
        <translation>組み込みの例文(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Print exercise...</source>
        <translation>練習問題の印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Save sentences as bank...</source>
        <translation>例文を例文集として保存(&amp;S)...</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>英文法：%1</translation>
    </message>
    <message>
        <source>Creating the PDF exercise...</source>
        <translation>PDF 練習問題を作成しています...</translation>
    </message>
    <message>
        <source>Create P&amp;DF exercise...</source>
        <translation>PDF 練習問題の作成(&amp;D)...</translation>
    </message>
    <message>
        <source>Answer by &amp;choosing</source>
        <extracomment>Options menu, a check mark: four prepositions are offered for each blank, to choose by button or number key instead of typing. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>選んで解答(&amp;C)</translation>
    </message>
    <message>
        <source>%1. Blank %2 of %3 selected</source>
        <extracomment>Screen-reader description of the sentence box while answering by choosing: %1 is the heading such as &quot;Question 3/20&quot;, then which blank of how many the options fill.</extracomment>
        <translation>%1。空欄 %2/%3 を選択中</translation>
    </message>
    <message>
        <source>Press Enter or Question for the first sentence.</source>
        <extracomment>Shown greyed in the empty sentence box before the first question; Enter is the key, Question the button&apos;s name.</extracomment>
        <translation>Enter キーか「出題」を押すと最初の文が表示されます。</translation>
    </message>
    <message>
        <source>&amp;Forgive spaces and capitals</source>
        <extracomment>Options menu, a check mark: a sentence counts as correct when its prepositions are right but written with other capitals or with extra spaces. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>空白と大文字小文字を許容(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <extracomment>Button beside OK in the message at the end of a test: opens the review of the test just finished. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>振り返る(&amp;R)</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>復習</translation>
    </message>
    <message>
        <source>Practice %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a practice: question %1 of %2, for example &quot;Practice 3/12&quot;.</extracomment>
        <translation>復習 %1/%2</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter).</source>
        <extracomment>A blank that holds the right preposition with another capital; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>空欄 %1：%2 と入力されました。正解は %3 です（大文字・小文字の違い）。</translation>
    </message>
    <message>
        <source>Blank %1: right preposition, extra spaces.</source>
        <extracomment>A blank that holds the right preposition with spaces around it; %1 is its number.</extracomment>
        <translation>空欄 %1：前置詞は正しいですが、余分な空白があります。</translation>
    </message>
    <message>
        <source>Answer &amp;evaluation</source>
        <extracomment>Submenu choosing what false and missing answers cost; its entries such as &quot;1 -1&quot; are formulas and are not translated.</extracomment>
        <translation>解答の採点方式(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <extracomment>Language menu entry: follow the language of the desktop.</extracomment>
        <translation>システムの既定(&amp;S)</translation>
    </message>
    <message>
        <source>Pro&amp;gress...</source>
        <translation>学習の進捗(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Number of questions</source>
        <extracomment>Label of the dialog that asks for the length of the next test (20 to 359).</extracomment>
        <translation>問題数(&amp;N)</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter and extra spaces).</source>
        <extracomment>A blank with another capital and extra spaces; %1 is its number, %2 what the learner typed without the spaces, %3 the right preposition.</extracomment>
        <translation>空欄 %1：%2 と入力されました。正解は %3 です（大文字・小文字の違いと余分な空白）。</translation>
    </message>
    <message>
        <source>Export flashcards for &amp;Anki...</source>
        <extracomment>Extras menu: writes a deck file for the flashcard program Anki.</extracomment>
        <translation>Anki 用単語カードのエクスポート(&amp;A)...</translation>
    </message>
    <message>
        <source>Export &amp;quiz for a learning platform...</source>
        <extracomment>Extras menu: writes the sentences as a quiz for Moodle or for platforms that import QTI.</extracomment>
        <translation>学習プラットフォーム用クイズのエクスポート(&amp;Q)...</translation>
    </message>
    <message>
        <source>A part of Quorvel is missing: %1</source>
        <extracomment>Error when a part of the installed program (a library file) cannot be loaded; %1 is the system&apos;s reason, naming the file.</extracomment>
        <translation>Quorvel の一部が見つかりません: %1</translation>
    </message>
    <message>
        <source>Daily &amp;goal...</source>
        <extracomment>Options menu: opens a dialog asking how many questions a day the learner means to answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>1日の目標(&amp;G)...</translation>
    </message>
    <message>
        <source>Second &amp;try before the answer</source>
        <extracomment>Options menu, a check mark: after a false answer the wrong blanks are marked and the learner answers once more before the sentence is scored and the correct one shown. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>解答の前に再挑戦(&amp;T)</translation>
    </message>
    <message>
        <source>Not yet right. Correct the sentence and answer once more.</source>
        <translation>まだ正しくありません。文を直して、もう一度解答してください。</translation>
    </message>
    <message>
        <source>Not yet right: the marked blanks are wrong. Correct them and answer once more.</source>
        <translation>まだ正しくありません：印の付いた空欄が間違っています。直して、もう一度解答してください。</translation>
    </message>
    <message>
        <source>Wrong blanks: %1.</source>
        <translation>間違っている空欄：%1。</translation>
    </message>
    <message>
        <source>All sentences done. Practice finished.</source>
        <extracomment>Message at the end of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>すべての文が終わりました。練習を終了します。</translation>
    </message>
    <message>
        <source>%1 of %2 correct, %3</source>
        <extracomment>The score under the message at the end of a test: %1 answers right of %2 questions, %3 their share with its percent sign, for example &quot;16 of 20 correct, 80%&quot;.</extracomment>
        <translation>%2 問中 %1 問正解、%3</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1. The prepositions are: %2.</source>
        <extracomment>Screen-reader text when the learner changed more than the blanks; %1 says what changed (for example &quot;the full stop is missing&quot;), %2 lists the prepositions.</extracomment>
        <translation>文のほかの部分も変更されています：%1。前置詞は %2 です。</translation>
    </message>
    <message>
        <source>; </source>
        <comment>change separator</comment>
        <extracomment>Between two changes the learner made to the sentence, as in &quot;a word was changed: &apos;house&apos; for &apos;home&apos;; the full stop is missing&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>the full stop is missing</source>
        <extracomment>A change the learner made to the sentence besides the blanks.</extracomment>
        <translation>文末のピリオドがありません</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; is missing</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>「%1」がありません</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; was added</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>「%1」が追加されています</translation>
    </message>
    <message>
        <source>a word was changed: &apos;%1&apos; for &apos;%2&apos;</source>
        <extracomment>A change the learner made to the sentence: %1 is the word the learner wrote in place of the sentence&apos;s word %2 (both English).</extracomment>
        <translation>単語が変更されています：「%2」が「%1」に</translation>
    </message>
    <message>
        <source>a word is missing: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word left out.</extracomment>
        <translation>単語がありません：「%1」</translation>
    </message>
    <message>
        <source>a word was added: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word added.</extracomment>
        <translation>単語が追加されています：「%1」</translation>
    </message>
    <message>
        <source>the spaces were changed</source>
        <extracomment>A change the learner made to the sentence: the words are right, their spacing is not.</extracomment>
        <translation>空白が変更されています</translation>
    </message>
    <message>
        <source>several words were changed</source>
        <extracomment>Said instead of naming the changes when the learner changed more than two words of the sentence.</extracomment>
        <translation>複数の単語が変更されています</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks; %1 says what changed, for example &quot;the full stop is missing&quot;.</extracomment>
        <translation>文のほかの部分も変更されています：%1。</translation>
    </message>
    <message>
        <source>New sentence ban&amp;k...</source>
        <extracomment>Test menu: opens the editor on a new sentence bank.</extracomment>
        <translation>新しい例文集(&amp;K)...</translation>
    </message>
    <message>
        <source>&amp;Edit sentence bank...</source>
        <extracomment>Test menu: opens the editor on the sentence bank in use (the built-in sentences as a copy).</extracomment>
        <translation>例文集を編集(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Number of questions...</source>
        <extracomment>Options menu: opens a dialog asking how many questions the next test has.</extracomment>
        <translation>問題数(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Create exercise file...</source>
        <extracomment>Extras menu: writes a printable questions sheet and its answers sheet.</extracomment>
        <translation>練習問題ファイルの作成(&amp;C)...</translation>
    </message>
    <message>
        <source>To&amp;pics...</source>
        <extracomment>Options menu: opens a dialog of check boxes, one per topic of the prepositions (time, place, ...); the next tests ask only sentences of the topics checked. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>トピック(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Test menu: shows what the blank the cursor stands in asks for, without giving its preposition. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>The blanks of this question have no rules to hint at.</source>
        <extracomment>Tooltip of the greyed Test &gt; Hint entry: the sentence bank names no rule for any blank of the question on screen.</extracomment>
        <translation>この問題の空欄にはヒントになる規則がありません。</translation>
    </message>
    <message>
        <source>Correct. Also right here: %1.</source>
        <extracomment>Shown after a right answer that used another accepted preposition; %1 lists the sentence&apos;s own prepositions of those blanks (English), for example &quot;Correct. Also right here: near.&quot;</extracomment>
        <translation>正解です。ここでは次も使えます：%1。</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3.</source>
        <extracomment>Under the correct sentence, why a wrong blank takes its preposition: %1 the blank&apos;s number, %2 the preposition (English), %3 the rule&apos;s name, for example &quot;Blank 2: on, days and dates.&quot;</extracomment>
        <translation>空欄 %1：%2、%3。</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3 (%4).</source>
        <extracomment>As &quot;Blank %1: %2, %3.&quot; with %4 the rule&apos;s English examples, for example &quot;Blank 2: on, days and dates (on Monday, on 5 May).&quot;</extracomment>
        <translation>空欄 %1：%2、%3（%4）。</translation>
    </message>
    <message>
        <source>Blank %1: %2</source>
        <extracomment>A hint for the blank the cursor stands in: %1 its number, %2 what the blank asks for without naming the preposition, for example &quot;Blank 1: a day or a date&quot;.</extracomment>
        <translation>空欄 %1：%2</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics: every test asks all its sentences.</source>
        <translation>使用中の文のバンクにはトピックがありません：どのテストもすべての文を出題します。</translation>
    </message>
    <message>
        <source>No printer is installed on this computer. The sheets can be made as a PDF instead, to print elsewhere.</source>
        <extracomment>Extras &gt; Print exercise... on a computer without a printer.</extracomment>
        <translation>このコンピューターにはプリンターがインストールされていません。代わりにシートを PDF として作成し、別の場所で印刷できます。</translation>
    </message>
    <message>
        <source>Make a &amp;PDF...</source>
        <extracomment>Button of the no-printer message: opens Extras &gt; Create PDF exercise... instead.</extracomment>
        <translation>PDF を作成(&amp;P)...</translation>
    </message>
    <message>
        <source>Listen to the sentence</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button with a loudspeaker beside Answer: reads the sentence aloud (before the answer with a pause at each blank, after it whole).</extracomment>
        <translation>文を読み上げる</translation>
    </message>
    <message>
        <source>L&amp;isten</source>
        <extracomment>Test menu: reads the sentence aloud; before the answer the blanks are pauses, after it the whole sentence is read. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>読み上げ(&amp;I)</translation>
    </message>
    <message>
        <source>New listenin&amp;g test</source>
        <extracomment>Test menu: start a test in which each sentence is read aloud whole and the learner types what was heard. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>新しいリスニングテスト(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Read aloud after each answer</source>
        <extracomment>Options menu, a check mark: the correct sentence is read aloud after each answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>解答ごとに読み上げ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Voice...</source>
        <extracomment>Options menu: choose the voice and the speed of the reading aloud. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>音声(&amp;V)...</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a listening test (Test &gt; New listening test).</extracomment>
        <translation>リスニング</translation>
    </message>
    <message>
        <source>Listening %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a listening test: question %1 of %2, for example &quot;Listening 3/20&quot;.</extracomment>
        <translation>リスニング %1/%2</translation>
    </message>
    <message>
        <source>Install an English voice in the Windows settings to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Windows: no English voice is installed.</extracomment>
        <translation>文を聞くには Windows の設定で英語の音声をインストールしてください。</translation>
    </message>
    <message>
        <source>Install qt6-speech-flite-plugin to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Linux: no speech engine or English voice is installed; qt6-speech-flite-plugin is a package name.</extracomment>
        <translation>文を聞くには qt6-speech-flite-plugin をインストールしてください。</translation>
    </message>
    <message>
        <source>Reading the sentences aloud...</source>
        <extracomment>Progress while the sentences of an Anki deck &quot;With sound&quot; are turned into audio.</extracomment>
        <translation>例文を読み上げています...</translation>
    </message>
    <message>
        <source>Listen to the sentence (%1)</source>
        <extracomment>Tooltip of the loudspeaker button beside Answer; %1 is its key, Ctrl+L.</extracomment>
        <translation>文を読み上げる (%1)</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Time</source>
        <extracomment>A topic of prepositions: when, how long, from or until when.</extracomment>
        <translation>時</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>A topic of prepositions: where something is.</extracomment>
        <translation>場所</translation>
    </message>
    <message>
        <source>Movement</source>
        <extracomment>A topic of prepositions: direction or path.</extracomment>
        <translation>移動</translation>
    </message>
    <message>
        <source>Dependent prepositions</source>
        <extracomment>A topic: prepositions required by the word before them (depend on, good at).</extracomment>
        <translation>語と結びつく前置詞</translation>
    </message>
    <message>
        <source>Fixed phrases</source>
        <extracomment>A topic: fixed expressions (by bus, on purpose, at least).</extracomment>
        <translation>決まった表現</translation>
    </message>
    <message>
        <source>Other uses</source>
        <extracomment>A topic: agent, means, purpose, comparison, exception, part (written by, for you).</extracomment>
        <translation>その他の用法</translation>
    </message>
</context>
<context>
    <name>TopicChoice</name>
    <message>
        <source>Topics</source>
        <extracomment>The topic check boxes&apos; list, as a screen reader names it.</extracomment>
        <translation>トピック</translation>
    </message>
    <message>
        <source>The sentences of this bank name no topics.</source>
        <extracomment>Beside the topics of a bank whose sentences name none.</extracomment>
        <translation>このバンクの文にはトピックがありません。</translation>
    </message>
    <message>
        <source>No sentence of this bank has this topic.</source>
        <extracomment>Over a topic that has no sentence in the bank in use.</extracomment>
        <translation>このバンクにはこのトピックの文がありません。</translation>
    </message>
</context>
<context>
    <name>TopicsDialog</name>
    <message>
        <source>New tests ask sentences of these topics:</source>
        <extracomment>Options &gt; Topics: above one check box per topic of the prepositions.</extracomment>
        <translation>新しいテストは次のトピックの文を出題します：</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu bar: the size of the text and the colours.</extracomment>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Larger text</source>
        <extracomment>View menu: the sentences and the feedback in larger type (Ctrl++).</extracomment>
        <translation>文字を大きく(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Smaller text</source>
        <extracomment>View menu: the sentences and the feedback in smaller type (Ctrl+-).</extracomment>
        <translation>文字を小さく(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Normal text size</source>
        <extracomment>View menu: the sentences and the feedback in the type size of a first start (Ctrl+0).</extracomment>
        <translation>標準の文字サイズ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <extracomment>View menu, a check mark: light text on dark backgrounds in every window.</extracomment>
        <translation>ダーク(&amp;D)</translation>
    </message>
</context>
<context>
    <name>VoiceDialog</name>
    <message>
        <source>&amp;Try</source>
        <extracomment>Voice dialog: button that reads a sample sentence with the voice and rate chosen.</extracomment>
        <translation>試聴(&amp;T)</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>Caption of Options &gt; Voice.</extracomment>
        <translation>音声</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <extracomment>Voice dialog: the speech engine (a program installed in the system).</extracomment>
        <translation>エンジン(&amp;E):</translation>
    </message>
    <message>
        <source>V&amp;oice:</source>
        <extracomment>Voice dialog: the English voices the engine offers.</extracomment>
        <translation>音声(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Rate:</source>
        <extracomment>Voice dialog: how fast the voice reads, slow to the left.</extracomment>
        <translation>速度(&amp;R):</translation>
    </message>
</context>
<context>
    <name>WrittenMessage</name>
    <message>
        <source>Show in &amp;folder</source>
        <extracomment>Button of the message after a file is written: opens its folder in the file manager.</extracomment>
        <translation>フォルダーに表示(&amp;F)</translation>
    </message>
    <message>
        <source>Nothing on this computer can open it. The file is here:
%1</source>
        <extracomment>The desktop has no program to open a file or folder with; %1 is the file&apos;s full path.</extracomment>
        <translation>このコンピューターには開けるプログラムがありません。ファイルの場所:
%1</translation>
    </message>
    <message>
        <source>Written: %1 (1 question).</source>
        <extracomment>%1 is the name of the file written.</extracomment>
        <translation>書き出しました: %1（1 問）。</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln questions).</source>
        <extracomment>%1 is the name of the file written; every version&apos;s questions counted.</extracomment>
        <translation>
            <numerusform>書き出しました: %1（%Ln 問）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 card).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>書き出しました: %1（カード 1 枚）。</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln cards).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>
            <numerusform>書き出しました: %1（カード %Ln 枚）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 sentence).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>書き出しました: %1（1 文）。</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln sentences).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>
            <numerusform>書き出しました: %1（%Ln 文）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>SQLite データベースではありません</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>ファイルが途中で切れています</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2) and cannot be renamed aside. Your answers are not being kept.</source>
        <translation>学習記録「%1」を読み込めません（%2）。名前を変更して退避することもできません。解答は保存されません。</translation>
    </message>
    <message>
        <source>The record %1 could not be read (%2). It has been renamed to %3, and a fresh record has been started.</source>
        <translation>学習記録「%1」を読み込めませんでした（%2）。ファイル名を「%3」に変更し、新しい学習記録を開始しました。</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2). Your answers are not being kept.</source>
        <translation>学習記録「%1」を読み込めません（%2）。解答は保存されません。</translation>
    </message>
    <message>
        <source>Your answers are not being kept: the record %1 cannot be written (%2).</source>
        <translation>解答は保存されません：学習記録「%1」に書き込めません（%2）。</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>フォルダー「%1」を作成できません</translation>
    </message>
    <message>
        <source>The record %1 was written by a newer version of Quorvel. It is left as it is, and your answers are not being kept.</source>
        <translation>学習記録「%1」は新しいバージョンの Quorvel で書き込まれています。ファイルはそのまま残し、解答は保存されません。</translation>
    </message>
    <message>
        <source>it holds other data</source>
        <translation>ほかのデータが含まれています</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be written (%2).</source>
        <translation>これ以降、解答は保存されません：学習記録「%1」に書き込めません（%2）。</translation>
    </message>
    <message>
        <source>it cannot be renamed</source>
        <translation>名前を変更できません</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be read (%2).</source>
        <translation>これ以降、解答は保存されません：学習記録「%1」を読み込めません（%2）。</translation>
    </message>
    <message>
        <source>the record is not open</source>
        <translation>学習記録が開かれていません</translation>
    </message>
    <message>
        <source>template %1 of the sentence bank &quot;%2&quot; is unknown</source>
        <translation>例文集「%2」のテンプレート %1 は不明です</translation>
    </message>
</context>
<context>
    <name>quorvel::exercise::SheetTexts</name>
    <message>
        <source>English Grammar: Prepositions.</source>
        <translation>英文法：前置詞</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付：</translation>
    </message>
    <message>
        <source>Version %1 of %2</source>
        <translation>バージョン %1（全 %2 種類）</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>解答</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>英文法：%1</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>得点：</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>シード %1</translation>
    </message>
    <message>
        <source>Version %1: %2 blanks</source>
        <translation>バージョン %1：空欄 %2 個</translation>
    </message>
    <message>
        <source>Topics: %1</source>
        <translation>トピック: %1</translation>
    </message>
</context>
</TS>

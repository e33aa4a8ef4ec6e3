<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AnkiExportDialog</name>
    <message>
        <source>Export flashcards for Anki</source>
        <extracomment>Title of the dialog that writes a deck file for the flashcard program Anki.</extracomment>
        <translation>导出 Anki 抽认卡</translation>
    </message>
    <message>
        <source>&amp;My mistakes</source>
        <extracomment>Choice: the sentences the learner has not learned yet.</extracomment>
        <translation>我的错误(&amp;M)</translation>
    </message>
    <message>
        <source>Sentences of the &amp;bank in use</source>
        <extracomment>Choice: every sentence of the sentence bank the drill uses now.</extracomment>
        <translation>当前句库中的句子(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>文件(&amp;F)：</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>浏览(&amp;C)...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Sentences not learned yet: %1. Each comes as you last missed it, with what you wrote then.</source>
        <translation>尚未掌握的句子：%1。每句都按您上次答错时的样子出现，并附上您当时的答案。</translation>
    </message>
    <message>
        <source>The record holds no mistakes yet.</source>
        <translation>学习记录中还没有错误。</translation>
    </message>
    <message>
        <source>Every sentence of the bank once: %1 cards.</source>
        <extracomment>%1 is the number of sentences in the bank.</extracomment>
        <translation>句库中的每个句子各一次：共 %1 张卡片。</translation>
    </message>
    <message>
        <source>Quorvel flashcards.apkg</source>
        <extracomment>The proposed name of the deck file; keep the extension .apkg.</extracomment>
        <translation>Quorvel 抽认卡.apkg</translation>
    </message>
    <message>
        <source>Anki deck (*.apkg)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Anki 牌组 (*.apkg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>With &amp;sound</source>
        <extracomment>Check box: each card&apos;s sentence is also read aloud (an audio file in the deck).</extracomment>
        <translation>带声音(&amp;S)</translation>
    </message>
</context>
<context>
    <name>AnswerChoices</name>
    <message>
        <source>Click a preposition, or press its number in the question box, to put it into the selected blank.</source>
        <extracomment>Tooltip of the row of four prepositions below the sentence.</extracomment>
        <translation>单击一个介词，或在问题框中按下它的编号，即可将其填入选中的空格。</translation>
    </message>
    <message>
        <source>Prepositions to choose from</source>
        <extracomment>Screen-reader name of the row of four prepositions to choose from.</extracomment>
        <translation>可选的介词</translation>
    </message>
    <message>
        <source>Option %1: %2</source>
        <extracomment>Screen-reader name of an option button: %1 is its number (the key that chooses it), %2 the English preposition it puts into the blank.</extracomment>
        <translation>选项 %1：%2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <extracomment>Screen-reader name of an option button while no blank is selected; %1 is its number.</extracomment>
        <translation>选项 %1</translation>
    </message>
</context>
<context>
    <name>BankDialogs</name>
    <message>
        <source>Open sentence bank</source>
        <translation>打开句库</translation>
    </message>
    <message>
        <source>Save sentences as bank</source>
        <translation>将句子另存为句库</translation>
    </message>
    <message>
        <source>Sentence banks (*.qvbank)</source>
        <translation>句库 (*.qvbank)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Sentences.qvbank</source>
        <translation>句子.qvbank</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be used; the sentences in use stay.</source>
        <translation>无法使用句库“%1”，将继续使用当前的句子。</translation>
    </message>
    <message>
        <source>... and 1 more error</source>
        <translation>……另有 1 个错误</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more errors</source>
        <translation>
            <numerusform>……另有 %n 个错误</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankEditor</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Sentence-bank editor: the File menu.</extracomment>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Sentence-bank editor: the Edit menu.</extracomment>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Sentence-bank editor, File menu.</extracomment>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <extracomment>Sentence-bank editor, File menu: save under another name.</extracomment>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Use in the drill</source>
        <extracomment>Sentence-bank editor, File menu: the saved bank becomes the bank the drill asks from.</extracomment>
        <translation>用于练习(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Sentence-bank editor, File menu: close the editor window.</extracomment>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Next fault</source>
        <extracomment>Sentence-bank editor, Edit menu: moves the cursor to the next fault the check found.</extracomment>
        <translation>下一个错误(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Bank text:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s text.</extracomment>
        <translation>句库文本(&amp;B)：</translation>
    </message>
    <message>
        <source>Fa&amp;ults:</source>
        <extracomment>Sentence-bank editor: caption over the list of faults the check found.</extracomment>
        <translation>错误(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Word lists:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s word lists.</extracomment>
        <translation>词表(&amp;W)：</translation>
    </message>
    <message>
        <source>Text of the sentence bank</source>
        <extracomment>Sentence-bank editor: read out for the text of the bank.</extracomment>
        <translation>句库的文本</translation>
    </message>
    <message>
        <source>Faults the check found, with line and column</source>
        <extracomment>Sentence-bank editor: read out for the list of faults.</extracomment>
        <translation>检查发现的错误，附行号和列号</translation>
    </message>
    <message>
        <source>Word lists, each with the number of its entries</source>
        <extracomment>Sentence-bank editor: read out for the word lists.</extracomment>
        <translation>词表，每个附有条目数</translation>
    </message>
    <message>
        <source>Counts of the bank</source>
        <extracomment>Sentence-bank editor: read out for the counts of the bank.</extracomment>
        <translation>句库的统计</translation>
    </message>
    <message>
        <source>The counts come once the faults are mended.</source>
        <extracomment>Sentence-bank editor: in place of the bank&apos;s counts while the check finds faults.</extracomment>
        <translation>错误改正后将显示统计。</translation>
    </message>
    <message>
        <source>1 sentence</source>
        <extracomment>Sentence-bank editor: count of a bank&apos;s sentences.</extracomment>
        <translation>1 个句子</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sentences</source>
        <translation>
            <numerusform>%Ln 个句子</numerusform>
        </translation>
    </message>
    <message>
        <source>1 list</source>
        <extracomment>Sentence-bank editor: count of a bank&apos;s word lists.</extracomment>
        <translation>1 个词表</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lists</source>
        <translation>
            <numerusform>%Ln 个词表</numerusform>
        </translation>
    </message>
    <message>
        <source>1 preposition group</source>
        <extracomment>Sentence-bank editor: count of the [preposition] groups of all sentences.</extracomment>
        <translation>1 个介词组</translation>
    </message>
    <message numerus="yes">
        <source>%Ln preposition groups</source>
        <translation>
            <numerusform>%Ln 个介词组</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>Sentence-bank editor: the counts of a bank without faults, as &quot;26 sentences, 4 lists, 44 preposition groups&quot;.</extracomment>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>%1[*] - Sentence bank editor</source>
        <translation>%1[*] - 句库编辑器</translation>
    </message>
    <message>
        <source>%1[*] (has faults) - Sentence bank editor</source>
        <translation>%1[*]（有错误）- 句库编辑器</translation>
    </message>
    <message>
        <source>The sentence bank was not saved; the file stays as it was.</source>
        <extracomment>Sentence-bank editor: saving failed; the reason follows.</extracomment>
        <translation>句库未保存；文件保持原样。</translation>
    </message>
    <message>
        <source>The sentence bank %1 has changes that are not saved.</source>
        <extracomment>Sentence-bank editor, on closing; %1 is the bank&apos;s file name.</extracomment>
        <translation>句库 %1 有未保存的更改。</translation>
    </message>
</context>
<context>
    <name>BankEditors</name>
    <message>
        <source>New sentence bank</source>
        <extracomment>Sentence-bank editor: the name of a new bank until it is saved.</extracomment>
        <translation>新句库</translation>
    </message>
    <message>
        <source>Copy of the built-in sentences</source>
        <extracomment>Sentence-bank editor: the name of the built-in sentences&apos; copy until it is saved.</extracomment>
        <translation>内置句子的副本</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be read: %2</source>
        <extracomment>Sentence-bank editor: the bank in use cannot be read again; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>无法读取句库 %1：%2</translation>
    </message>
</context>
<context>
    <name>BankTemplate</name>
    <message>
        <source>My sentences</source>
        <extracomment>Title of a new sentence bank, shown above the drill while it is in use.</extracomment>
        <translation>我的句子</translation>
    </message>
    <message>
        <source>A line starting with # is a comment; blank lines are left out.</source>
        <translation>以 # 开头的行是注释；空行会被忽略。</translation>
    </message>
    <message>
        <source>A word list: &quot;list NAME: entry | entry&quot;. In a sentence, {NAME} is filled with one of its entries.</source>
        <extracomment>Comment in a new sentence bank; keep list, NAME and {NAME} as they are.</extracomment>
        <translation>词表：&quot;list 名称: 条目 | 条目&quot;。句子中的 {名称} 会被替换为其中一个条目。</translation>
    </message>
    <message>
        <source>A sentence: each preposition to find stands in brackets.</source>
        <extracomment>Comment in a new sentence bank.</extracomment>
        <translation>句子：每个要找的介词放在方括号里。</translation>
    </message>
    <message>
        <source>The whole format: the section &quot;Your own sentences&quot; of the README, or &quot;man quorvel&quot;.</source>
        <extracomment>Comment in a new sentence bank: where the format is told in full.</extracomment>
        <translation>完整格式：见 README 的 &quot;Your own sentences&quot; 一节，或 &quot;man quorvel&quot;。</translation>
    </message>
</context>
<context>
    <name>DailyGoal</name>
    <message>
        <source>&amp;Questions a day</source>
        <extracomment>Label of the Options &gt; Daily goal dialog: how many questions a day.</extracomment>
        <translation>每天的题目数(&amp;Q)</translation>
    </message>
    <message>
        <source>Today: %1 of %2</source>
        <extracomment>The main window&apos;s status line: %1 questions counted today (a day starts at 4 in the morning), %2 the daily goal (Options &gt; Daily goal).</extracomment>
        <translation>今天：%1 / %2</translation>
    </message>
</context>
<context>
    <name>LearnerRecord</name>
    <message>
        <source>There is no test to review yet.</source>
        <translation>还没有可回顾的测试。</translation>
    </message>
    <message>
        <source>There is nothing to review: the record is not open.</source>
        <translation>没有可回顾的内容：学习记录未打开。</translation>
    </message>
    <message>
        <source>Nothing to practise now.</source>
        <translation>目前没有需要练习的句子。</translation>
    </message>
    <message>
        <source>The next sentence is due on %1.</source>
        <translation>下一个句子的练习日期是 %1。</translation>
    </message>
    <message>
        <source>Delete your record of every test and answer?
%1

This cannot be undone.</source>
        <translation>要删除所有测试和答案的学习记录吗？
%1

此操作无法撤销。</translation>
    </message>
    <message>
        <source>The record %1 could not be deleted: %2.</source>
        <translation>无法删除学习记录“%1”：%2。</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the due date is written (Qt date format: d day, MMMM month name, yyyy year); the month&apos;s name comes in the interface language.</extracomment>
        <translation>yyyy&apos;年&apos;M&apos;月&apos;d&apos;日&apos;</translation>
    </message>
    <message>
        <source>The next sentence is due today at %1.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;; %1 is a time of today, such as 4:00 AM.</extracomment>
        <translation>下一个句子的练习时间是今天 %1。</translation>
    </message>
    <message>
        <source>The next sentence is due tomorrow.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;.</extracomment>
        <translation>下一个句子的练习日期是明天。</translation>
    </message>
</context>
<context>
    <name>PdfExerciseDialog</name>
    <message>
        <source>Create PDF exercise</source>
        <translation>创建 PDF 习题</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>版本数(&amp;V)：</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>版本数</translation>
    </message>
    <message>
        <source>A different sheet for every pupil, each with its own key</source>
        <translation>为每个学生生成不同的习题，每份都有对应的答案</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>纸张(&amp;P)：</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>纸张</translation>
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
        <translation>文件(&amp;F)：</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>浏览(&amp;C)...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>句数(&amp;S)：</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>句数</translation>
    </message>
    <message>
        <source>Sentences on each sheet</source>
        <translation>每张习题的句子数</translation>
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
        <translation>为全班打印题目，答案自己保留</translation>
    </message>
    <message>
        <source>Questions and keys</source>
        <translation>题目和答案</translation>
    </message>
    <message>
        <source>Questions only</source>
        <translation>仅题目</translation>
    </message>
    <message>
        <source>Keys only</source>
        <translation>仅答案</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>答案(&amp;K)：</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Complete sentences</source>
        <translation>完整句子</translation>
    </message>
    <message>
        <source>Compact: several versions a page</source>
        <translation>紧凑：每页多个版本</translation>
    </message>
    <message>
        <source>&amp;Double-sided printing</source>
        <translation>双面打印(&amp;D)</translation>
    </message>
    <message>
        <source>Every sheet and every key starts on the front of a page</source>
        <translation>每张习题和每份答案都从页面正面开始</translation>
    </message>
    <message>
        <source>&amp;Word box</source>
        <translation>词语框(&amp;W)</translation>
    </message>
    <message>
        <source>The prepositions of the sheet in a box under the name, to choose from</source>
        <translation>在姓名下方的框中列出本张习题的介词，供选择</translation>
    </message>
    <message>
        <source>Print exercise</source>
        <translation>打印习题</translation>
    </message>
    <message>
        <source>Written: %1 (1 page).</source>
        <translation>已写入：%1（1 页）。</translation>
    </message>
    <message>
        <source>Written: %1 (%2 pages).</source>
        <translation>已写入：%1（%2 页）。</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>标题(&amp;H)：</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>说明(&amp;I)：</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>School or c&amp;lass:</source>
        <translation>学校或班级(&amp;L)：</translation>
    </message>
    <message>
        <source>School or class</source>
        <translation>学校或班级</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>字号(&amp;Y)：</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> 磅</translation>
    </message>
    <message>
        <source>&amp;Room for writing:</source>
        <translation>书写空间(&amp;R)：</translation>
    </message>
    <message>
        <source>Room for writing</source>
        <translation>书写空间</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>字体(&amp;O)：</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>主题：</translation>
    </message>
    <message>
        <source>Complete sentences with each answer&apos;s rule</source>
        <extracomment>The keys&apos; choice: each complete sentence, with the rule of each answer under it.</extracomment>
        <translation>完整句子及每个答案的规则</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>学习进度</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>时间范围(&amp;P)：</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间范围</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近 7 天</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>最近 30 天</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>Export the record as CSV</source>
        <translation>将学习记录导出为 CSV</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>清除我的学习记录(&amp;F)...</translation>
    </message>
    <message>
        <source>Forget my history</source>
        <translation>清除我的学习记录</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>统计数据</translation>
    </message>
    <message>
        <source>&amp;Success per test</source>
        <translation>每次测试的得分率(&amp;S)</translation>
    </message>
    <message>
        <source>Chart of success per test</source>
        <translation>每次测试的得分率图表</translation>
    </message>
    <message>
        <source>Success per test</source>
        <translation>每次测试的得分率</translation>
    </message>
    <message>
        <source>P&amp;repositions</source>
        <translation>介词(&amp;R)</translation>
    </message>
    <message>
        <source>Chart of the hit rate per preposition</source>
        <translation>各介词的正确率图表</translation>
    </message>
    <message>
        <source>Hit rate per preposition</source>
        <translation>各介词的正确率</translation>
    </message>
    <message>
        <source>&amp;Confusions</source>
        <translation>混淆(&amp;C)</translation>
    </message>
    <message>
        <source>The ten most frequent confusions</source>
        <translation>最常见的十种混淆</translation>
    </message>
    <message>
        <source>&amp;Totals and boxes</source>
        <translation>总计与卡片盒(&amp;T)</translation>
    </message>
    <message>
        <source>Totals and boxes</source>
        <translation>总计与卡片盒</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Progress &gt; Topics, the header of the column whose cells start a practice of their row&apos;s rule.</extracomment>
        <translation>练习</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: once</source>
        <translation>应填 %2 时填了 %1：1 次</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: %3 times</source>
        <translation>应填 %2 时填了 %1：%3 次</translation>
    </message>
    <message>
        <source>The record %1 could not be opened, so there is no progress to show.</source>
        <translation>无法打开学习记录“%1”，因此没有可显示的进度。</translation>
    </message>
    <message>
        <source>The record %1 could not be read: %2.</source>
        <translation>无法读取学习记录“%1”：%2。</translation>
    </message>
    <message>
        <source>No tests yet</source>
        <translation>还没有测试</translation>
    </message>
    <message>
        <source>No tests in this period</source>
        <translation>此时间范围内没有测试</translation>
    </message>
    <message>
        <source>Tests: %1 (practice: %2). Counted questions: %3, %4 answered correctly. Sentences due for practice now: %5.</source>
        <translation>测试：%1 次（练习：%2 次）。计入题目：%3 道，答对 %4。当前需要练习的句子：%5 个。</translation>
    </message>
    <message>
        <source>Start of the test</source>
        <translation>测试开始时间</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>得分率</translation>
    </message>
    <message>
        <source>Tests: %1, from %2 to %3, success between %4 and %5. The table beside the chart lists every test.</source>
        <translation>测试：%1 次，从 %2 到 %3，得分率介于 %4 和 %5 之间。图表旁的表格列出了每次测试。</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>题数</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>正确</translation>
    </message>
    <message>
        <source>False</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>%1 of %2: %3 questions, %4 correct, %5 false, success %6</source>
        <translation>%2 的%1：%3 道题，答对 %4 道，答错 %5 道，得分率 %6</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage, %1 its figure: where the sign stands and whether a (no-break) space parts them. The sign itself is the language&apos;s own.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation>正确率</translation>
    </message>
    <message>
        <source>%1 (1 blank)</source>
        <translation>%1（1 个空）</translation>
    </message>
    <message>
        <source>%1 (%2 blanks)</source>
        <translation>%1（%2 个空）</translation>
    </message>
    <message>
        <source>Blanks filled right</source>
        <translation>填对的空</translation>
    </message>
    <message>
        <source>Prepositions: %1, weakest first. Weakest: %2, %3 of %4 blanks; strongest: %5, %6 of %7 blanks. The table beside the chart lists every one.</source>
        <translation>介词：%1 个，由弱到强排列。最弱：%2，%4 个空中填对 %3；最强：%5，%7 个空中填对 %6。图表旁的表格列出了每个介词。</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>介词</translation>
    </message>
    <message>
        <source>Blanks</source>
        <translation>空数</translation>
    </message>
    <message>
        <source>Filled right</source>
        <translation>填对数</translation>
    </message>
    <message>
        <source>%1: %2 of %3 blanks filled right, %4</source>
        <translation>%1：%3 个空中填对 %2 个，%4</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>您的答案</translation>
    </message>
    <message>
        <source>Where this was right</source>
        <translation>正确答案</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>Tests in the period</source>
        <translation>此时间范围内的测试</translation>
    </message>
    <message>
        <source>of them practice</source>
        <translation>其中练习</translation>
    </message>
    <message>
        <source>Counted questions</source>
        <translation>计入的题目</translation>
    </message>
    <message>
        <source>answered correctly</source>
        <translation>答对</translation>
    </message>
    <message>
        <source>answered falsely</source>
        <translation>答错</translation>
    </message>
    <message>
        <source>left without an answer</source>
        <translation>未作答</translation>
    </message>
    <message>
        <source>Sentences of the bank never asked</source>
        <translation>句库中从未出过的句子</translation>
    </message>
    <message>
        <source>Sentences in box %1 (missed, being relearned)</source>
        <translation>第 %1 盒中的句子（答错过，正在重新学习）</translation>
    </message>
    <message>
        <source>Sentences in box %1 (known)</source>
        <translation>第 %1 盒中的句子（已掌握）</translation>
    </message>
    <message>
        <source>Sentences due for practice now</source>
        <translation>当前需要练习的句子</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The record could not be exported to %1: %2.</source>
        <translation>无法将学习记录导出到“%1”：%2。</translation>
    </message>
    <message>
        <source>Export the record</source>
        <translation>导出学习记录</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>%1, by choosing</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;: a test answered with the option buttons.</extracomment>
        <translation>%1（选择作答）</translation>
    </message>
    <message>
        <source>of them answered by choosing</source>
        <translation>其中选择作答</translation>
    </message>
    <message>
        <source>%1, spaces and capitals forgiven</source>
        <extracomment>%1 is &quot;Test&quot;, &quot;Practice&quot; or &quot;Test, by choosing&quot;: a test scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>%1（容忍空格和大小写）</translation>
    </message>
    <message>
        <source>of them with spaces and capitals forgiven</source>
        <extracomment>Tests scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>其中容忍空格和大小写</translation>
    </message>
    <message>
        <source>Chart of the ten most frequent confusions</source>
        <translation>最常见的十种混淆图表</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right</source>
        <extracomment>Label of a bar in the chart of confusions: %1 is what the learner wrote, %2 the preposition that was right.</extracomment>
        <translation>应填 %2 时填了 %1</translation>
    </message>
    <message>
        <source>The ten most frequent confusions, the most frequent first. The table beside the chart lists them.</source>
        <translation>最常见的十种混淆，最常见的在前。图表旁的表格列出了它们。</translation>
    </message>
    <message>
        <source>Spelling slips</source>
        <extracomment>Blanks of false answers that held a word which is no preposition of the bank (a typo such as &quot;befor&quot;); they are not confusions.</extracomment>
        <translation>拼写错误</translation>
    </message>
    <message>
        <source>&amp;Days ahead</source>
        <extracomment>Tab of the daily goal&apos;s streak and of the sentences due on each of the next 14 days.</extracomment>
        <translation>未来几天(&amp;D)</translation>
    </message>
    <message>
        <source>Chart of the sentences due on each of the next 14 days</source>
        <translation>未来 14 天每天需要练习的句子图表</translation>
    </message>
    <message>
        <source>Sentences due on each of the next 14 days</source>
        <translation>未来 14 天每天需要练习的句子</translation>
    </message>
    <message>
        <source>Questions counted today</source>
        <extracomment>A day starts at 4 in the morning, so a late-night test counts for the day before.</extracomment>
        <translation>今天计入的题目</translation>
    </message>
    <message>
        <source>Days in a row with the daily goal met</source>
        <extracomment>The daily goal is set with Options &gt; Daily goal in the main window.</extracomment>
        <translation>连续达成每日目标的天数</translation>
    </message>
    <message>
        <source>Sentences due</source>
        <translation>需要练习的句子</translation>
    </message>
    <message>
        <source>Day, today first</source>
        <extracomment>Axis of the chart of sentences due: the next 14 days, today first; today&apos;s bar also holds the sentences due earlier.</extracomment>
        <translation>日期（从今天起）</translation>
    </message>
    <message>
        <source>Sentences due on each of the next %1 days, today first: %2 today. Days in a row with the daily goal met: %3. The table beside the chart lists every day.</source>
        <translation>未来 %1 天每天需要练习的句子（从今天起）：今天 %2 个。连续达成每日目标的天数：%3。图表旁的表格列出每一天。</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Success by topic</source>
        <extracomment>Accessible name of the table of success per topic in Progress &gt; Topics.</extracomment>
        <translation>按主题的得分率</translation>
    </message>
    <message>
        <source>Success by rule</source>
        <extracomment>Accessible name of the table of success per rule in Progress &gt; Topics.</extracomment>
        <translation>按规则的得分率</translation>
    </message>
    <message>
        <source>T&amp;opics</source>
        <extracomment>Tab of Progress: success by topic (time, place, ...) and by rule. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>主题(&amp;O)</translation>
    </message>
    <message>
        <source>Sentence bank: %1</source>
        <extracomment>Progress &gt; Topics, above its tables; %1 is the title of the sentence bank in use.</extracomment>
        <translation>句子库：%1</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics.</source>
        <extracomment>Progress &gt; Topics, for a sentence bank without annotations.</extracomment>
        <translation>正在使用的句子库没有标注主题。</translation>
    </message>
    <message>
        <source>No answers of this sentence bank in this period.</source>
        <extracomment>Progress &gt; Topics, when no answer of the period is of the bank in use.</extracomment>
        <translation>此时间范围内没有这个句子库的作答。</translation>
    </message>
    <message>
        <source>Blanks filled right, weakest first.</source>
        <extracomment>Progress &gt; Topics, above its tables.</extracomment>
        <translation>填对的空，最弱的在前。</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>Progress &gt; Topics, below the rules: %1 the rule chosen in the table, %2 what it says, %3 its examples (English).</extracomment>
        <translation>%1：%2（%3）</translation>
    </message>
    <message>
        <source>Practise: %1</source>
        <translation>练习：%1</translation>
    </message>
    <message>
        <source>Practise</source>
        <extracomment>Progress &gt; Topics, on each rule&apos;s row: click to practise the sentences of that rule, the ones due first.</extracomment>
        <translation>练习</translation>
    </message>
    <message>
        <source>Listening test</source>
        <extracomment>Progress, the tests&apos; table: a listening test (Test &gt; New listening test).</extracomment>
        <translation>听力测试</translation>
    </message>
</context>
<context>
    <name>QuizExportDialog</name>
    <message>
        <source>Export quiz for a learning platform</source>
        <translation>导出学习平台测验</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>格式(&amp;O)：</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Moodle XML (.xml)</source>
        <translation>Moodle XML (.xml)</translation>
    </message>
    <message>
        <source>QTI 2.1 content package (.zip)</source>
        <extracomment>Canvas, Blackboard, Brightspace and TAO import this form.</extracomment>
        <translation>QTI 2.1 内容包 (.zip)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>句子数(&amp;S)：</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>句子数</translation>
    </message>
    <message>
        <source>Questions in each version, one per sentence</source>
        <translation>每个版本的题数，每句一题</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>版本数(&amp;V)：</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>版本数</translation>
    </message>
    <message>
        <source>Each version in a category or section of its own, for a random question from each</source>
        <translation>每个版本放在单独的类别或部分中，以便从每个版本中随机抽题</translation>
    </message>
    <message>
        <source>Offer c&amp;hoices</source>
        <translation>提供选项(&amp;H)</translation>
    </message>
    <message>
        <source>Offer choices</source>
        <translation>提供选项</translation>
    </message>
    <message>
        <source>Four prepositions to choose from in each blank instead of a box to type in</source>
        <translation>每个空格给出四个介词供选择，而不是输入框</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>文件(&amp;F)：</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>浏览(&amp;C)...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>One question per sentence, one point per blank; capitals do not count.</source>
        <translation>每句一题，每个空格一分；不区分大小写。</translation>
    </message>
    <message>
        <source>Moodle XML file (*.xml)</source>
        <translation>Moodle XML 文件 (*.xml)</translation>
    </message>
    <message>
        <source>QTI content package (*.zip)</source>
        <translation>QTI 内容包 (*.zip)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>主题：</translation>
    </message>
</context>
<context>
    <name>RangeHint</name>
    <message>
        <source>From %1 to %2</source>
        <extracomment>How far a number field goes; %1 and %2 are its least and its most.</extracomment>
        <translation>从 %1 到 %2</translation>
    </message>
    <message>
        <source>%1 (from %2 to %3)</source>
        <extracomment>A number field&apos;s tooltip, %1, and how far the field goes, from %2 to %3.</extracomment>
        <translation>%1（从 %2 到 %3）</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>回顾</translation>
    </message>
    <message>
        <source>Questions of the test</source>
        <translation>测试中的题目</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>您的答案</translation>
    </message>
    <message>
        <source>Correct sentence</source>
        <translation>正确的句子</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>正确</translation>
    </message>
    <message>
        <source>false</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>未作答</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>%1: 1 question counted, %2 correct.</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;, %Ln the questions counted, %2 the correct ones.</extracomment>
        <translation>%1：计入 1 道题，答对 %2 道。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln questions counted, %2 correct.</source>
        <translation>
            <numerusform>%1：计入 %Ln 道题，答对 %2 道。</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1, correct: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the sentence.</extracomment>
        <translation>第 %1 题，正确：%2</translation>
    </message>
    <message>
        <source>Question %1, no answer: correct is %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the correct sentence.</extracomment>
        <translation>第 %1 题，未作答：正确答案是 %2</translation>
    </message>
    <message>
        <source>Question %1, false: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 tells what was wrong, in the phrases below.</extracomment>
        <translation>第 %1 题，错误：%2</translation>
    </message>
    <message>
        <source>you wrote %1, correct is %2</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is what the learner wrote, %2 the correct text.</extracomment>
        <translation>您填写的是 %1，正确答案是 %2</translation>
    </message>
    <message>
        <source>you left a blank empty, correct is %1</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is the right preposition.</extracomment>
        <translation>您有一个空未填写，正确答案是 %1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>separator</comment>
        <extracomment>Separator between the blanks told in a row&apos;s screen-reader text.</extracomment>
        <translation>；</translation>
    </message>
    <message>
        <source>Listening test</source>
        <extracomment>Review&apos;s heading of a listening test (Test &gt; New listening test).</extracomment>
        <translation>听力测试</translation>
    </message>
</context>
<context>
    <name>Rule</name>
    <message>
        <source>clock times and points in time</source>
        <extracomment>A rule&apos;s name; the English examples after it are not translated.</extracomment>
        <translation>钟点和时间点</translation>
    </message>
    <message>
        <source>a clock time or another point in time</source>
        <extracomment>A hint: what the blank asks for, without naming the preposition.</extracomment>
        <translation>一个钟点或其他时间点</translation>
    </message>
    <message>
        <source>At stands before clock times, meals, festivals and other points in time, such as noon, night, the end of the week or the age of ten.</source>
        <translation>At 用于钟点、用餐、节日以及其他时间点之前，如中午、夜晚、周末或十岁的年龄。</translation>
    </message>
    <message>
        <source>days and dates</source>
        <translation>日子和日期</translation>
    </message>
    <message>
        <source>a day or a date</source>
        <translation>某一天或某个日期</translation>
    </message>
    <message>
        <source>On stands before days, dates and special days.</source>
        <translation>On 用于星期几、日期和特殊的日子之前。</translation>
    </message>
    <message>
        <source>months, years, seasons and parts of the day</source>
        <translation>月份、年份、季节和一天中的时段</translation>
    </message>
    <message>
        <source>a month, a year, a season, a century or a part of the day</source>
        <translation>月份、年份、季节、世纪或一天中的某个时段</translation>
    </message>
    <message>
        <source>In stands before months, years, seasons, centuries and the parts of the day.</source>
        <translation>In 用于月份、年份、季节、世纪和一天中的时段之前。</translation>
    </message>
    <message>
        <source>how long or how far</source>
        <translation>多长时间或多远</translation>
    </message>
    <message>
        <source>a length of time or a distance</source>
        <translation>一段时间或一段距离</translation>
    </message>
    <message>
        <source>For says how long something lasts or how far it goes.</source>
        <translation>For 表示某事持续多久或延伸多远。</translation>
    </message>
    <message>
        <source>since a point in the past</source>
        <translation>从过去某个时间点起</translation>
    </message>
    <message>
        <source>the point in the past when it began</source>
        <translation>开始时的那个过去时间点</translation>
    </message>
    <message>
        <source>Since gives the point in the past from which something has gone on until now.</source>
        <translation>Since 表示某事从过去某个时间点一直持续到现在。</translation>
    </message>
    <message>
        <source>within a period or an event</source>
        <translation>在某段时间或事件期间</translation>
    </message>
    <message>
        <source>something that happens inside a period or an event</source>
        <translation>在某段时间或某个事件中发生的事</translation>
    </message>
    <message>
        <source>During says that something happens within a period or an event.</source>
        <translation>During 表示某事发生在某段时间之内或某个事件进行当中。</translation>
    </message>
    <message>
        <source>a deadline</source>
        <translation>期限</translation>
    </message>
    <message>
        <source>the latest time: not later than</source>
        <translation>最晚的时间：不迟于</translation>
    </message>
    <message>
        <source>By gives the latest time: not later than then.</source>
        <translation>By 表示最晚的时间：不迟于那时。</translation>
    </message>
    <message>
        <source>up to a time</source>
        <translation>直到某个时间</translation>
    </message>
    <message>
        <source>the time when something stops</source>
        <translation>某事停止的时间</translation>
    </message>
    <message>
        <source>Until says that something goes on up to a time and then stops.</source>
        <translation>Until 表示某事一直持续到某个时间，然后停止。</translation>
    </message>
    <message>
        <source>the start and end of a span</source>
        <translation>时间段的起点和终点</translation>
    </message>
    <message>
        <source>where a span of time begins or ends</source>
        <translation>一段时间开始或结束的地方</translation>
    </message>
    <message>
        <source>From gives the start of a span of time, to or until its end.</source>
        <translation>From 表示一段时间的起点，to 或 until 表示终点。</translation>
    </message>
    <message>
        <source>earlier or later</source>
        <translation>之前或之后</translation>
    </message>
    <message>
        <source>earlier or later than something else</source>
        <translation>比另一件事早或晚</translation>
    </message>
    <message>
        <source>Before and after place one event earlier or later than another.</source>
        <translation>Before 和 after 表示一件事比另一件事早或晚。</translation>
    </message>
    <message>
        <source>before a length of time is over</source>
        <translation>在一段时间结束之前</translation>
    </message>
    <message>
        <source>a length of time from now, or not longer than it</source>
        <translation>从现在起的一段时间，或不超过这段时间</translation>
    </message>
    <message>
        <source>In and within say when a length of time from now is over, or that something takes no longer.</source>
        <translation>In 和 within 表示从现在起的一段时间何时结束，或某事所需时间不超过它。</translation>
    </message>
    <message>
        <source>a point or a place where something happens</source>
        <translation>一个点或活动场所</translation>
    </message>
    <message>
        <source>a point, or a place seen as a point</source>
        <translation>一个点，或被看作一个点的地方</translation>
    </message>
    <message>
        <source>At stands before a point, an address, or a place where people do something, such as a station, a school or a party.</source>
        <translation>At 用于一个点、一个地址或人们做某事的场所之前，如车站、学校或聚会。</translation>
    </message>
    <message>
        <source>on a surface or a line</source>
        <translation>在表面或线上</translation>
    </message>
    <message>
        <source>touching a surface or along a line</source>
        <translation>接触某个表面或沿着一条线</translation>
    </message>
    <message>
        <source>On says that something touches a surface, lies along a line such as a road, a river or a page, or is aboard a bus, a train, a plane or a ship.</source>
        <translation>On 表示某物接触某个表面，位于道路、河流或书页等线状事物上，或在公共汽车、火车、飞机或船上。</translation>
    </message>
    <message>
        <source>inside an area or a container</source>
        <translation>在区域或容器内</translation>
    </message>
    <message>
        <source>inside an area, a building or a container</source>
        <translation>在某个区域、建筑或容器内部</translation>
    </message>
    <message>
        <source>In says that something is inside an area, a building, a container, a picture or a group such as a team or the army.</source>
        <translation>In 表示某物在某个区域、建筑、容器、图画之内，或在球队、军队等群体之中。</translation>
    </message>
    <message>
        <source>higher or lower</source>
        <translation>较高或较低</translation>
    </message>
    <message>
        <source>higher or lower than something</source>
        <translation>比某物高或低</translation>
    </message>
    <message>
        <source>Above, over, below and under say that something is higher or lower than something else.</source>
        <translation>Above、over、below 和 under 表示某物比另一物高或低。</translation>
    </message>
    <message>
        <source>beside, near, in front or behind</source>
        <translation>旁边、附近、前面或后面</translation>
    </message>
    <message>
        <source>Near, by, next to, beside, opposite, around, behind and in front of place something close to something else.</source>
        <translation>Near、by、next to、beside、opposite、around、behind 和 in front of 表示某物靠近另一物。</translation>
    </message>
    <message>
        <source>between or among</source>
        <translation>两者之间或众多之中</translation>
    </message>
    <message>
        <source>in the middle of two things, or of many</source>
        <translation>在两者中间，或在众多事物中间</translation>
    </message>
    <message>
        <source>Between places something in the middle of two things, among in the middle of many; both also say with whom something is shared.</source>
        <translation>Between 表示某物在两者中间，among 表示在众多事物中间；两者也都可以表示与谁分享某物。</translation>
    </message>
    <message>
        <source>inside or outside a limit</source>
        <translation>界限之内或之外</translation>
    </message>
    <message>
        <source>on one side of a wall or a limit</source>
        <translation>在墙或界限的某一侧</translation>
    </message>
    <message>
        <source>Inside, outside, within and beyond say on which side of a wall or a limit something is.</source>
        <translation>Inside、outside、within 和 beyond 表示某物在墙或界限的哪一侧。</translation>
    </message>
    <message>
        <source>where to</source>
        <translation>去哪里</translation>
    </message>
    <message>
        <source>To gives the place a movement ends at; towards gives only its direction.</source>
        <translation>To 表示运动终止的地点；towards 只表示运动的方向。</translation>
    </message>
    <message>
        <source>where from</source>
        <translation>从哪里</translation>
    </message>
    <message>
        <source>From gives the place a movement starts from, or where something comes from.</source>
        <translation>From 表示运动开始的地点，或某物的来源。</translation>
    </message>
    <message>
        <source>going in, out, on or off</source>
        <translation>进入、离开、登上或下来</translation>
    </message>
    <message>
        <source>entering or leaving a space or a surface</source>
        <translation>进入或离开某个空间或表面</translation>
    </message>
    <message>
        <source>Into and onto say that a movement enters a space or a surface; out of and off that it leaves one.</source>
        <translation>Into 和 onto 表示运动进入某个空间或到达某个表面；out of 和 off 表示离开它。</translation>
    </message>
    <message>
        <source>the way something goes</source>
        <translation>运动的路径</translation>
    </message>
    <message>
        <source>Across, through, along, past, over, around, up and down describe the path a movement takes.</source>
        <translation>Across、through、along、past、over、around、up 和 down 描述运动所经过的路径。</translation>
    </message>
    <message>
        <source>verb and preposition</source>
        <translation>动词与介词</translation>
    </message>
    <message>
        <source>The verb decides the preposition: learn the pair.</source>
        <translation>介词由动词决定：请把这一搭配记住。</translation>
    </message>
    <message>
        <source>adjective and preposition</source>
        <translation>形容词与介词</translation>
    </message>
    <message>
        <source>The adjective decides the preposition: learn the pair.</source>
        <translation>介词由形容词决定：请把这一搭配记住。</translation>
    </message>
    <message>
        <source>noun and preposition</source>
        <translation>名词与介词</translation>
    </message>
    <message>
        <source>The noun decides the preposition: learn the pair.</source>
        <translation>介词由名词决定：请把这一搭配记住。</translation>
    </message>
    <message>
        <source>phrasal verbs</source>
        <translation>短语动词</translation>
    </message>
    <message>
        <source>a verb whose meaning changes with the small word after it</source>
        <translation>意思随后面的小词而改变的动词</translation>
    </message>
    <message>
        <source>A phrasal verb has its own meaning with its particle: learn the pair.</source>
        <translation>短语动词与其小品词合起来有自己的意思：请把这一搭配记住。</translation>
    </message>
    <message>
        <source>means of transport and communication</source>
        <translation>交通和通讯方式</translation>
    </message>
    <message>
        <source>how someone travels or sends something</source>
        <translation>某人如何出行或发送某物</translation>
    </message>
    <message>
        <source>By stands before a means of transport or communication without an article; on foot is the exception.</source>
        <translation>By 用于交通或通讯方式之前，不加冠词；on foot 是例外。</translation>
    </message>
    <message>
        <source>fixed expressions</source>
        <translation>固定搭配</translation>
    </message>
    <message>
        <source>The preposition belongs to a fixed expression: learn it as a whole.</source>
        <translation>这个介词属于固定搭配：请整体记住。</translation>
    </message>
    <message>
        <source>who does it</source>
        <translation>谁做的</translation>
    </message>
    <message>
        <source>who or what does the action</source>
        <translation>谁或什么执行了动作</translation>
    </message>
    <message>
        <source>By names who or what does the action, after a passive verb or a work.</source>
        <translation>By 用在被动语态的动词或作品之后，表示动作由谁或什么完成。</translation>
    </message>
    <message>
        <source>tool, company or feature</source>
        <translation>工具、陪伴或特征</translation>
    </message>
    <message>
        <source>what is used, what someone has or wears, or who is along</source>
        <translation>所用的东西、某人具有或穿着的东西，或同行的人</translation>
    </message>
    <message>
        <source>With names the tool used, a feature someone has, or who is along; in names what someone wears.</source>
        <translation>With 表示所用的工具、某人具有的特征或同行的人；in 表示某人穿着的东西。</translation>
    </message>
    <message>
        <source>the way it is done</source>
        <translation>做事的方式</translation>
    </message>
    <message>
        <source>how something is done</source>
        <translation>某事是怎样做的</translation>
    </message>
    <message>
        <source>By with a verb in -ing or a method says how something is done.</source>
        <translation>By 加 -ing 形式的动词或某种方法，表示某事是怎样做的。</translation>
    </message>
    <message>
        <source>purpose or receiver</source>
        <translation>目的或对象</translation>
    </message>
    <message>
        <source>For names who receives something, or the purpose of something.</source>
        <translation>For 表示谁接受某物，或某物的用途。</translation>
    </message>
    <message>
        <source>what it is about</source>
        <translation>关于什么</translation>
    </message>
    <message>
        <source>the subject of something</source>
        <translation>某事的主题</translation>
    </message>
    <message>
        <source>About and on give the subject of a talk, a book or a thought.</source>
        <translation>About 和 on 表示谈话、书籍或想法的主题。</translation>
    </message>
    <message>
        <source>likeness or role</source>
        <translation>相似或身份</translation>
    </message>
    <message>
        <source>Like compares with something similar; as gives a role or a function.</source>
        <translation>Like 表示与相似事物作比较；as 表示身份或作用。</translation>
    </message>
    <message>
        <source>part, amount or belonging</source>
        <translation>部分、数量或所属</translation>
    </message>
    <message>
        <source>a part, an amount, or what something belongs to</source>
        <translation>一部分、一个数量，或某物所属的事物</translation>
    </message>
    <message>
        <source>Of links a part, an amount or a feature to what it belongs to.</source>
        <translation>Of 把部分、数量或特征与其所属的事物联系起来。</translation>
    </message>
    <message>
        <source>reason or cause</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>the reason something happens</source>
        <translation>某事发生的原因</translation>
    </message>
    <message>
        <source>Because of, due to and from give the cause of something.</source>
        <translation>Because of、due to 和 from 表示某事的原因。</translation>
    </message>
    <message>
        <source>for or against</source>
        <translation>支持或反对</translation>
    </message>
    <message>
        <source>pressing on, hitting or opposing something, or supporting it</source>
        <translation>靠着、撞击、反对或支持某物</translation>
    </message>
    <message>
        <source>Against says that something presses on or hits something, or that someone opposes it; for that they support it.</source>
        <translation>Against 表示某物靠着或撞击另一物，或某人反对某事；for 表示支持。</translation>
    </message>
    <message>
        <source>exception or contrast</source>
        <translation>除外或让步</translation>
    </message>
    <message>
        <source>something left out, or true all the same</source>
        <translation>被排除在外的事物，或仍然成立的事</translation>
    </message>
    <message>
        <source>Except and apart from leave something out; despite says that something is true all the same.</source>
        <translation>Except 和 apart from 表示排除某物；despite 表示某事仍然成立。</translation>
    </message>
    <message>
        <source>amounts and measures</source>
        <translation>数量和度量</translation>
    </message>
    <message>
        <source>an amount, a rate or a measure</source>
        <translation>数量、比率或度量</translation>
    </message>
    <message>
        <source>By, at, over, under and per give amounts, speeds, differences and rates.</source>
        <translation>By、at、over、under 和 per 表示数量、速度、差额和比率。</translation>
    </message>
    <message>
        <source>close to something, or on one of its sides</source>
        <translation>靠近某物，或在它前面或后面</translation>
    </message>
    <message>
        <source>the place a movement ends at, or its direction</source>
        <translation>运动结束的地方，或运动的方向</translation>
    </message>
    <message>
        <source>the place a movement starts, or the source of something</source>
        <translation>运动开始的地方，或某物的来源</translation>
    </message>
    <message>
        <source>the path a movement takes</source>
        <translation>沿着、穿过或经过某物的路线</translation>
    </message>
    <message>
        <source>the verb before it needs a particular preposition</source>
        <translation>前面的动词要求特定的介词</translation>
    </message>
    <message>
        <source>the adjective before it needs a particular preposition</source>
        <translation>前面的形容词要求特定的介词</translation>
    </message>
    <message>
        <source>the noun before it needs a particular preposition</source>
        <translation>前面的名词要求特定的介词</translation>
    </message>
    <message>
        <source>a fixed expression, learned whole</source>
        <translation>固定搭配的一部分</translation>
    </message>
    <message>
        <source>who receives it, or its purpose</source>
        <translation>给谁的，或做什么用的</translation>
    </message>
    <message>
        <source>a likeness, or the role something has</source>
        <translation>某物像什么，或具有什么身份</translation>
    </message>
</context>
<context>
    <name>SentencePreview</name>
    <message>
        <source>Pre&amp;view of the sentence:</source>
        <extracomment>Sentence-bank editor: caption over the drawings of the sentence under the cursor.</extracomment>
        <translation>句子预览(&amp;V)：</translation>
    </message>
    <message>
        <source>Three &amp;more</source>
        <extracomment>Sentence-bank editor: draws the sentence under the cursor three more times.</extracomment>
        <translation>再来三个(&amp;M)</translation>
    </message>
    <message>
        <source>Preview: the sentence under the cursor, drawn three times</source>
        <extracomment>Sentence-bank editor: read out for the preview of the sentence under the cursor.</extracomment>
        <translation>预览：光标所在的句子，抽取三次</translation>
    </message>
    <message>
        <source>Draw the sentence three more times</source>
        <extracomment>Sentence-bank editor: read out for the button that draws three more.</extracomment>
        <translation>将句子再抽取三次</translation>
    </message>
    <message>
        <source>Put the cursor on a sentence to see it drawn.</source>
        <extracomment>Sentence-bank editor: the preview when the cursor stands on no sentence.</extracomment>
        <translation>把光标放在句子上即可看到抽取结果。</translation>
    </message>
    <message>
        <source>This sentence, or a list it draws from, has a fault; see the faults below.</source>
        <extracomment>Sentence-bank editor: the preview of a sentence the check finds a fault in.</extracomment>
        <translation>这个句子或它取词的词表有错误；请看下方的错误。</translation>
    </message>
</context>
<context>
    <name>TfPrepositions</name>
    <message>
        <source>English Grammar</source>
        <extracomment>Window title.</extracomment>
        <translation>英语语法</translation>
    </message>
    <message>
        <source>English Grammar: Prepositions.</source>
        <extracomment>Title line at the top of the window.</extracomment>
        <translation>英语语法：介词</translation>
    </message>
    <message>
        <source>Question:</source>
        <extracomment>Heading above the sentence, seen only before the window starts; the program shows the heading &quot;Question&quot; or &quot;Question 3/20&quot; here.</extracomment>
        <translation>题目：</translation>
    </message>
    <message>
        <source>Type each preposition over its blank. F3 selects the next blank, Enter answers and then asks the next question, Shift+Enter starts a new line.</source>
        <extracomment>F3, Enter and Shift+Enter are key names; write them as the keys are labelled in your language.</extracomment>
        <translation>请在每个空处填入介词。按 F3 选择下一个空，按 Enter 提交答案，再按一次 Enter 出下一题，按 Shift+Enter 换行。</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>memo</comment>
        <extracomment>Screen-reader name of the box that holds the sentence to complete.</extracomment>
        <translation>题目</translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <extracomment>Heading above the box that shows the correct sentence.</extracomment>
        <translation>正确答案：</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <extracomment>Screen-reader name of the box that shows the correct sentence.</extracomment>
        <translation>正确答案</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>Heading above the score boxes.</extracomment>
        <translation>成绩：</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Evaluation: how many questions have been asked so far (a count, not a button).
----------
Evaluation box: how many questions have been asked so far.</extracomment>
        <translation>题数</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Evaluation: how many answers were right (a count).
----------
Evaluation box: how many answers were right.</extracomment>
        <translation>正确</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Evaluation: how many answers were wrong (a count).
----------
Evaluation box: how many answers were wrong.</extracomment>
        <translation>错误</translation>
    </message>
    <message>
        <source>No answer</source>
        <extracomment>Evaluation: how many questions were skipped without an answer (a count).
----------
Evaluation box: how many questions were skipped.</extracomment>
        <translation>未作答</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Evaluation: the score in percent.
----------
Evaluation box: the score in percent.</extracomment>
        <translation>得分率</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Button that shows the next sentence (choose a verb or a noun, as buttons read in your language); the letter after &amp; is its Alt shortcut.</extracomment>
        <translation>出题(&amp;Q)</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>出题</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <extracomment>Button that checks the typed sentence; the letter after &amp; is its Alt shortcut and must differ from the Question button&apos;s.</extracomment>
        <translation>回答(&amp;A)</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>回答</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <extracomment>Menu with New and Exit; a test here is one round of questions. The letter after &amp; is the Alt shortcut; menu titles need different letters.</extracomment>
        <translation>测试(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu title.</extracomment>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Submenu listing the interface languages, each in its own name.</extracomment>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <extracomment>Menu title.</extracomment>
        <translation>附加功能(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Test menu: start a new test.</extracomment>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Test menu: end the program.</extracomment>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows the program&apos;s name and version.</extracomment>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <extracomment>Error box text when an error has no message of its own.</extracomment>
        <translation>发生意外错误</translation>
    </message>
    <message>
        <source>Press OK to continue, or Abort to end the program.</source>
        <extracomment>Last line of the error box; OK and Abort are its buttons, named as your desktop names them.</extracomment>
        <translation>按“确定”继续，或按“中止”结束程序。</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets.</extracomment>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>This file already exists:
%1

Do you want to replace it?</source>
        <extracomment>%1 is the path of an exercise sheet.</extracomment>
        <translation>此文件已存在：
%1

要替换它吗？</translation>
    </message>
    <message>
        <source>These files already exist:
%1

Do you want to replace them?</source>
        <extracomment>%1 lists the paths of both exercise sheets, one a line.</extracomment>
        <translation>这些文件已存在：
%1

要替换它们吗？</translation>
    </message>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <extracomment>Caption of the About box; Quorvel is the program&apos;s name.</extracomment>
        <translation>关于“Quorvel”</translation>
    </message>
    <message>
        <source>English grammar:
Prepositions exercise generator.

Version %1</source>
        <extracomment>About box; %1 is the version number.</extracomment>
        <translation>英语语法：
介词习题生成器。

版本 %1</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks.</extracomment>
        <translation>句子的其他部分也被改动了。</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a test.</extracomment>
        <translation>题目</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence: question %1 of %2, for example &quot;Question 3/20&quot;.</extracomment>
        <translation>题目 %1/%2</translation>
    </message>
    <message>
        <source>All questions done. Prepositions test finished.</source>
        <translation>所有题目已完成。介词测试结束。</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <extracomment>Shown in the correct-answer box after a right answer.</extracomment>
        <translation>回答正确！</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <extracomment>Error after Options &gt; Number of questions; %1 is what the learner typed.</extracomment>
        <translation>“%1”不是有效的整数</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <extracomment>Error while writing an exercise sheet; %1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>无法创建文件“%1”：%2</translation>
    </message>
    <message>
        <source>The name contains a character that file names cannot hold</source>
        <extracomment>Reason why an exercise sheet could not be written.</extracomment>
        <translation>名称中含有文件名不允许使用的字符</translation>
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
        <translation>未作答。介词是：%1。</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too. The prepositions are: %1.</source>
        <extracomment>Screen-reader text; %1 lists the prepositions.</extracomment>
        <translation>句子的其他部分也被改动了。介词是：%1。</translation>
    </message>
    <message>
        <source>Blank %1: left empty, correct is %2.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 the right preposition.</extracomment>
        <translation>第 %1 空：未填写，正确答案是 %2。</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>第 %1 空：您填写的是 %2，正确答案是 %3。</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <extracomment>Button beside OK in the message at the end of a test, shown when sentences are due: starts a practice of them, as Test &gt; Practise mistakes does. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>练习错题(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Review last test</source>
        <translation>回顾上次测试(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>清除我的学习记录(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Open sentence bank...</source>
        <translation>打开句库(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Built-in sentences</source>
        <translation>内置句子(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Print exercise...</source>
        <translation>打印习题(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Save sentences as bank...</source>
        <translation>将句子另存为句库(&amp;S)...</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>英语语法：%1</translation>
    </message>
    <message>
        <source>Creating the PDF exercise...</source>
        <translation>正在创建 PDF 习题...</translation>
    </message>
    <message>
        <source>Create P&amp;DF exercise...</source>
        <translation>创建 PDF 习题(&amp;D)...</translation>
    </message>
    <message>
        <source>Answer by &amp;choosing</source>
        <extracomment>Options menu, a check mark: four prepositions are offered for each blank, to choose by button or number key instead of typing. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>选择作答(&amp;C)</translation>
    </message>
    <message>
        <source>%1. Blank %2 of %3 selected</source>
        <extracomment>Screen-reader description of the sentence box while answering by choosing: %1 is the heading such as &quot;Question 3/20&quot;, then which blank of how many the options fill.</extracomment>
        <translation>%1。已选中第 %2 个空格，共 %3 个</translation>
    </message>
    <message>
        <source>Press Enter or Question for the first sentence.</source>
        <extracomment>Shown greyed in the empty sentence box before the first question; Enter is the key, Question the button&apos;s name.</extracomment>
        <translation>按 Enter 键或“出题”显示第一个句子。</translation>
    </message>
    <message>
        <source>&amp;Forgive spaces and capitals</source>
        <extracomment>Options menu, a check mark: a sentence counts as correct when its prepositions are right but written with other capitals or with extra spaces. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>容忍空格和大小写(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <extracomment>Button beside OK in the message at the end of a test: opens the review of the test just finished. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>回顾(&amp;R)</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>练习</translation>
    </message>
    <message>
        <source>Practice %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a practice: question %1 of %2, for example &quot;Practice 3/12&quot;.</extracomment>
        <translation>练习 %1/%2</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter).</source>
        <extracomment>A blank that holds the right preposition with another capital; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>第 %1 空：您填写的是 %2，正确答案是 %3（大小写不同）。</translation>
    </message>
    <message>
        <source>Blank %1: right preposition, extra spaces.</source>
        <extracomment>A blank that holds the right preposition with spaces around it; %1 is its number.</extracomment>
        <translation>第 %1 空：介词正确，但有多余的空格。</translation>
    </message>
    <message>
        <source>Answer &amp;evaluation</source>
        <extracomment>Submenu choosing what false and missing answers cost; its entries such as &quot;1 -1&quot; are formulas and are not translated.</extracomment>
        <translation>答案计分方式(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <extracomment>Language menu entry: follow the language of the desktop.</extracomment>
        <translation>系统默认(&amp;S)</translation>
    </message>
    <message>
        <source>Pro&amp;gress...</source>
        <translation>学习进度(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Number of questions</source>
        <extracomment>Label of the dialog that asks for the length of the next test (20 to 359).</extracomment>
        <translation>题目数量(&amp;N)</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter and extra spaces).</source>
        <extracomment>A blank with another capital and extra spaces; %1 is its number, %2 what the learner typed without the spaces, %3 the right preposition.</extracomment>
        <translation>第 %1 空：您填写的是 %2，正确答案是 %3（大小写不同，且有多余的空格）。</translation>
    </message>
    <message>
        <source>Export flashcards for &amp;Anki...</source>
        <extracomment>Extras menu: writes a deck file for the flashcard program Anki.</extracomment>
        <translation>导出 Anki 抽认卡(&amp;A)...</translation>
    </message>
    <message>
        <source>Export &amp;quiz for a learning platform...</source>
        <extracomment>Extras menu: writes the sentences as a quiz for Moodle or for platforms that import QTI.</extracomment>
        <translation>导出学习平台测验(&amp;Q)...</translation>
    </message>
    <message>
        <source>A part of Quorvel is missing: %1</source>
        <extracomment>Error when a part of the installed program (a library file) cannot be loaded; %1 is the system&apos;s reason, naming the file.</extracomment>
        <translation>Quorvel 的一个组件缺失：%1</translation>
    </message>
    <message>
        <source>Daily &amp;goal...</source>
        <extracomment>Options menu: opens a dialog asking how many questions a day the learner means to answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>每日目标(&amp;G)...</translation>
    </message>
    <message>
        <source>Second &amp;try before the answer</source>
        <extracomment>Options menu, a check mark: after a false answer the wrong blanks are marked and the learner answers once more before the sentence is scored and the correct one shown. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>显示答案前再试一次(&amp;T)</translation>
    </message>
    <message>
        <source>Not yet right. Correct the sentence and answer once more.</source>
        <translation>还不对。请改正句子，再回答一次。</translation>
    </message>
    <message>
        <source>Not yet right: the marked blanks are wrong. Correct them and answer once more.</source>
        <translation>还不对：标出的空填错了。请改正后再回答一次。</translation>
    </message>
    <message>
        <source>Wrong blanks: %1.</source>
        <translation>填错的空：%1。</translation>
    </message>
    <message>
        <source>All sentences done. Practice finished.</source>
        <extracomment>Message at the end of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>所有句子已完成。练习结束。</translation>
    </message>
    <message>
        <source>%1 of %2 correct, %3</source>
        <extracomment>The score under the message at the end of a test: %1 answers right of %2 questions, %3 their share with its percent sign, for example &quot;16 of 20 correct, 80%&quot;.</extracomment>
        <translation>%2 题中答对 %1 题，%3</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1. The prepositions are: %2.</source>
        <extracomment>Screen-reader text when the learner changed more than the blanks; %1 says what changed (for example &quot;the full stop is missing&quot;), %2 lists the prepositions.</extracomment>
        <translation>句子的其他部分也被改动了：%1。介词是：%2。</translation>
    </message>
    <message>
        <source>; </source>
        <comment>change separator</comment>
        <extracomment>Between two changes the learner made to the sentence, as in &quot;a word was changed: &apos;house&apos; for &apos;home&apos;; the full stop is missing&quot;.</extracomment>
        <translation>；</translation>
    </message>
    <message>
        <source>the full stop is missing</source>
        <extracomment>A change the learner made to the sentence besides the blanks.</extracomment>
        <translation>缺少句号</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; is missing</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>缺少“%1”</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; was added</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>多了“%1”</translation>
    </message>
    <message>
        <source>a word was changed: &apos;%1&apos; for &apos;%2&apos;</source>
        <extracomment>A change the learner made to the sentence: %1 is the word the learner wrote in place of the sentence&apos;s word %2 (both English).</extracomment>
        <translation>改动了一个词：用“%1”代替了“%2”</translation>
    </message>
    <message>
        <source>a word is missing: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word left out.</extracomment>
        <translation>缺少一个词：“%1”</translation>
    </message>
    <message>
        <source>a word was added: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word added.</extracomment>
        <translation>多了一个词：“%1”</translation>
    </message>
    <message>
        <source>the spaces were changed</source>
        <extracomment>A change the learner made to the sentence: the words are right, their spacing is not.</extracomment>
        <translation>空格被改动了</translation>
    </message>
    <message>
        <source>several words were changed</source>
        <extracomment>Said instead of naming the changes when the learner changed more than two words of the sentence.</extracomment>
        <translation>改动了好几个词</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks; %1 says what changed, for example &quot;the full stop is missing&quot;.</extracomment>
        <translation>句子的其他部分也被改动了：%1。</translation>
    </message>
    <message>
        <source>New sentence ban&amp;k...</source>
        <extracomment>Test menu: opens the editor on a new sentence bank.</extracomment>
        <translation>新建句库(&amp;K)...</translation>
    </message>
    <message>
        <source>&amp;Edit sentence bank...</source>
        <extracomment>Test menu: opens the editor on the sentence bank in use (the built-in sentences as a copy).</extracomment>
        <translation>编辑句库(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Number of questions...</source>
        <extracomment>Options menu: opens a dialog asking how many questions the next test has.</extracomment>
        <translation>题目数量(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Create exercise file...</source>
        <extracomment>Extras menu: writes a printable questions sheet and its answers sheet.</extracomment>
        <translation>创建习题文件(&amp;C)...</translation>
    </message>
    <message>
        <source>To&amp;pics...</source>
        <extracomment>Options menu: opens a dialog of check boxes, one per topic of the prepositions (time, place, ...); the next tests ask only sentences of the topics checked. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>主题(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Test menu: shows what the blank the cursor stands in asks for, without giving its preposition. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>The blanks of this question have no rules to hint at.</source>
        <extracomment>Tooltip of the greyed Test &gt; Hint entry: the sentence bank names no rule for any blank of the question on screen.</extracomment>
        <translation>此题的空格没有可提示的规则。</translation>
    </message>
    <message>
        <source>Correct. Also right here: %1.</source>
        <extracomment>Shown after a right answer that used another accepted preposition; %1 lists the sentence&apos;s own prepositions of those blanks (English), for example &quot;Correct. Also right here: near.&quot;</extracomment>
        <translation>正确。此处也可以用：%1。</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3.</source>
        <extracomment>Under the correct sentence, why a wrong blank takes its preposition: %1 the blank&apos;s number, %2 the preposition (English), %3 the rule&apos;s name, for example &quot;Blank 2: on, days and dates.&quot;</extracomment>
        <translation>第 %1 空：%2，%3。</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3 (%4).</source>
        <extracomment>As &quot;Blank %1: %2, %3.&quot; with %4 the rule&apos;s English examples, for example &quot;Blank 2: on, days and dates (on Monday, on 5 May).&quot;</extracomment>
        <translation>第 %1 空：%2，%3（%4）。</translation>
    </message>
    <message>
        <source>Blank %1: %2</source>
        <extracomment>A hint for the blank the cursor stands in: %1 its number, %2 what the blank asks for without naming the preposition, for example &quot;Blank 1: a day or a date&quot;.</extracomment>
        <translation>第 %1 空：%2</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics: every test asks all its sentences.</source>
        <translation>正在使用的句子库没有标注主题：每次测试都会出它的全部句子。</translation>
    </message>
    <message>
        <source>No printer is installed on this computer. The sheets can be made as a PDF instead, to print elsewhere.</source>
        <extracomment>Extras &gt; Print exercise... on a computer without a printer.</extracomment>
        <translation>这台计算机上没有安装打印机。可以改为将练习纸生成 PDF，到别处打印。</translation>
    </message>
    <message>
        <source>Make a &amp;PDF...</source>
        <extracomment>Button of the no-printer message: opens Extras &gt; Create PDF exercise... instead.</extracomment>
        <translation>生成 PDF(&amp;P)...</translation>
    </message>
    <message>
        <source>Listen to the sentence</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button with a loudspeaker beside Answer: reads the sentence aloud (before the answer with a pause at each blank, after it whole).</extracomment>
        <translation>朗读句子</translation>
    </message>
    <message>
        <source>L&amp;isten</source>
        <extracomment>Test menu: reads the sentence aloud; before the answer the blanks are pauses, after it the whole sentence is read. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>朗读(&amp;I)</translation>
    </message>
    <message>
        <source>New listenin&amp;g test</source>
        <extracomment>Test menu: start a test in which each sentence is read aloud whole and the learner types what was heard. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>新建听力测试(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Read aloud after each answer</source>
        <extracomment>Options menu, a check mark: the correct sentence is read aloud after each answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>每次作答后朗读(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Voice...</source>
        <extracomment>Options menu: choose the voice and the speed of the reading aloud. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>语音(&amp;V)...</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a listening test (Test &gt; New listening test).</extracomment>
        <translation>听力</translation>
    </message>
    <message>
        <source>Listening %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a listening test: question %1 of %2, for example &quot;Listening 3/20&quot;.</extracomment>
        <translation>听力 %1/%2</translation>
    </message>
    <message>
        <source>Install an English voice in the Windows settings to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Windows: no English voice is installed.</extracomment>
        <translation>请在 Windows 设置中安装英语语音以收听句子。</translation>
    </message>
    <message>
        <source>Install qt6-speech-flite-plugin to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Linux: no speech engine or English voice is installed; qt6-speech-flite-plugin is a package name.</extracomment>
        <translation>请安装 qt6-speech-flite-plugin 以收听句子。</translation>
    </message>
    <message>
        <source>Reading the sentences aloud...</source>
        <extracomment>Progress while the sentences of an Anki deck &quot;With sound&quot; are turned into audio.</extracomment>
        <translation>正在朗读句子...</translation>
    </message>
    <message>
        <source>Listen to the sentence (%1)</source>
        <extracomment>Tooltip of the loudspeaker button beside Answer; %1 is its key, Ctrl+L.</extracomment>
        <translation>朗读句子 (%1)</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Time</source>
        <extracomment>A topic of prepositions: when, how long, from or until when.</extracomment>
        <translation>时间</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>A topic of prepositions: where something is.</extracomment>
        <translation>地点</translation>
    </message>
    <message>
        <source>Movement</source>
        <extracomment>A topic of prepositions: direction or path.</extracomment>
        <translation>运动</translation>
    </message>
    <message>
        <source>Dependent prepositions</source>
        <extracomment>A topic: prepositions required by the word before them (depend on, good at).</extracomment>
        <translation>依存介词</translation>
    </message>
    <message>
        <source>Fixed phrases</source>
        <extracomment>A topic: fixed expressions (by bus, on purpose, at least).</extracomment>
        <translation>固定短语</translation>
    </message>
    <message>
        <source>Other uses</source>
        <extracomment>A topic: agent, means, purpose, comparison, exception, part (written by, for you).</extracomment>
        <translation>其他用法</translation>
    </message>
</context>
<context>
    <name>TopicChoice</name>
    <message>
        <source>Topics</source>
        <extracomment>The topic check boxes&apos; list, as a screen reader names it.</extracomment>
        <translation>主题</translation>
    </message>
    <message>
        <source>The sentences of this bank name no topics.</source>
        <extracomment>Beside the topics of a bank whose sentences name none.</extracomment>
        <translation>此句库的句子未标注任何主题。</translation>
    </message>
    <message>
        <source>No sentence of this bank has this topic.</source>
        <extracomment>Over a topic that has no sentence in the bank in use.</extracomment>
        <translation>此句库中没有此主题的句子。</translation>
    </message>
</context>
<context>
    <name>TopicsDialog</name>
    <message>
        <source>New tests ask sentences of these topics:</source>
        <extracomment>Options &gt; Topics: above one check box per topic of the prepositions.</extracomment>
        <translation>新测试只出以下主题的句子：</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu bar: the size of the text and the colours.</extracomment>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Larger text</source>
        <extracomment>View menu: the sentences and the feedback in larger type (Ctrl++).</extracomment>
        <translation>放大文字(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Smaller text</source>
        <extracomment>View menu: the sentences and the feedback in smaller type (Ctrl+-).</extracomment>
        <translation>缩小文字(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Normal text size</source>
        <extracomment>View menu: the sentences and the feedback in the type size of a first start (Ctrl+0).</extracomment>
        <translation>正常文字大小(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <extracomment>View menu, a check mark: light text on dark backgrounds in every window.</extracomment>
        <translation>深色(&amp;D)</translation>
    </message>
</context>
<context>
    <name>VoiceDialog</name>
    <message>
        <source>&amp;Try</source>
        <extracomment>Voice dialog: button that reads a sample sentence with the voice and rate chosen.</extracomment>
        <translation>试听(&amp;T)</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>Caption of Options &gt; Voice.</extracomment>
        <translation>语音</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <extracomment>Voice dialog: the speech engine (a program installed in the system).</extracomment>
        <translation>引擎(&amp;E):</translation>
    </message>
    <message>
        <source>V&amp;oice:</source>
        <extracomment>Voice dialog: the English voices the engine offers.</extracomment>
        <translation>语音(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Rate:</source>
        <extracomment>Voice dialog: how fast the voice reads, slow to the left.</extracomment>
        <translation>语速(&amp;R):</translation>
    </message>
</context>
<context>
    <name>WrittenMessage</name>
    <message>
        <source>Show in &amp;folder</source>
        <extracomment>Button of the message after a file is written: opens its folder in the file manager.</extracomment>
        <translation>在文件夹中显示(&amp;F)</translation>
    </message>
    <message>
        <source>Nothing on this computer can open it. The file is here:
%1</source>
        <extracomment>The desktop has no program to open a file or folder with; %1 is the file&apos;s full path.</extracomment>
        <translation>这台电脑上没有能打开它的程序。文件位于：
%1</translation>
    </message>
    <message>
        <source>Written: %1 (1 question).</source>
        <extracomment>%1 is the name of the file written.</extracomment>
        <translation>已写入：%1（1 道题）。</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln questions).</source>
        <extracomment>%1 is the name of the file written; every version&apos;s questions counted.</extracomment>
        <translation>
            <numerusform>已写入：%1（%Ln 道题）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 card).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>已写入：%1（1 张卡片）。</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln cards).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>
            <numerusform>已写入：%1（%Ln 张卡片）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 sentence).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>已写入：%1（1 个句子）。</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln sentences).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>
            <numerusform>已写入：%1（%Ln 个句子）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>这不是 SQLite 数据库</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>文件不完整</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2) and cannot be renamed aside. Your answers are not being kept.</source>
        <translation>无法读取学习记录“%1”（%2），也无法将其重命名另存。您的答案不会被保存。</translation>
    </message>
    <message>
        <source>The record %1 could not be read (%2). It has been renamed to %3, and a fresh record has been started.</source>
        <translation>无法读取学习记录“%1”（%2）。该文件已重命名为“%3”，并已开始新的学习记录。</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2). Your answers are not being kept.</source>
        <translation>无法读取学习记录“%1”（%2）。您的答案不会被保存。</translation>
    </message>
    <message>
        <source>Your answers are not being kept: the record %1 cannot be written (%2).</source>
        <translation>您的答案不会被保存：无法写入学习记录“%1”（%2）。</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>无法创建文件夹“%1”</translation>
    </message>
    <message>
        <source>The record %1 was written by a newer version of Quorvel. It is left as it is, and your answers are not being kept.</source>
        <translation>学习记录“%1”由较新版本的 Quorvel 写入。该文件将保持原样，您的答案不会被保存。</translation>
    </message>
    <message>
        <source>it holds other data</source>
        <translation>其中包含其他数据</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be written (%2).</source>
        <translation>您的答案将不再被保存：无法写入学习记录“%1”（%2）。</translation>
    </message>
    <message>
        <source>it cannot be renamed</source>
        <translation>无法重命名</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be read (%2).</source>
        <translation>您的答案将不再被保存：无法读取学习记录“%1”（%2）。</translation>
    </message>
    <message>
        <source>the record is not open</source>
        <translation>学习记录未打开</translation>
    </message>
    <message>
        <source>template %1 of the sentence bank &quot;%2&quot; is unknown</source>
        <translation>句库“%2”中的模板 %1 未知</translation>
    </message>
</context>
<context>
    <name>quorvel::exercise::SheetTexts</name>
    <message>
        <source>English Grammar: Prepositions.</source>
        <translation>英语语法：介词</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Version %1 of %2</source>
        <translation>第 %1 版（共 %2 版）</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>英语语法：%1</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>得分：</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>种子 %1</translation>
    </message>
    <message>
        <source>Version %1: %2 blanks</source>
        <translation>第 %1 版：%2 个空</translation>
    </message>
    <message>
        <source>Topics: %1</source>
        <translation>主题：%1</translation>
    </message>
</context>
</TS>

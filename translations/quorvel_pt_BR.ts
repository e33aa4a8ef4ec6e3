<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AnkiExportDialog</name>
    <message>
        <source>Export flashcards for Anki</source>
        <extracomment>Title of the dialog that writes a deck file for the flashcard program Anki.</extracomment>
        <translation>Exportar cartões para o Anki</translation>
    </message>
    <message>
        <source>&amp;My mistakes</source>
        <extracomment>Choice: the sentences the learner has not learned yet.</extracomment>
        <translation>&amp;Meus erros</translation>
    </message>
    <message>
        <source>Sentences of the &amp;bank in use</source>
        <extracomment>Choice: every sentence of the sentence bank the drill uses now.</extracomment>
        <translation>Frases do &amp;banco em uso</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Arquivo:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Escolher...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Escolher arquivo</translation>
    </message>
    <message>
        <source>Sentences not learned yet: %1. Each comes as you last missed it, with what you wrote then.</source>
        <translation>Frases ainda não aprendidas: %1. Cada uma como você a errou da última vez, com o que escreveu então.</translation>
    </message>
    <message>
        <source>The record holds no mistakes yet.</source>
        <translation>O histórico ainda não tem erros.</translation>
    </message>
    <message>
        <source>Every sentence of the bank once: %1 cards.</source>
        <extracomment>%1 is the number of sentences in the bank.</extracomment>
        <translation>Cada frase do banco uma vez: %1 cartões.</translation>
    </message>
    <message>
        <source>Quorvel flashcards.apkg</source>
        <extracomment>The proposed name of the deck file; keep the extension .apkg.</extracomment>
        <translation>Cartões do Quorvel.apkg</translation>
    </message>
    <message>
        <source>Anki deck (*.apkg)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Baralho do Anki (*.apkg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>With &amp;sound</source>
        <extracomment>Check box: each card&apos;s sentence is also read aloud (an audio file in the deck).</extracomment>
        <translation>Com &amp;som</translation>
    </message>
</context>
<context>
    <name>AnswerChoices</name>
    <message>
        <source>Click a preposition, or press its number in the question box, to put it into the selected blank.</source>
        <extracomment>Tooltip of the row of four prepositions below the sentence.</extracomment>
        <translation>Clique em uma preposição, ou pressione o número dela na caixa da pergunta, para colocá-la na lacuna selecionada.</translation>
    </message>
    <message>
        <source>Prepositions to choose from</source>
        <extracomment>Screen-reader name of the row of four prepositions to choose from.</extracomment>
        <translation>Preposições para escolher</translation>
    </message>
    <message>
        <source>Option %1: %2</source>
        <extracomment>Screen-reader name of an option button: %1 is its number (the key that chooses it), %2 the English preposition it puts into the blank.</extracomment>
        <translation>Opção %1: %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <extracomment>Screen-reader name of an option button while no blank is selected; %1 is its number.</extracomment>
        <translation>Opção %1</translation>
    </message>
</context>
<context>
    <name>BankDialogs</name>
    <message>
        <source>Open sentence bank</source>
        <translation>Abrir banco de frases</translation>
    </message>
    <message>
        <source>Save sentences as bank</source>
        <translation>Salvar frases como banco</translation>
    </message>
    <message>
        <source>Sentence banks (*.qvbank)</source>
        <translation>Bancos de frases (*.qvbank)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Sentences.qvbank</source>
        <translation>Frases.qvbank</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be used; the sentences in use stay.</source>
        <translation>O banco de frases %1 não pode ser usado; as frases em uso continuam.</translation>
    </message>
    <message>
        <source>... and 1 more error</source>
        <translation>... e mais 1 erro</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more errors</source>
        <translation>
            <numerusform>... e mais %n erro</numerusform>
            <numerusform>... e mais %n erros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankEditor</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Sentence-bank editor: the File menu.</extracomment>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Sentence-bank editor: the Edit menu.</extracomment>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Sentence-bank editor, File menu.</extracomment>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <extracomment>Sentence-bank editor, File menu: save under another name.</extracomment>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Use in the drill</source>
        <extracomment>Sentence-bank editor, File menu: the saved bank becomes the bank the drill asks from.</extracomment>
        <translation>&amp;Usar no exercício</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Sentence-bank editor, File menu: close the editor window.</extracomment>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Next fault</source>
        <extracomment>Sentence-bank editor, Edit menu: moves the cursor to the next fault the check found.</extracomment>
        <translation>&amp;Próximo erro</translation>
    </message>
    <message>
        <source>&amp;Bank text:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s text.</extracomment>
        <translation>&amp;Texto do banco:</translation>
    </message>
    <message>
        <source>Fa&amp;ults:</source>
        <extracomment>Sentence-bank editor: caption over the list of faults the check found.</extracomment>
        <translation>E&amp;rros:</translation>
    </message>
    <message>
        <source>&amp;Word lists:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s word lists.</extracomment>
        <translation>&amp;Listas de palavras:</translation>
    </message>
    <message>
        <source>Text of the sentence bank</source>
        <extracomment>Sentence-bank editor: read out for the text of the bank.</extracomment>
        <translation>Texto do banco de frases</translation>
    </message>
    <message>
        <source>Faults the check found, with line and column</source>
        <extracomment>Sentence-bank editor: read out for the list of faults.</extracomment>
        <translation>Erros que a verificação encontrou, com linha e coluna</translation>
    </message>
    <message>
        <source>Word lists, each with the number of its entries</source>
        <extracomment>Sentence-bank editor: read out for the word lists.</extracomment>
        <translation>Listas de palavras, cada uma com o número de suas entradas</translation>
    </message>
    <message>
        <source>Counts of the bank</source>
        <extracomment>Sentence-bank editor: read out for the counts of the bank.</extracomment>
        <translation>Contagens do banco</translation>
    </message>
    <message>
        <source>The counts come once the faults are mended.</source>
        <extracomment>Sentence-bank editor: in place of the bank&apos;s counts while the check finds faults.</extracomment>
        <translation>As contagens aparecem quando os erros forem corrigidos.</translation>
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
            <numerusform>%Ln frases</numerusform>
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
            <numerusform>%Ln listas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 preposition group</source>
        <extracomment>Sentence-bank editor: count of the [preposition] groups of all sentences.</extracomment>
        <translation>1 grupo de preposições</translation>
    </message>
    <message numerus="yes">
        <source>%Ln preposition groups</source>
        <translation>
            <numerusform>%Ln grupo de preposições</numerusform>
            <numerusform>%Ln grupos de preposições</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>Sentence-bank editor: the counts of a bank without faults, as &quot;26 sentences, 4 lists, 44 preposition groups&quot;.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1[*] - Sentence bank editor</source>
        <translation>%1[*] – Editor de bancos de frases</translation>
    </message>
    <message>
        <source>%1[*] (has faults) - Sentence bank editor</source>
        <translation>%1[*] (com erros) – Editor de bancos de frases</translation>
    </message>
    <message>
        <source>The sentence bank was not saved; the file stays as it was.</source>
        <extracomment>Sentence-bank editor: saving failed; the reason follows.</extracomment>
        <translation>O banco de frases não foi salvo; o arquivo continua como estava.</translation>
    </message>
    <message>
        <source>The sentence bank %1 has changes that are not saved.</source>
        <extracomment>Sentence-bank editor, on closing; %1 is the bank&apos;s file name.</extracomment>
        <translation>O banco de frases %1 tem alterações não salvas.</translation>
    </message>
</context>
<context>
    <name>BankEditors</name>
    <message>
        <source>New sentence bank</source>
        <extracomment>Sentence-bank editor: the name of a new bank until it is saved.</extracomment>
        <translation>Novo banco de frases</translation>
    </message>
    <message>
        <source>Copy of the built-in sentences</source>
        <extracomment>Sentence-bank editor: the name of the built-in sentences&apos; copy until it is saved.</extracomment>
        <translation>Cópia das frases integradas</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be read: %2</source>
        <extracomment>Sentence-bank editor: the bank in use cannot be read again; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Não é possível ler o banco de frases %1: %2</translation>
    </message>
</context>
<context>
    <name>BankTemplate</name>
    <message>
        <source>My sentences</source>
        <extracomment>Title of a new sentence bank, shown above the drill while it is in use.</extracomment>
        <translation>Minhas frases</translation>
    </message>
    <message>
        <source>A line starting with # is a comment; blank lines are left out.</source>
        <translation>Uma linha que começa com # é um comentário; linhas em branco são ignoradas.</translation>
    </message>
    <message>
        <source>A word list: &quot;list NAME: entry | entry&quot;. In a sentence, {NAME} is filled with one of its entries.</source>
        <extracomment>Comment in a new sentence bank; keep list, NAME and {NAME} as they are.</extracomment>
        <translation>Uma lista de palavras: &quot;list NOME: entrada | entrada&quot;. Numa frase, {NOME} é preenchido com uma de suas entradas.</translation>
    </message>
    <message>
        <source>A sentence: each preposition to find stands in brackets.</source>
        <extracomment>Comment in a new sentence bank.</extracomment>
        <translation>Uma frase: cada preposição a encontrar fica entre colchetes.</translation>
    </message>
    <message>
        <source>The whole format: the section &quot;Your own sentences&quot; of the README, or &quot;man quorvel&quot;.</source>
        <extracomment>Comment in a new sentence bank: where the format is told in full.</extracomment>
        <translation>O formato completo: a seção &quot;Your own sentences&quot; do README, ou &quot;man quorvel&quot;.</translation>
    </message>
</context>
<context>
    <name>DailyGoal</name>
    <message>
        <source>&amp;Questions a day</source>
        <extracomment>Label of the Options &gt; Daily goal dialog: how many questions a day.</extracomment>
        <translation>&amp;Perguntas por dia</translation>
    </message>
    <message>
        <source>Today: %1 of %2</source>
        <extracomment>The main window&apos;s status line: %1 questions counted today (a day starts at 4 in the morning), %2 the daily goal (Options &gt; Daily goal).</extracomment>
        <translation>Hoje: %1 de %2</translation>
    </message>
</context>
<context>
    <name>LearnerRecord</name>
    <message>
        <source>There is no test to review yet.</source>
        <translation>Ainda não há nenhum teste para revisar.</translation>
    </message>
    <message>
        <source>There is nothing to review: the record is not open.</source>
        <translation>Não há nada para revisar: o histórico não está aberto.</translation>
    </message>
    <message>
        <source>Nothing to practise now.</source>
        <translation>Nada para praticar agora.</translation>
    </message>
    <message>
        <source>The next sentence is due on %1.</source>
        <translation>Próxima frase para praticar: %1.</translation>
    </message>
    <message>
        <source>Delete your record of every test and answer?
%1

This cannot be undone.</source>
        <translation>Excluir seu histórico de todos os testes e respostas?
%1

Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>The record %1 could not be deleted: %2.</source>
        <translation>Não foi possível excluir o arquivo de histórico %1: %2.</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the due date is written (Qt date format: d day, MMMM month name, yyyy year); the month&apos;s name comes in the interface language.</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>The next sentence is due today at %1.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;; %1 is a time of today, such as 4:00 AM.</extracomment>
        <translation>Próxima frase para praticar: hoje às %1.</translation>
    </message>
    <message>
        <source>The next sentence is due tomorrow.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;.</extracomment>
        <translation>Próxima frase para praticar: amanhã.</translation>
    </message>
</context>
<context>
    <name>PdfExerciseDialog</name>
    <message>
        <source>Create PDF exercise</source>
        <translation>Criar exercício em PDF</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versões:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versões</translation>
    </message>
    <message>
        <source>A different sheet for every pupil, each with its own key</source>
        <translation>Uma folha diferente para cada aluno, cada uma com seu próprio gabarito</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Arquivo:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Escolher...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Escolher arquivo</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Arquivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>&amp;Frases:</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Frases</translation>
    </message>
    <message>
        <source>Sentences on each sheet</source>
        <translation>Frases em cada folha</translation>
    </message>
    <message>
        <source>Con&amp;tents:</source>
        <translation>&amp;Conteúdo:</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Print the questions for the class, keep the keys</source>
        <translation>Imprimir as perguntas para a turma, guardar os gabaritos</translation>
    </message>
    <message>
        <source>Questions and keys</source>
        <translation>Perguntas e gabaritos</translation>
    </message>
    <message>
        <source>Questions only</source>
        <translation>Só perguntas</translation>
    </message>
    <message>
        <source>Keys only</source>
        <translation>Só gabaritos</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>&amp;Gabaritos:</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Gabaritos</translation>
    </message>
    <message>
        <source>Complete sentences</source>
        <translation>Frases completas</translation>
    </message>
    <message>
        <source>Compact: several versions a page</source>
        <translation>Compacto: várias versões por página</translation>
    </message>
    <message>
        <source>&amp;Double-sided printing</source>
        <translation>&amp;Impressão frente e verso</translation>
    </message>
    <message>
        <source>Every sheet and every key starts on the front of a page</source>
        <translation>Cada folha e cada gabarito começa na frente de uma página</translation>
    </message>
    <message>
        <source>&amp;Word box</source>
        <translation>Q&amp;uadro de palavras</translation>
    </message>
    <message>
        <source>The prepositions of the sheet in a box under the name, to choose from</source>
        <translation>As preposições da folha num quadro abaixo do nome, para escolher</translation>
    </message>
    <message>
        <source>Print exercise</source>
        <translation>Imprimir exercício</translation>
    </message>
    <message>
        <source>Written: %1 (1 page).</source>
        <translation>Gravado: %1 (1 página).</translation>
    </message>
    <message>
        <source>Written: %1 (%2 pages).</source>
        <translation>Gravado: %1 (%2 páginas).</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>Ca&amp;beçalho:</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>I&amp;nstruções:</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>School or c&amp;lass:</source>
        <translation>Escola ou &amp;turma:</translation>
    </message>
    <message>
        <source>School or class</source>
        <translation>Escola ou turma</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>Tamanho da &amp;letra:</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>Tamanho da letra</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>&amp;Room for writing:</source>
        <translation>Espaço para esc&amp;rever:</translation>
    </message>
    <message>
        <source>Room for writing</source>
        <translation>Espaço para escrever</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>F&amp;onte:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>Temas:</translation>
    </message>
    <message>
        <source>Complete sentences with each answer&apos;s rule</source>
        <extracomment>The keys&apos; choice: each complete sentence, with the rule of each answer under it.</extracomment>
        <translation>Frases completas com a regra de cada resposta</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Período:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 dias</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Export the record as CSV</source>
        <translation>Exportar o histórico como CSV</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>&amp;Esquecer meu histórico...</translation>
    </message>
    <message>
        <source>Forget my history</source>
        <translation>Esquecer meu histórico</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>&amp;Success per test</source>
        <translation>&amp;Aproveitamento por teste</translation>
    </message>
    <message>
        <source>Chart of success per test</source>
        <translation>Gráfico do aproveitamento por teste</translation>
    </message>
    <message>
        <source>Success per test</source>
        <translation>Aproveitamento por teste</translation>
    </message>
    <message>
        <source>P&amp;repositions</source>
        <translation>P&amp;reposições</translation>
    </message>
    <message>
        <source>Chart of the hit rate per preposition</source>
        <translation>Gráfico da taxa de acerto por preposição</translation>
    </message>
    <message>
        <source>Hit rate per preposition</source>
        <translation>Taxa de acerto por preposição</translation>
    </message>
    <message>
        <source>&amp;Confusions</source>
        <translation>&amp;Confusões</translation>
    </message>
    <message>
        <source>The ten most frequent confusions</source>
        <translation>As dez confusões mais frequentes</translation>
    </message>
    <message>
        <source>&amp;Totals and boxes</source>
        <translation>&amp;Totais e caixas</translation>
    </message>
    <message>
        <source>Totals and boxes</source>
        <translation>Totais e caixas</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Progress &gt; Topics, the header of the column whose cells start a practice of their row&apos;s rule.</extracomment>
        <translation>Prática</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: once</source>
        <translation>escreveu %1 onde o certo era %2: uma vez</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: %3 times</source>
        <translation>escreveu %1 onde o certo era %2: %3 vezes</translation>
    </message>
    <message>
        <source>The record %1 could not be opened, so there is no progress to show.</source>
        <translation>Não foi possível abrir o arquivo de histórico %1, então não há progresso para mostrar.</translation>
    </message>
    <message>
        <source>The record %1 could not be read: %2.</source>
        <translation>Não foi possível ler o arquivo de histórico %1: %2.</translation>
    </message>
    <message>
        <source>No tests yet</source>
        <translation>Ainda não há testes</translation>
    </message>
    <message>
        <source>No tests in this period</source>
        <translation>Nenhum teste neste período</translation>
    </message>
    <message>
        <source>Tests: %1 (practice: %2). Counted questions: %3, %4 answered correctly. Sentences due for practice now: %5.</source>
        <translation>Testes: %1 (prática: %2). Perguntas contadas: %3, %4 respondidas corretamente. Frases para praticar agora: %5.</translation>
    </message>
    <message>
        <source>Start of the test</source>
        <translation>Início do teste</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Aproveitamento</translation>
    </message>
    <message>
        <source>Tests: %1, from %2 to %3, success between %4 and %5. The table beside the chart lists every test.</source>
        <translation>Testes: %1, de %2 a %3, aproveitamento entre %4 e %5. A tabela ao lado do gráfico lista todos os testes.</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Perguntas</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corretas</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Erradas</translation>
    </message>
    <message>
        <source>%1 of %2: %3 questions, %4 correct, %5 false, success %6</source>
        <translation>%1 de %2: %3 perguntas, %4 corretas, %5 erradas, aproveitamento de %6</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage, %1 its figure: where the sign stands and whether a (no-break) space parts them. The sign itself is the language&apos;s own.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation>Taxa de acerto</translation>
    </message>
    <message>
        <source>%1 (1 blank)</source>
        <translation>%1 (1 lacuna)</translation>
    </message>
    <message>
        <source>%1 (%2 blanks)</source>
        <translation>%1 (%2 lacunas)</translation>
    </message>
    <message>
        <source>Blanks filled right</source>
        <translation>Lacunas preenchidas corretamente</translation>
    </message>
    <message>
        <source>Prepositions: %1, weakest first. Weakest: %2, %3 of %4 blanks; strongest: %5, %6 of %7 blanks. The table beside the chart lists every one.</source>
        <translation>Preposições: %1, da mais fraca para a mais forte. Mais fraca: %2, %3 de %4 lacunas; mais forte: %5, %6 de %7 lacunas. A tabela ao lado do gráfico lista todas.</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>Preposição</translation>
    </message>
    <message>
        <source>Blanks</source>
        <translation>Lacunas</translation>
    </message>
    <message>
        <source>Filled right</source>
        <translation>Preenchidas corretamente</translation>
    </message>
    <message>
        <source>%1: %2 of %3 blanks filled right, %4</source>
        <translation>%1: %2 de %3 lacunas preenchidas corretamente, %4</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>Você escreveu</translation>
    </message>
    <message>
        <source>Where this was right</source>
        <translation>Resposta certa</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Vezes</translation>
    </message>
    <message>
        <source>Tests in the period</source>
        <translation>Testes no período</translation>
    </message>
    <message>
        <source>of them practice</source>
        <translation>dos quais de prática</translation>
    </message>
    <message>
        <source>Counted questions</source>
        <translation>Perguntas contadas</translation>
    </message>
    <message>
        <source>answered correctly</source>
        <translation>respondidas corretamente</translation>
    </message>
    <message>
        <source>answered falsely</source>
        <translation>respondidas incorretamente</translation>
    </message>
    <message>
        <source>left without an answer</source>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>Sentences of the bank never asked</source>
        <translation>Frases do banco nunca perguntadas</translation>
    </message>
    <message>
        <source>Sentences in box %1 (missed, being relearned)</source>
        <translation>Frases na caixa %1 (erradas, sendo reaprendidas)</translation>
    </message>
    <message>
        <source>Sentences in box %1 (known)</source>
        <translation>Frases na caixa %1 (já aprendidas)</translation>
    </message>
    <message>
        <source>Sentences due for practice now</source>
        <translation>Frases para praticar agora</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The record could not be exported to %1: %2.</source>
        <translation>Não foi possível exportar o histórico para %1: %2.</translation>
    </message>
    <message>
        <source>Export the record</source>
        <translation>Exportar o histórico</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Arquivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>%1, by choosing</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;: a test answered with the option buttons.</extracomment>
        <translation>%1, escolhendo</translation>
    </message>
    <message>
        <source>of them answered by choosing</source>
        <translation>dos quais respondidos escolhendo</translation>
    </message>
    <message>
        <source>%1, spaces and capitals forgiven</source>
        <extracomment>%1 is &quot;Test&quot;, &quot;Practice&quot; or &quot;Test, by choosing&quot;: a test scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>%1, espaços e maiúsculas perdoados</translation>
    </message>
    <message>
        <source>of them with spaces and capitals forgiven</source>
        <extracomment>Tests scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>dos quais com espaços e maiúsculas perdoados</translation>
    </message>
    <message>
        <source>Chart of the ten most frequent confusions</source>
        <translation>Gráfico das dez confusões mais frequentes</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right</source>
        <extracomment>Label of a bar in the chart of confusions: %1 is what the learner wrote, %2 the preposition that was right.</extracomment>
        <translation>escreveu %1 onde o certo era %2</translation>
    </message>
    <message>
        <source>The ten most frequent confusions, the most frequent first. The table beside the chart lists them.</source>
        <translation>As dez confusões mais frequentes, a mais frequente primeiro. A tabela ao lado do gráfico as lista.</translation>
    </message>
    <message>
        <source>Spelling slips</source>
        <extracomment>Blanks of false answers that held a word which is no preposition of the bank (a typo such as &quot;befor&quot;); they are not confusions.</extracomment>
        <translation>Erros de ortografia</translation>
    </message>
    <message>
        <source>&amp;Days ahead</source>
        <extracomment>Tab of the daily goal&apos;s streak and of the sentences due on each of the next 14 days.</extracomment>
        <translation>Próximos &amp;dias</translation>
    </message>
    <message>
        <source>Chart of the sentences due on each of the next 14 days</source>
        <translation>Gráfico das frases para praticar em cada um dos próximos 14 dias</translation>
    </message>
    <message>
        <source>Sentences due on each of the next 14 days</source>
        <translation>Frases para praticar em cada um dos próximos 14 dias</translation>
    </message>
    <message>
        <source>Questions counted today</source>
        <extracomment>A day starts at 4 in the morning, so a late-night test counts for the day before.</extracomment>
        <translation>Perguntas contadas hoje</translation>
    </message>
    <message>
        <source>Days in a row with the daily goal met</source>
        <extracomment>The daily goal is set with Options &gt; Daily goal in the main window.</extracomment>
        <translation>Dias seguidos com a meta diária cumprida</translation>
    </message>
    <message>
        <source>Sentences due</source>
        <translation>Frases para praticar</translation>
    </message>
    <message>
        <source>Day, today first</source>
        <extracomment>Axis of the chart of sentences due: the next 14 days, today first; today&apos;s bar also holds the sentences due earlier.</extracomment>
        <translation>Dia, hoje primeiro</translation>
    </message>
    <message>
        <source>Sentences due on each of the next %1 days, today first: %2 today. Days in a row with the daily goal met: %3. The table beside the chart lists every day.</source>
        <translation>Frases para praticar em cada um dos próximos %1 dias, hoje primeiro: %2 hoje. Dias seguidos com a meta diária cumprida: %3. A tabela ao lado do gráfico lista cada dia.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Success by topic</source>
        <extracomment>Accessible name of the table of success per topic in Progress &gt; Topics.</extracomment>
        <translation>Aproveitamento por tema</translation>
    </message>
    <message>
        <source>Success by rule</source>
        <extracomment>Accessible name of the table of success per rule in Progress &gt; Topics.</extracomment>
        <translation>Aproveitamento por regra</translation>
    </message>
    <message>
        <source>T&amp;opics</source>
        <extracomment>Tab of Progress: success by topic (time, place, ...) and by rule. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>Te&amp;mas</translation>
    </message>
    <message>
        <source>Sentence bank: %1</source>
        <extracomment>Progress &gt; Topics, above its tables; %1 is the title of the sentence bank in use.</extracomment>
        <translation>Banco de frases: %1</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics.</source>
        <extracomment>Progress &gt; Topics, for a sentence bank without annotations.</extracomment>
        <translation>O banco de frases em uso não indica temas.</translation>
    </message>
    <message>
        <source>No answers of this sentence bank in this period.</source>
        <extracomment>Progress &gt; Topics, when no answer of the period is of the bank in use.</extracomment>
        <translation>Nenhuma resposta deste banco de frases neste período.</translation>
    </message>
    <message>
        <source>Blanks filled right, weakest first.</source>
        <extracomment>Progress &gt; Topics, above its tables.</extracomment>
        <translation>Lacunas preenchidas certo, as mais fracas primeiro.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regra</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>Progress &gt; Topics, below the rules: %1 the rule chosen in the table, %2 what it says, %3 its examples (English).</extracomment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Practise: %1</source>
        <translation>Praticar: %1</translation>
    </message>
    <message>
        <source>Practise</source>
        <extracomment>Progress &gt; Topics, on each rule&apos;s row: click to practise the sentences of that rule, the ones due first.</extracomment>
        <translation>Praticar</translation>
    </message>
    <message>
        <source>Listening test</source>
        <extracomment>Progress, the tests&apos; table: a listening test (Test &gt; New listening test).</extracomment>
        <translation>Teste de escuta</translation>
    </message>
</context>
<context>
    <name>QuizExportDialog</name>
    <message>
        <source>Export quiz for a learning platform</source>
        <translation>Exportar questionário para uma plataforma de aprendizagem</translation>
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
        <translation>Pacote de conteúdo QTI 2.1 (.zip)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>&amp;Frases:</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Frases</translation>
    </message>
    <message>
        <source>Questions in each version, one per sentence</source>
        <translation>Perguntas por versão, uma por frase</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versões:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versões</translation>
    </message>
    <message>
        <source>Each version in a category or section of its own, for a random question from each</source>
        <translation>Cada versão em uma categoria ou seção própria, para uma pergunta aleatória de cada</translation>
    </message>
    <message>
        <source>Offer c&amp;hoices</source>
        <translation>Oferecer o&amp;pções</translation>
    </message>
    <message>
        <source>Offer choices</source>
        <translation>Oferecer opções</translation>
    </message>
    <message>
        <source>Four prepositions to choose from in each blank instead of a box to type in</source>
        <translation>Quatro preposições para escolher em cada lacuna em vez de uma caixa de texto</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Arquivo:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Escolher...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Escolher arquivo</translation>
    </message>
    <message>
        <source>One question per sentence, one point per blank; capitals do not count.</source>
        <translation>Uma pergunta por frase, um ponto por lacuna; maiúsculas não contam.</translation>
    </message>
    <message>
        <source>Moodle XML file (*.xml)</source>
        <translation>Arquivo Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>QTI content package (*.zip)</source>
        <translation>Pacote de conteúdo QTI (*.zip)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>Temas:</translation>
    </message>
</context>
<context>
    <name>RangeHint</name>
    <message>
        <source>From %1 to %2</source>
        <extracomment>How far a number field goes; %1 and %2 are its least and its most.</extracomment>
        <translation>De %1 a %2</translation>
    </message>
    <message>
        <source>%1 (from %2 to %3)</source>
        <extracomment>A number field&apos;s tooltip, %1, and how far the field goes, from %2 to %3.</extracomment>
        <translation>%1 (de %2 a %3)</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>Revisão</translation>
    </message>
    <message>
        <source>Questions of the test</source>
        <translation>Perguntas do teste</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>Você escreveu</translation>
    </message>
    <message>
        <source>Correct sentence</source>
        <translation>Frase correta</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>correta</translation>
    </message>
    <message>
        <source>false</source>
        <translation>errada</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Prática</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>%1: 1 question counted, %2 correct.</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;, %Ln the questions counted, %2 the correct ones.</extracomment>
        <translation>%1: 1 pergunta contada, corretas: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln questions counted, %2 correct.</source>
        <translation>
            <numerusform>%1: %Ln pergunta contada, corretas: %2.</numerusform>
            <numerusform>%1: %Ln perguntas contadas, corretas: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1, correct: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the sentence.</extracomment>
        <translation>Pergunta %1, correta: %2</translation>
    </message>
    <message>
        <source>Question %1, no answer: correct is %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the correct sentence.</extracomment>
        <translation>Pergunta %1, sem resposta: a correta é %2</translation>
    </message>
    <message>
        <source>Question %1, false: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 tells what was wrong, in the phrases below.</extracomment>
        <translation>Pergunta %1, errada: %2</translation>
    </message>
    <message>
        <source>you wrote %1, correct is %2</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is what the learner wrote, %2 the correct text.</extracomment>
        <translation>você escreveu %1, a correta é %2</translation>
    </message>
    <message>
        <source>you left a blank empty, correct is %1</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is the right preposition.</extracomment>
        <translation>você deixou uma lacuna em branco, a correta é %1</translation>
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
        <translation>Teste de escuta</translation>
    </message>
</context>
<context>
    <name>Rule</name>
    <message>
        <source>clock times and points in time</source>
        <extracomment>A rule&apos;s name; the English examples after it are not translated.</extracomment>
        <translation>horas e momentos exatos</translation>
    </message>
    <message>
        <source>a clock time or another point in time</source>
        <extracomment>A hint: what the blank asks for, without naming the preposition.</extracomment>
        <translation>uma hora ou outro momento exato</translation>
    </message>
    <message>
        <source>At stands before clock times, meals, festivals and other points in time, such as noon, night, the end of the week or the age of ten.</source>
        <translation>At é usado antes de horas, refeições, festas e outros momentos exatos, como meio-dia, a noite, o fim da semana ou a idade de dez anos.</translation>
    </message>
    <message>
        <source>days and dates</source>
        <translation>dias e datas</translation>
    </message>
    <message>
        <source>a day or a date</source>
        <translation>um dia ou uma data</translation>
    </message>
    <message>
        <source>On stands before days, dates and special days.</source>
        <translation>On é usado antes de dias da semana, datas e dias especiais.</translation>
    </message>
    <message>
        <source>months, years, seasons and parts of the day</source>
        <translation>meses, anos, estações e partes do dia</translation>
    </message>
    <message>
        <source>a month, a year, a season, a century or a part of the day</source>
        <translation>um mês, um ano, uma estação, um século ou uma parte do dia</translation>
    </message>
    <message>
        <source>In stands before months, years, seasons, centuries and the parts of the day.</source>
        <translation>In é usado antes de meses, anos, estações, séculos e partes do dia.</translation>
    </message>
    <message>
        <source>how long or how far</source>
        <translation>duração ou distância</translation>
    </message>
    <message>
        <source>a length of time or a distance</source>
        <translation>um período de tempo ou uma distância</translation>
    </message>
    <message>
        <source>For says how long something lasts or how far it goes.</source>
        <translation>For diz quanto tempo algo dura ou até onde vai.</translation>
    </message>
    <message>
        <source>since a point in the past</source>
        <translation>desde um momento no passado</translation>
    </message>
    <message>
        <source>the point in the past when it began</source>
        <translation>o momento no passado em que começou</translation>
    </message>
    <message>
        <source>Since gives the point in the past from which something has gone on until now.</source>
        <translation>Since indica o momento no passado a partir do qual algo continua até agora.</translation>
    </message>
    <message>
        <source>within a period or an event</source>
        <translation>ao longo de um período ou evento</translation>
    </message>
    <message>
        <source>something that happens inside a period or an event</source>
        <translation>algo que acontece dentro de um período ou evento</translation>
    </message>
    <message>
        <source>During says that something happens within a period or an event.</source>
        <translation>During diz que algo acontece dentro de um período ou ao longo de um evento.</translation>
    </message>
    <message>
        <source>a deadline</source>
        <translation>um prazo</translation>
    </message>
    <message>
        <source>the latest time: not later than</source>
        <translation>o momento limite: não depois de</translation>
    </message>
    <message>
        <source>By gives the latest time: not later than then.</source>
        <translation>By indica o momento limite: não depois disso.</translation>
    </message>
    <message>
        <source>up to a time</source>
        <translation>até um momento</translation>
    </message>
    <message>
        <source>the time when something stops</source>
        <translation>o momento em que algo para</translation>
    </message>
    <message>
        <source>Until says that something goes on up to a time and then stops.</source>
        <translation>Until diz que algo continua até um momento e então para.</translation>
    </message>
    <message>
        <source>the start and end of a span</source>
        <translation>início e fim de um período</translation>
    </message>
    <message>
        <source>where a span of time begins or ends</source>
        <translation>onde um período de tempo começa ou termina</translation>
    </message>
    <message>
        <source>From gives the start of a span of time, to or until its end.</source>
        <translation>From indica o início de um período de tempo; to ou until, o seu fim.</translation>
    </message>
    <message>
        <source>earlier or later</source>
        <translation>antes ou depois</translation>
    </message>
    <message>
        <source>earlier or later than something else</source>
        <translation>antes ou depois de outra coisa</translation>
    </message>
    <message>
        <source>Before and after place one event earlier or later than another.</source>
        <translation>Before e after situam um evento antes ou depois de outro.</translation>
    </message>
    <message>
        <source>before a length of time is over</source>
        <translation>antes de acabar um prazo</translation>
    </message>
    <message>
        <source>a length of time from now, or not longer than it</source>
        <translation>um prazo a partir de agora, ou não mais longo que ele</translation>
    </message>
    <message>
        <source>In and within say when a length of time from now is over, or that something takes no longer.</source>
        <translation>In e within dizem quando termina um prazo contado a partir de agora, ou que algo não leva mais tempo.</translation>
    </message>
    <message>
        <source>a point or a place where something happens</source>
        <translation>um ponto ou local de atividade</translation>
    </message>
    <message>
        <source>a point, or a place seen as a point</source>
        <translation>um ponto, ou um lugar visto como ponto</translation>
    </message>
    <message>
        <source>At stands before a point, an address, or a place where people do something, such as a station, a school or a party.</source>
        <translation>At é usado antes de um ponto, um endereço ou um lugar onde as pessoas fazem algo, como uma estação, uma escola ou uma festa.</translation>
    </message>
    <message>
        <source>on a surface or a line</source>
        <translation>sobre uma superfície ou linha</translation>
    </message>
    <message>
        <source>touching a surface or along a line</source>
        <translation>tocando uma superfície ou ao longo de uma linha</translation>
    </message>
    <message>
        <source>On says that something touches a surface, lies along a line such as a road, a river or a page, or is aboard a bus, a train, a plane or a ship.</source>
        <translation>On diz que algo toca uma superfície, fica ao longo de uma linha como uma estrada, um rio ou uma página, ou está a bordo de um ônibus, trem, avião ou navio.</translation>
    </message>
    <message>
        <source>inside an area or a container</source>
        <translation>dentro de uma área ou recipiente</translation>
    </message>
    <message>
        <source>inside an area, a building or a container</source>
        <translation>dentro de uma área, um prédio ou um recipiente</translation>
    </message>
    <message>
        <source>In says that something is inside an area, a building, a container, a picture or a group such as a team or the army.</source>
        <translation>In diz que algo está dentro de uma área, um prédio, um recipiente, uma imagem ou um grupo, como um time ou o exército.</translation>
    </message>
    <message>
        <source>higher or lower</source>
        <translation>mais alto ou mais baixo</translation>
    </message>
    <message>
        <source>higher or lower than something</source>
        <translation>mais alto ou mais baixo que algo</translation>
    </message>
    <message>
        <source>Above, over, below and under say that something is higher or lower than something else.</source>
        <translation>Above, over, below e under dizem que algo está mais alto ou mais baixo que outra coisa.</translation>
    </message>
    <message>
        <source>beside, near, in front or behind</source>
        <translation>ao lado, perto, na frente ou atrás</translation>
    </message>
    <message>
        <source>Near, by, next to, beside, opposite, around, behind and in front of place something close to something else.</source>
        <translation>Near, by, next to, beside, opposite, around, behind e in front of situam algo perto de outra coisa.</translation>
    </message>
    <message>
        <source>between or among</source>
        <translation>entre dois ou entre muitos</translation>
    </message>
    <message>
        <source>in the middle of two things, or of many</source>
        <translation>no meio de duas coisas, ou de muitas</translation>
    </message>
    <message>
        <source>Between places something in the middle of two things, among in the middle of many; both also say with whom something is shared.</source>
        <translation>Between situa algo no meio de duas coisas, among no meio de muitas; ambas dizem também com quem algo é dividido.</translation>
    </message>
    <message>
        <source>inside or outside a limit</source>
        <translation>dentro ou fora de um limite</translation>
    </message>
    <message>
        <source>on one side of a wall or a limit</source>
        <translation>de um lado de uma parede ou limite</translation>
    </message>
    <message>
        <source>Inside, outside, within and beyond say on which side of a wall or a limit something is.</source>
        <translation>Inside, outside, within e beyond dizem de que lado de uma parede ou limite algo está.</translation>
    </message>
    <message>
        <source>where to</source>
        <translation>para onde</translation>
    </message>
    <message>
        <source>To gives the place a movement ends at; towards gives only its direction.</source>
        <translation>To indica o lugar onde um movimento termina; towards, só a sua direção.</translation>
    </message>
    <message>
        <source>where from</source>
        <translation>de onde</translation>
    </message>
    <message>
        <source>From gives the place a movement starts from, or where something comes from.</source>
        <translation>From indica o lugar onde um movimento começa, ou de onde algo vem.</translation>
    </message>
    <message>
        <source>going in, out, on or off</source>
        <translation>entrar, sair, subir ou descer</translation>
    </message>
    <message>
        <source>entering or leaving a space or a surface</source>
        <translation>entrar num espaço ou numa superfície, ou deixá-los</translation>
    </message>
    <message>
        <source>Into and onto say that a movement enters a space or a surface; out of and off that it leaves one.</source>
        <translation>Into e onto dizem que um movimento entra num espaço ou numa superfície; out of e off, que sai dele.</translation>
    </message>
    <message>
        <source>the way something goes</source>
        <translation>o caminho de um movimento</translation>
    </message>
    <message>
        <source>Across, through, along, past, over, around, up and down describe the path a movement takes.</source>
        <translation>Across, through, along, past, over, around, up e down descrevem o caminho que um movimento faz.</translation>
    </message>
    <message>
        <source>verb and preposition</source>
        <translation>verbo e preposição</translation>
    </message>
    <message>
        <source>The verb decides the preposition: learn the pair.</source>
        <translation>O verbo decide a preposição: aprenda o par.</translation>
    </message>
    <message>
        <source>adjective and preposition</source>
        <translation>adjetivo e preposição</translation>
    </message>
    <message>
        <source>The adjective decides the preposition: learn the pair.</source>
        <translation>O adjetivo decide a preposição: aprenda o par.</translation>
    </message>
    <message>
        <source>noun and preposition</source>
        <translation>substantivo e preposição</translation>
    </message>
    <message>
        <source>The noun decides the preposition: learn the pair.</source>
        <translation>O substantivo decide a preposição: aprenda o par.</translation>
    </message>
    <message>
        <source>phrasal verbs</source>
        <translation>phrasal verbs</translation>
    </message>
    <message>
        <source>a verb whose meaning changes with the small word after it</source>
        <translation>um verbo cujo sentido muda com a palavrinha que vem depois</translation>
    </message>
    <message>
        <source>A phrasal verb has its own meaning with its particle: learn the pair.</source>
        <translation>Um phrasal verb tem sentido próprio com a sua partícula: aprenda o par.</translation>
    </message>
    <message>
        <source>means of transport and communication</source>
        <translation>meios de transporte e comunicação</translation>
    </message>
    <message>
        <source>how someone travels or sends something</source>
        <translation>como alguém viaja ou envia algo</translation>
    </message>
    <message>
        <source>By stands before a means of transport or communication without an article; on foot is the exception.</source>
        <translation>By é usado sem artigo antes de um meio de transporte ou comunicação; on foot é a exceção.</translation>
    </message>
    <message>
        <source>fixed expressions</source>
        <translation>expressões fixas</translation>
    </message>
    <message>
        <source>The preposition belongs to a fixed expression: learn it as a whole.</source>
        <translation>A preposição faz parte de uma expressão fixa: aprenda-a inteira.</translation>
    </message>
    <message>
        <source>who does it</source>
        <translation>quem faz</translation>
    </message>
    <message>
        <source>who or what does the action</source>
        <translation>quem ou o que realiza a ação</translation>
    </message>
    <message>
        <source>By names who or what does the action, after a passive verb or a work.</source>
        <translation>By indica quem ou o que realiza a ação, depois de um verbo na voz passiva ou com uma obra.</translation>
    </message>
    <message>
        <source>tool, company or feature</source>
        <translation>instrumento, companhia ou característica</translation>
    </message>
    <message>
        <source>what is used, what someone has or wears, or who is along</source>
        <translation>o que é usado, o que alguém tem ou veste, ou quem vai junto</translation>
    </message>
    <message>
        <source>With names the tool used, a feature someone has, or who is along; in names what someone wears.</source>
        <translation>With indica o instrumento usado, uma característica de alguém ou quem vai junto; in indica o que alguém veste.</translation>
    </message>
    <message>
        <source>the way it is done</source>
        <translation>o modo de fazer</translation>
    </message>
    <message>
        <source>how something is done</source>
        <translation>como algo é feito</translation>
    </message>
    <message>
        <source>By with a verb in -ing or a method says how something is done.</source>
        <translation>By com um verbo em -ing ou com um método diz como algo é feito.</translation>
    </message>
    <message>
        <source>purpose or receiver</source>
        <translation>finalidade ou destinatário</translation>
    </message>
    <message>
        <source>For names who receives something, or the purpose of something.</source>
        <translation>For indica quem recebe algo, ou a finalidade de algo.</translation>
    </message>
    <message>
        <source>what it is about</source>
        <translation>o assunto</translation>
    </message>
    <message>
        <source>the subject of something</source>
        <translation>o assunto de algo</translation>
    </message>
    <message>
        <source>About and on give the subject of a talk, a book or a thought.</source>
        <translation>About e on indicam o assunto de uma conversa, um livro ou um pensamento.</translation>
    </message>
    <message>
        <source>likeness or role</source>
        <translation>semelhança ou papel</translation>
    </message>
    <message>
        <source>Like compares with something similar; as gives a role or a function.</source>
        <translation>Like compara com algo parecido; as indica um papel ou uma função.</translation>
    </message>
    <message>
        <source>part, amount or belonging</source>
        <translation>parte, quantidade ou pertença</translation>
    </message>
    <message>
        <source>a part, an amount, or what something belongs to</source>
        <translation>uma parte, uma quantidade, ou aquilo a que algo pertence</translation>
    </message>
    <message>
        <source>Of links a part, an amount or a feature to what it belongs to.</source>
        <translation>Of liga uma parte, uma quantidade ou uma característica àquilo a que pertence.</translation>
    </message>
    <message>
        <source>reason or cause</source>
        <translation>motivo ou causa</translation>
    </message>
    <message>
        <source>the reason something happens</source>
        <translation>o motivo de algo acontecer</translation>
    </message>
    <message>
        <source>Because of, due to and from give the cause of something.</source>
        <translation>Because of, due to e from indicam a causa de algo.</translation>
    </message>
    <message>
        <source>for or against</source>
        <translation>a favor ou contra</translation>
    </message>
    <message>
        <source>pressing on, hitting or opposing something, or supporting it</source>
        <translation>pressionar ou bater em algo, opor-se a ele ou apoiá-lo</translation>
    </message>
    <message>
        <source>Against says that something presses on or hits something, or that someone opposes it; for that they support it.</source>
        <translation>Against diz que algo pressiona ou bate em outra coisa, ou que alguém se opõe a ela; for, que a apoia.</translation>
    </message>
    <message>
        <source>exception or contrast</source>
        <translation>exceção ou contraste</translation>
    </message>
    <message>
        <source>something left out, or true all the same</source>
        <translation>algo deixado de fora, ou verdadeiro mesmo assim</translation>
    </message>
    <message>
        <source>Except and apart from leave something out; despite says that something is true all the same.</source>
        <translation>Except e apart from deixam algo de fora; despite diz que algo é verdadeiro mesmo assim.</translation>
    </message>
    <message>
        <source>amounts and measures</source>
        <translation>quantidades e medidas</translation>
    </message>
    <message>
        <source>an amount, a rate or a measure</source>
        <translation>uma quantidade, uma taxa ou uma medida</translation>
    </message>
    <message>
        <source>By, at, over, under and per give amounts, speeds, differences and rates.</source>
        <translation>By, at, over, under e per indicam quantidades, velocidades, diferenças e taxas.</translation>
    </message>
    <message>
        <source>close to something, or on one of its sides</source>
        <translation>perto de algo, na frente ou atrás</translation>
    </message>
    <message>
        <source>the place a movement ends at, or its direction</source>
        <translation>o lugar onde um movimento termina, ou sua direção</translation>
    </message>
    <message>
        <source>the place a movement starts, or the source of something</source>
        <translation>o lugar onde um movimento começa, ou a origem de algo</translation>
    </message>
    <message>
        <source>the path a movement takes</source>
        <translation>o caminho ao longo, através ou passando por algo</translation>
    </message>
    <message>
        <source>the verb before it needs a particular preposition</source>
        <translation>o verbo anterior pede uma preposição específica</translation>
    </message>
    <message>
        <source>the adjective before it needs a particular preposition</source>
        <translation>o adjetivo anterior pede uma preposição específica</translation>
    </message>
    <message>
        <source>the noun before it needs a particular preposition</source>
        <translation>o substantivo anterior pede uma preposição específica</translation>
    </message>
    <message>
        <source>a fixed expression, learned whole</source>
        <translation>parte de uma expressão fixa</translation>
    </message>
    <message>
        <source>who receives it, or its purpose</source>
        <translation>a quem se destina, ou para que serve</translation>
    </message>
    <message>
        <source>a likeness, or the role something has</source>
        <translation>como algo é, ou que papel tem</translation>
    </message>
</context>
<context>
    <name>SentencePreview</name>
    <message>
        <source>Pre&amp;view of the sentence:</source>
        <extracomment>Sentence-bank editor: caption over the drawings of the sentence under the cursor.</extracomment>
        <translation>&amp;Prévia da frase:</translation>
    </message>
    <message>
        <source>Three &amp;more</source>
        <extracomment>Sentence-bank editor: draws the sentence under the cursor three more times.</extracomment>
        <translation>&amp;Mais três</translation>
    </message>
    <message>
        <source>Preview: the sentence under the cursor, drawn three times</source>
        <extracomment>Sentence-bank editor: read out for the preview of the sentence under the cursor.</extracomment>
        <translation>Prévia: a frase sob o cursor, sorteada três vezes</translation>
    </message>
    <message>
        <source>Draw the sentence three more times</source>
        <extracomment>Sentence-bank editor: read out for the button that draws three more.</extracomment>
        <translation>Sortear a frase mais três vezes</translation>
    </message>
    <message>
        <source>Put the cursor on a sentence to see it drawn.</source>
        <extracomment>Sentence-bank editor: the preview when the cursor stands on no sentence.</extracomment>
        <translation>Ponha o cursor numa frase para vê-la sorteada.</translation>
    </message>
    <message>
        <source>This sentence, or a list it draws from, has a fault; see the faults below.</source>
        <extracomment>Sentence-bank editor: the preview of a sentence the check finds a fault in.</extracomment>
        <translation>Esta frase, ou uma lista da qual ela tira palavras, tem um erro; veja os erros abaixo.</translation>
    </message>
</context>
<context>
    <name>TfPrepositions</name>
    <message>
        <source>English Grammar</source>
        <extracomment>Window title.</extracomment>
        <translation>Gramática inglesa</translation>
    </message>
    <message>
        <source>English Grammar: Prepositions.</source>
        <extracomment>Title line at the top of the window.</extracomment>
        <translation>Gramática inglesa: preposições.</translation>
    </message>
    <message>
        <source>Question:</source>
        <extracomment>Heading above the sentence, seen only before the window starts; the program shows the heading &quot;Question&quot; or &quot;Question 3/20&quot; here.</extracomment>
        <translation>Pergunta:</translation>
    </message>
    <message>
        <source>Type each preposition over its blank. F3 selects the next blank, Enter answers and then asks the next question, Shift+Enter starts a new line.</source>
        <extracomment>F3, Enter and Shift+Enter are key names; write them as the keys are labelled in your language.</extracomment>
        <translation>Digite cada preposição no lugar da sua lacuna. F3 seleciona a próxima lacuna, Enter responde e depois faz a próxima pergunta, Shift+Enter inicia uma nova linha.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>memo</comment>
        <extracomment>Screen-reader name of the box that holds the sentence to complete.</extracomment>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <extracomment>Heading above the box that shows the correct sentence.</extracomment>
        <translation>Resposta correta:</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <extracomment>Screen-reader name of the box that shows the correct sentence.</extracomment>
        <translation>Resposta correta</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>Heading above the score boxes.</extracomment>
        <translation>Avaliação:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Evaluation: how many questions have been asked so far (a count, not a button).
----------
Evaluation box: how many questions have been asked so far.</extracomment>
        <translation>Perguntas</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Evaluation: how many answers were right (a count).
----------
Evaluation box: how many answers were right.</extracomment>
        <translation>Corretas</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Evaluation: how many answers were wrong (a count).
----------
Evaluation box: how many answers were wrong.</extracomment>
        <translation>Erradas</translation>
    </message>
    <message>
        <source>No answer</source>
        <extracomment>Evaluation: how many questions were skipped without an answer (a count).
----------
Evaluation box: how many questions were skipped.</extracomment>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Evaluation: the score in percent.
----------
Evaluation box: the score in percent.</extracomment>
        <translation>Aproveitamento</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Button that shows the next sentence (choose a verb or a noun, as buttons read in your language); the letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Pergunta</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <extracomment>Button that checks the typed sentence; the letter after &amp; is its Alt shortcut and must differ from the Question button&apos;s.</extracomment>
        <translation>&amp;Responder</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>Responder</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <extracomment>Menu with New and Exit; a test here is one round of questions. The letter after &amp; is the Alt shortcut; menu titles need different letters.</extracomment>
        <translation>&amp;Teste</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Submenu listing the interface languages, each in its own name.</extracomment>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Test menu: start a new test.</extracomment>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Test menu: end the program.</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows the program&apos;s name and version.</extracomment>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <extracomment>Error box text when an error has no message of its own.</extracomment>
        <translation>Ocorreu um erro inesperado</translation>
    </message>
    <message>
        <source>Press OK to continue, or Abort to end the program.</source>
        <extracomment>Last line of the error box; OK and Abort are its buttons, named as your desktop names them.</extracomment>
        <translation>Clique em OK para continuar ou em Abortar para encerrar o programa.</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Arquivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets.</extracomment>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>This file already exists:
%1

Do you want to replace it?</source>
        <extracomment>%1 is the path of an exercise sheet.</extracomment>
        <translation>Este arquivo já existe:
%1

Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>These files already exist:
%1

Do you want to replace them?</source>
        <extracomment>%1 lists the paths of both exercise sheets, one a line.</extracomment>
        <translation>Estes arquivos já existem:
%1

Deseja substituí-los?</translation>
    </message>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <extracomment>Caption of the About box; Quorvel is the program&apos;s name.</extracomment>
        <translation>Sobre o “Quorvel”</translation>
    </message>
    <message>
        <source>English grammar:
Prepositions exercise generator.

Version %1</source>
        <extracomment>About box; %1 is the version number.</extracomment>
        <translation>Gramática inglesa:
Gerador de exercícios de preposições.

Versão %1</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks.</extracomment>
        <translation>O resto da frase também foi alterado.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a test.</extracomment>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence: question %1 of %2, for example &quot;Question 3/20&quot;.</extracomment>
        <translation>Pergunta %1/%2</translation>
    </message>
    <message>
        <source>All questions done. Prepositions test finished.</source>
        <translation>Todas as perguntas foram feitas. Teste de preposições concluído.</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <extracomment>Shown in the correct-answer box after a right answer.</extracomment>
        <translation>Sua resposta está correta!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <extracomment>Error after Options &gt; Number of questions; %1 is what the learner typed.</extracomment>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <extracomment>Error while writing an exercise sheet; %1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Não foi possível criar o arquivo “%1”: %2</translation>
    </message>
    <message>
        <source>The name contains a character that file names cannot hold</source>
        <extracomment>Reason why an exercise sheet could not be written.</extracomment>
        <translation>O nome contém um caractere que não é permitido em nomes de arquivo</translation>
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
        <translation>Sem resposta. As preposições são: %1.</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too. The prepositions are: %1.</source>
        <extracomment>Screen-reader text; %1 lists the prepositions.</extracomment>
        <translation>O resto da frase também foi alterado. As preposições são: %1.</translation>
    </message>
    <message>
        <source>Blank %1: left empty, correct is %2.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 the right preposition.</extracomment>
        <translation>Lacuna %1: deixada em branco, a correta é %2.</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>Lacuna %1: você escreveu %2, a correta é %3.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <extracomment>Button beside OK in the message at the end of a test, shown when sentences are due: starts a practice of them, as Test &gt; Practise mistakes does. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Praticar erros</translation>
    </message>
    <message>
        <source>&amp;Review last test</source>
        <translation>&amp;Revisar último teste</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>&amp;Esquecer meu histórico...</translation>
    </message>
    <message>
        <source>&amp;Open sentence bank...</source>
        <translation>&amp;Abrir banco de frases...</translation>
    </message>
    <message>
        <source>&amp;Built-in sentences</source>
        <translation>Frases &amp;integradas</translation>
    </message>
    <message>
        <source>&amp;Print exercise...</source>
        <translation>&amp;Imprimir exercício...</translation>
    </message>
    <message>
        <source>&amp;Save sentences as bank...</source>
        <translation>&amp;Salvar frases como banco...</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>Gramática inglesa: %1</translation>
    </message>
    <message>
        <source>Creating the PDF exercise...</source>
        <translation>Criando o exercício em PDF...</translation>
    </message>
    <message>
        <source>Create P&amp;DF exercise...</source>
        <translation>Criar exercício em P&amp;DF...</translation>
    </message>
    <message>
        <source>Answer by &amp;choosing</source>
        <extracomment>Options menu, a check mark: four prepositions are offered for each blank, to choose by button or number key instead of typing. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Responder &amp;escolhendo</translation>
    </message>
    <message>
        <source>%1. Blank %2 of %3 selected</source>
        <extracomment>Screen-reader description of the sentence box while answering by choosing: %1 is the heading such as &quot;Question 3/20&quot;, then which blank of how many the options fill.</extracomment>
        <translation>%1. Lacuna %2 de %3 selecionada</translation>
    </message>
    <message>
        <source>Press Enter or Question for the first sentence.</source>
        <extracomment>Shown greyed in the empty sentence box before the first question; Enter is the key, Question the button&apos;s name.</extracomment>
        <translation>Pressione Enter ou “Pergunta” para a primeira frase.</translation>
    </message>
    <message>
        <source>&amp;Forgive spaces and capitals</source>
        <extracomment>Options menu, a check mark: a sentence counts as correct when its prepositions are right but written with other capitals or with extra spaces. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Perdoar espaços e maiúsculas</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <extracomment>Button beside OK in the message at the end of a test: opens the review of the test just finished. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Revisar</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>Prática</translation>
    </message>
    <message>
        <source>Practice %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a practice: question %1 of %2, for example &quot;Practice 3/12&quot;.</extracomment>
        <translation>Prática %1/%2</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter).</source>
        <extracomment>A blank that holds the right preposition with another capital; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>Lacuna %1: você escreveu %2, a correta é %3 (uma letra maiúscula).</translation>
    </message>
    <message>
        <source>Blank %1: right preposition, extra spaces.</source>
        <extracomment>A blank that holds the right preposition with spaces around it; %1 is its number.</extracomment>
        <translation>Lacuna %1: preposição certa, espaços a mais.</translation>
    </message>
    <message>
        <source>Answer &amp;evaluation</source>
        <extracomment>Submenu choosing what false and missing answers cost; its entries such as &quot;1 -1&quot; are formulas and are not translated.</extracomment>
        <translation>&amp;Avaliação das respostas</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <extracomment>Language menu entry: follow the language of the desktop.</extracomment>
        <translation>&amp;Padrão do sistema</translation>
    </message>
    <message>
        <source>Pro&amp;gress...</source>
        <translation>&amp;Progresso...</translation>
    </message>
    <message>
        <source>&amp;Number of questions</source>
        <extracomment>Label of the dialog that asks for the length of the next test (20 to 359).</extracomment>
        <translation>&amp;Número de perguntas</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter and extra spaces).</source>
        <extracomment>A blank with another capital and extra spaces; %1 is its number, %2 what the learner typed without the spaces, %3 the right preposition.</extracomment>
        <translation>Lacuna %1: você escreveu %2, a correta é %3 (uma letra maiúscula e espaços a mais).</translation>
    </message>
    <message>
        <source>Export flashcards for &amp;Anki...</source>
        <extracomment>Extras menu: writes a deck file for the flashcard program Anki.</extracomment>
        <translation>Exportar cartões para o &amp;Anki...</translation>
    </message>
    <message>
        <source>Export &amp;quiz for a learning platform...</source>
        <extracomment>Extras menu: writes the sentences as a quiz for Moodle or for platforms that import QTI.</extracomment>
        <translation>Exportar &amp;questionário para uma plataforma de aprendizagem...</translation>
    </message>
    <message>
        <source>A part of Quorvel is missing: %1</source>
        <extracomment>Error when a part of the installed program (a library file) cannot be loaded; %1 is the system&apos;s reason, naming the file.</extracomment>
        <translation>Está faltando uma parte do Quorvel: %1</translation>
    </message>
    <message>
        <source>Daily &amp;goal...</source>
        <extracomment>Options menu: opens a dialog asking how many questions a day the learner means to answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Meta &amp;diária...</translation>
    </message>
    <message>
        <source>Second &amp;try before the answer</source>
        <extracomment>Options menu, a check mark: after a false answer the wrong blanks are marked and the learner answers once more before the sentence is scored and the correct one shown. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Segunda &amp;tentativa antes da resposta</translation>
    </message>
    <message>
        <source>Not yet right. Correct the sentence and answer once more.</source>
        <translation>Ainda não está certo. Corrija a frase e responda mais uma vez.</translation>
    </message>
    <message>
        <source>Not yet right: the marked blanks are wrong. Correct them and answer once more.</source>
        <translation>Ainda não está certo: as lacunas marcadas estão erradas. Corrija-as e responda mais uma vez.</translation>
    </message>
    <message>
        <source>Wrong blanks: %1.</source>
        <translation>Lacunas erradas: %1.</translation>
    </message>
    <message>
        <source>All sentences done. Practice finished.</source>
        <extracomment>Message at the end of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>Todas as frases foram feitas. Prática concluída.</translation>
    </message>
    <message>
        <source>%1 of %2 correct, %3</source>
        <extracomment>The score under the message at the end of a test: %1 answers right of %2 questions, %3 their share with its percent sign, for example &quot;16 of 20 correct, 80%&quot;.</extracomment>
        <translation>%1 de %2 corretas, %3</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1. The prepositions are: %2.</source>
        <extracomment>Screen-reader text when the learner changed more than the blanks; %1 says what changed (for example &quot;the full stop is missing&quot;), %2 lists the prepositions.</extracomment>
        <translation>O resto da frase também foi alterado: %1. As preposições são: %2.</translation>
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
        <translation>falta o ponto final</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; is missing</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>falta um “%1”</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; was added</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>foi acrescentado um “%1”</translation>
    </message>
    <message>
        <source>a word was changed: &apos;%1&apos; for &apos;%2&apos;</source>
        <extracomment>A change the learner made to the sentence: %1 is the word the learner wrote in place of the sentence&apos;s word %2 (both English).</extracomment>
        <translation>uma palavra foi trocada: “%1” em vez de “%2”</translation>
    </message>
    <message>
        <source>a word is missing: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word left out.</extracomment>
        <translation>falta uma palavra: “%1”</translation>
    </message>
    <message>
        <source>a word was added: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word added.</extracomment>
        <translation>foi acrescentada uma palavra: “%1”</translation>
    </message>
    <message>
        <source>the spaces were changed</source>
        <extracomment>A change the learner made to the sentence: the words are right, their spacing is not.</extracomment>
        <translation>os espaços foram alterados</translation>
    </message>
    <message>
        <source>several words were changed</source>
        <extracomment>Said instead of naming the changes when the learner changed more than two words of the sentence.</extracomment>
        <translation>várias palavras foram alteradas</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks; %1 says what changed, for example &quot;the full stop is missing&quot;.</extracomment>
        <translation>O resto da frase também foi alterado: %1.</translation>
    </message>
    <message>
        <source>New sentence ban&amp;k...</source>
        <extracomment>Test menu: opens the editor on a new sentence bank.</extracomment>
        <translation>Novo &amp;banco de frases...</translation>
    </message>
    <message>
        <source>&amp;Edit sentence bank...</source>
        <extracomment>Test menu: opens the editor on the sentence bank in use (the built-in sentences as a copy).</extracomment>
        <translation>E&amp;ditar banco de frases...</translation>
    </message>
    <message>
        <source>&amp;Number of questions...</source>
        <extracomment>Options menu: opens a dialog asking how many questions the next test has.</extracomment>
        <translation>&amp;Número de perguntas...</translation>
    </message>
    <message>
        <source>&amp;Create exercise file...</source>
        <extracomment>Extras menu: writes a printable questions sheet and its answers sheet.</extracomment>
        <translation>&amp;Criar arquivo de exercício...</translation>
    </message>
    <message>
        <source>To&amp;pics...</source>
        <extracomment>Options menu: opens a dialog of check boxes, one per topic of the prepositions (time, place, ...); the next tests ask only sentences of the topics checked. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Te&amp;mas...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Test menu: shows what the blank the cursor stands in asks for, without giving its preposition. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Di&amp;ca</translation>
    </message>
    <message>
        <source>The blanks of this question have no rules to hint at.</source>
        <extracomment>Tooltip of the greyed Test &gt; Hint entry: the sentence bank names no rule for any blank of the question on screen.</extracomment>
        <translation>As lacunas desta pergunta não têm regras para dar uma dica.</translation>
    </message>
    <message>
        <source>Correct. Also right here: %1.</source>
        <extracomment>Shown after a right answer that used another accepted preposition; %1 lists the sentence&apos;s own prepositions of those blanks (English), for example &quot;Correct. Also right here: near.&quot;</extracomment>
        <translation>Correto. Aqui também vale: %1.</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3.</source>
        <extracomment>Under the correct sentence, why a wrong blank takes its preposition: %1 the blank&apos;s number, %2 the preposition (English), %3 the rule&apos;s name, for example &quot;Blank 2: on, days and dates.&quot;</extracomment>
        <translation>Lacuna %1: %2, %3.</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3 (%4).</source>
        <extracomment>As &quot;Blank %1: %2, %3.&quot; with %4 the rule&apos;s English examples, for example &quot;Blank 2: on, days and dates (on Monday, on 5 May).&quot;</extracomment>
        <translation>Lacuna %1: %2, %3 (%4).</translation>
    </message>
    <message>
        <source>Blank %1: %2</source>
        <extracomment>A hint for the blank the cursor stands in: %1 its number, %2 what the blank asks for without naming the preposition, for example &quot;Blank 1: a day or a date&quot;.</extracomment>
        <translation>Lacuna %1: %2</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics: every test asks all its sentences.</source>
        <translation>O banco de frases em uso não indica temas: cada teste pergunta todas as suas frases.</translation>
    </message>
    <message>
        <source>No printer is installed on this computer. The sheets can be made as a PDF instead, to print elsewhere.</source>
        <extracomment>Extras &gt; Print exercise... on a computer without a printer.</extracomment>
        <translation>Nenhuma impressora está instalada neste computador. As folhas podem ser criadas em PDF, para imprimir em outro lugar.</translation>
    </message>
    <message>
        <source>Make a &amp;PDF...</source>
        <extracomment>Button of the no-printer message: opens Extras &gt; Create PDF exercise... instead.</extracomment>
        <translation>Criar um &amp;PDF...</translation>
    </message>
    <message>
        <source>Listen to the sentence</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button with a loudspeaker beside Answer: reads the sentence aloud (before the answer with a pause at each blank, after it whole).</extracomment>
        <translation>Ouvir a frase</translation>
    </message>
    <message>
        <source>L&amp;isten</source>
        <extracomment>Test menu: reads the sentence aloud; before the answer the blanks are pauses, after it the whole sentence is read. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Ouvir</translation>
    </message>
    <message>
        <source>New listenin&amp;g test</source>
        <extracomment>Test menu: start a test in which each sentence is read aloud whole and the learner types what was heard. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Novo &amp;teste de escuta</translation>
    </message>
    <message>
        <source>&amp;Read aloud after each answer</source>
        <extracomment>Options menu, a check mark: the correct sentence is read aloud after each answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Ler em voz alta após cada resposta</translation>
    </message>
    <message>
        <source>&amp;Voice...</source>
        <extracomment>Options menu: choose the voice and the speed of the reading aloud. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Voz...</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a listening test (Test &gt; New listening test).</extracomment>
        <translation>Escuta</translation>
    </message>
    <message>
        <source>Listening %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a listening test: question %1 of %2, for example &quot;Listening 3/20&quot;.</extracomment>
        <translation>Escuta %1/%2</translation>
    </message>
    <message>
        <source>Install an English voice in the Windows settings to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Windows: no English voice is installed.</extracomment>
        <translation>Instale uma voz em inglês nas configurações do Windows para ouvir as frases.</translation>
    </message>
    <message>
        <source>Install qt6-speech-flite-plugin to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Linux: no speech engine or English voice is installed; qt6-speech-flite-plugin is a package name.</extracomment>
        <translation>Instale o qt6-speech-flite-plugin para ouvir as frases.</translation>
    </message>
    <message>
        <source>Reading the sentences aloud...</source>
        <extracomment>Progress while the sentences of an Anki deck &quot;With sound&quot; are turned into audio.</extracomment>
        <translation>Lendo as frases em voz alta...</translation>
    </message>
    <message>
        <source>Listen to the sentence (%1)</source>
        <extracomment>Tooltip of the loudspeaker button beside Answer; %1 is its key, Ctrl+L.</extracomment>
        <translation>Ouvir a frase (%1)</translation>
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
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Movement</source>
        <extracomment>A topic of prepositions: direction or path.</extracomment>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Dependent prepositions</source>
        <extracomment>A topic: prepositions required by the word before them (depend on, good at).</extracomment>
        <translation>Preposições dependentes</translation>
    </message>
    <message>
        <source>Fixed phrases</source>
        <extracomment>A topic: fixed expressions (by bus, on purpose, at least).</extracomment>
        <translation>Expressões fixas</translation>
    </message>
    <message>
        <source>Other uses</source>
        <extracomment>A topic: agent, means, purpose, comparison, exception, part (written by, for you).</extracomment>
        <translation>Outros usos</translation>
    </message>
</context>
<context>
    <name>TopicChoice</name>
    <message>
        <source>Topics</source>
        <extracomment>The topic check boxes&apos; list, as a screen reader names it.</extracomment>
        <translation>Temas</translation>
    </message>
    <message>
        <source>The sentences of this bank name no topics.</source>
        <extracomment>Beside the topics of a bank whose sentences name none.</extracomment>
        <translation>As frases deste banco não indicam nenhum tema.</translation>
    </message>
    <message>
        <source>No sentence of this bank has this topic.</source>
        <extracomment>Over a topic that has no sentence in the bank in use.</extracomment>
        <translation>Nenhuma frase deste banco tem este tema.</translation>
    </message>
</context>
<context>
    <name>TopicsDialog</name>
    <message>
        <source>New tests ask sentences of these topics:</source>
        <extracomment>Options &gt; Topics: above one check box per topic of the prepositions.</extracomment>
        <translation>Os novos testes perguntam frases destes temas:</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu bar: the size of the text and the colours.</extracomment>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Larger text</source>
        <extracomment>View menu: the sentences and the feedback in larger type (Ctrl++).</extracomment>
        <translation>Texto &amp;maior</translation>
    </message>
    <message>
        <source>&amp;Smaller text</source>
        <extracomment>View menu: the sentences and the feedback in smaller type (Ctrl+-).</extracomment>
        <translation>Texto m&amp;enor</translation>
    </message>
    <message>
        <source>&amp;Normal text size</source>
        <extracomment>View menu: the sentences and the feedback in the type size of a first start (Ctrl+0).</extracomment>
        <translation>Tamanho &amp;normal do texto</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <extracomment>View menu, a check mark: light text on dark backgrounds in every window.</extracomment>
        <translation>Es&amp;curo</translation>
    </message>
</context>
<context>
    <name>VoiceDialog</name>
    <message>
        <source>&amp;Try</source>
        <extracomment>Voice dialog: button that reads a sample sentence with the voice and rate chosen.</extracomment>
        <translation>&amp;Testar</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>Caption of Options &gt; Voice.</extracomment>
        <translation>Voz</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <extracomment>Voice dialog: the speech engine (a program installed in the system).</extracomment>
        <translation>&amp;Mecanismo:</translation>
    </message>
    <message>
        <source>V&amp;oice:</source>
        <extracomment>Voice dialog: the English voices the engine offers.</extracomment>
        <translation>&amp;Voz:</translation>
    </message>
    <message>
        <source>&amp;Rate:</source>
        <extracomment>Voice dialog: how fast the voice reads, slow to the left.</extracomment>
        <translation>Velo&amp;cidade:</translation>
    </message>
</context>
<context>
    <name>WrittenMessage</name>
    <message>
        <source>Show in &amp;folder</source>
        <extracomment>Button of the message after a file is written: opens its folder in the file manager.</extracomment>
        <translation>Mostrar na &amp;pasta</translation>
    </message>
    <message>
        <source>Nothing on this computer can open it. The file is here:
%1</source>
        <extracomment>The desktop has no program to open a file or folder with; %1 is the file&apos;s full path.</extracomment>
        <translation>Nenhum programa deste computador consegue abri-lo. O arquivo está aqui:
%1</translation>
    </message>
    <message>
        <source>Written: %1 (1 question).</source>
        <extracomment>%1 is the name of the file written.</extracomment>
        <translation>Gravado: %1 (1 questão).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln questions).</source>
        <extracomment>%1 is the name of the file written; every version&apos;s questions counted.</extracomment>
        <translation>
            <numerusform>Gravado: %1 (%Ln questão).</numerusform>
            <numerusform>Gravado: %1 (%Ln questões).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 card).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>Gravado: %1 (1 cartão).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln cards).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>
            <numerusform>Gravado: %1 (%Ln cartão).</numerusform>
            <numerusform>Gravado: %1 (%Ln cartões).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 sentence).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>Gravado: %1 (1 frase).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln sentences).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>
            <numerusform>Gravado: %1 (%Ln frase).</numerusform>
            <numerusform>Gravado: %1 (%Ln frases).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>não é um banco de dados SQLite</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>o arquivo está truncado</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2) and cannot be renamed aside. Your answers are not being kept.</source>
        <translation>Não é possível ler o arquivo de histórico %1 (%2) nem renomeá-lo para deixá-lo de lado. Suas respostas não estão sendo guardadas.</translation>
    </message>
    <message>
        <source>The record %1 could not be read (%2). It has been renamed to %3, and a fresh record has been started.</source>
        <translation>Não foi possível ler o arquivo de histórico %1 (%2). Ele foi renomeado para %3, e um novo histórico foi iniciado.</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2). Your answers are not being kept.</source>
        <translation>Não é possível ler o arquivo de histórico %1 (%2). Suas respostas não estão sendo guardadas.</translation>
    </message>
    <message>
        <source>Your answers are not being kept: the record %1 cannot be written (%2).</source>
        <translation>Suas respostas não estão sendo guardadas: não é possível gravar o arquivo de histórico %1 (%2).</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>The record %1 was written by a newer version of Quorvel. It is left as it is, and your answers are not being kept.</source>
        <translation>O arquivo de histórico %1 foi gravado por uma versão mais recente do Quorvel. Ele foi mantido como está, e suas respostas não estão sendo guardadas.</translation>
    </message>
    <message>
        <source>it holds other data</source>
        <translation>contém outros dados</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be written (%2).</source>
        <translation>Suas respostas deixaram de ser guardadas: não é possível gravar o arquivo de histórico %1 (%2).</translation>
    </message>
    <message>
        <source>it cannot be renamed</source>
        <translation>não é possível renomeá-lo</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be read (%2).</source>
        <translation>Suas respostas deixaram de ser guardadas: não é possível ler o arquivo de histórico %1 (%2).</translation>
    </message>
    <message>
        <source>the record is not open</source>
        <translation>o histórico não está aberto</translation>
    </message>
    <message>
        <source>template %1 of the sentence bank &quot;%2&quot; is unknown</source>
        <translation>o modelo %1 do banco de frases “%2” é desconhecido</translation>
    </message>
</context>
<context>
    <name>quorvel::exercise::SheetTexts</name>
    <message>
        <source>English Grammar: Prepositions.</source>
        <translation>Gramática inglesa: preposições.</translation>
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
        <translation>Versão %1 de %2</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Gabarito</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>Gramática inglesa: %1</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Semente %1</translation>
    </message>
    <message>
        <source>Version %1: %2 blanks</source>
        <translation>Versão %1: %2 lacunas</translation>
    </message>
    <message>
        <source>Topics: %1</source>
        <translation>Temas: %1</translation>
    </message>
</context>
</TS>

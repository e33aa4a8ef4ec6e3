<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnkiExportDialog</name>
    <message>
        <source>Export flashcards for Anki</source>
        <extracomment>Title of the dialog that writes a deck file for the flashcard program Anki.</extracomment>
        <translation>Exportar tarjetas para Anki</translation>
    </message>
    <message>
        <source>&amp;My mistakes</source>
        <extracomment>Choice: the sentences the learner has not learned yet.</extracomment>
        <translation>&amp;Mis errores</translation>
    </message>
    <message>
        <source>Sentences of the &amp;bank in use</source>
        <extracomment>Choice: every sentence of the sentence bank the drill uses now.</extracomment>
        <translation>Frases del &amp;banco en uso</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <source>Sentences not learned yet: %1. Each comes as you last missed it, with what you wrote then.</source>
        <translation>Frases aún no aprendidas: %1. Cada una tal como la falló la última vez, con lo que escribió entonces.</translation>
    </message>
    <message>
        <source>The record holds no mistakes yet.</source>
        <translation>El historial aún no contiene errores.</translation>
    </message>
    <message>
        <source>Every sentence of the bank once: %1 cards.</source>
        <extracomment>%1 is the number of sentences in the bank.</extracomment>
        <translation>Cada frase del banco una vez: %1 tarjetas.</translation>
    </message>
    <message>
        <source>Quorvel flashcards.apkg</source>
        <extracomment>The proposed name of the deck file; keep the extension .apkg.</extracomment>
        <translation>Tarjetas de Quorvel.apkg</translation>
    </message>
    <message>
        <source>Anki deck (*.apkg)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Mazo de Anki (*.apkg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>With &amp;sound</source>
        <extracomment>Check box: each card&apos;s sentence is also read aloud (an audio file in the deck).</extracomment>
        <translation>Con &amp;sonido</translation>
    </message>
</context>
<context>
    <name>AnswerChoices</name>
    <message>
        <source>Click a preposition, or press its number in the question box, to put it into the selected blank.</source>
        <extracomment>Tooltip of the row of four prepositions below the sentence.</extracomment>
        <translation>Haga clic en una preposición, o pulse su número en el cuadro de la pregunta, para ponerla en el hueco seleccionado.</translation>
    </message>
    <message>
        <source>Prepositions to choose from</source>
        <extracomment>Screen-reader name of the row of four prepositions to choose from.</extracomment>
        <translation>Preposiciones para elegir</translation>
    </message>
    <message>
        <source>Option %1: %2</source>
        <extracomment>Screen-reader name of an option button: %1 is its number (the key that chooses it), %2 the English preposition it puts into the blank.</extracomment>
        <translation>Opción %1: %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <extracomment>Screen-reader name of an option button while no blank is selected; %1 is its number.</extracomment>
        <translation>Opción %1</translation>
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
        <translation>Guardar las frases como banco</translation>
    </message>
    <message>
        <source>Sentence banks (*.qvbank)</source>
        <translation>Bancos de frases (*.qvbank)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Sentences.qvbank</source>
        <translation>Frases.qvbank</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be used; the sentences in use stay.</source>
        <translation>El banco de frases %1 no se puede usar; se mantienen las frases que están en uso.</translation>
    </message>
    <message>
        <source>... and 1 more error</source>
        <translation>... y 1 error más</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more errors</source>
        <translation>
            <numerusform>... y %n error más</numerusform>
            <numerusform>... y %n errores más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankEditor</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Sentence-bank editor: the File menu.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Sentence-bank editor: the Edit menu.</extracomment>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Sentence-bank editor, File menu.</extracomment>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <extracomment>Sentence-bank editor, File menu: save under another name.</extracomment>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Use in the drill</source>
        <extracomment>Sentence-bank editor, File menu: the saved bank becomes the bank the drill asks from.</extracomment>
        <translation>&amp;Usar en la práctica</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Sentence-bank editor, File menu: close the editor window.</extracomment>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Next fault</source>
        <extracomment>Sentence-bank editor, Edit menu: moves the cursor to the next fault the check found.</extracomment>
        <translation>&amp;Siguiente error</translation>
    </message>
    <message>
        <source>&amp;Bank text:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s text.</extracomment>
        <translation>&amp;Texto del banco:</translation>
    </message>
    <message>
        <source>Fa&amp;ults:</source>
        <extracomment>Sentence-bank editor: caption over the list of faults the check found.</extracomment>
        <translation>E&amp;rrores:</translation>
    </message>
    <message>
        <source>&amp;Word lists:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s word lists.</extracomment>
        <translation>&amp;Listas de palabras:</translation>
    </message>
    <message>
        <source>Text of the sentence bank</source>
        <extracomment>Sentence-bank editor: read out for the text of the bank.</extracomment>
        <translation>Texto del banco de frases</translation>
    </message>
    <message>
        <source>Faults the check found, with line and column</source>
        <extracomment>Sentence-bank editor: read out for the list of faults.</extracomment>
        <translation>Errores que encontró la comprobación, con línea y columna</translation>
    </message>
    <message>
        <source>Word lists, each with the number of its entries</source>
        <extracomment>Sentence-bank editor: read out for the word lists.</extracomment>
        <translation>Listas de palabras, cada una con el número de sus entradas</translation>
    </message>
    <message>
        <source>Counts of the bank</source>
        <extracomment>Sentence-bank editor: read out for the counts of the bank.</extracomment>
        <translation>Recuentos del banco</translation>
    </message>
    <message>
        <source>The counts come once the faults are mended.</source>
        <extracomment>Sentence-bank editor: in place of the bank&apos;s counts while the check finds faults.</extracomment>
        <translation>Los recuentos aparecerán cuando se corrijan los errores.</translation>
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
        <translation>1 grupo de preposiciones</translation>
    </message>
    <message numerus="yes">
        <source>%Ln preposition groups</source>
        <translation>
            <numerusform>%Ln grupo de preposiciones</numerusform>
            <numerusform>%Ln grupos de preposiciones</numerusform>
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
        <translation>%1[*] (con errores) – Editor de bancos de frases</translation>
    </message>
    <message>
        <source>The sentence bank was not saved; the file stays as it was.</source>
        <extracomment>Sentence-bank editor: saving failed; the reason follows.</extracomment>
        <translation>El banco de frases no se guardó; el archivo queda como estaba.</translation>
    </message>
    <message>
        <source>The sentence bank %1 has changes that are not saved.</source>
        <extracomment>Sentence-bank editor, on closing; %1 is the bank&apos;s file name.</extracomment>
        <translation>El banco de frases %1 tiene cambios sin guardar.</translation>
    </message>
</context>
<context>
    <name>BankEditors</name>
    <message>
        <source>New sentence bank</source>
        <extracomment>Sentence-bank editor: the name of a new bank until it is saved.</extracomment>
        <translation>Nuevo banco de frases</translation>
    </message>
    <message>
        <source>Copy of the built-in sentences</source>
        <extracomment>Sentence-bank editor: the name of the built-in sentences&apos; copy until it is saved.</extracomment>
        <translation>Copia de las frases incorporadas</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be read: %2</source>
        <extracomment>Sentence-bank editor: the bank in use cannot be read again; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede leer el banco de frases %1: %2</translation>
    </message>
</context>
<context>
    <name>BankTemplate</name>
    <message>
        <source>My sentences</source>
        <extracomment>Title of a new sentence bank, shown above the drill while it is in use.</extracomment>
        <translation>Mis frases</translation>
    </message>
    <message>
        <source>A line starting with # is a comment; blank lines are left out.</source>
        <translation>Una línea que empieza por # es un comentario; las líneas vacías se omiten.</translation>
    </message>
    <message>
        <source>A word list: &quot;list NAME: entry | entry&quot;. In a sentence, {NAME} is filled with one of its entries.</source>
        <extracomment>Comment in a new sentence bank; keep list, NAME and {NAME} as they are.</extracomment>
        <translation>Una lista de palabras: &quot;list NOMBRE: entrada | entrada&quot;. En una frase, {NOMBRE} se rellena con una de sus entradas.</translation>
    </message>
    <message>
        <source>A sentence: each preposition to find stands in brackets.</source>
        <extracomment>Comment in a new sentence bank.</extracomment>
        <translation>Una frase: cada preposición que hay que encontrar va entre corchetes.</translation>
    </message>
    <message>
        <source>The whole format: the section &quot;Your own sentences&quot; of the README, or &quot;man quorvel&quot;.</source>
        <extracomment>Comment in a new sentence bank: where the format is told in full.</extracomment>
        <translation>El formato completo: la sección &quot;Your own sentences&quot; del README, o &quot;man quorvel&quot;.</translation>
    </message>
</context>
<context>
    <name>DailyGoal</name>
    <message>
        <source>&amp;Questions a day</source>
        <extracomment>Label of the Options &gt; Daily goal dialog: how many questions a day.</extracomment>
        <translation>&amp;Preguntas al día</translation>
    </message>
    <message>
        <source>Today: %1 of %2</source>
        <extracomment>The main window&apos;s status line: %1 questions counted today (a day starts at 4 in the morning), %2 the daily goal (Options &gt; Daily goal).</extracomment>
        <translation>Hoy: %1 de %2</translation>
    </message>
</context>
<context>
    <name>LearnerRecord</name>
    <message>
        <source>There is no test to review yet.</source>
        <translation>Todavía no hay ninguna prueba que revisar.</translation>
    </message>
    <message>
        <source>There is nothing to review: the record is not open.</source>
        <translation>No hay nada que revisar: el historial no está abierto.</translation>
    </message>
    <message>
        <source>Nothing to practise now.</source>
        <translation>Ahora no hay nada que practicar.</translation>
    </message>
    <message>
        <source>The next sentence is due on %1.</source>
        <translation>La próxima frase se podrá practicar el %1.</translation>
    </message>
    <message>
        <source>Delete your record of every test and answer?
%1

This cannot be undone.</source>
        <translation>¿Borrar su historial de todas las pruebas y respuestas?
%1

Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>The record %1 could not be deleted: %2.</source>
        <translation>No se pudo borrar el historial %1: %2.</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the due date is written (Qt date format: d day, MMMM month name, yyyy year); the month&apos;s name comes in the interface language.</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>The next sentence is due today at %1.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;; %1 is a time of today, such as 4:00 AM.</extracomment>
        <translation>La próxima frase se podrá practicar hoy a las %1.</translation>
    </message>
    <message>
        <source>The next sentence is due tomorrow.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;.</extracomment>
        <translation>La próxima frase se podrá practicar mañana.</translation>
    </message>
</context>
<context>
    <name>PdfExerciseDialog</name>
    <message>
        <source>Create PDF exercise</source>
        <translation>Crear ejercicio en PDF</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versiones:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>A different sheet for every pupil, each with its own key</source>
        <translation>Una hoja distinta para cada alumno, cada una con sus propias soluciones</translation>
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
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>&amp;Oraciones:</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Oraciones</translation>
    </message>
    <message>
        <source>Sentences on each sheet</source>
        <translation>Oraciones en cada hoja</translation>
    </message>
    <message>
        <source>Con&amp;tents:</source>
        <translation>&amp;Contenido:</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Print the questions for the class, keep the keys</source>
        <translation>Imprimir las preguntas para la clase, guardar las soluciones</translation>
    </message>
    <message>
        <source>Questions and keys</source>
        <translation>Preguntas y soluciones</translation>
    </message>
    <message>
        <source>Questions only</source>
        <translation>Solo preguntas</translation>
    </message>
    <message>
        <source>Keys only</source>
        <translation>Solo soluciones</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>&amp;Soluciones:</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Complete sentences</source>
        <translation>Oraciones completas</translation>
    </message>
    <message>
        <source>Compact: several versions a page</source>
        <translation>Compacto: varias versiones por página</translation>
    </message>
    <message>
        <source>&amp;Double-sided printing</source>
        <translation>Impresión a &amp;doble cara</translation>
    </message>
    <message>
        <source>Every sheet and every key starts on the front of a page</source>
        <translation>Cada hoja y cada solución empieza en el anverso de una página</translation>
    </message>
    <message>
        <source>&amp;Word box</source>
        <translation>Recuadro de pala&amp;bras</translation>
    </message>
    <message>
        <source>The prepositions of the sheet in a box under the name, to choose from</source>
        <translation>Las preposiciones de la hoja en un recuadro bajo el nombre, para elegir</translation>
    </message>
    <message>
        <source>Print exercise</source>
        <translation>Imprimir ejercicio</translation>
    </message>
    <message>
        <source>Written: %1 (1 page).</source>
        <translation>Escrito: %1 (1 página).</translation>
    </message>
    <message>
        <source>Written: %1 (%2 pages).</source>
        <translation>Escrito: %1 (%2 páginas).</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>E&amp;ncabezado:</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>&amp;Instrucciones:</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>School or c&amp;lass:</source>
        <translation>Escuela o c&amp;lase:</translation>
    </message>
    <message>
        <source>School or class</source>
        <translation>Escuela o clase</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>&amp;Tamaño de letra:</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>&amp;Room for writing:</source>
        <translation>Espacio para esc&amp;ribir:</translation>
    </message>
    <message>
        <source>Room for writing</source>
        <translation>Espacio para escribir</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>Temas:</translation>
    </message>
    <message>
        <source>Complete sentences with each answer&apos;s rule</source>
        <extracomment>The keys&apos; choice: each complete sentence, with the rule of each answer under it.</extracomment>
        <translation>Oraciones completas con la regla de cada respuesta</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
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
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Export the record as CSV</source>
        <translation>Exportar el historial como CSV</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>&amp;Borrar mi historial...</translation>
    </message>
    <message>
        <source>Forget my history</source>
        <translation>Borrar mi historial</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>&amp;Success per test</source>
        <translation>Pu&amp;ntuación por prueba</translation>
    </message>
    <message>
        <source>Chart of success per test</source>
        <translation>Gráfico de la puntuación por prueba</translation>
    </message>
    <message>
        <source>Success per test</source>
        <translation>Puntuación por prueba</translation>
    </message>
    <message>
        <source>P&amp;repositions</source>
        <translation>Prep&amp;osiciones</translation>
    </message>
    <message>
        <source>Chart of the hit rate per preposition</source>
        <translation>Gráfico del porcentaje de aciertos por preposición</translation>
    </message>
    <message>
        <source>Hit rate per preposition</source>
        <translation>Porcentaje de aciertos por preposición</translation>
    </message>
    <message>
        <source>&amp;Confusions</source>
        <translation>Con&amp;fusiones</translation>
    </message>
    <message>
        <source>The ten most frequent confusions</source>
        <translation>Las diez confusiones más frecuentes</translation>
    </message>
    <message>
        <source>&amp;Totals and boxes</source>
        <translation>&amp;Totales y cajas</translation>
    </message>
    <message>
        <source>Totals and boxes</source>
        <translation>Totales y cajas</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Progress &gt; Topics, the header of the column whose cells start a practice of their row&apos;s rule.</extracomment>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: once</source>
        <translation>escribió %1 donde lo correcto era %2: una vez</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: %3 times</source>
        <translation>escribió %1 donde lo correcto era %2: %3 veces</translation>
    </message>
    <message>
        <source>The record %1 could not be opened, so there is no progress to show.</source>
        <translation>No se pudo abrir el historial %1, así que no hay progreso que mostrar.</translation>
    </message>
    <message>
        <source>The record %1 could not be read: %2.</source>
        <translation>No se pudo leer el historial %1: %2.</translation>
    </message>
    <message>
        <source>No tests yet</source>
        <translation>Todavía no hay pruebas</translation>
    </message>
    <message>
        <source>No tests in this period</source>
        <translation>No hay pruebas en este período</translation>
    </message>
    <message>
        <source>Tests: %1 (practice: %2). Counted questions: %3, %4 answered correctly. Sentences due for practice now: %5.</source>
        <translation>Pruebas: %1 (prácticas: %2). Preguntas contadas: %3, %4 respondidas correctamente. Frases que se pueden practicar ahora: %5.</translation>
    </message>
    <message>
        <source>Start of the test</source>
        <translation>Inicio de la prueba</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Tests: %1, from %2 to %3, success between %4 and %5. The table beside the chart lists every test.</source>
        <translation>Pruebas: %1, del %2 al %3, puntuación entre el %4 y el %5. La tabla junto al gráfico muestra todas las pruebas.</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Incorrectas</translation>
    </message>
    <message>
        <source>%1 of %2: %3 questions, %4 correct, %5 false, success %6</source>
        <translation>%1 del %2: %3 preguntas, %4 correctas, %5 incorrectas, puntuación %6</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage, %1 its figure: where the sign stands and whether a (no-break) space parts them. The sign itself is the language&apos;s own.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation>Porcentaje de aciertos</translation>
    </message>
    <message>
        <source>%1 (1 blank)</source>
        <translation>%1 (1 hueco)</translation>
    </message>
    <message>
        <source>%1 (%2 blanks)</source>
        <translation>%1 (%2 huecos)</translation>
    </message>
    <message>
        <source>Blanks filled right</source>
        <translation>Huecos bien rellenados</translation>
    </message>
    <message>
        <source>Prepositions: %1, weakest first. Weakest: %2, %3 of %4 blanks; strongest: %5, %6 of %7 blanks. The table beside the chart lists every one.</source>
        <translation>Preposiciones: %1, de la más débil a la más fuerte. La más débil: %2, %3 de %4 huecos; la más fuerte: %5, %6 de %7 huecos. La tabla junto al gráfico las muestra todas.</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>Preposición</translation>
    </message>
    <message>
        <source>Blanks</source>
        <translation>Huecos</translation>
    </message>
    <message>
        <source>Filled right</source>
        <translation>Bien rellenados</translation>
    </message>
    <message>
        <source>%1: %2 of %3 blanks filled right, %4</source>
        <translation>%1: %2 de %3 huecos bien rellenados, %4</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>Su respuesta</translation>
    </message>
    <message>
        <source>Where this was right</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Veces</translation>
    </message>
    <message>
        <source>Tests in the period</source>
        <translation>Pruebas en el período</translation>
    </message>
    <message>
        <source>of them practice</source>
        <translation>de ellas, prácticas</translation>
    </message>
    <message>
        <source>Counted questions</source>
        <translation>Preguntas contadas</translation>
    </message>
    <message>
        <source>answered correctly</source>
        <translation>respondidas correctamente</translation>
    </message>
    <message>
        <source>answered falsely</source>
        <translation>respondidas incorrectamente</translation>
    </message>
    <message>
        <source>left without an answer</source>
        <translation>dejadas sin respuesta</translation>
    </message>
    <message>
        <source>Sentences of the bank never asked</source>
        <translation>Frases del banco nunca preguntadas</translation>
    </message>
    <message>
        <source>Sentences in box %1 (missed, being relearned)</source>
        <translation>Frases en la caja %1 (falladas, en repaso)</translation>
    </message>
    <message>
        <source>Sentences in box %1 (known)</source>
        <translation>Frases en la caja %1 (aprendidas)</translation>
    </message>
    <message>
        <source>Sentences due for practice now</source>
        <translation>Frases que se pueden practicar ahora</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Dato</translation>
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
        <translation>No se pudo exportar el historial a %1: %2.</translation>
    </message>
    <message>
        <source>Export the record</source>
        <translation>Exportar el historial</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1, by choosing</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;: a test answered with the option buttons.</extracomment>
        <translation>%1, eligiendo</translation>
    </message>
    <message>
        <source>of them answered by choosing</source>
        <translation>de ellas, respondidas eligiendo</translation>
    </message>
    <message>
        <source>%1, spaces and capitals forgiven</source>
        <extracomment>%1 is &quot;Test&quot;, &quot;Practice&quot; or &quot;Test, by choosing&quot;: a test scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>%1, espacios y mayúsculas perdonados</translation>
    </message>
    <message>
        <source>of them with spaces and capitals forgiven</source>
        <extracomment>Tests scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>de ellas, con espacios y mayúsculas perdonados</translation>
    </message>
    <message>
        <source>Chart of the ten most frequent confusions</source>
        <translation>Gráfico de las diez confusiones más frecuentes</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right</source>
        <extracomment>Label of a bar in the chart of confusions: %1 is what the learner wrote, %2 the preposition that was right.</extracomment>
        <translation>escribió %1 donde lo correcto era %2</translation>
    </message>
    <message>
        <source>The ten most frequent confusions, the most frequent first. The table beside the chart lists them.</source>
        <translation>Las diez confusiones más frecuentes, la más frecuente primero. La tabla junto al gráfico las enumera.</translation>
    </message>
    <message>
        <source>Spelling slips</source>
        <extracomment>Blanks of false answers that held a word which is no preposition of the bank (a typo such as &quot;befor&quot;); they are not confusions.</extracomment>
        <translation>Errores de ortografía</translation>
    </message>
    <message>
        <source>&amp;Days ahead</source>
        <extracomment>Tab of the daily goal&apos;s streak and of the sentences due on each of the next 14 days.</extracomment>
        <translation>Próximos &amp;días</translation>
    </message>
    <message>
        <source>Chart of the sentences due on each of the next 14 days</source>
        <translation>Gráfico de las frases que se podrán practicar en cada uno de los próximos 14 días</translation>
    </message>
    <message>
        <source>Sentences due on each of the next 14 days</source>
        <translation>Frases que se podrán practicar en cada uno de los próximos 14 días</translation>
    </message>
    <message>
        <source>Questions counted today</source>
        <extracomment>A day starts at 4 in the morning, so a late-night test counts for the day before.</extracomment>
        <translation>Preguntas contadas hoy</translation>
    </message>
    <message>
        <source>Days in a row with the daily goal met</source>
        <extracomment>The daily goal is set with Options &gt; Daily goal in the main window.</extracomment>
        <translation>Días seguidos con el objetivo diario cumplido</translation>
    </message>
    <message>
        <source>Sentences due</source>
        <translation>Frases para practicar</translation>
    </message>
    <message>
        <source>Day, today first</source>
        <extracomment>Axis of the chart of sentences due: the next 14 days, today first; today&apos;s bar also holds the sentences due earlier.</extracomment>
        <translation>Día, hoy primero</translation>
    </message>
    <message>
        <source>Sentences due on each of the next %1 days, today first: %2 today. Days in a row with the daily goal met: %3. The table beside the chart lists every day.</source>
        <translation>Frases que se podrán practicar en cada uno de los próximos %1 días, hoy primero: %2 hoy. Días seguidos con el objetivo diario cumplido: %3. La tabla junto al gráfico muestra cada día.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Success by topic</source>
        <extracomment>Accessible name of the table of success per topic in Progress &gt; Topics.</extracomment>
        <translation>Puntuación por tema</translation>
    </message>
    <message>
        <source>Success by rule</source>
        <extracomment>Accessible name of the table of success per rule in Progress &gt; Topics.</extracomment>
        <translation>Puntuación por regla</translation>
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
        <translation>El banco de frases en uso no nombra temas.</translation>
    </message>
    <message>
        <source>No answers of this sentence bank in this period.</source>
        <extracomment>Progress &gt; Topics, when no answer of the period is of the bank in use.</extracomment>
        <translation>No hay respuestas de este banco de frases en este período.</translation>
    </message>
    <message>
        <source>Blanks filled right, weakest first.</source>
        <extracomment>Progress &gt; Topics, above its tables.</extracomment>
        <translation>Huecos rellenados bien, los más débiles primero.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>Progress &gt; Topics, below the rules: %1 the rule chosen in the table, %2 what it says, %3 its examples (English).</extracomment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Practise: %1</source>
        <translation>Practicar: %1</translation>
    </message>
    <message>
        <source>Practise</source>
        <extracomment>Progress &gt; Topics, on each rule&apos;s row: click to practise the sentences of that rule, the ones due first.</extracomment>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>Listening test</source>
        <extracomment>Progress, the tests&apos; table: a listening test (Test &gt; New listening test).</extracomment>
        <translation>Prueba de escucha</translation>
    </message>
</context>
<context>
    <name>QuizExportDialog</name>
    <message>
        <source>Export quiz for a learning platform</source>
        <translation>Exportar cuestionario para una plataforma de aprendizaje</translation>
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
        <translation>Paquete de contenido QTI 2.1 (.zip)</translation>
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
        <translation>Preguntas por versión, una por frase</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versiones:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>Each version in a category or section of its own, for a random question from each</source>
        <translation>Cada versión en una categoría o sección propia, para una pregunta aleatoria de cada una</translation>
    </message>
    <message>
        <source>Offer c&amp;hoices</source>
        <translation>Ofrecer o&amp;pciones</translation>
    </message>
    <message>
        <source>Offer choices</source>
        <translation>Ofrecer opciones</translation>
    </message>
    <message>
        <source>Four prepositions to choose from in each blank instead of a box to type in</source>
        <translation>Cuatro preposiciones para elegir en cada hueco en lugar de un cuadro de texto</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <source>One question per sentence, one point per blank; capitals do not count.</source>
        <translation>Una pregunta por frase, un punto por hueco; las mayúsculas no cuentan.</translation>
    </message>
    <message>
        <source>Moodle XML file (*.xml)</source>
        <translation>Archivo Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>QTI content package (*.zip)</source>
        <translation>Paquete de contenido QTI (*.zip)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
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
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Questions of the test</source>
        <translation>Preguntas de la prueba</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>Su respuesta</translation>
    </message>
    <message>
        <source>Correct sentence</source>
        <translation>Frase correcta</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>correcta</translation>
    </message>
    <message>
        <source>false</source>
        <translation>incorrecta</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>%1: 1 question counted, %2 correct.</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;, %Ln the questions counted, %2 the correct ones.</extracomment>
        <translation>%1: 1 pregunta contada, correctas: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln questions counted, %2 correct.</source>
        <translation>
            <numerusform>%1: %Ln pregunta contada, correctas: %2.</numerusform>
            <numerusform>%1: %Ln preguntas contadas, correctas: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1, correct: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the sentence.</extracomment>
        <translation>Pregunta %1, correcta: %2</translation>
    </message>
    <message>
        <source>Question %1, no answer: correct is %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the correct sentence.</extracomment>
        <translation>Pregunta %1, sin respuesta: la respuesta correcta es %2</translation>
    </message>
    <message>
        <source>Question %1, false: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 tells what was wrong, in the phrases below.</extracomment>
        <translation>Pregunta %1, incorrecta: %2</translation>
    </message>
    <message>
        <source>you wrote %1, correct is %2</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is what the learner wrote, %2 the correct text.</extracomment>
        <translation>ha escrito %1, la respuesta correcta es %2</translation>
    </message>
    <message>
        <source>you left a blank empty, correct is %1</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is the right preposition.</extracomment>
        <translation>ha dejado un hueco vacío, la respuesta correcta es %1</translation>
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
        <translation>Prueba de escucha</translation>
    </message>
</context>
<context>
    <name>Rule</name>
    <message>
        <source>clock times and points in time</source>
        <extracomment>A rule&apos;s name; the English examples after it are not translated.</extracomment>
        <translation>horas y momentos concretos</translation>
    </message>
    <message>
        <source>a clock time or another point in time</source>
        <extracomment>A hint: what the blank asks for, without naming the preposition.</extracomment>
        <translation>una hora u otro momento concreto</translation>
    </message>
    <message>
        <source>At stands before clock times, meals, festivals and other points in time, such as noon, night, the end of the week or the age of ten.</source>
        <translation>At se usa delante de horas, comidas, fiestas y otros momentos concretos, como el mediodía, la noche, el final de la semana o la edad de diez años.</translation>
    </message>
    <message>
        <source>days and dates</source>
        <translation>días y fechas</translation>
    </message>
    <message>
        <source>a day or a date</source>
        <translation>un día o una fecha</translation>
    </message>
    <message>
        <source>On stands before days, dates and special days.</source>
        <translation>On se usa delante de días de la semana, fechas y días especiales.</translation>
    </message>
    <message>
        <source>months, years, seasons and parts of the day</source>
        <translation>meses, años, estaciones y partes del día</translation>
    </message>
    <message>
        <source>a month, a year, a season, a century or a part of the day</source>
        <translation>un mes, un año, una estación, un siglo o una parte del día</translation>
    </message>
    <message>
        <source>In stands before months, years, seasons, centuries and the parts of the day.</source>
        <translation>In se usa delante de meses, años, estaciones, siglos y partes del día.</translation>
    </message>
    <message>
        <source>how long or how far</source>
        <translation>duración o distancia</translation>
    </message>
    <message>
        <source>a length of time or a distance</source>
        <translation>un periodo de tiempo o una distancia</translation>
    </message>
    <message>
        <source>For says how long something lasts or how far it goes.</source>
        <translation>For indica cuánto dura algo o hasta dónde llega.</translation>
    </message>
    <message>
        <source>since a point in the past</source>
        <translation>desde un momento del pasado</translation>
    </message>
    <message>
        <source>the point in the past when it began</source>
        <translation>el momento del pasado en que empezó</translation>
    </message>
    <message>
        <source>Since gives the point in the past from which something has gone on until now.</source>
        <translation>Since indica el momento del pasado desde el que algo continúa hasta ahora.</translation>
    </message>
    <message>
        <source>within a period or an event</source>
        <translation>a lo largo de un periodo o un suceso</translation>
    </message>
    <message>
        <source>something that happens inside a period or an event</source>
        <translation>algo que ocurre dentro de un periodo o un suceso</translation>
    </message>
    <message>
        <source>During says that something happens within a period or an event.</source>
        <translation>During indica que algo ocurre dentro de un periodo o a lo largo de un suceso.</translation>
    </message>
    <message>
        <source>a deadline</source>
        <translation>un plazo</translation>
    </message>
    <message>
        <source>the latest time: not later than</source>
        <translation>el momento límite: no más tarde de</translation>
    </message>
    <message>
        <source>By gives the latest time: not later than then.</source>
        <translation>By indica el momento límite: no más tarde de entonces.</translation>
    </message>
    <message>
        <source>up to a time</source>
        <translation>hasta un momento</translation>
    </message>
    <message>
        <source>the time when something stops</source>
        <translation>el momento en que algo termina</translation>
    </message>
    <message>
        <source>Until says that something goes on up to a time and then stops.</source>
        <translation>Until indica que algo continúa hasta un momento y entonces termina.</translation>
    </message>
    <message>
        <source>the start and end of a span</source>
        <translation>inicio y fin de un periodo</translation>
    </message>
    <message>
        <source>where a span of time begins or ends</source>
        <translation>dónde empieza o termina un periodo de tiempo</translation>
    </message>
    <message>
        <source>From gives the start of a span of time, to or until its end.</source>
        <translation>From indica el inicio de un periodo de tiempo; to o until, su final.</translation>
    </message>
    <message>
        <source>earlier or later</source>
        <translation>antes o después</translation>
    </message>
    <message>
        <source>earlier or later than something else</source>
        <translation>antes o después que otra cosa</translation>
    </message>
    <message>
        <source>Before and after place one event earlier or later than another.</source>
        <translation>Before y after sitúan un suceso antes o después que otro.</translation>
    </message>
    <message>
        <source>before a length of time is over</source>
        <translation>antes de que pase un plazo</translation>
    </message>
    <message>
        <source>a length of time from now, or not longer than it</source>
        <translation>un plazo a partir de ahora, o no más largo que él</translation>
    </message>
    <message>
        <source>In and within say when a length of time from now is over, or that something takes no longer.</source>
        <translation>In y within indican cuándo termina un plazo contado desde ahora, o que algo no tarda más.</translation>
    </message>
    <message>
        <source>a point or a place where something happens</source>
        <translation>un punto o un lugar de actividad</translation>
    </message>
    <message>
        <source>a point, or a place seen as a point</source>
        <translation>un punto, o un lugar visto como un punto</translation>
    </message>
    <message>
        <source>At stands before a point, an address, or a place where people do something, such as a station, a school or a party.</source>
        <translation>At se usa delante de un punto, una dirección o un lugar donde la gente hace algo, como una estación, un colegio o una fiesta.</translation>
    </message>
    <message>
        <source>on a surface or a line</source>
        <translation>sobre una superficie o una línea</translation>
    </message>
    <message>
        <source>touching a surface or along a line</source>
        <translation>tocando una superficie o a lo largo de una línea</translation>
    </message>
    <message>
        <source>On says that something touches a surface, lies along a line such as a road, a river or a page, or is aboard a bus, a train, a plane or a ship.</source>
        <translation>On indica que algo toca una superficie, está a lo largo de una línea como una carretera, un río o una página, o va a bordo de un autobús, un tren, un avión o un barco.</translation>
    </message>
    <message>
        <source>inside an area or a container</source>
        <translation>dentro de una zona o un recipiente</translation>
    </message>
    <message>
        <source>inside an area, a building or a container</source>
        <translation>dentro de una zona, un edificio o un recipiente</translation>
    </message>
    <message>
        <source>In says that something is inside an area, a building, a container, a picture or a group such as a team or the army.</source>
        <translation>In indica que algo está dentro de una zona, un edificio, un recipiente, una imagen o un grupo como un equipo o el ejército.</translation>
    </message>
    <message>
        <source>higher or lower</source>
        <translation>más alto o más bajo</translation>
    </message>
    <message>
        <source>higher or lower than something</source>
        <translation>más alto o más bajo que algo</translation>
    </message>
    <message>
        <source>Above, over, below and under say that something is higher or lower than something else.</source>
        <translation>Above, over, below y under indican que algo está más alto o más bajo que otra cosa.</translation>
    </message>
    <message>
        <source>beside, near, in front or behind</source>
        <translation>al lado, cerca, delante o detrás</translation>
    </message>
    <message>
        <source>Near, by, next to, beside, opposite, around, behind and in front of place something close to something else.</source>
        <translation>Near, by, next to, beside, opposite, around, behind y in front of sitúan algo cerca de otra cosa.</translation>
    </message>
    <message>
        <source>between or among</source>
        <translation>entre dos o entre muchos</translation>
    </message>
    <message>
        <source>in the middle of two things, or of many</source>
        <translation>en medio de dos cosas, o de muchas</translation>
    </message>
    <message>
        <source>Between places something in the middle of two things, among in the middle of many; both also say with whom something is shared.</source>
        <translation>Between sitúa algo en medio de dos cosas, among en medio de muchas; ambas indican también con quién se comparte algo.</translation>
    </message>
    <message>
        <source>inside or outside a limit</source>
        <translation>dentro o fuera de un límite</translation>
    </message>
    <message>
        <source>on one side of a wall or a limit</source>
        <translation>a un lado de una pared o un límite</translation>
    </message>
    <message>
        <source>Inside, outside, within and beyond say on which side of a wall or a limit something is.</source>
        <translation>Inside, outside, within y beyond indican a qué lado de una pared o un límite está algo.</translation>
    </message>
    <message>
        <source>where to</source>
        <translation>hacia dónde</translation>
    </message>
    <message>
        <source>To gives the place a movement ends at; towards gives only its direction.</source>
        <translation>To indica el lugar donde termina un movimiento; towards, solo su dirección.</translation>
    </message>
    <message>
        <source>where from</source>
        <translation>de dónde</translation>
    </message>
    <message>
        <source>From gives the place a movement starts from, or where something comes from.</source>
        <translation>From indica el lugar donde empieza un movimiento, o de dónde viene algo.</translation>
    </message>
    <message>
        <source>going in, out, on or off</source>
        <translation>entrar, salir, subir o bajar</translation>
    </message>
    <message>
        <source>entering or leaving a space or a surface</source>
        <translation>entrar en un espacio o una superficie, o dejarlos</translation>
    </message>
    <message>
        <source>Into and onto say that a movement enters a space or a surface; out of and off that it leaves one.</source>
        <translation>Into y onto indican que un movimiento entra en un espacio o una superficie; out of y off, que sale de ellos.</translation>
    </message>
    <message>
        <source>the way something goes</source>
        <translation>el recorrido de un movimiento</translation>
    </message>
    <message>
        <source>Across, through, along, past, over, around, up and down describe the path a movement takes.</source>
        <translation>Across, through, along, past, over, around, up y down describen el recorrido de un movimiento.</translation>
    </message>
    <message>
        <source>verb and preposition</source>
        <translation>verbo y preposición</translation>
    </message>
    <message>
        <source>The verb decides the preposition: learn the pair.</source>
        <translation>El verbo decide la preposición: apréndase la pareja.</translation>
    </message>
    <message>
        <source>adjective and preposition</source>
        <translation>adjetivo y preposición</translation>
    </message>
    <message>
        <source>The adjective decides the preposition: learn the pair.</source>
        <translation>El adjetivo decide la preposición: apréndase la pareja.</translation>
    </message>
    <message>
        <source>noun and preposition</source>
        <translation>sustantivo y preposición</translation>
    </message>
    <message>
        <source>The noun decides the preposition: learn the pair.</source>
        <translation>El sustantivo decide la preposición: apréndase la pareja.</translation>
    </message>
    <message>
        <source>phrasal verbs</source>
        <translation>phrasal verbs</translation>
    </message>
    <message>
        <source>a verb whose meaning changes with the small word after it</source>
        <translation>un verbo cuyo significado cambia con la palabrita que lo sigue</translation>
    </message>
    <message>
        <source>A phrasal verb has its own meaning with its particle: learn the pair.</source>
        <translation>Un phrasal verb tiene un significado propio con su partícula: apréndase la pareja.</translation>
    </message>
    <message>
        <source>means of transport and communication</source>
        <translation>medios de transporte y comunicación</translation>
    </message>
    <message>
        <source>how someone travels or sends something</source>
        <translation>cómo viaja alguien o cómo envía algo</translation>
    </message>
    <message>
        <source>By stands before a means of transport or communication without an article; on foot is the exception.</source>
        <translation>By se usa sin artículo delante de un medio de transporte o de comunicación; on foot es la excepción.</translation>
    </message>
    <message>
        <source>fixed expressions</source>
        <translation>expresiones fijas</translation>
    </message>
    <message>
        <source>The preposition belongs to a fixed expression: learn it as a whole.</source>
        <translation>La preposición pertenece a una expresión fija: apréndala entera.</translation>
    </message>
    <message>
        <source>who does it</source>
        <translation>quién lo hace</translation>
    </message>
    <message>
        <source>who or what does the action</source>
        <translation>quién o qué realiza la acción</translation>
    </message>
    <message>
        <source>By names who or what does the action, after a passive verb or a work.</source>
        <translation>By indica quién o qué realiza la acción, tras un verbo en pasiva o con una obra.</translation>
    </message>
    <message>
        <source>tool, company or feature</source>
        <translation>instrumento, compañía o rasgo</translation>
    </message>
    <message>
        <source>what is used, what someone has or wears, or who is along</source>
        <translation>lo que se usa, lo que alguien tiene o lleva puesto, o quién acompaña</translation>
    </message>
    <message>
        <source>With names the tool used, a feature someone has, or who is along; in names what someone wears.</source>
        <translation>With indica el instrumento usado, un rasgo de alguien o quién acompaña; in indica lo que alguien lleva puesto.</translation>
    </message>
    <message>
        <source>the way it is done</source>
        <translation>la manera de hacerlo</translation>
    </message>
    <message>
        <source>how something is done</source>
        <translation>cómo se hace algo</translation>
    </message>
    <message>
        <source>By with a verb in -ing or a method says how something is done.</source>
        <translation>By con un verbo en -ing o con un método indica cómo se hace algo.</translation>
    </message>
    <message>
        <source>purpose or receiver</source>
        <translation>finalidad o destinatario</translation>
    </message>
    <message>
        <source>For names who receives something, or the purpose of something.</source>
        <translation>For indica quién recibe algo, o la finalidad de algo.</translation>
    </message>
    <message>
        <source>what it is about</source>
        <translation>de qué trata</translation>
    </message>
    <message>
        <source>the subject of something</source>
        <translation>el tema de algo</translation>
    </message>
    <message>
        <source>About and on give the subject of a talk, a book or a thought.</source>
        <translation>About y on indican el tema de una charla, un libro o un pensamiento.</translation>
    </message>
    <message>
        <source>likeness or role</source>
        <translation>semejanza o función</translation>
    </message>
    <message>
        <source>Like compares with something similar; as gives a role or a function.</source>
        <translation>Like compara con algo parecido; as indica un papel o una función.</translation>
    </message>
    <message>
        <source>part, amount or belonging</source>
        <translation>parte, cantidad o pertenencia</translation>
    </message>
    <message>
        <source>a part, an amount, or what something belongs to</source>
        <translation>una parte, una cantidad, o aquello a lo que algo pertenece</translation>
    </message>
    <message>
        <source>Of links a part, an amount or a feature to what it belongs to.</source>
        <translation>Of une una parte, una cantidad o un rasgo con aquello a lo que pertenece.</translation>
    </message>
    <message>
        <source>reason or cause</source>
        <translation>motivo o causa</translation>
    </message>
    <message>
        <source>the reason something happens</source>
        <translation>el motivo por el que algo ocurre</translation>
    </message>
    <message>
        <source>Because of, due to and from give the cause of something.</source>
        <translation>Because of, due to y from indican la causa de algo.</translation>
    </message>
    <message>
        <source>for or against</source>
        <translation>a favor o en contra</translation>
    </message>
    <message>
        <source>pressing on, hitting or opposing something, or supporting it</source>
        <translation>presionar o golpear algo, oponerse a ello o apoyarlo</translation>
    </message>
    <message>
        <source>Against says that something presses on or hits something, or that someone opposes it; for that they support it.</source>
        <translation>Against indica que algo presiona o golpea otra cosa, o que alguien se opone a ella; for, que la apoya.</translation>
    </message>
    <message>
        <source>exception or contrast</source>
        <translation>excepción o contraste</translation>
    </message>
    <message>
        <source>something left out, or true all the same</source>
        <translation>algo que se deja fuera, o que es cierto de todos modos</translation>
    </message>
    <message>
        <source>Except and apart from leave something out; despite says that something is true all the same.</source>
        <translation>Except y apart from dejan algo fuera; despite indica que algo es cierto de todos modos.</translation>
    </message>
    <message>
        <source>amounts and measures</source>
        <translation>cantidades y medidas</translation>
    </message>
    <message>
        <source>an amount, a rate or a measure</source>
        <translation>una cantidad, una tasa o una medida</translation>
    </message>
    <message>
        <source>By, at, over, under and per give amounts, speeds, differences and rates.</source>
        <translation>By, at, over, under y per indican cantidades, velocidades, diferencias y tasas.</translation>
    </message>
    <message>
        <source>close to something, or on one of its sides</source>
        <translation>cerca de algo, delante o detrás</translation>
    </message>
    <message>
        <source>the place a movement ends at, or its direction</source>
        <translation>el lugar donde termina un movimiento, o su dirección</translation>
    </message>
    <message>
        <source>the place a movement starts, or the source of something</source>
        <translation>el lugar donde empieza un movimiento, o el origen de algo</translation>
    </message>
    <message>
        <source>the path a movement takes</source>
        <translation>el camino a lo largo de algo, a través de algo o pasando junto a algo</translation>
    </message>
    <message>
        <source>the verb before it needs a particular preposition</source>
        <translation>el verbo anterior pide una preposición concreta</translation>
    </message>
    <message>
        <source>the adjective before it needs a particular preposition</source>
        <translation>el adjetivo anterior pide una preposición concreta</translation>
    </message>
    <message>
        <source>the noun before it needs a particular preposition</source>
        <translation>el sustantivo anterior pide una preposición concreta</translation>
    </message>
    <message>
        <source>a fixed expression, learned whole</source>
        <translation>parte de una expresión fija</translation>
    </message>
    <message>
        <source>who receives it, or its purpose</source>
        <translation>a quién va destinado, o para qué sirve</translation>
    </message>
    <message>
        <source>a likeness, or the role something has</source>
        <translation>cómo es algo, o qué papel tiene</translation>
    </message>
</context>
<context>
    <name>SentencePreview</name>
    <message>
        <source>Pre&amp;view of the sentence:</source>
        <extracomment>Sentence-bank editor: caption over the drawings of the sentence under the cursor.</extracomment>
        <translation>&amp;Vista previa de la frase:</translation>
    </message>
    <message>
        <source>Three &amp;more</source>
        <extracomment>Sentence-bank editor: draws the sentence under the cursor three more times.</extracomment>
        <translation>Tres &amp;más</translation>
    </message>
    <message>
        <source>Preview: the sentence under the cursor, drawn three times</source>
        <extracomment>Sentence-bank editor: read out for the preview of the sentence under the cursor.</extracomment>
        <translation>Vista previa: la frase bajo el cursor, generada tres veces</translation>
    </message>
    <message>
        <source>Draw the sentence three more times</source>
        <extracomment>Sentence-bank editor: read out for the button that draws three more.</extracomment>
        <translation>Generar la frase tres veces más</translation>
    </message>
    <message>
        <source>Put the cursor on a sentence to see it drawn.</source>
        <extracomment>Sentence-bank editor: the preview when the cursor stands on no sentence.</extracomment>
        <translation>Ponga el cursor en una frase para verla generada.</translation>
    </message>
    <message>
        <source>This sentence, or a list it draws from, has a fault; see the faults below.</source>
        <extracomment>Sentence-bank editor: the preview of a sentence the check finds a fault in.</extracomment>
        <translation>Esta frase, o una lista de la que toma palabras, tiene un error; vea los errores abajo.</translation>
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
        <translation>Gramática inglesa: preposiciones.</translation>
    </message>
    <message>
        <source>Question:</source>
        <extracomment>Heading above the sentence, seen only before the window starts; the program shows the heading &quot;Question&quot; or &quot;Question 3/20&quot; here.</extracomment>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Type each preposition over its blank. F3 selects the next blank, Enter answers and then asks the next question, Shift+Enter starts a new line.</source>
        <extracomment>F3, Enter and Shift+Enter are key names; write them as the keys are labelled in your language.</extracomment>
        <translation>Escriba cada preposición sobre su hueco. F3 selecciona el hueco siguiente, Intro responde y después plantea la pregunta siguiente, Mayús+Intro inicia una línea nueva.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>memo</comment>
        <extracomment>Screen-reader name of the box that holds the sentence to complete.</extracomment>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <extracomment>Heading above the box that shows the correct sentence.</extracomment>
        <translation>Respuesta correcta:</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <extracomment>Screen-reader name of the box that shows the correct sentence.</extracomment>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>Heading above the score boxes.</extracomment>
        <translation>Evaluación:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Evaluation: how many questions have been asked so far (a count, not a button).
----------
Evaluation box: how many questions have been asked so far.</extracomment>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Evaluation: how many answers were right (a count).
----------
Evaluation box: how many answers were right.</extracomment>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Evaluation: how many answers were wrong (a count).
----------
Evaluation box: how many answers were wrong.</extracomment>
        <translation>Incorrectas</translation>
    </message>
    <message>
        <source>No answer</source>
        <extracomment>Evaluation: how many questions were skipped without an answer (a count).
----------
Evaluation box: how many questions were skipped.</extracomment>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Evaluation: the score in percent.
----------
Evaluation box: the score in percent.</extracomment>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Button that shows the next sentence (choose a verb or a noun, as buttons read in your language); the letter after &amp; is its Alt shortcut.</extracomment>
        <translation>Pre&amp;guntar</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>Preguntar</translation>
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
        <translation>&amp;Prueba</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Opciones</translation>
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
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Test menu: start a new test.</extracomment>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Test menu: end the program.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows the program&apos;s name and version.</extracomment>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <extracomment>Error box text when an error has no message of its own.</extracomment>
        <translation>Se ha producido un error inesperado</translation>
    </message>
    <message>
        <source>Press OK to continue, or Abort to end the program.</source>
        <extracomment>Last line of the error box; OK and Abort are its buttons, named as your desktop names them.</extracomment>
        <translation>Pulse Aceptar para continuar o Interrumpir para terminar el programa.</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets.</extracomment>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>This file already exists:
%1

Do you want to replace it?</source>
        <extracomment>%1 is the path of an exercise sheet.</extracomment>
        <translation>Este archivo ya existe:
%1

¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>These files already exist:
%1

Do you want to replace them?</source>
        <extracomment>%1 lists the paths of both exercise sheets, one a line.</extracomment>
        <translation>Estos archivos ya existen:
%1

¿Desea reemplazarlos?</translation>
    </message>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <extracomment>Caption of the About box; Quorvel is the program&apos;s name.</extracomment>
        <translation>Acerca de «Quorvel»</translation>
    </message>
    <message>
        <source>English grammar:
Prepositions exercise generator.

Version %1</source>
        <extracomment>About box; %1 is the version number.</extracomment>
        <translation>Gramática inglesa:
Generador de ejercicios de preposiciones.

Versión %1</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks.</extracomment>
        <translation>También se ha cambiado el resto de la frase.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a test.</extracomment>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence: question %1 of %2, for example &quot;Question 3/20&quot;.</extracomment>
        <translation>Pregunta %1/%2</translation>
    </message>
    <message>
        <source>All questions done. Prepositions test finished.</source>
        <translation>Todas las preguntas completadas. Prueba de preposiciones terminada.</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <extracomment>Shown in the correct-answer box after a right answer.</extracomment>
        <translation>¡Su respuesta es correcta!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <extracomment>Error after Options &gt; Number of questions; %1 is what the learner typed.</extracomment>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <extracomment>Error while writing an exercise sheet; %1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>No se puede crear el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>The name contains a character that file names cannot hold</source>
        <extracomment>Reason why an exercise sheet could not be written.</extracomment>
        <translation>El nombre contiene un carácter que no se admite en los nombres de archivo</translation>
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
        <translation>Sin respuesta. Las preposiciones son: %1.</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too. The prepositions are: %1.</source>
        <extracomment>Screen-reader text; %1 lists the prepositions.</extracomment>
        <translation>También se ha cambiado el resto de la frase. Las preposiciones son: %1.</translation>
    </message>
    <message>
        <source>Blank %1: left empty, correct is %2.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 the right preposition.</extracomment>
        <translation>Hueco %1: se ha dejado vacío, la respuesta correcta es %2.</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>Hueco %1: ha escrito %2, la respuesta correcta es %3.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <extracomment>Button beside OK in the message at the end of a test, shown when sentences are due: starts a practice of them, as Test &gt; Practise mistakes does. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Practicar los errores</translation>
    </message>
    <message>
        <source>&amp;Review last test</source>
        <translation>&amp;Revisar la última prueba</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>&amp;Borrar mi historial...</translation>
    </message>
    <message>
        <source>&amp;Open sentence bank...</source>
        <translation>&amp;Abrir banco de frases...</translation>
    </message>
    <message>
        <source>&amp;Built-in sentences</source>
        <translation>&amp;Frases incorporadas</translation>
    </message>
    <message>
        <source>&amp;Print exercise...</source>
        <translation>&amp;Imprimir ejercicio...</translation>
    </message>
    <message>
        <source>&amp;Save sentences as bank...</source>
        <translation>&amp;Guardar las frases como banco...</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>Gramática inglesa: %1</translation>
    </message>
    <message>
        <source>Creating the PDF exercise...</source>
        <translation>Creando el ejercicio en PDF...</translation>
    </message>
    <message>
        <source>Create P&amp;DF exercise...</source>
        <translation>Crear ejercicio en P&amp;DF...</translation>
    </message>
    <message>
        <source>Answer by &amp;choosing</source>
        <extracomment>Options menu, a check mark: four prepositions are offered for each blank, to choose by button or number key instead of typing. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Responder &amp;eligiendo</translation>
    </message>
    <message>
        <source>%1. Blank %2 of %3 selected</source>
        <extracomment>Screen-reader description of the sentence box while answering by choosing: %1 is the heading such as &quot;Question 3/20&quot;, then which blank of how many the options fill.</extracomment>
        <translation>%1. Hueco %2 de %3 seleccionado</translation>
    </message>
    <message>
        <source>Press Enter or Question for the first sentence.</source>
        <extracomment>Shown greyed in the empty sentence box before the first question; Enter is the key, Question the button&apos;s name.</extracomment>
        <translation>Pulse Intro o «Preguntar» para la primera frase.</translation>
    </message>
    <message>
        <source>&amp;Forgive spaces and capitals</source>
        <extracomment>Options menu, a check mark: a sentence counts as correct when its prepositions are right but written with other capitals or with extra spaces. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Perdonar espacios y mayúsculas</translation>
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
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Practice %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a practice: question %1 of %2, for example &quot;Practice 3/12&quot;.</extracomment>
        <translation>Práctica %1/%2</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter).</source>
        <extracomment>A blank that holds the right preposition with another capital; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>Hueco %1: ha escrito %2, la respuesta correcta es %3 (una mayúscula).</translation>
    </message>
    <message>
        <source>Blank %1: right preposition, extra spaces.</source>
        <extracomment>A blank that holds the right preposition with spaces around it; %1 is its number.</extracomment>
        <translation>Hueco %1: preposición correcta, espacios de más.</translation>
    </message>
    <message>
        <source>Answer &amp;evaluation</source>
        <extracomment>Submenu choosing what false and missing answers cost; its entries such as &quot;1 -1&quot; are formulas and are not translated.</extracomment>
        <translation>E&amp;valuación de las respuestas</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <extracomment>Language menu entry: follow the language of the desktop.</extracomment>
        <translation>&amp;Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Pro&amp;gress...</source>
        <translation>&amp;Progreso...</translation>
    </message>
    <message>
        <source>&amp;Number of questions</source>
        <extracomment>Label of the dialog that asks for the length of the next test (20 to 359).</extracomment>
        <translation>&amp;Número de preguntas</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter and extra spaces).</source>
        <extracomment>A blank with another capital and extra spaces; %1 is its number, %2 what the learner typed without the spaces, %3 the right preposition.</extracomment>
        <translation>Hueco %1: ha escrito %2, la respuesta correcta es %3 (una mayúscula y espacios de más).</translation>
    </message>
    <message>
        <source>Export flashcards for &amp;Anki...</source>
        <extracomment>Extras menu: writes a deck file for the flashcard program Anki.</extracomment>
        <translation>Exportar tarjetas para &amp;Anki...</translation>
    </message>
    <message>
        <source>Export &amp;quiz for a learning platform...</source>
        <extracomment>Extras menu: writes the sentences as a quiz for Moodle or for platforms that import QTI.</extracomment>
        <translation>E&amp;xportar cuestionario para una plataforma de aprendizaje...</translation>
    </message>
    <message>
        <source>A part of Quorvel is missing: %1</source>
        <extracomment>Error when a part of the installed program (a library file) cannot be loaded; %1 is the system&apos;s reason, naming the file.</extracomment>
        <translation>Falta una parte de Quorvel: %1</translation>
    </message>
    <message>
        <source>Daily &amp;goal...</source>
        <extracomment>Options menu: opens a dialog asking how many questions a day the learner means to answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Objetivo &amp;diario...</translation>
    </message>
    <message>
        <source>Second &amp;try before the answer</source>
        <extracomment>Options menu, a check mark: after a false answer the wrong blanks are marked and the learner answers once more before the sentence is scored and the correct one shown. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Segundo intento antes de la respuesta</translation>
    </message>
    <message>
        <source>Not yet right. Correct the sentence and answer once more.</source>
        <translation>Todavía no es correcto. Corrija la frase y responda otra vez.</translation>
    </message>
    <message>
        <source>Not yet right: the marked blanks are wrong. Correct them and answer once more.</source>
        <translation>Todavía no es correcto: los huecos marcados están mal. Corríjalos y responda otra vez.</translation>
    </message>
    <message>
        <source>Wrong blanks: %1.</source>
        <translation>Huecos incorrectos: %1.</translation>
    </message>
    <message>
        <source>All sentences done. Practice finished.</source>
        <extracomment>Message at the end of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>Todas las frases completadas. Práctica terminada.</translation>
    </message>
    <message>
        <source>%1 of %2 correct, %3</source>
        <extracomment>The score under the message at the end of a test: %1 answers right of %2 questions, %3 their share with its percent sign, for example &quot;16 of 20 correct, 80%&quot;.</extracomment>
        <translation>%1 de %2 correctas, %3</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1. The prepositions are: %2.</source>
        <extracomment>Screen-reader text when the learner changed more than the blanks; %1 says what changed (for example &quot;the full stop is missing&quot;), %2 lists the prepositions.</extracomment>
        <translation>También se ha cambiado el resto de la frase: %1. Las preposiciones son: %2.</translation>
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
        <translation>falta el punto final</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; is missing</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>falta un «%1»</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; was added</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>se ha añadido un «%1»</translation>
    </message>
    <message>
        <source>a word was changed: &apos;%1&apos; for &apos;%2&apos;</source>
        <extracomment>A change the learner made to the sentence: %1 is the word the learner wrote in place of the sentence&apos;s word %2 (both English).</extracomment>
        <translation>se ha cambiado una palabra: «%1» en lugar de «%2»</translation>
    </message>
    <message>
        <source>a word is missing: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word left out.</extracomment>
        <translation>falta una palabra: «%1»</translation>
    </message>
    <message>
        <source>a word was added: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word added.</extracomment>
        <translation>se ha añadido una palabra: «%1»</translation>
    </message>
    <message>
        <source>the spaces were changed</source>
        <extracomment>A change the learner made to the sentence: the words are right, their spacing is not.</extracomment>
        <translation>se han cambiado los espacios</translation>
    </message>
    <message>
        <source>several words were changed</source>
        <extracomment>Said instead of naming the changes when the learner changed more than two words of the sentence.</extracomment>
        <translation>se han cambiado varias palabras</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks; %1 says what changed, for example &quot;the full stop is missing&quot;.</extracomment>
        <translation>También se ha cambiado el resto de la frase: %1.</translation>
    </message>
    <message>
        <source>New sentence ban&amp;k...</source>
        <extracomment>Test menu: opens the editor on a new sentence bank.</extracomment>
        <translation>Nuevo ban&amp;co de frases...</translation>
    </message>
    <message>
        <source>&amp;Edit sentence bank...</source>
        <extracomment>Test menu: opens the editor on the sentence bank in use (the built-in sentences as a copy).</extracomment>
        <translation>&amp;Editar banco de frases...</translation>
    </message>
    <message>
        <source>&amp;Number of questions...</source>
        <extracomment>Options menu: opens a dialog asking how many questions the next test has.</extracomment>
        <translation>&amp;Número de preguntas...</translation>
    </message>
    <message>
        <source>&amp;Create exercise file...</source>
        <extracomment>Extras menu: writes a printable questions sheet and its answers sheet.</extracomment>
        <translation>&amp;Crear archivo de ejercicio...</translation>
    </message>
    <message>
        <source>To&amp;pics...</source>
        <extracomment>Options menu: opens a dialog of check boxes, one per topic of the prepositions (time, place, ...); the next tests ask only sentences of the topics checked. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Temas...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Test menu: shows what the blank the cursor stands in asks for, without giving its preposition. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>P&amp;ista</translation>
    </message>
    <message>
        <source>The blanks of this question have no rules to hint at.</source>
        <extracomment>Tooltip of the greyed Test &gt; Hint entry: the sentence bank names no rule for any blank of the question on screen.</extracomment>
        <translation>Los huecos de esta pregunta no tienen reglas para dar una pista.</translation>
    </message>
    <message>
        <source>Correct. Also right here: %1.</source>
        <extracomment>Shown after a right answer that used another accepted preposition; %1 lists the sentence&apos;s own prepositions of those blanks (English), for example &quot;Correct. Also right here: near.&quot;</extracomment>
        <translation>Correcto. Aquí también vale: %1.</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3.</source>
        <extracomment>Under the correct sentence, why a wrong blank takes its preposition: %1 the blank&apos;s number, %2 the preposition (English), %3 the rule&apos;s name, for example &quot;Blank 2: on, days and dates.&quot;</extracomment>
        <translation>Hueco %1: %2, %3.</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3 (%4).</source>
        <extracomment>As &quot;Blank %1: %2, %3.&quot; with %4 the rule&apos;s English examples, for example &quot;Blank 2: on, days and dates (on Monday, on 5 May).&quot;</extracomment>
        <translation>Hueco %1: %2, %3 (%4).</translation>
    </message>
    <message>
        <source>Blank %1: %2</source>
        <extracomment>A hint for the blank the cursor stands in: %1 its number, %2 what the blank asks for without naming the preposition, for example &quot;Blank 1: a day or a date&quot;.</extracomment>
        <translation>Hueco %1: %2</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics: every test asks all its sentences.</source>
        <translation>El banco de frases en uso no nombra temas: cada prueba pregunta todas sus frases.</translation>
    </message>
    <message>
        <source>No printer is installed on this computer. The sheets can be made as a PDF instead, to print elsewhere.</source>
        <extracomment>Extras &gt; Print exercise... on a computer without a printer.</extracomment>
        <translation>No hay ninguna impresora instalada en este equipo. Las hojas pueden crearse en PDF para imprimirlas en otro lugar.</translation>
    </message>
    <message>
        <source>Make a &amp;PDF...</source>
        <extracomment>Button of the no-printer message: opens Extras &gt; Create PDF exercise... instead.</extracomment>
        <translation>Crear un &amp;PDF...</translation>
    </message>
    <message>
        <source>Listen to the sentence</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button with a loudspeaker beside Answer: reads the sentence aloud (before the answer with a pause at each blank, after it whole).</extracomment>
        <translation>Escuchar la frase</translation>
    </message>
    <message>
        <source>L&amp;isten</source>
        <extracomment>Test menu: reads the sentence aloud; before the answer the blanks are pauses, after it the whole sentence is read. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Esc&amp;uchar</translation>
    </message>
    <message>
        <source>New listenin&amp;g test</source>
        <extracomment>Test menu: start a test in which each sentence is read aloud whole and the learner types what was heard. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Nueva prueba de escuc&amp;ha</translation>
    </message>
    <message>
        <source>&amp;Read aloud after each answer</source>
        <extracomment>Options menu, a check mark: the correct sentence is read aloud after each answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Leer en voz &amp;alta tras cada respuesta</translation>
    </message>
    <message>
        <source>&amp;Voice...</source>
        <extracomment>Options menu: choose the voice and the speed of the reading aloud. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>V&amp;oz...</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a listening test (Test &gt; New listening test).</extracomment>
        <translation>Escucha</translation>
    </message>
    <message>
        <source>Listening %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a listening test: question %1 of %2, for example &quot;Listening 3/20&quot;.</extracomment>
        <translation>Escucha %1/%2</translation>
    </message>
    <message>
        <source>Install an English voice in the Windows settings to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Windows: no English voice is installed.</extracomment>
        <translation>Instale una voz inglesa en la configuración de Windows para oír las frases.</translation>
    </message>
    <message>
        <source>Install qt6-speech-flite-plugin to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Linux: no speech engine or English voice is installed; qt6-speech-flite-plugin is a package name.</extracomment>
        <translation>Instale qt6-speech-flite-plugin para oír las frases.</translation>
    </message>
    <message>
        <source>Reading the sentences aloud...</source>
        <extracomment>Progress while the sentences of an Anki deck &quot;With sound&quot; are turned into audio.</extracomment>
        <translation>Leyendo las frases en voz alta...</translation>
    </message>
    <message>
        <source>Listen to the sentence (%1)</source>
        <extracomment>Tooltip of the loudspeaker button beside Answer; %1 is its key, Ctrl+L.</extracomment>
        <translation>Escuchar la frase (%1)</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Time</source>
        <extracomment>A topic of prepositions: when, how long, from or until when.</extracomment>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>A topic of prepositions: where something is.</extracomment>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Movement</source>
        <extracomment>A topic of prepositions: direction or path.</extracomment>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Dependent prepositions</source>
        <extracomment>A topic: prepositions required by the word before them (depend on, good at).</extracomment>
        <translation>Preposiciones dependientes</translation>
    </message>
    <message>
        <source>Fixed phrases</source>
        <extracomment>A topic: fixed expressions (by bus, on purpose, at least).</extracomment>
        <translation>Expresiones fijas</translation>
    </message>
    <message>
        <source>Other uses</source>
        <extracomment>A topic: agent, means, purpose, comparison, exception, part (written by, for you).</extracomment>
        <translation>Otros usos</translation>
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
        <translation>Las oraciones de este banco no indican ningún tema.</translation>
    </message>
    <message>
        <source>No sentence of this bank has this topic.</source>
        <extracomment>Over a topic that has no sentence in the bank in use.</extracomment>
        <translation>Ninguna oración de este banco tiene este tema.</translation>
    </message>
</context>
<context>
    <name>TopicsDialog</name>
    <message>
        <source>New tests ask sentences of these topics:</source>
        <extracomment>Options &gt; Topics: above one check box per topic of the prepositions.</extracomment>
        <translation>Las pruebas nuevas preguntan frases de estos temas:</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu bar: the size of the text and the colours.</extracomment>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Larger text</source>
        <extracomment>View menu: the sentences and the feedback in larger type (Ctrl++).</extracomment>
        <translation>Texto más &amp;grande</translation>
    </message>
    <message>
        <source>&amp;Smaller text</source>
        <extracomment>View menu: the sentences and the feedback in smaller type (Ctrl+-).</extracomment>
        <translation>Texto más &amp;pequeño</translation>
    </message>
    <message>
        <source>&amp;Normal text size</source>
        <extracomment>View menu: the sentences and the feedback in the type size of a first start (Ctrl+0).</extracomment>
        <translation>Tamaño &amp;normal del texto</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <extracomment>View menu, a check mark: light text on dark backgrounds in every window.</extracomment>
        <translation>&amp;Oscuro</translation>
    </message>
</context>
<context>
    <name>VoiceDialog</name>
    <message>
        <source>&amp;Try</source>
        <extracomment>Voice dialog: button that reads a sample sentence with the voice and rate chosen.</extracomment>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>Caption of Options &gt; Voice.</extracomment>
        <translation>Voz</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <extracomment>Voice dialog: the speech engine (a program installed in the system).</extracomment>
        <translation>&amp;Motor:</translation>
    </message>
    <message>
        <source>V&amp;oice:</source>
        <extracomment>Voice dialog: the English voices the engine offers.</extracomment>
        <translation>&amp;Voz:</translation>
    </message>
    <message>
        <source>&amp;Rate:</source>
        <extracomment>Voice dialog: how fast the voice reads, slow to the left.</extracomment>
        <translation>Velo&amp;cidad:</translation>
    </message>
</context>
<context>
    <name>WrittenMessage</name>
    <message>
        <source>Show in &amp;folder</source>
        <extracomment>Button of the message after a file is written: opens its folder in the file manager.</extracomment>
        <translation>Mostrar en la &amp;carpeta</translation>
    </message>
    <message>
        <source>Nothing on this computer can open it. The file is here:
%1</source>
        <extracomment>The desktop has no program to open a file or folder with; %1 is the file&apos;s full path.</extracomment>
        <translation>Ningún programa de este equipo puede abrirlo. El archivo está aquí:
%1</translation>
    </message>
    <message>
        <source>Written: %1 (1 question).</source>
        <extracomment>%1 is the name of the file written.</extracomment>
        <translation>Escrito: %1 (1 pregunta).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln questions).</source>
        <extracomment>%1 is the name of the file written; every version&apos;s questions counted.</extracomment>
        <translation>
            <numerusform>Escrito: %1 (%Ln pregunta).</numerusform>
            <numerusform>Escrito: %1 (%Ln preguntas).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 card).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>Escrito: %1 (1 tarjeta).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln cards).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>
            <numerusform>Escrito: %1 (%Ln tarjeta).</numerusform>
            <numerusform>Escrito: %1 (%Ln tarjetas).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 sentence).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>Escrito: %1 (1 frase).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln sentences).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>
            <numerusform>Escrito: %1 (%Ln frase).</numerusform>
            <numerusform>Escrito: %1 (%Ln frases).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>no es una base de datos SQLite</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>el archivo está truncado</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2) and cannot be renamed aside. Your answers are not being kept.</source>
        <translation>El historial %1 no se puede leer (%2) ni se puede renombrar para apartarlo. Sus respuestas no se están guardando.</translation>
    </message>
    <message>
        <source>The record %1 could not be read (%2). It has been renamed to %3, and a fresh record has been started.</source>
        <translation>No se pudo leer el historial %1 (%2). Se ha renombrado a %3 y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2). Your answers are not being kept.</source>
        <translation>El historial %1 no se puede leer (%2). Sus respuestas no se están guardando.</translation>
    </message>
    <message>
        <source>Your answers are not being kept: the record %1 cannot be written (%2).</source>
        <translation>Sus respuestas no se están guardando: no se puede escribir en el historial %1 (%2).</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>The record %1 was written by a newer version of Quorvel. It is left as it is, and your answers are not being kept.</source>
        <translation>El historial %1 se escribió con una versión más reciente de Quorvel. Se deja tal como está y sus respuestas no se están guardando.</translation>
    </message>
    <message>
        <source>it holds other data</source>
        <translation>contiene otros datos</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be written (%2).</source>
        <translation>Sus respuestas ya no se están guardando: no se puede escribir en el historial %1 (%2).</translation>
    </message>
    <message>
        <source>it cannot be renamed</source>
        <translation>no se puede renombrar</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be read (%2).</source>
        <translation>Sus respuestas ya no se están guardando: no se puede leer el historial %1 (%2).</translation>
    </message>
    <message>
        <source>the record is not open</source>
        <translation>el historial no está abierto</translation>
    </message>
    <message>
        <source>template %1 of the sentence bank &quot;%2&quot; is unknown</source>
        <translation>la plantilla %1 del banco de frases «%2» es desconocida</translation>
    </message>
</context>
<context>
    <name>quorvel::exercise::SheetTexts</name>
    <message>
        <source>English Grammar: Prepositions.</source>
        <translation>Gramática inglesa: preposiciones.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Version %1 of %2</source>
        <translation>Versión %1 de %2</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>Gramática inglesa: %1</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntuación:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Semilla %1</translation>
    </message>
    <message>
        <source>Version %1: %2 blanks</source>
        <translation>Versión %1: %2 huecos</translation>
    </message>
    <message>
        <source>Topics: %1</source>
        <translation>Temas: %1</translation>
    </message>
</context>
</TS>

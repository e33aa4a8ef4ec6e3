<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AnkiExportDialog</name>
    <message>
        <source>Export flashcards for Anki</source>
        <extracomment>Title of the dialog that writes a deck file for the flashcard program Anki.</extracomment>
        <translation>Exporter des fiches pour Anki</translation>
    </message>
    <message>
        <source>&amp;My mistakes</source>
        <extracomment>Choice: the sentences the learner has not learned yet.</extracomment>
        <translation>&amp;Mes erreurs</translation>
    </message>
    <message>
        <source>Sentences of the &amp;bank in use</source>
        <extracomment>Choice: every sentence of the sentence bank the drill uses now.</extracomment>
        <translation>Phrases de la &amp;banque utilisée</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Choisir...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Choisir le fichier</translation>
    </message>
    <message>
        <source>Sentences not learned yet: %1. Each comes as you last missed it, with what you wrote then.</source>
        <translation>Phrases pas encore apprises : %1. Chacune telle que vous l&apos;avez manquée la dernière fois, avec ce que vous aviez écrit.</translation>
    </message>
    <message>
        <source>The record holds no mistakes yet.</source>
        <translation>L&apos;historique ne contient encore aucune erreur.</translation>
    </message>
    <message>
        <source>Every sentence of the bank once: %1 cards.</source>
        <extracomment>%1 is the number of sentences in the bank.</extracomment>
        <translation>Chaque phrase de la banque une fois : %1 fiches.</translation>
    </message>
    <message>
        <source>Quorvel flashcards.apkg</source>
        <extracomment>The proposed name of the deck file; keep the extension .apkg.</extracomment>
        <translation>Fiches Quorvel.apkg</translation>
    </message>
    <message>
        <source>Anki deck (*.apkg)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Paquet Anki (*.apkg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>With &amp;sound</source>
        <extracomment>Check box: each card&apos;s sentence is also read aloud (an audio file in the deck).</extracomment>
        <translation>Avec le &amp;son</translation>
    </message>
</context>
<context>
    <name>AnswerChoices</name>
    <message>
        <source>Click a preposition, or press its number in the question box, to put it into the selected blank.</source>
        <extracomment>Tooltip of the row of four prepositions below the sentence.</extracomment>
        <translation>Cliquez sur une préposition, ou tapez son numéro dans la zone de la question, pour la placer dans le blanc sélectionné.</translation>
    </message>
    <message>
        <source>Prepositions to choose from</source>
        <extracomment>Screen-reader name of the row of four prepositions to choose from.</extracomment>
        <translation>Prépositions au choix</translation>
    </message>
    <message>
        <source>Option %1: %2</source>
        <extracomment>Screen-reader name of an option button: %1 is its number (the key that chooses it), %2 the English preposition it puts into the blank.</extracomment>
        <translation>Option %1 : %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <extracomment>Screen-reader name of an option button while no blank is selected; %1 is its number.</extracomment>
        <translation>Option %1</translation>
    </message>
</context>
<context>
    <name>BankDialogs</name>
    <message>
        <source>Open sentence bank</source>
        <translation>Ouvrir une banque de phrases</translation>
    </message>
    <message>
        <source>Save sentences as bank</source>
        <translation>Enregistrer les phrases comme banque</translation>
    </message>
    <message>
        <source>Sentence banks (*.qvbank)</source>
        <translation>Banques de phrases (*.qvbank)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Sentences.qvbank</source>
        <translation>Phrases.qvbank</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be used; the sentences in use stay.</source>
        <translation>La banque de phrases %1 ne peut pas être utilisée&#xa0;; les phrases actuelles sont conservées.</translation>
    </message>
    <message>
        <source>... and 1 more error</source>
        <translation>... et 1 autre erreur</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more errors</source>
        <translation>
            <numerusform>... et %n autre erreur</numerusform>
            <numerusform>... et %n autres erreurs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankEditor</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Sentence-bank editor: the File menu.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Sentence-bank editor: the Edit menu.</extracomment>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Sentence-bank editor, File menu.</extracomment>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <extracomment>Sentence-bank editor, File menu: save under another name.</extracomment>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Use in the drill</source>
        <extracomment>Sentence-bank editor, File menu: the saved bank becomes the bank the drill asks from.</extracomment>
        <translation>&amp;Utiliser dans l&apos;exercice</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Sentence-bank editor, File menu: close the editor window.</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Sentence-bank editor, Edit menu.</extracomment>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Next fault</source>
        <extracomment>Sentence-bank editor, Edit menu: moves the cursor to the next fault the check found.</extracomment>
        <translation>Erreur &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Bank text:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s text.</extracomment>
        <translation>&amp;Texte de la banque :</translation>
    </message>
    <message>
        <source>Fa&amp;ults:</source>
        <extracomment>Sentence-bank editor: caption over the list of faults the check found.</extracomment>
        <translation>E&amp;rreurs :</translation>
    </message>
    <message>
        <source>&amp;Word lists:</source>
        <extracomment>Sentence-bank editor: caption over the bank&apos;s word lists.</extracomment>
        <translation>&amp;Listes de mots :</translation>
    </message>
    <message>
        <source>Text of the sentence bank</source>
        <extracomment>Sentence-bank editor: read out for the text of the bank.</extracomment>
        <translation>Texte de la banque de phrases</translation>
    </message>
    <message>
        <source>Faults the check found, with line and column</source>
        <extracomment>Sentence-bank editor: read out for the list of faults.</extracomment>
        <translation>Erreurs trouvées par la vérification, avec ligne et colonne</translation>
    </message>
    <message>
        <source>Word lists, each with the number of its entries</source>
        <extracomment>Sentence-bank editor: read out for the word lists.</extracomment>
        <translation>Listes de mots, chacune avec le nombre de ses entrées</translation>
    </message>
    <message>
        <source>Counts of the bank</source>
        <extracomment>Sentence-bank editor: read out for the counts of the bank.</extracomment>
        <translation>Décomptes de la banque</translation>
    </message>
    <message>
        <source>The counts come once the faults are mended.</source>
        <extracomment>Sentence-bank editor: in place of the bank&apos;s counts while the check finds faults.</extracomment>
        <translation>Les décomptes viendront une fois les erreurs corrigées.</translation>
    </message>
    <message>
        <source>1 sentence</source>
        <extracomment>Sentence-bank editor: count of a bank&apos;s sentences.</extracomment>
        <translation>1 phrase</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sentences</source>
        <translation>
            <numerusform>%Ln phrase</numerusform>
            <numerusform>%Ln phrases</numerusform>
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
            <numerusform>%Ln listes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 preposition group</source>
        <extracomment>Sentence-bank editor: count of the [preposition] groups of all sentences.</extracomment>
        <translation>1 groupe de prépositions</translation>
    </message>
    <message numerus="yes">
        <source>%Ln preposition groups</source>
        <translation>
            <numerusform>%Ln groupe de prépositions</numerusform>
            <numerusform>%Ln groupes de prépositions</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>Sentence-bank editor: the counts of a bank without faults, as &quot;26 sentences, 4 lists, 44 preposition groups&quot;.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1[*] - Sentence bank editor</source>
        <translation>%1[*] – Éditeur de banque de phrases</translation>
    </message>
    <message>
        <source>%1[*] (has faults) - Sentence bank editor</source>
        <translation>%1[*] (avec erreurs) – Éditeur de banque de phrases</translation>
    </message>
    <message>
        <source>The sentence bank was not saved; the file stays as it was.</source>
        <extracomment>Sentence-bank editor: saving failed; the reason follows.</extracomment>
        <translation>La banque de phrases n&apos;a pas été enregistrée ; le fichier reste tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>The sentence bank %1 has changes that are not saved.</source>
        <extracomment>Sentence-bank editor, on closing; %1 is the bank&apos;s file name.</extracomment>
        <translation>La banque de phrases %1 a des modifications non enregistrées.</translation>
    </message>
</context>
<context>
    <name>BankEditors</name>
    <message>
        <source>New sentence bank</source>
        <extracomment>Sentence-bank editor: the name of a new bank until it is saved.</extracomment>
        <translation>Nouvelle banque de phrases</translation>
    </message>
    <message>
        <source>Copy of the built-in sentences</source>
        <extracomment>Sentence-bank editor: the name of the built-in sentences&apos; copy until it is saved.</extracomment>
        <translation>Copie des phrases intégrées</translation>
    </message>
    <message>
        <source>The sentence bank %1 cannot be read: %2</source>
        <extracomment>Sentence-bank editor: the bank in use cannot be read again; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>La banque de phrases %1 ne peut pas être lue : %2</translation>
    </message>
</context>
<context>
    <name>BankTemplate</name>
    <message>
        <source>My sentences</source>
        <extracomment>Title of a new sentence bank, shown above the drill while it is in use.</extracomment>
        <translation>Mes phrases</translation>
    </message>
    <message>
        <source>A line starting with # is a comment; blank lines are left out.</source>
        <translation>Une ligne commençant par # est un commentaire ; les lignes vides sont ignorées.</translation>
    </message>
    <message>
        <source>A word list: &quot;list NAME: entry | entry&quot;. In a sentence, {NAME} is filled with one of its entries.</source>
        <extracomment>Comment in a new sentence bank; keep list, NAME and {NAME} as they are.</extracomment>
        <translation>Une liste de mots : &quot;list NOM: entrée | entrée&quot;. Dans une phrase, {NOM} est remplacé par une de ses entrées.</translation>
    </message>
    <message>
        <source>A sentence: each preposition to find stands in brackets.</source>
        <extracomment>Comment in a new sentence bank.</extracomment>
        <translation>Une phrase : chaque préposition à trouver est entre crochets.</translation>
    </message>
    <message>
        <source>The whole format: the section &quot;Your own sentences&quot; of the README, or &quot;man quorvel&quot;.</source>
        <extracomment>Comment in a new sentence bank: where the format is told in full.</extracomment>
        <translation>Le format complet : la section &quot;Your own sentences&quot; du README, ou &quot;man quorvel&quot;.</translation>
    </message>
</context>
<context>
    <name>DailyGoal</name>
    <message>
        <source>&amp;Questions a day</source>
        <extracomment>Label of the Options &gt; Daily goal dialog: how many questions a day.</extracomment>
        <translation>&amp;Questions par jour</translation>
    </message>
    <message>
        <source>Today: %1 of %2</source>
        <extracomment>The main window&apos;s status line: %1 questions counted today (a day starts at 4 in the morning), %2 the daily goal (Options &gt; Daily goal).</extracomment>
        <translation>Aujourd&apos;hui&#xa0;: %1 sur %2</translation>
    </message>
</context>
<context>
    <name>LearnerRecord</name>
    <message>
        <source>There is no test to review yet.</source>
        <translation>Il n&apos;y a encore aucun test à revoir.</translation>
    </message>
    <message>
        <source>There is nothing to review: the record is not open.</source>
        <translation>Il n&apos;y a rien à revoir&#xa0;: l&apos;historique n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>Nothing to practise now.</source>
        <translation>Aucun entraînement à faire pour le moment.</translation>
    </message>
    <message>
        <source>The next sentence is due on %1.</source>
        <translation>La prochaine phrase est à revoir le %1.</translation>
    </message>
    <message>
        <source>Delete your record of every test and answer?
%1

This cannot be undone.</source>
        <translation>Effacer votre historique de tous les tests et de toutes les réponses&#xa0;?
%1

Cette opération est irréversible.</translation>
    </message>
    <message>
        <source>The record %1 could not be deleted: %2.</source>
        <translation>Le fichier d&apos;historique %1 n&apos;a pas pu être supprimé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the due date is written (Qt date format: d day, MMMM month name, yyyy year); the month&apos;s name comes in the interface language.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>The next sentence is due today at %1.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;; %1 is a time of today, such as 4:00 AM.</extracomment>
        <translation>La prochaine phrase est à revoir aujourd&apos;hui à %1.</translation>
    </message>
    <message>
        <source>The next sentence is due tomorrow.</source>
        <extracomment>After &quot;Nothing to practise now.&quot;.</extracomment>
        <translation>La prochaine phrase est à revoir demain.</translation>
    </message>
</context>
<context>
    <name>PdfExerciseDialog</name>
    <message>
        <source>Create PDF exercise</source>
        <translation>Créer un exercice PDF</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versions&#xa0;:</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>A different sheet for every pupil, each with its own key</source>
        <translation>Une feuille différente pour chaque élève, chacune avec son propre corrigé</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier&#xa0;:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Choisir...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Choisir le fichier</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>P&amp;hrases&#xa0;:</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Phrases</translation>
    </message>
    <message>
        <source>Sentences on each sheet</source>
        <translation>Phrases sur chaque feuille</translation>
    </message>
    <message>
        <source>Con&amp;tents:</source>
        <translation>C&amp;ontenu&#xa0;:</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Print the questions for the class, keep the keys</source>
        <translation>Imprimer les questions pour la classe, garder les corrigés</translation>
    </message>
    <message>
        <source>Questions and keys</source>
        <translation>Questions et corrigés</translation>
    </message>
    <message>
        <source>Questions only</source>
        <translation>Questions seules</translation>
    </message>
    <message>
        <source>Keys only</source>
        <translation>Corrigés seuls</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>Co&amp;rrigés&#xa0;:</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Corrigés</translation>
    </message>
    <message>
        <source>Complete sentences</source>
        <translation>Phrases complètes</translation>
    </message>
    <message>
        <source>Compact: several versions a page</source>
        <translation>Compact&#xa0;: plusieurs versions par page</translation>
    </message>
    <message>
        <source>&amp;Double-sided printing</source>
        <translation>&amp;Imprimer recto verso</translation>
    </message>
    <message>
        <source>Every sheet and every key starts on the front of a page</source>
        <translation>Chaque feuille et chaque corrigé commence au recto d&apos;une page</translation>
    </message>
    <message>
        <source>&amp;Word box</source>
        <translation>Encadré de &amp;mots</translation>
    </message>
    <message>
        <source>The prepositions of the sheet in a box under the name, to choose from</source>
        <translation>Les prépositions de la feuille dans un encadré sous le nom, à choisir</translation>
    </message>
    <message>
        <source>Print exercise</source>
        <translation>Imprimer l&apos;exercice</translation>
    </message>
    <message>
        <source>Written: %1 (1 page).</source>
        <translation>Écrit&#xa0;: %1 (1 page).</translation>
    </message>
    <message>
        <source>Written: %1 (%2 pages).</source>
        <translation>Écrit&#xa0;: %1 (%2 pages).</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Heading:</source>
        <translation>&amp;En-tête :</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>Co&amp;nsignes :</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Consignes</translation>
    </message>
    <message>
        <source>School or c&amp;lass:</source>
        <translation>École o&amp;u classe :</translation>
    </message>
    <message>
        <source>School or class</source>
        <translation>École ou classe</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>&amp;Taille des caractères :</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>Taille des caractères</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>&amp;Room for writing:</source>
        <translation>Esp&amp;ace pour écrire :</translation>
    </message>
    <message>
        <source>Room for writing</source>
        <translation>Espace pour écrire</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>Po&amp;lice :</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>Thèmes :</translation>
    </message>
    <message>
        <source>Complete sentences with each answer&apos;s rule</source>
        <extracomment>The keys&apos; choice: each complete sentence, with the rule of each answer under it.</extracomment>
        <translation>Phrases complètes avec la règle de chaque réponse</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Période&#xa0;:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Toute la période</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Export the record as CSV</source>
        <translation>Exporter l&apos;historique au format CSV</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>Effacer mon &amp;historique...</translation>
    </message>
    <message>
        <source>Forget my history</source>
        <translation>Effacer mon historique</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>&amp;Success per test</source>
        <translation>&amp;Réussite par test</translation>
    </message>
    <message>
        <source>Chart of success per test</source>
        <translation>Graphique de la réussite par test</translation>
    </message>
    <message>
        <source>Success per test</source>
        <translation>Réussite par test</translation>
    </message>
    <message>
        <source>P&amp;repositions</source>
        <translation>Prép&amp;ositions</translation>
    </message>
    <message>
        <source>Chart of the hit rate per preposition</source>
        <translation>Graphique du taux de réussite par préposition</translation>
    </message>
    <message>
        <source>Hit rate per preposition</source>
        <translation>Taux de réussite par préposition</translation>
    </message>
    <message>
        <source>&amp;Confusions</source>
        <translation>&amp;Confusions</translation>
    </message>
    <message>
        <source>The ten most frequent confusions</source>
        <translation>Les dix confusions les plus fréquentes</translation>
    </message>
    <message>
        <source>&amp;Totals and boxes</source>
        <translation>&amp;Totaux et boîtes</translation>
    </message>
    <message>
        <source>Totals and boxes</source>
        <translation>Totaux et boîtes</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Progress &gt; Topics, the header of the column whose cells start a practice of their row&apos;s rule.</extracomment>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: once</source>
        <translation>%1 écrit au lieu de %2&#xa0;: une fois</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right: %3 times</source>
        <translation>%1 écrit au lieu de %2&#xa0;: %3 fois</translation>
    </message>
    <message>
        <source>The record %1 could not be opened, so there is no progress to show.</source>
        <translation>Le fichier d&apos;historique %1 n&apos;a pas pu être ouvert, il n&apos;y a donc aucune progression à afficher.</translation>
    </message>
    <message>
        <source>The record %1 could not be read: %2.</source>
        <translation>Le fichier d&apos;historique %1 n&apos;a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No tests yet</source>
        <translation>Aucun test pour l&apos;instant</translation>
    </message>
    <message>
        <source>No tests in this period</source>
        <translation>Aucun test sur cette période</translation>
    </message>
    <message>
        <source>Tests: %1 (practice: %2). Counted questions: %3, %4 answered correctly. Sentences due for practice now: %5.</source>
        <translation>Tests&#xa0;: %1 (entraînements&#xa0;: %2). Questions comptées&#xa0;: %3, dont %4 de réponses correctes. Phrases à revoir maintenant&#xa0;: %5.</translation>
    </message>
    <message>
        <source>Start of the test</source>
        <translation>Début du test</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Tests: %1, from %2 to %3, success between %4 and %5. The table beside the chart lists every test.</source>
        <translation>Tests&#xa0;: %1, du %2 au %3, réussite entre %4 et %5. Le tableau à côté du graphique présente tous les tests.</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correctes</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Fausses</translation>
    </message>
    <message>
        <source>%1 of %2: %3 questions, %4 correct, %5 false, success %6</source>
        <translation>%1 du %2&#xa0;: %3 questions, %4 correctes, %5 fausses, réussite %6</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage, %1 its figure: where the sign stands and whether a (no-break) space parts them. The sign itself is the language&apos;s own.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation>Taux de réussite</translation>
    </message>
    <message>
        <source>%1 (1 blank)</source>
        <translation>%1 (1 trou)</translation>
    </message>
    <message>
        <source>%1 (%2 blanks)</source>
        <translation>%1 (%2 trous)</translation>
    </message>
    <message>
        <source>Blanks filled right</source>
        <translation>Trous bien remplis</translation>
    </message>
    <message>
        <source>Prepositions: %1, weakest first. Weakest: %2, %3 of %4 blanks; strongest: %5, %6 of %7 blanks. The table beside the chart lists every one.</source>
        <translation>Prépositions&#xa0;: %1, de la plus faible à la plus forte. La plus faible&#xa0;: %2, %3 de %4 trous&#xa0;; la plus forte&#xa0;: %5, %6 de %7 trous. Le tableau à côté du graphique les présente toutes.</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>Préposition</translation>
    </message>
    <message>
        <source>Blanks</source>
        <translation>Trous</translation>
    </message>
    <message>
        <source>Filled right</source>
        <translation>Bien remplis</translation>
    </message>
    <message>
        <source>%1: %2 of %3 blanks filled right, %4</source>
        <translation>%1&#xa0;: %2 trous sur %3 bien remplis, %4</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Where this was right</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Nombre de fois</translation>
    </message>
    <message>
        <source>Tests in the period</source>
        <translation>Tests sur la période</translation>
    </message>
    <message>
        <source>of them practice</source>
        <translation>dont entraînements</translation>
    </message>
    <message>
        <source>Counted questions</source>
        <translation>Questions comptées</translation>
    </message>
    <message>
        <source>answered correctly</source>
        <translation>réponses correctes</translation>
    </message>
    <message>
        <source>answered falsely</source>
        <translation>réponses fausses</translation>
    </message>
    <message>
        <source>left without an answer</source>
        <translation>sans réponse</translation>
    </message>
    <message>
        <source>Sentences of the bank never asked</source>
        <translation>Phrases de la banque jamais posées</translation>
    </message>
    <message>
        <source>Sentences in box %1 (missed, being relearned)</source>
        <translation>Phrases dans la boîte %1 (ratées, en cours de réapprentissage)</translation>
    </message>
    <message>
        <source>Sentences in box %1 (known)</source>
        <translation>Phrases dans la boîte %1 (acquises)</translation>
    </message>
    <message>
        <source>Sentences due for practice now</source>
        <translation>Phrases à revoir maintenant</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Indicateur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The record could not be exported to %1: %2.</source>
        <translation>L&apos;historique n&apos;a pas pu être exporté vers %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Export the record</source>
        <translation>Exporter l&apos;historique</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1, by choosing</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;: a test answered with the option buttons.</extracomment>
        <translation>%1, par choix</translation>
    </message>
    <message>
        <source>of them answered by choosing</source>
        <translation>dont réponses par choix</translation>
    </message>
    <message>
        <source>%1, spaces and capitals forgiven</source>
        <extracomment>%1 is &quot;Test&quot;, &quot;Practice&quot; or &quot;Test, by choosing&quot;: a test scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>%1, espaces et majuscules pardonnés</translation>
    </message>
    <message>
        <source>of them with spaces and capitals forgiven</source>
        <extracomment>Tests scored with Options &gt; Forgive spaces and capitals on.</extracomment>
        <translation>dont espaces et majuscules pardonnés</translation>
    </message>
    <message>
        <source>Chart of the ten most frequent confusions</source>
        <translation>Graphique des dix confusions les plus fréquentes</translation>
    </message>
    <message>
        <source>wrote %1 where %2 was right</source>
        <extracomment>Label of a bar in the chart of confusions: %1 is what the learner wrote, %2 the preposition that was right.</extracomment>
        <translation>%1 écrit au lieu de %2</translation>
    </message>
    <message>
        <source>The ten most frequent confusions, the most frequent first. The table beside the chart lists them.</source>
        <translation>Les dix confusions les plus fréquentes, la plus fréquente en premier. Le tableau à côté du graphique les énumère.</translation>
    </message>
    <message>
        <source>Spelling slips</source>
        <extracomment>Blanks of false answers that held a word which is no preposition of the bank (a typo such as &quot;befor&quot;); they are not confusions.</extracomment>
        <translation>Fautes d&apos;orthographe</translation>
    </message>
    <message>
        <source>&amp;Days ahead</source>
        <extracomment>Tab of the daily goal&apos;s streak and of the sentences due on each of the next 14 days.</extracomment>
        <translation>&amp;Jours à venir</translation>
    </message>
    <message>
        <source>Chart of the sentences due on each of the next 14 days</source>
        <translation>Graphique des phrases à revoir chacun des 14 prochains jours</translation>
    </message>
    <message>
        <source>Sentences due on each of the next 14 days</source>
        <translation>Phrases à revoir chacun des 14 prochains jours</translation>
    </message>
    <message>
        <source>Questions counted today</source>
        <extracomment>A day starts at 4 in the morning, so a late-night test counts for the day before.</extracomment>
        <translation>Questions comptées aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Days in a row with the daily goal met</source>
        <extracomment>The daily goal is set with Options &gt; Daily goal in the main window.</extracomment>
        <translation>Jours d&apos;affilée avec l&apos;objectif quotidien atteint</translation>
    </message>
    <message>
        <source>Sentences due</source>
        <translation>Phrases à revoir</translation>
    </message>
    <message>
        <source>Day, today first</source>
        <extracomment>Axis of the chart of sentences due: the next 14 days, today first; today&apos;s bar also holds the sentences due earlier.</extracomment>
        <translation>Jour, aujourd&apos;hui en premier</translation>
    </message>
    <message>
        <source>Sentences due on each of the next %1 days, today first: %2 today. Days in a row with the daily goal met: %3. The table beside the chart lists every day.</source>
        <translation>Phrases à revoir chacun des %1 prochains jours, aujourd&apos;hui en premier&#xa0;: %2 aujourd&apos;hui. Jours d&apos;affilée avec l&apos;objectif quotidien atteint&#xa0;: %3. Le tableau à côté du graphique donne chaque jour.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Success by topic</source>
        <extracomment>Accessible name of the table of success per topic in Progress &gt; Topics.</extracomment>
        <translation>Réussite par thème</translation>
    </message>
    <message>
        <source>Success by rule</source>
        <extracomment>Accessible name of the table of success per rule in Progress &gt; Topics.</extracomment>
        <translation>Réussite par règle</translation>
    </message>
    <message>
        <source>T&amp;opics</source>
        <extracomment>Tab of Progress: success by topic (time, place, ...) and by rule. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>Thè&amp;mes</translation>
    </message>
    <message>
        <source>Sentence bank: %1</source>
        <extracomment>Progress &gt; Topics, above its tables; %1 is the title of the sentence bank in use.</extracomment>
        <translation>Banque de phrases : %1</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics.</source>
        <extracomment>Progress &gt; Topics, for a sentence bank without annotations.</extracomment>
        <translation>La banque de phrases utilisée ne nomme aucun thème.</translation>
    </message>
    <message>
        <source>No answers of this sentence bank in this period.</source>
        <extracomment>Progress &gt; Topics, when no answer of the period is of the bank in use.</extracomment>
        <translation>Aucune réponse de cette banque de phrases dans cette période.</translation>
    </message>
    <message>
        <source>Blanks filled right, weakest first.</source>
        <extracomment>Progress &gt; Topics, above its tables.</extracomment>
        <translation>Blancs remplis correctement, les plus faibles d’abord.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>Progress &gt; Topics, below the rules: %1 the rule chosen in the table, %2 what it says, %3 its examples (English).</extracomment>
        <translation>%1 : %2 (%3)</translation>
    </message>
    <message>
        <source>Practise: %1</source>
        <translation>S’entraîner : %1</translation>
    </message>
    <message>
        <source>Practise</source>
        <extracomment>Progress &gt; Topics, on each rule&apos;s row: click to practise the sentences of that rule, the ones due first.</extracomment>
        <translation>S’entraîner</translation>
    </message>
    <message>
        <source>Listening test</source>
        <extracomment>Progress, the tests&apos; table: a listening test (Test &gt; New listening test).</extracomment>
        <translation>Test d&apos;écoute</translation>
    </message>
</context>
<context>
    <name>QuizExportDialog</name>
    <message>
        <source>Export quiz for a learning platform</source>
        <translation>Exporter un quiz pour une plateforme d&apos;apprentissage</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormat :</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Moodle XML (.xml)</source>
        <translation>Moodle XML (.xml)</translation>
    </message>
    <message>
        <source>QTI 2.1 content package (.zip)</source>
        <extracomment>Canvas, Blackboard, Brightspace and TAO import this form.</extracomment>
        <translation>Paquet de contenu QTI 2.1 (.zip)</translation>
    </message>
    <message>
        <source>&amp;Sentences:</source>
        <translation>&amp;Phrases :</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Phrases</translation>
    </message>
    <message>
        <source>Questions in each version, one per sentence</source>
        <translation>Questions par version, une par phrase</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versions :</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>Each version in a category or section of its own, for a random question from each</source>
        <translation>Chaque version dans sa propre catégorie ou section, pour une question aléatoire de chacune</translation>
    </message>
    <message>
        <source>Offer c&amp;hoices</source>
        <translation>Proposer des c&amp;hoix</translation>
    </message>
    <message>
        <source>Offer choices</source>
        <translation>Proposer des choix</translation>
    </message>
    <message>
        <source>Four prepositions to choose from in each blank instead of a box to type in</source>
        <translation>Quatre prépositions au choix dans chaque blanc au lieu d&apos;une case à remplir</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier :</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Choisir...</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Choisir le fichier</translation>
    </message>
    <message>
        <source>One question per sentence, one point per blank; capitals do not count.</source>
        <translation>Une question par phrase, un point par blanc ; les majuscules ne comptent pas.</translation>
    </message>
    <message>
        <source>Moodle XML file (*.xml)</source>
        <translation>Fichier Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>QTI content package (*.zip)</source>
        <translation>Paquet de contenu QTI (*.zip)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Topics:</source>
        <extracomment>Beside the topics&apos; check boxes: only sentences with a blank of those ticked.</extracomment>
        <translation>Thèmes :</translation>
    </message>
</context>
<context>
    <name>RangeHint</name>
    <message>
        <source>From %1 to %2</source>
        <extracomment>How far a number field goes; %1 and %2 are its least and its most.</extracomment>
        <translation>De %1 à %2</translation>
    </message>
    <message>
        <source>%1 (from %2 to %3)</source>
        <extracomment>A number field&apos;s tooltip, %1, and how far the field goes, from %2 to %3.</extracomment>
        <translation>%1 (de %2 à %3)</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Questions of the test</source>
        <translation>Questions du test</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>You wrote</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Correct sentence</source>
        <translation>Phrase correcte</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>correcte</translation>
    </message>
    <message>
        <source>false</source>
        <translation>fausse</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sans réponse</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>%1: 1 question counted, %2 correct.</source>
        <extracomment>%1 is &quot;Test&quot; or &quot;Practice&quot;, %Ln the questions counted, %2 the correct ones.</extracomment>
        <translation>%1&#xa0;: 1 question comptée, réponses correctes&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln questions counted, %2 correct.</source>
        <translation>
            <numerusform>%1&#xa0;: %Ln question comptée, réponses correctes&#xa0;: %2.</numerusform>
            <numerusform>%1&#xa0;: %Ln questions comptées, réponses correctes&#xa0;: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1, correct: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the sentence.</extracomment>
        <translation>Question %1, correcte : %2</translation>
    </message>
    <message>
        <source>Question %1, no answer: correct is %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 the correct sentence.</extracomment>
        <translation>Question %1, sans réponse : la bonne réponse est %2</translation>
    </message>
    <message>
        <source>Question %1, false: %2</source>
        <extracomment>Screen-reader text of a row; %1 is the question&apos;s number, %2 tells what was wrong, in the phrases below.</extracomment>
        <translation>Question %1, fausse : %2</translation>
    </message>
    <message>
        <source>you wrote %1, correct is %2</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is what the learner wrote, %2 the correct text.</extracomment>
        <translation>vous avez écrit %1, la bonne réponse est %2</translation>
    </message>
    <message>
        <source>you left a blank empty, correct is %1</source>
        <extracomment>Part of a row&apos;s screen-reader text; %1 is the right preposition.</extracomment>
        <translation>vous avez laissé un trou vide, la bonne réponse est %1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>separator</comment>
        <extracomment>Separator between the blanks told in a row&apos;s screen-reader text.</extracomment>
        <translation> ; </translation>
    </message>
    <message>
        <source>Listening test</source>
        <extracomment>Review&apos;s heading of a listening test (Test &gt; New listening test).</extracomment>
        <translation>Test d&apos;écoute</translation>
    </message>
</context>
<context>
    <name>Rule</name>
    <message>
        <source>clock times and points in time</source>
        <extracomment>A rule&apos;s name; the English examples after it are not translated.</extracomment>
        <translation>heures et moments précis</translation>
    </message>
    <message>
        <source>a clock time or another point in time</source>
        <extracomment>A hint: what the blank asks for, without naming the preposition.</extracomment>
        <translation>une heure ou un autre moment précis</translation>
    </message>
    <message>
        <source>At stands before clock times, meals, festivals and other points in time, such as noon, night, the end of the week or the age of ten.</source>
        <translation>At s&apos;emploie devant les heures, les repas, les fêtes et d&apos;autres moments précis, comme midi, la nuit, la fin de la semaine ou l&apos;âge de dix ans.</translation>
    </message>
    <message>
        <source>days and dates</source>
        <translation>jours et dates</translation>
    </message>
    <message>
        <source>a day or a date</source>
        <translation>un jour ou une date</translation>
    </message>
    <message>
        <source>On stands before days, dates and special days.</source>
        <translation>On s&apos;emploie devant les jours de la semaine, les dates et les jours particuliers.</translation>
    </message>
    <message>
        <source>months, years, seasons and parts of the day</source>
        <translation>mois, années, saisons et moments de la journée</translation>
    </message>
    <message>
        <source>a month, a year, a season, a century or a part of the day</source>
        <translation>un mois, une année, une saison, un siècle ou un moment de la journée</translation>
    </message>
    <message>
        <source>In stands before months, years, seasons, centuries and the parts of the day.</source>
        <translation>In s&apos;emploie devant les mois, les années, les saisons, les siècles et les moments de la journée.</translation>
    </message>
    <message>
        <source>how long or how far</source>
        <translation>durée ou distance</translation>
    </message>
    <message>
        <source>a length of time or a distance</source>
        <translation>une durée ou une distance</translation>
    </message>
    <message>
        <source>For says how long something lasts or how far it goes.</source>
        <translation>For indique combien de temps dure une chose ou jusqu&apos;où elle va.</translation>
    </message>
    <message>
        <source>since a point in the past</source>
        <translation>depuis un moment passé</translation>
    </message>
    <message>
        <source>the point in the past when it began</source>
        <translation>le moment passé où cela a commencé</translation>
    </message>
    <message>
        <source>Since gives the point in the past from which something has gone on until now.</source>
        <translation>Since indique le moment passé à partir duquel une chose dure jusqu&apos;à maintenant.</translation>
    </message>
    <message>
        <source>within a period or an event</source>
        <translation>au cours d&apos;une période ou d&apos;un événement</translation>
    </message>
    <message>
        <source>something that happens inside a period or an event</source>
        <translation>quelque chose qui se passe au cours d&apos;une période ou d&apos;un événement</translation>
    </message>
    <message>
        <source>During says that something happens within a period or an event.</source>
        <translation>During indique qu&apos;une chose se passe au cours d&apos;une période ou d&apos;un événement.</translation>
    </message>
    <message>
        <source>a deadline</source>
        <translation>une date limite</translation>
    </message>
    <message>
        <source>the latest time: not later than</source>
        <translation>le moment le plus tardif : pas plus tard que</translation>
    </message>
    <message>
        <source>By gives the latest time: not later than then.</source>
        <translation>By donne le moment le plus tardif : pas plus tard que celui-là.</translation>
    </message>
    <message>
        <source>up to a time</source>
        <translation>jusqu&apos;à un moment</translation>
    </message>
    <message>
        <source>the time when something stops</source>
        <translation>le moment où quelque chose s&apos;arrête</translation>
    </message>
    <message>
        <source>Until says that something goes on up to a time and then stops.</source>
        <translation>Until indique qu&apos;une chose dure jusqu&apos;à un moment, puis s&apos;arrête.</translation>
    </message>
    <message>
        <source>the start and end of a span</source>
        <translation>début et fin d&apos;une période</translation>
    </message>
    <message>
        <source>where a span of time begins or ends</source>
        <translation>là où une période commence ou finit</translation>
    </message>
    <message>
        <source>From gives the start of a span of time, to or until its end.</source>
        <translation>From donne le début d&apos;une période, to ou until sa fin.</translation>
    </message>
    <message>
        <source>earlier or later</source>
        <translation>plus tôt ou plus tard</translation>
    </message>
    <message>
        <source>earlier or later than something else</source>
        <translation>plus tôt ou plus tard qu&apos;autre chose</translation>
    </message>
    <message>
        <source>Before and after place one event earlier or later than another.</source>
        <translation>Before et after placent un événement plus tôt ou plus tard qu&apos;un autre.</translation>
    </message>
    <message>
        <source>before a length of time is over</source>
        <translation>avant la fin d&apos;un délai</translation>
    </message>
    <message>
        <source>a length of time from now, or not longer than it</source>
        <translation>un délai à partir de maintenant, ou pas plus long que lui</translation>
    </message>
    <message>
        <source>In and within say when a length of time from now is over, or that something takes no longer.</source>
        <translation>In et within indiquent quand un délai compté à partir de maintenant prend fin, ou qu&apos;une chose ne prend pas plus de temps.</translation>
    </message>
    <message>
        <source>a point or a place where something happens</source>
        <translation>un point ou un lieu d&apos;activité</translation>
    </message>
    <message>
        <source>a point, or a place seen as a point</source>
        <translation>un point, ou un lieu vu comme un point</translation>
    </message>
    <message>
        <source>At stands before a point, an address, or a place where people do something, such as a station, a school or a party.</source>
        <translation>At s&apos;emploie devant un point, une adresse ou un lieu où l&apos;on fait quelque chose, comme une gare, une école ou une fête.</translation>
    </message>
    <message>
        <source>on a surface or a line</source>
        <translation>sur une surface ou une ligne</translation>
    </message>
    <message>
        <source>touching a surface or along a line</source>
        <translation>en contact avec une surface ou le long d&apos;une ligne</translation>
    </message>
    <message>
        <source>On says that something touches a surface, lies along a line such as a road, a river or a page, or is aboard a bus, a train, a plane or a ship.</source>
        <translation>On indique qu&apos;une chose touche une surface, se trouve le long d&apos;une ligne comme une route, un fleuve ou une page, ou à bord d&apos;un bus, d&apos;un train, d&apos;un avion ou d&apos;un bateau.</translation>
    </message>
    <message>
        <source>inside an area or a container</source>
        <translation>dans une zone ou un contenant</translation>
    </message>
    <message>
        <source>inside an area, a building or a container</source>
        <translation>à l&apos;intérieur d&apos;une zone, d&apos;un bâtiment ou d&apos;un contenant</translation>
    </message>
    <message>
        <source>In says that something is inside an area, a building, a container, a picture or a group such as a team or the army.</source>
        <translation>In indique qu&apos;une chose se trouve à l&apos;intérieur d&apos;une zone, d&apos;un bâtiment, d&apos;un contenant, d&apos;une image ou d&apos;un groupe comme une équipe ou l&apos;armée.</translation>
    </message>
    <message>
        <source>higher or lower</source>
        <translation>plus haut ou plus bas</translation>
    </message>
    <message>
        <source>higher or lower than something</source>
        <translation>plus haut ou plus bas que quelque chose</translation>
    </message>
    <message>
        <source>Above, over, below and under say that something is higher or lower than something else.</source>
        <translation>Above, over, below et under indiquent qu&apos;une chose est plus haut ou plus bas qu&apos;une autre.</translation>
    </message>
    <message>
        <source>beside, near, in front or behind</source>
        <translation>à côté, près, devant ou derrière</translation>
    </message>
    <message>
        <source>Near, by, next to, beside, opposite, around, behind and in front of place something close to something else.</source>
        <translation>Near, by, next to, beside, opposite, around, behind et in front of situent une chose près d&apos;une autre.</translation>
    </message>
    <message>
        <source>between or among</source>
        <translation>entre deux ou parmi plusieurs</translation>
    </message>
    <message>
        <source>in the middle of two things, or of many</source>
        <translation>au milieu de deux choses, ou de plusieurs</translation>
    </message>
    <message>
        <source>Between places something in the middle of two things, among in the middle of many; both also say with whom something is shared.</source>
        <translation>Between situe une chose au milieu de deux autres, among au milieu de plusieurs ; tous deux indiquent aussi avec qui l&apos;on partage quelque chose.</translation>
    </message>
    <message>
        <source>inside or outside a limit</source>
        <translation>à l&apos;intérieur ou à l&apos;extérieur d&apos;une limite</translation>
    </message>
    <message>
        <source>on one side of a wall or a limit</source>
        <translation>d&apos;un côté d&apos;un mur ou d&apos;une limite</translation>
    </message>
    <message>
        <source>Inside, outside, within and beyond say on which side of a wall or a limit something is.</source>
        <translation>Inside, outside, within et beyond indiquent de quel côté d&apos;un mur ou d&apos;une limite se trouve une chose.</translation>
    </message>
    <message>
        <source>where to</source>
        <translation>la destination</translation>
    </message>
    <message>
        <source>To gives the place a movement ends at; towards gives only its direction.</source>
        <translation>To donne le lieu où un mouvement se termine ; towards n&apos;en donne que la direction.</translation>
    </message>
    <message>
        <source>where from</source>
        <translation>la provenance</translation>
    </message>
    <message>
        <source>From gives the place a movement starts from, or where something comes from.</source>
        <translation>From donne le lieu d&apos;où part un mouvement, ou d&apos;où vient une chose.</translation>
    </message>
    <message>
        <source>going in, out, on or off</source>
        <translation>entrer, sortir, monter ou descendre</translation>
    </message>
    <message>
        <source>entering or leaving a space or a surface</source>
        <translation>entrer dans un espace ou sur une surface, ou les quitter</translation>
    </message>
    <message>
        <source>Into and onto say that a movement enters a space or a surface; out of and off that it leaves one.</source>
        <translation>Into et onto indiquent qu&apos;un mouvement entre dans un espace ou sur une surface ; out of et off, qu&apos;il en sort.</translation>
    </message>
    <message>
        <source>the way something goes</source>
        <translation>le trajet d&apos;un mouvement</translation>
    </message>
    <message>
        <source>Across, through, along, past, over, around, up and down describe the path a movement takes.</source>
        <translation>Across, through, along, past, over, around, up et down décrivent le trajet que suit un mouvement.</translation>
    </message>
    <message>
        <source>verb and preposition</source>
        <translation>verbe et préposition</translation>
    </message>
    <message>
        <source>The verb decides the preposition: learn the pair.</source>
        <translation>Le verbe détermine la préposition : apprenez la paire.</translation>
    </message>
    <message>
        <source>adjective and preposition</source>
        <translation>adjectif et préposition</translation>
    </message>
    <message>
        <source>The adjective decides the preposition: learn the pair.</source>
        <translation>L&apos;adjectif détermine la préposition : apprenez la paire.</translation>
    </message>
    <message>
        <source>noun and preposition</source>
        <translation>nom et préposition</translation>
    </message>
    <message>
        <source>The noun decides the preposition: learn the pair.</source>
        <translation>Le nom détermine la préposition : apprenez la paire.</translation>
    </message>
    <message>
        <source>phrasal verbs</source>
        <translation>verbes à particule</translation>
    </message>
    <message>
        <source>a verb whose meaning changes with the small word after it</source>
        <translation>un verbe dont le sens change avec le petit mot qui le suit</translation>
    </message>
    <message>
        <source>A phrasal verb has its own meaning with its particle: learn the pair.</source>
        <translation>Un verbe à particule a un sens propre avec sa particule : apprenez la paire.</translation>
    </message>
    <message>
        <source>means of transport and communication</source>
        <translation>moyens de transport et de communication</translation>
    </message>
    <message>
        <source>how someone travels or sends something</source>
        <translation>comment quelqu&apos;un voyage ou envoie quelque chose</translation>
    </message>
    <message>
        <source>By stands before a means of transport or communication without an article; on foot is the exception.</source>
        <translation>By s&apos;emploie sans article devant un moyen de transport ou de communication ; on foot est l&apos;exception.</translation>
    </message>
    <message>
        <source>fixed expressions</source>
        <translation>expressions figées</translation>
    </message>
    <message>
        <source>The preposition belongs to a fixed expression: learn it as a whole.</source>
        <translation>La préposition fait partie d&apos;une expression figée : apprenez-la en entier.</translation>
    </message>
    <message>
        <source>who does it</source>
        <translation>l&apos;auteur de l&apos;action</translation>
    </message>
    <message>
        <source>who or what does the action</source>
        <translation>qui ou quoi fait l&apos;action</translation>
    </message>
    <message>
        <source>By names who or what does the action, after a passive verb or a work.</source>
        <translation>By désigne qui ou quoi fait l&apos;action, après un verbe au passif ou pour une œuvre.</translation>
    </message>
    <message>
        <source>tool, company or feature</source>
        <translation>outil, compagnie ou caractéristique</translation>
    </message>
    <message>
        <source>what is used, what someone has or wears, or who is along</source>
        <translation>ce qu&apos;on utilise, ce qu&apos;une personne a ou porte, ou qui l&apos;accompagne</translation>
    </message>
    <message>
        <source>With names the tool used, a feature someone has, or who is along; in names what someone wears.</source>
        <translation>With désigne l&apos;outil utilisé, une caractéristique d&apos;une personne ou qui l&apos;accompagne ; in désigne ce qu&apos;une personne porte.</translation>
    </message>
    <message>
        <source>the way it is done</source>
        <translation>la manière de faire</translation>
    </message>
    <message>
        <source>how something is done</source>
        <translation>comment une chose est faite</translation>
    </message>
    <message>
        <source>By with a verb in -ing or a method says how something is done.</source>
        <translation>By suivi d&apos;un verbe en -ing ou d&apos;une méthode indique comment une chose est faite.</translation>
    </message>
    <message>
        <source>purpose or receiver</source>
        <translation>but ou destinataire</translation>
    </message>
    <message>
        <source>For names who receives something, or the purpose of something.</source>
        <translation>For désigne qui reçoit quelque chose, ou le but d&apos;une chose.</translation>
    </message>
    <message>
        <source>what it is about</source>
        <translation>le sujet</translation>
    </message>
    <message>
        <source>the subject of something</source>
        <translation>le sujet de quelque chose</translation>
    </message>
    <message>
        <source>About and on give the subject of a talk, a book or a thought.</source>
        <translation>About et on donnent le sujet d&apos;une conversation, d&apos;un livre ou d&apos;une pensée.</translation>
    </message>
    <message>
        <source>likeness or role</source>
        <translation>ressemblance ou rôle</translation>
    </message>
    <message>
        <source>Like compares with something similar; as gives a role or a function.</source>
        <translation>Like compare avec une chose semblable ; as donne un rôle ou une fonction.</translation>
    </message>
    <message>
        <source>part, amount or belonging</source>
        <translation>partie, quantité ou appartenance</translation>
    </message>
    <message>
        <source>a part, an amount, or what something belongs to</source>
        <translation>une partie, une quantité, ou ce à quoi une chose appartient</translation>
    </message>
    <message>
        <source>Of links a part, an amount or a feature to what it belongs to.</source>
        <translation>Of relie une partie, une quantité ou une caractéristique à ce à quoi elle appartient.</translation>
    </message>
    <message>
        <source>reason or cause</source>
        <translation>raison ou cause</translation>
    </message>
    <message>
        <source>the reason something happens</source>
        <translation>la raison pour laquelle une chose arrive</translation>
    </message>
    <message>
        <source>Because of, due to and from give the cause of something.</source>
        <translation>Because of, due to et from donnent la cause de quelque chose.</translation>
    </message>
    <message>
        <source>for or against</source>
        <translation>pour ou contre</translation>
    </message>
    <message>
        <source>pressing on, hitting or opposing something, or supporting it</source>
        <translation>appuyer sur quelque chose, le heurter, s&apos;y opposer ou le soutenir</translation>
    </message>
    <message>
        <source>Against says that something presses on or hits something, or that someone opposes it; for that they support it.</source>
        <translation>Against indique qu&apos;une chose appuie sur une autre ou la heurte, ou qu&apos;une personne s&apos;y oppose ; for, qu&apos;elle la soutient.</translation>
    </message>
    <message>
        <source>exception or contrast</source>
        <translation>exception ou opposition</translation>
    </message>
    <message>
        <source>something left out, or true all the same</source>
        <translation>une chose mise à part, ou vraie quand même</translation>
    </message>
    <message>
        <source>Except and apart from leave something out; despite says that something is true all the same.</source>
        <translation>Except et apart from mettent une chose à part ; despite indique qu&apos;une chose reste vraie quand même.</translation>
    </message>
    <message>
        <source>amounts and measures</source>
        <translation>quantités et mesures</translation>
    </message>
    <message>
        <source>an amount, a rate or a measure</source>
        <translation>une quantité, un taux ou une mesure</translation>
    </message>
    <message>
        <source>By, at, over, under and per give amounts, speeds, differences and rates.</source>
        <translation>By, at, over, under et per donnent des quantités, des vitesses, des écarts et des taux.</translation>
    </message>
    <message>
        <source>close to something, or on one of its sides</source>
        <translation>près de quelque chose, devant ou derrière</translation>
    </message>
    <message>
        <source>the place a movement ends at, or its direction</source>
        <translation>le lieu où un mouvement aboutit, ou sa direction</translation>
    </message>
    <message>
        <source>the place a movement starts, or the source of something</source>
        <translation>le lieu d&apos;où part un mouvement, ou la provenance de quelque chose</translation>
    </message>
    <message>
        <source>the path a movement takes</source>
        <translation>le chemin le long de quelque chose, à travers ou en passant devant</translation>
    </message>
    <message>
        <source>the verb before it needs a particular preposition</source>
        <translation>le verbe qui précède exige une préposition précise</translation>
    </message>
    <message>
        <source>the adjective before it needs a particular preposition</source>
        <translation>l&apos;adjectif qui précède exige une préposition précise</translation>
    </message>
    <message>
        <source>the noun before it needs a particular preposition</source>
        <translation>le nom qui précède exige une préposition précise</translation>
    </message>
    <message>
        <source>a fixed expression, learned whole</source>
        <translation>une partie d&apos;une expression figée</translation>
    </message>
    <message>
        <source>who receives it, or its purpose</source>
        <translation>à qui c&apos;est destiné, ou à quoi cela sert</translation>
    </message>
    <message>
        <source>a likeness, or the role something has</source>
        <translation>à quoi une chose ressemble, ou le rôle qu&apos;elle a</translation>
    </message>
</context>
<context>
    <name>SentencePreview</name>
    <message>
        <source>Pre&amp;view of the sentence:</source>
        <extracomment>Sentence-bank editor: caption over the drawings of the sentence under the cursor.</extracomment>
        <translation>&amp;Aperçu de la phrase :</translation>
    </message>
    <message>
        <source>Three &amp;more</source>
        <extracomment>Sentence-bank editor: draws the sentence under the cursor three more times.</extracomment>
        <translation>Trois de &amp;plus</translation>
    </message>
    <message>
        <source>Preview: the sentence under the cursor, drawn three times</source>
        <extracomment>Sentence-bank editor: read out for the preview of the sentence under the cursor.</extracomment>
        <translation>Aperçu : la phrase sous le curseur, tirée trois fois</translation>
    </message>
    <message>
        <source>Draw the sentence three more times</source>
        <extracomment>Sentence-bank editor: read out for the button that draws three more.</extracomment>
        <translation>Tirer la phrase trois fois de plus</translation>
    </message>
    <message>
        <source>Put the cursor on a sentence to see it drawn.</source>
        <extracomment>Sentence-bank editor: the preview when the cursor stands on no sentence.</extracomment>
        <translation>Placez le curseur sur une phrase pour la voir tirée.</translation>
    </message>
    <message>
        <source>This sentence, or a list it draws from, has a fault; see the faults below.</source>
        <extracomment>Sentence-bank editor: the preview of a sentence the check finds a fault in.</extracomment>
        <translation>Cette phrase, ou une liste dont elle tire ses mots, contient une erreur ; voir les erreurs ci-dessous.</translation>
    </message>
</context>
<context>
    <name>TfPrepositions</name>
    <message>
        <source>English Grammar</source>
        <extracomment>Window title.</extracomment>
        <translation>Grammaire anglaise</translation>
    </message>
    <message>
        <source>English Grammar: Prepositions.</source>
        <extracomment>Title line at the top of the window.</extracomment>
        <translation>Grammaire anglaise&#xa0;: les prépositions.</translation>
    </message>
    <message>
        <source>Question:</source>
        <extracomment>Heading above the sentence, seen only before the window starts; the program shows the heading &quot;Question&quot; or &quot;Question 3/20&quot; here.</extracomment>
        <translation>Question&#xa0;:</translation>
    </message>
    <message>
        <source>Type each preposition over its blank. F3 selects the next blank, Enter answers and then asks the next question, Shift+Enter starts a new line.</source>
        <extracomment>F3, Enter and Shift+Enter are key names; write them as the keys are labelled in your language.</extracomment>
        <translation>Tapez chaque préposition à la place de son trou. F3 sélectionne le trou suivant, Entrée valide la réponse puis pose la question suivante, Maj+Entrée commence une nouvelle ligne.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>memo</comment>
        <extracomment>Screen-reader name of the box that holds the sentence to complete.</extracomment>
        <translation>Question</translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <extracomment>Heading above the box that shows the correct sentence.</extracomment>
        <translation>Bonne réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <extracomment>Screen-reader name of the box that shows the correct sentence.</extracomment>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>Heading above the score boxes.</extracomment>
        <translation>Évaluation&#xa0;:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Evaluation: how many questions have been asked so far (a count, not a button).
----------
Evaluation box: how many questions have been asked so far.</extracomment>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Evaluation: how many answers were right (a count).
----------
Evaluation box: how many answers were right.</extracomment>
        <translation>Correctes</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Evaluation: how many answers were wrong (a count).
----------
Evaluation box: how many answers were wrong.</extracomment>
        <translation>Fausses</translation>
    </message>
    <message>
        <source>No answer</source>
        <extracomment>Evaluation: how many questions were skipped without an answer (a count).
----------
Evaluation box: how many questions were skipped.</extracomment>
        <translation>Sans réponse</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Evaluation: the score in percent.
----------
Evaluation box: the score in percent.</extracomment>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <extracomment>Button that shows the next sentence (choose a verb or a noun, as buttons read in your language); the letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Question</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>Question</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <extracomment>Button that checks the typed sentence; the letter after &amp; is its Alt shortcut and must differ from the Question button&apos;s.</extracomment>
        <translation>&amp;Réponse</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button, without the &amp; shortcut mark.</extracomment>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <extracomment>Menu with New and Exit; a test here is one round of questions. The letter after &amp; is the Alt shortcut; menu titles need different letters.</extracomment>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Submenu listing the interface languages, each in its own name.</extracomment>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <extracomment>Menu title.</extracomment>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Test menu: start a new test.</extracomment>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Test menu: end the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows the program&apos;s name and version.</extracomment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <extracomment>Error box text when an error has no message of its own.</extracomment>
        <translation>Une erreur inattendue s&apos;est produite</translation>
    </message>
    <message>
        <source>Press OK to continue, or Abort to end the program.</source>
        <extracomment>Last line of the error box; OK and Abort are its buttons, named as your desktop names them.</extracomment>
        <translation>Cliquez sur «&#xa0;OK&#xa0;» pour continuer ou sur «&#xa0;Abandonner&#xa0;» pour quitter le programme.</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets as it is.</extracomment>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>File type in the save dialog; keep the pattern in brackets.</extracomment>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>This file already exists:
%1

Do you want to replace it?</source>
        <extracomment>%1 is the path of an exercise sheet.</extracomment>
        <translation>Ce fichier existe déjà&#xa0;:
%1

Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>These files already exist:
%1

Do you want to replace them?</source>
        <extracomment>%1 lists the paths of both exercise sheets, one a line.</extracomment>
        <translation>Ces fichiers existent déjà&#xa0;:
%1

Voulez-vous les remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <extracomment>Caption of the About box; Quorvel is the program&apos;s name.</extracomment>
        <translation>À propos de «&#xa0;Quorvel&#xa0;»</translation>
    </message>
    <message>
        <source>English grammar:
Prepositions exercise generator.

Version %1</source>
        <extracomment>About box; %1 is the version number.</extracomment>
        <translation>Grammaire anglaise&#xa0;:
Générateur d&apos;exercices sur les prépositions.

Version %1</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks.</extracomment>
        <translation>Le reste de la phrase a aussi été modifié.</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a test.</extracomment>
        <translation>Question</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence: question %1 of %2, for example &quot;Question 3/20&quot;.</extracomment>
        <translation>Question %1/%2</translation>
    </message>
    <message>
        <source>All questions done. Prepositions test finished.</source>
        <translation>Toutes les questions ont été posées. Le test sur les prépositions est terminé.</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <extracomment>Shown in the correct-answer box after a right answer.</extracomment>
        <translation>Votre réponse est correcte&#xa0;!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <extracomment>Error after Options &gt; Number of questions; %1 is what the learner typed.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <extracomment>Error while writing an exercise sheet; %1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The name contains a character that file names cannot hold</source>
        <extracomment>Reason why an exercise sheet could not be written.</extracomment>
        <translation>Le nom contient un caractère interdit dans les noms de fichiers</translation>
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
        <translation>Sans réponse. Les prépositions sont&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too. The prepositions are: %1.</source>
        <extracomment>Screen-reader text; %1 lists the prepositions.</extracomment>
        <translation>Le reste de la phrase a aussi été modifié. Les prépositions sont&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Blank %1: left empty, correct is %2.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 the right preposition.</extracomment>
        <translation>Trou %1&#xa0;: laissé vide, la bonne réponse est %2.</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3.</source>
        <extracomment>Screen-reader text for one blank; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>Trou %1&#xa0;: vous avez écrit %2, la bonne réponse est %3.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <extracomment>Button beside OK in the message at the end of a test, shown when sentences are due: starts a practice of them, as Test &gt; Practise mistakes does. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;S&apos;entraîner sur ses erreurs</translation>
    </message>
    <message>
        <source>&amp;Review last test</source>
        <translation>&amp;Revoir le dernier test</translation>
    </message>
    <message>
        <source>&amp;Forget my history...</source>
        <translation>Effacer mon &amp;historique...</translation>
    </message>
    <message>
        <source>&amp;Open sentence bank...</source>
        <translation>&amp;Ouvrir une banque de phrases...</translation>
    </message>
    <message>
        <source>&amp;Built-in sentences</source>
        <translation>Phrases &amp;intégrées</translation>
    </message>
    <message>
        <source>&amp;Print exercise...</source>
        <translation>&amp;Imprimer l&apos;exercice...</translation>
    </message>
    <message>
        <source>&amp;Save sentences as bank...</source>
        <translation>&amp;Enregistrer les phrases comme banque...</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>Grammaire anglaise&#xa0;: %1</translation>
    </message>
    <message>
        <source>Creating the PDF exercise...</source>
        <translation>Création de l&apos;exercice PDF...</translation>
    </message>
    <message>
        <source>Create P&amp;DF exercise...</source>
        <translation>Créer un exercice P&amp;DF...</translation>
    </message>
    <message>
        <source>Answer by &amp;choosing</source>
        <extracomment>Options menu, a check mark: four prepositions are offered for each blank, to choose by button or number key instead of typing. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Répondre par &amp;choix</translation>
    </message>
    <message>
        <source>%1. Blank %2 of %3 selected</source>
        <extracomment>Screen-reader description of the sentence box while answering by choosing: %1 is the heading such as &quot;Question 3/20&quot;, then which blank of how many the options fill.</extracomment>
        <translation>%1. Blanc %2 sur %3 sélectionné</translation>
    </message>
    <message>
        <source>Press Enter or Question for the first sentence.</source>
        <extracomment>Shown greyed in the empty sentence box before the first question; Enter is the key, Question the button&apos;s name.</extracomment>
        <translation>Appuyez sur Entrée ou sur «&#xa0;Question&#xa0;» pour la première phrase.</translation>
    </message>
    <message>
        <source>&amp;Forgive spaces and capitals</source>
        <extracomment>Options menu, a check mark: a sentence counts as correct when its prepositions are right but written with other capitals or with extra spaces. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Pardonner espaces et majuscules</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <extracomment>Button beside OK in the message at the end of a test: opens the review of the test just finished. The letter after &amp; is its Alt shortcut.</extracomment>
        <translation>&amp;Revoir</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Practice %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a practice: question %1 of %2, for example &quot;Practice 3/12&quot;.</extracomment>
        <translation>Entraînement %1/%2</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter).</source>
        <extracomment>A blank that holds the right preposition with another capital; %1 is its number, %2 what the learner typed, %3 the right preposition.</extracomment>
        <translation>Trou %1&#xa0;: vous avez écrit %2, la bonne réponse est %3 (une majuscule).</translation>
    </message>
    <message>
        <source>Blank %1: right preposition, extra spaces.</source>
        <extracomment>A blank that holds the right preposition with spaces around it; %1 is its number.</extracomment>
        <translation>Trou %1&#xa0;: bonne préposition, espaces en trop.</translation>
    </message>
    <message>
        <source>Answer &amp;evaluation</source>
        <extracomment>Submenu choosing what false and missing answers cost; its entries such as &quot;1 -1&quot; are formulas and are not translated.</extracomment>
        <translation>Notation des &amp;réponses</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <extracomment>Language menu entry: follow the language of the desktop.</extracomment>
        <translation>&amp;Langue du système</translation>
    </message>
    <message>
        <source>Pro&amp;gress...</source>
        <translation>&amp;Progression...</translation>
    </message>
    <message>
        <source>&amp;Number of questions</source>
        <extracomment>Label of the dialog that asks for the length of the next test (20 to 359).</extracomment>
        <translation>&amp;Nombre de questions</translation>
    </message>
    <message>
        <source>Blank %1: you wrote %2, correct is %3 (a capital letter and extra spaces).</source>
        <extracomment>A blank with another capital and extra spaces; %1 is its number, %2 what the learner typed without the spaces, %3 the right preposition.</extracomment>
        <translation>Trou %1&#xa0;: vous avez écrit %2, la bonne réponse est %3 (une majuscule et des espaces en trop).</translation>
    </message>
    <message>
        <source>Export flashcards for &amp;Anki...</source>
        <extracomment>Extras menu: writes a deck file for the flashcard program Anki.</extracomment>
        <translation>Exporter des fiches pour &amp;Anki...</translation>
    </message>
    <message>
        <source>Export &amp;quiz for a learning platform...</source>
        <extracomment>Extras menu: writes the sentences as a quiz for Moodle or for platforms that import QTI.</extracomment>
        <translation>Exporter un &amp;quiz pour une plateforme d&apos;apprentissage...</translation>
    </message>
    <message>
        <source>A part of Quorvel is missing: %1</source>
        <extracomment>Error when a part of the installed program (a library file) cannot be loaded; %1 is the system&apos;s reason, naming the file.</extracomment>
        <translation>Une partie de Quorvel est manquante : %1</translation>
    </message>
    <message>
        <source>Daily &amp;goal...</source>
        <extracomment>Options menu: opens a dialog asking how many questions a day the learner means to answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Objectif &amp;quotidien...</translation>
    </message>
    <message>
        <source>Second &amp;try before the answer</source>
        <extracomment>Options menu, a check mark: after a false answer the wrong blanks are marked and the learner answers once more before the sentence is scored and the correct one shown. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Deuxième essai avant la réponse</translation>
    </message>
    <message>
        <source>Not yet right. Correct the sentence and answer once more.</source>
        <translation>Pas encore juste. Corrigez la phrase et répondez encore une fois.</translation>
    </message>
    <message>
        <source>Not yet right: the marked blanks are wrong. Correct them and answer once more.</source>
        <translation>Pas encore juste : les trous marqués sont faux. Corrigez-les et répondez encore une fois.</translation>
    </message>
    <message>
        <source>Wrong blanks: %1.</source>
        <translation>Trous faux : %1.</translation>
    </message>
    <message>
        <source>All sentences done. Practice finished.</source>
        <extracomment>Message at the end of a practice of the sentences due (Test &gt; Practise mistakes).</extracomment>
        <translation>Toutes les phrases ont été faites. L’exercice est terminé.</translation>
    </message>
    <message>
        <source>%1 of %2 correct, %3</source>
        <extracomment>The score under the message at the end of a test: %1 answers right of %2 questions, %3 their share with its percent sign, for example &quot;16 of 20 correct, 80%&quot;.</extracomment>
        <translation>%1 sur %2 correctes, %3</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1. The prepositions are: %2.</source>
        <extracomment>Screen-reader text when the learner changed more than the blanks; %1 says what changed (for example &quot;the full stop is missing&quot;), %2 lists the prepositions.</extracomment>
        <translation>Le reste de la phrase a aussi été modifié : %1. Les prépositions sont : %2.</translation>
    </message>
    <message>
        <source>; </source>
        <comment>change separator</comment>
        <extracomment>Between two changes the learner made to the sentence, as in &quot;a word was changed: &apos;house&apos; for &apos;home&apos;; the full stop is missing&quot;.</extracomment>
        <translation> ; </translation>
    </message>
    <message>
        <source>the full stop is missing</source>
        <extracomment>A change the learner made to the sentence besides the blanks.</extracomment>
        <translation>le point final manque</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; is missing</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>un « %1 » manque</translation>
    </message>
    <message>
        <source>a &apos;%1&apos; was added</source>
        <extracomment>A change the learner made to the sentence; %1 is a punctuation mark such as a comma.</extracomment>
        <translation>un « %1 » a été ajouté</translation>
    </message>
    <message>
        <source>a word was changed: &apos;%1&apos; for &apos;%2&apos;</source>
        <extracomment>A change the learner made to the sentence: %1 is the word the learner wrote in place of the sentence&apos;s word %2 (both English).</extracomment>
        <translation>un mot a été changé : « %1 » au lieu de « %2 »</translation>
    </message>
    <message>
        <source>a word is missing: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word left out.</extracomment>
        <translation>un mot manque : « %1 »</translation>
    </message>
    <message>
        <source>a word was added: &apos;%1&apos;</source>
        <extracomment>A change the learner made to the sentence; %1 is the English word added.</extracomment>
        <translation>un mot a été ajouté : « %1 »</translation>
    </message>
    <message>
        <source>the spaces were changed</source>
        <extracomment>A change the learner made to the sentence: the words are right, their spacing is not.</extracomment>
        <translation>les espaces ont été modifiées</translation>
    </message>
    <message>
        <source>several words were changed</source>
        <extracomment>Said instead of naming the changes when the learner changed more than two words of the sentence.</extracomment>
        <translation>plusieurs mots ont été changés</translation>
    </message>
    <message>
        <source>The rest of the sentence was changed too: %1.</source>
        <extracomment>Note under the correct sentence when the learner changed more than the blanks; %1 says what changed, for example &quot;the full stop is missing&quot;.</extracomment>
        <translation>Le reste de la phrase a aussi été modifié : %1.</translation>
    </message>
    <message>
        <source>New sentence ban&amp;k...</source>
        <extracomment>Test menu: opens the editor on a new sentence bank.</extracomment>
        <translation>Nouvelle &amp;banque de phrases...</translation>
    </message>
    <message>
        <source>&amp;Edit sentence bank...</source>
        <extracomment>Test menu: opens the editor on the sentence bank in use (the built-in sentences as a copy).</extracomment>
        <translation>&amp;Modifier la banque de phrases...</translation>
    </message>
    <message>
        <source>&amp;Number of questions...</source>
        <extracomment>Options menu: opens a dialog asking how many questions the next test has.</extracomment>
        <translation>&amp;Nombre de questions...</translation>
    </message>
    <message>
        <source>&amp;Create exercise file...</source>
        <extracomment>Extras menu: writes a printable questions sheet and its answers sheet.</extracomment>
        <translation>&amp;Créer un fichier d&apos;exercice...</translation>
    </message>
    <message>
        <source>To&amp;pics...</source>
        <extracomment>Options menu: opens a dialog of check boxes, one per topic of the prepositions (time, place, ...); the next tests ask only sentences of the topics checked. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Thèmes...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Test menu: shows what the blank the cursor stands in asks for, without giving its preposition. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>In&amp;dice</translation>
    </message>
    <message>
        <source>The blanks of this question have no rules to hint at.</source>
        <extracomment>Tooltip of the greyed Test &gt; Hint entry: the sentence bank names no rule for any blank of the question on screen.</extracomment>
        <translation>Les trous de cette question n&apos;ont pas de règle à indiquer.</translation>
    </message>
    <message>
        <source>Correct. Also right here: %1.</source>
        <extracomment>Shown after a right answer that used another accepted preposition; %1 lists the sentence&apos;s own prepositions of those blanks (English), for example &quot;Correct. Also right here: near.&quot;</extracomment>
        <translation>Correct. Ici, on peut aussi dire : %1.</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3.</source>
        <extracomment>Under the correct sentence, why a wrong blank takes its preposition: %1 the blank&apos;s number, %2 the preposition (English), %3 the rule&apos;s name, for example &quot;Blank 2: on, days and dates.&quot;</extracomment>
        <translation>Trou %1 : %2, %3.</translation>
    </message>
    <message>
        <source>Blank %1: %2, %3 (%4).</source>
        <extracomment>As &quot;Blank %1: %2, %3.&quot; with %4 the rule&apos;s English examples, for example &quot;Blank 2: on, days and dates (on Monday, on 5 May).&quot;</extracomment>
        <translation>Trou %1 : %2, %3 (%4).</translation>
    </message>
    <message>
        <source>Blank %1: %2</source>
        <extracomment>A hint for the blank the cursor stands in: %1 its number, %2 what the blank asks for without naming the preposition, for example &quot;Blank 1: a day or a date&quot;.</extracomment>
        <translation>Trou %1 : %2</translation>
    </message>
    <message>
        <source>The sentence bank in use names no topics: every test asks all its sentences.</source>
        <translation>La banque de phrases utilisée ne nomme aucun thème : chaque test pose toutes ses phrases.</translation>
    </message>
    <message>
        <source>No printer is installed on this computer. The sheets can be made as a PDF instead, to print elsewhere.</source>
        <extracomment>Extras &gt; Print exercise... on a computer without a printer.</extracomment>
        <translation>Aucune imprimante n’est installée sur cet ordinateur. Les feuilles peuvent être créées en PDF à la place, pour les imprimer ailleurs.</translation>
    </message>
    <message>
        <source>Make a &amp;PDF...</source>
        <extracomment>Button of the no-printer message: opens Extras &gt; Create PDF exercise... instead.</extracomment>
        <translation>Créer un &amp;PDF...</translation>
    </message>
    <message>
        <source>Listen to the sentence</source>
        <comment>button</comment>
        <extracomment>Screen-reader name of the button with a loudspeaker beside Answer: reads the sentence aloud (before the answer with a pause at each blank, after it whole).</extracomment>
        <translation>Écouter la phrase</translation>
    </message>
    <message>
        <source>L&amp;isten</source>
        <extracomment>Test menu: reads the sentence aloud; before the answer the blanks are pauses, after it the whole sentence is read. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>New listenin&amp;g test</source>
        <extracomment>Test menu: start a test in which each sentence is read aloud whole and the learner types what was heard. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Nouveau &amp;test d&apos;écoute</translation>
    </message>
    <message>
        <source>&amp;Read aloud after each answer</source>
        <extracomment>Options menu, a check mark: the correct sentence is read aloud after each answer. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>Lire à voix &amp;haute après chaque réponse</translation>
    </message>
    <message>
        <source>&amp;Voice...</source>
        <extracomment>Options menu: choose the voice and the speed of the reading aloud. The letter after &amp; is the Alt shortcut.</extracomment>
        <translation>&amp;Voix...</translation>
    </message>
    <message>
        <source>Listening</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence before the first question of a listening test (Test &gt; New listening test).</extracomment>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>Listening %1/%2</source>
        <comment>heading</comment>
        <extracomment>Heading above the sentence in a listening test: question %1 of %2, for example &quot;Listening 3/20&quot;.</extracomment>
        <translation>Écoute %1/%2</translation>
    </message>
    <message>
        <source>Install an English voice in the Windows settings to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Windows: no English voice is installed.</extracomment>
        <translation>Installez une voix anglaise dans les paramètres de Windows pour entendre les phrases.</translation>
    </message>
    <message>
        <source>Install qt6-speech-flite-plugin to hear the sentences.</source>
        <extracomment>Tooltip of the greyed Listen entries on Linux: no speech engine or English voice is installed; qt6-speech-flite-plugin is a package name.</extracomment>
        <translation>Installez qt6-speech-flite-plugin pour entendre les phrases.</translation>
    </message>
    <message>
        <source>Reading the sentences aloud...</source>
        <extracomment>Progress while the sentences of an Anki deck &quot;With sound&quot; are turned into audio.</extracomment>
        <translation>Lecture des phrases à voix haute...</translation>
    </message>
    <message>
        <source>Listen to the sentence (%1)</source>
        <extracomment>Tooltip of the loudspeaker button beside Answer; %1 is its key, Ctrl+L.</extracomment>
        <translation>Écouter la phrase (%1)</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Time</source>
        <extracomment>A topic of prepositions: when, how long, from or until when.</extracomment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>A topic of prepositions: where something is.</extracomment>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Movement</source>
        <extracomment>A topic of prepositions: direction or path.</extracomment>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Dependent prepositions</source>
        <extracomment>A topic: prepositions required by the word before them (depend on, good at).</extracomment>
        <translation>Prépositions dépendantes</translation>
    </message>
    <message>
        <source>Fixed phrases</source>
        <extracomment>A topic: fixed expressions (by bus, on purpose, at least).</extracomment>
        <translation>Expressions figées</translation>
    </message>
    <message>
        <source>Other uses</source>
        <extracomment>A topic: agent, means, purpose, comparison, exception, part (written by, for you).</extracomment>
        <translation>Autres emplois</translation>
    </message>
</context>
<context>
    <name>TopicChoice</name>
    <message>
        <source>Topics</source>
        <extracomment>The topic check boxes&apos; list, as a screen reader names it.</extracomment>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>The sentences of this bank name no topics.</source>
        <extracomment>Beside the topics of a bank whose sentences name none.</extracomment>
        <translation>Les phrases de cette banque ne nomment aucun thème.</translation>
    </message>
    <message>
        <source>No sentence of this bank has this topic.</source>
        <extracomment>Over a topic that has no sentence in the bank in use.</extracomment>
        <translation>Aucune phrase de cette banque n’a ce thème.</translation>
    </message>
</context>
<context>
    <name>TopicsDialog</name>
    <message>
        <source>New tests ask sentences of these topics:</source>
        <extracomment>Options &gt; Topics: above one check box per topic of the prepositions.</extracomment>
        <translation>Les nouveaux tests posent des phrases de ces thèmes :</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu bar: the size of the text and the colours.</extracomment>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Larger text</source>
        <extracomment>View menu: the sentences and the feedback in larger type (Ctrl++).</extracomment>
        <translation>Texte plus &amp;grand</translation>
    </message>
    <message>
        <source>&amp;Smaller text</source>
        <extracomment>View menu: the sentences and the feedback in smaller type (Ctrl+-).</extracomment>
        <translation>Texte plus &amp;petit</translation>
    </message>
    <message>
        <source>&amp;Normal text size</source>
        <extracomment>View menu: the sentences and the feedback in the type size of a first start (Ctrl+0).</extracomment>
        <translation>Taille &amp;normale du texte</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <extracomment>View menu, a check mark: light text on dark backgrounds in every window.</extracomment>
        <translation>&amp;Sombre</translation>
    </message>
</context>
<context>
    <name>VoiceDialog</name>
    <message>
        <source>&amp;Try</source>
        <extracomment>Voice dialog: button that reads a sample sentence with the voice and rate chosen.</extracomment>
        <translation>&amp;Essayer</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>Caption of Options &gt; Voice.</extracomment>
        <translation>Voix</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <extracomment>Voice dialog: the speech engine (a program installed in the system).</extracomment>
        <translation>&amp;Moteur :</translation>
    </message>
    <message>
        <source>V&amp;oice:</source>
        <extracomment>Voice dialog: the English voices the engine offers.</extracomment>
        <translation>&amp;Voix :</translation>
    </message>
    <message>
        <source>&amp;Rate:</source>
        <extracomment>Voice dialog: how fast the voice reads, slow to the left.</extracomment>
        <translation>&amp;Débit :</translation>
    </message>
</context>
<context>
    <name>WrittenMessage</name>
    <message>
        <source>Show in &amp;folder</source>
        <extracomment>Button of the message after a file is written: opens its folder in the file manager.</extracomment>
        <translation>Afficher dans le &amp;dossier</translation>
    </message>
    <message>
        <source>Nothing on this computer can open it. The file is here:
%1</source>
        <extracomment>The desktop has no program to open a file or folder with; %1 is the file&apos;s full path.</extracomment>
        <translation>Aucun programme de cet ordinateur ne peut l’ouvrir. Le fichier se trouve ici&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Written: %1 (1 question).</source>
        <extracomment>%1 is the name of the file written.</extracomment>
        <translation>Écrit&#xa0;: %1 (1 question).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln questions).</source>
        <extracomment>%1 is the name of the file written; every version&apos;s questions counted.</extracomment>
        <translation>
            <numerusform>Écrit&#xa0;: %1 (%Ln question).</numerusform>
            <numerusform>Écrit&#xa0;: %1 (%Ln questions).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 card).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>Écrit&#xa0;: %1 (1 carte).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln cards).</source>
        <extracomment>%1 is the name of the deck file written.</extracomment>
        <translation>
            <numerusform>Écrit&#xa0;: %1 (%Ln carte).</numerusform>
            <numerusform>Écrit&#xa0;: %1 (%Ln cartes).</numerusform>
        </translation>
    </message>
    <message>
        <source>Written: %1 (1 sentence).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>Écrit&#xa0;: %1 (1 phrase).</translation>
    </message>
    <message numerus="yes">
        <source>Written: %1 (%Ln sentences).</source>
        <extracomment>%1 is the name of the sentence-bank file written.</extracomment>
        <translation>
            <numerusform>Écrit&#xa0;: %1 (%Ln phrase).</numerusform>
            <numerusform>Écrit&#xa0;: %1 (%Ln phrases).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>ce n&apos;est pas une base de données SQLite</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>le fichier est tronqué</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2) and cannot be renamed aside. Your answers are not being kept.</source>
        <translation>Le fichier d&apos;historique %1 est illisible (%2) et ne peut pas être renommé pour être mis de côté. Vos réponses ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>The record %1 could not be read (%2). It has been renamed to %3, and a fresh record has been started.</source>
        <translation>Le fichier d&apos;historique %1 n&apos;a pas pu être lu (%2). Il a été renommé en %3 et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>The record %1 cannot be read (%2). Your answers are not being kept.</source>
        <translation>Le fichier d&apos;historique %1 est illisible (%2). Vos réponses ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Your answers are not being kept: the record %1 cannot be written (%2).</source>
        <translation>Vos réponses ne sont pas enregistrées&#xa0;: impossible d&apos;écrire dans le fichier d&apos;historique %1 (%2).</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>The record %1 was written by a newer version of Quorvel. It is left as it is, and your answers are not being kept.</source>
        <translation>Le fichier d&apos;historique %1 a été écrit par une version plus récente de Quorvel. Il est laissé tel quel et vos réponses ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>it holds other data</source>
        <translation>il contient d&apos;autres données</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be written (%2).</source>
        <translation>Vos réponses ne sont plus enregistrées&#xa0;: impossible d&apos;écrire dans le fichier d&apos;historique %1 (%2).</translation>
    </message>
    <message>
        <source>it cannot be renamed</source>
        <translation>il ne peut pas être renommé</translation>
    </message>
    <message>
        <source>Your answers are no longer being kept: the record %1 cannot be read (%2).</source>
        <translation>Vos réponses ne sont plus enregistrées&#xa0;: impossible de lire le fichier d&apos;historique %1 (%2).</translation>
    </message>
    <message>
        <source>the record is not open</source>
        <translation>l&apos;historique n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>template %1 of the sentence bank &quot;%2&quot; is unknown</source>
        <translation>le modèle %1 de la banque de phrases «&#xa0;%2&#xa0;» est inconnu</translation>
    </message>
</context>
<context>
    <name>quorvel::exercise::SheetTexts</name>
    <message>
        <source>English Grammar: Prepositions.</source>
        <translation>Grammaire anglaise&#xa0;: les prépositions.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Version %1 of %2</source>
        <translation>Version %1 sur %2</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>English Grammar: %1</source>
        <translation>Grammaire anglaise&#xa0;: %1</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Note&#xa0;:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Graine %1</translation>
    </message>
    <message>
        <source>Version %1: %2 blanks</source>
        <translation>Version %1 : %2 trous</translation>
    </message>
    <message>
        <source>Topics: %1</source>
        <translation>Thèmes : %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Lists, searches, enables and disables the map files of a game.

Free software under the MIT licence.
Copyright (c) 2026 The Quellmir developers.

Report problems to quellmir@example.org.</source>
        <translation>Liste, recherche, active et désactive les fichiers de cartes d’un jeu.

Logiciel libre sous licence MIT.
Copyright (c) 2026 Les développeurs de Quellmir.

Signalez les problèmes à quellmir@example.org.</translation>
    </message>
</context>
<context>
    <name>ApplySetDialog</name>
    <message>
        <source>Apply Set</source>
        <translation>Appliquer le jeu</translation>
    </message>
    <message>
        <source>Apply the set &quot;%1&quot;? It enables %2 and disables %3 of this folder&apos;s maps.</source>
        <translation>Appliquer le jeu « %1 » ? Il active %2 et désactive %3 des cartes de ce dossier.</translation>
    </message>
    <message>
        <source>The set was saved from another maps folder, &quot;%1&quot;.</source>
        <translation>Le jeu a été enregistré depuis un autre dossier de cartes, « %1 ».</translation>
    </message>
    <message>
        <source>These names of the set are no maps of this folder, and are skipped:</source>
        <translation>Ces noms du jeu ne sont pas des cartes de ce dossier et sont ignorés :</translation>
    </message>
    <message>
        <source>Names that are no maps of this folder</source>
        <translation>Noms qui ne sont pas des cartes de ce dossier</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Apply the Rest</source>
        <translation>Appliquer le reste</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>there is not enough memory</source>
        <translation>la mémoire est insuffisante</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
</context>
<context>
    <name>FolderCall</name>
    <message>
        <source>The folder &quot;%1&quot; does not answer.</source>
        <translation>Le dossier « %1 » ne répond pas.</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quellmir - By the Quellmir developers (quellmir@example.org)</source>
        <translation>Quellmir - Par les développeurs de Quellmir (quellmir@example.org)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Enable All</source>
        <translation>&amp;Activer tout</translation>
    </message>
    <message>
        <source>&amp;Disable All</source>
        <translation>&amp;Désactiver tout</translation>
    </message>
    <message>
        <source>&amp;Import Maps...</source>
        <translation>&amp;Importer des cartes...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Quitter le programme</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Search for a map</source>
        <translation>&amp;Rechercher une carte</translation>
    </message>
    <message>
        <source>&amp;Clear all references</source>
        <translation>&amp;Effacer toutes les références</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;About Quellmir</source>
        <translation>À &amp;propos de Quellmir</translation>
    </message>
    <message>
        <source>Map Select</source>
        <translation>Sélection de carte</translation>
    </message>
    <message>
        <source>2 hits</source>
        <translation>2 résultats</translation>
    </message>
    <message>
        <source>Map files</source>
        <translation>Fichiers de cartes</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de recherche</translation>
    </message>
    <message>
        <source>View Map Source Code</source>
        <translation>Afficher le code source de la carte</translation>
    </message>
    <message>
        <source>Map Attributes</source>
        <translation>Attributs de la carte</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Terrain:</source>
        <translation>Terrain :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Poids :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>No map is selected in the results list. Please pick a map first.</source>
        <translation>Aucune carte n’est sélectionnée dans la liste des résultats. Choisissez d’abord une carte.</translation>
    </message>
    <message>
        <source>No map is selected in the file list. Please pick a map first.</source>
        <translation>Aucune carte n’est sélectionnée dans la liste des fichiers. Choisissez d’abord une carte.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 octet</numerusform>
            <numerusform>%1 octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Small)</source>
        <translation>%1 (petite)</translation>
    </message>
    <message>
        <source>%1 (Medium)</source>
        <translation>%1 (moyenne)</translation>
    </message>
    <message>
        <source>%1 (Large)</source>
        <translation>%1 (grande)</translation>
    </message>
    <message>
        <source>%1 (Huge)</source>
        <translation>%1 (immense)</translation>
    </message>
    <message>
        <source>%1 (Unknown)</source>
        <translation>%1 (inconnue)</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;. %2</source>
        <translation>Impossible d’afficher la carte « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;</source>
        <translation>Impossible d’afficher la carte « %1 »</translation>
    </message>
    <message>
        <source>Cannot list the maps of the folder &quot;%1&quot;</source>
        <translation>Impossible de lister les cartes du dossier « %1 »</translation>
    </message>
    <message>
        <source>Imported: %1 (from %2)</source>
        <translation>Importée : %1 (de %2)</translation>
    </message>
    <message>
        <source>Already here: %1 (from %2)</source>
        <translation>Déjà présente : %1 (de %2)</translation>
    </message>
    <message>
        <source>Conflict: %1 (from %2): %3</source>
        <translation>Conflit : %1 (de %2) : %3</translation>
    </message>
    <message>
        <source>Refused: %1: %2</source>
        <translation>Refusé : %1 : %2</translation>
    </message>
    <message>
        <source>No map in %1: nothing was imported from it.</source>
        <translation>Aucune carte dans %1 : rien n’en a été importé.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) that are no maps (read-me files, pictures) passed over.</source>
        <translation>
            <numerusform>%Ln fichier qui n’est pas une carte (fichiers lisez-moi, images) ignoré.</numerusform>
            <numerusform>%Ln fichiers qui ne sont pas des cartes (fichiers lisez-moi, images) ignorés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln link(s) or other entries that are not regular files passed over.</source>
        <translation>
            <numerusform>%Ln lien ou autre entrée qui n’est pas un fichier ordinaire ignoré.</numerusform>
            <numerusform>%Ln liens et autres entrées qui ne sont pas des fichiers ordinaires ignorés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 imported, %2 already here, %3 in conflict, %4 refused.</source>
        <translation>Importées : %1, déjà présentes : %2, en conflit : %3, refusées : %4.</translation>
    </message>
    <message>
        <source>Importing maps...</source>
        <translation>Importation des cartes...</translation>
    </message>
    <message numerus="yes">
        <source>Importing maps... %Ln file(s) read</source>
        <translation>
            <numerusform>Importation des cartes... %Ln fichier lu</numerusform>
            <numerusform>Importation des cartes... %Ln fichiers lus</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Maps</source>
        <translation>Importer des cartes</translation>
    </message>
    <message>
        <source>Maps and map packs (*.mpr *.mps *.MPR *.MPS *.zip *.7z *.rar *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz *.tar.zst)</source>
        <translation>Cartes et paquets de cartes (*.mpr *.mps *.MPR *.MPS *.zip *.7z *.rar *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz *.tar.zst)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Quellmir</source>
        <translation>Quellmir</translation>
    </message>
    <message>
        <source>Maps whose names are taken by different maps were skipped. Keep Both imports them under free names, such as x-2.mpr.</source>
        <translation>Les cartes dont le nom est déjà pris par d’autres cartes ont été ignorées. « Garder les deux » les importe sous des noms libres, comme x-2.mpr.</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>&amp;Garder les deux</translation>
    </message>
    <message>
        <source>&amp;Skip Them</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Cannot rename map &quot;%1&quot;</source>
        <translation>Impossible de renommer la carte « %1 »</translation>
    </message>
    <message>
        <source>Enable &quot;%1&quot;</source>
        <translation>Activer « %1 »</translation>
    </message>
    <message>
        <source>Disable &quot;%1&quot;</source>
        <translation>Désactiver « %1 »</translation>
    </message>
    <message>
        <source>Enabling every map...</source>
        <translation>Activation de toutes les cartes...</translation>
    </message>
    <message>
        <source>Disabling every map...</source>
        <translation>Désactivation de toutes les cartes...</translation>
    </message>
    <message>
        <source>Cannot rename the maps of the folder &quot;%1&quot;</source>
        <translation>Impossible de renommer les cartes du dossier « %1 »</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Activer tout</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Désactiver tout</translation>
    </message>
    <message>
        <source>Reading the folder...</source>
        <translation>Lecture du dossier...</translation>
    </message>
    <message numerus="yes">
        <source>A change of this folder was killed midway, and it was taken back: %Ln rename(s) undone.</source>
        <translation>
            <numerusform>Une modification de ce dossier a été interrompue et annulée : %Ln renommage défait.</numerusform>
            <numerusform>Une modification de ce dossier a été interrompue et annulée : %Ln renommages défaits.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln unfinished file(s) of an import removed.</source>
        <translation>
            <numerusform>%Ln fichier inachevé d’une importation supprimé.</numerusform>
            <numerusform>%Ln fichiers inachevés d’une importation supprimés.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since, and stays as it is.</source>
        <translation>« %1 » a été modifié depuis par un autre programme et reste tel quel.</translation>
    </message>
    <message>
        <source>Take-Back of an Interrupted Change</source>
        <translation>Annulation d’une modification interrompue</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>Cannot undo %1. %2</source>
        <translation>Impossible d’annuler %1. %2</translation>
    </message>
    <message>
        <source>Cannot redo %1. %2</source>
        <translation>Impossible de rétablir %1. %2</translation>
    </message>
    <message>
        <source>Undoing %1...</source>
        <translation>Annulation de %1...</translation>
    </message>
    <message>
        <source>Redoing %1...</source>
        <translation>Rétablissement de %1...</translation>
    </message>
    <message>
        <source>Terrain:</source>
        <comment>full wording</comment>
        <translation>Terrain :</translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>full wording</comment>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>File size:</source>
        <comment>full wording</comment>
        <translation>Taille du fichier :</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>full wording</comment>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>full wording</comment>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Temperate</source>
        <translation>Tempéré</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Interior</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Import Maps from a F&amp;older...</source>
        <translation>Importer des cartes depuis un d&amp;ossier...</translation>
    </message>
    <message>
        <source>The map &quot;%1&quot; is a link to &quot;%2&quot;, which does not answer.</source>
        <translation>La carte « %1 » est un lien vers « %2 », qui ne répond pas.</translation>
    </message>
    <message>
        <source>Import Maps from a Folder</source>
        <translation>Importer des cartes depuis un dossier</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the import that waited for it was cancelled: nothing was changed.</source>
        <translation>Le dossier « %1 » répond de nouveau, et l&apos;importation qui l&apos;attendait a été annulée : rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the import that waited for it was finished: %2</source>
        <translation>Le dossier « %1 » répond de nouveau, et l&apos;importation qui l&apos;attendait est terminée : %2</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <translation>L&apos;importation a été annulée. Rien n&apos;a été modifié.</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) found</source>
        <translation>
            <numerusform>%n résultat trouvé</numerusform>
            <numerusform>%n résultats trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>Se&amp;ts</source>
        <translation>&amp;Jeux</translation>
    </message>
    <message>
        <source>&amp;Save Set As...</source>
        <translation>&amp;Enregistrer le jeu sous...</translation>
    </message>
    <message>
        <source>&amp;Open Sets Folder</source>
        <translation>&amp;Ouvrir le dossier des jeux</translation>
    </message>
    <message>
        <source>Save Set As</source>
        <translation>Enregistrer le jeu sous</translation>
    </message>
    <message>
        <source>&amp;Name of the set:</source>
        <translation>&amp;Nom du jeu :</translation>
    </message>
    <message>
        <source>No set can be named &quot;%1&quot;: %2.</source>
        <translation>Aucun jeu ne peut s&apos;appeler « %1 » : %2.</translation>
    </message>
    <message>
        <source>A set named &quot;%1&quot; exists. Replace it?</source>
        <translation>Un jeu nommé « %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the set &quot;%2&quot;: its name holds a line feed.</source>
        <translation>« %1 » n&apos;est pas dans le jeu « %2 » : son nom contient un saut de ligne.</translation>
    </message>
    <message>
        <source>Cannot apply the set &quot;%1&quot;</source>
        <translation>Impossible d&apos;appliquer le jeu « %1 »</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: &quot;%2&quot; already exists.</source>
        <translation>Impossible de renommer « %1 » : « %2 » existe déjà.</translation>
    </message>
    <message>
        <source>Nothing was renamed: the set &quot;%1&quot; cannot be applied as a whole.</source>
        <translation>Rien n&apos;a été renommé : le jeu « %1 » ne peut pas être appliqué en entier.</translation>
    </message>
    <message>
        <source>Apply Set &quot;%1&quot;</source>
        <translation>Appliquer le jeu « %1 »</translation>
    </message>
    <message>
        <source>Applying the set &quot;%1&quot;...</source>
        <translation>Application du jeu « %1 »...</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the undo of %2 was finished.</source>
        <translation>Le dossier « %1 » répond de nouveau, et l&apos;annulation de %2 est terminée.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the redo of %2 was finished.</source>
        <translation>Le dossier « %1 » répond de nouveau, et le rétablissement de %2 est terminé.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the undo of %2 was taken back as a whole: nothing was renamed.</source>
        <translation>Le dossier « %1 » répond de nouveau, et l&apos;annulation de %2 a été défaite en entier : rien n&apos;a été renommé.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the redo of %2 was taken back as a whole: nothing was renamed.</source>
        <translation>Le dossier « %1 » répond de nouveau, et le rétablissement de %2 a été annulé en entier : rien n&apos;a été renommé.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Quellmir: Source code for map &lt;untitled&gt;.</source>
        <translation>Quellmir : code source de la carte &lt;sans titre&gt;.</translation>
    </message>
    <message>
        <source>Click here to exit back to the Quellmir</source>
        <translation>Cliquez ici pour revenir à Quellmir</translation>
    </message>
    <message>
        <source>Map source code</source>
        <translation>Code source de la carte</translation>
    </message>
    <message>
        <source>Quellmir: Source code for map &quot;%1.&quot;</source>
        <translation>Quellmir : code source de la carte « %1 ».</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;</source>
        <translation>Impossible d’afficher la carte « %1 »</translation>
    </message>
    <message>
        <source>Quellmir</source>
        <translation>Quellmir</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Map Search</source>
        <translation>Recherche de cartes</translation>
    </message>
    <message>
        <source>Search by map name...</source>
        <translation>Rechercher par nom...</translation>
    </message>
    <message>
        <source>Display...</source>
        <translation>Affichage...</translation>
    </message>
    <message>
        <source>First match only</source>
        <translation>Premier résultat seul</translation>
    </message>
    <message>
        <source>All matches</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Search by size...</source>
        <translation>Rechercher par taille...</translation>
    </message>
    <message>
        <source>Small (64x64)</source>
        <translation>Petite (64x64)</translation>
    </message>
    <message>
        <source>Medium (64x126)</source>
        <translation>Moyenne (64x126)</translation>
    </message>
    <message>
        <source>Medium (126x64)</source>
        <translation>Moyenne (126x64)</translation>
    </message>
    <message>
        <source>Large (96x96)</source>
        <translation>Grande (96x96)</translation>
    </message>
    <message>
        <source>Huge (126x126)</source>
        <translation>Énorme (126x126)</translation>
    </message>
    <message>
        <source>Search by terrain...</source>
        <translation>Rechercher par terrain...</translation>
    </message>
    <message>
        <source>Temperate</source>
        <translation>Tempéré</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Interior</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Progression de la recherche</translation>
    </message>
    <message>
        <source>Cannot search for &quot;%1&quot;</source>
        <translation>Impossible de rechercher « %1 »</translation>
    </message>
    <message>
        <source>The search stopped at map &quot;%1&quot;</source>
        <translation>La recherche s’est arrêtée à la carte « %1 »</translation>
    </message>
    <message>
        <source>The search stopped</source>
        <translation>La recherche s’est arrêtée</translation>
    </message>
    <message>
        <source>No matches were found.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) found</source>
        <translation>
            <numerusform>%n résultat trouvé</numerusform>
            <numerusform>%n résultats trouvés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln map(s) could not be read and were left out of the search:</source>
        <translation>
            <numerusform>%Ln carte n’a pas pu être lue et a été exclue de la recherche :</numerusform>
            <numerusform>%Ln cartes n’ont pas pu être lues et ont été exclues de la recherche :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more; Show Details lists them all.</source>
        <translation>
            <numerusform>Et %Ln autre ; « Afficher les détails » les liste toutes.</numerusform>
            <numerusform>Et %Ln autres ; « Afficher les détails » les liste toutes.</numerusform>
        </translation>
    </message>
    <message>
        <source>First match only</source>
        <comment>full wording</comment>
        <translation>Premier résultat seul</translation>
    </message>
    <message>
        <source>All matches</source>
        <comment>full wording</comment>
        <translation>Tous les résultats</translation>
    </message>
    <message>
        <source>Huge (126x126)</source>
        <comment>full wording</comment>
        <translation>Immense (126x126)</translation>
    </message>
    <message>
        <source>Temperate</source>
        <comment>full wording</comment>
        <translation>Tempéré</translation>
    </message>
</context>
<context>
    <name>MapError</name>
    <message>
        <source>Cannot read map &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire la carte « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot enable &quot;%1&quot;: %2.</source>
        <translation>Impossible d’activer « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot disable &quot;%1&quot;: %2.</source>
        <translation>Impossible de désactiver « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot list the maps of the folder &quot;%1&quot;: %2.</source>
        <translation>Impossible de lister les cartes du dossier « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot take the size of map &quot;%1&quot;: %2.</source>
        <translation>Impossible de connaître la taille de la carte « %1 » : %2.</translation>
    </message>
    <message>
        <source>The pattern &quot;%1&quot; is not valid: %2.</source>
        <translation>Le motif « %1 » n’est pas valide : %2.</translation>
    </message>
</context>
<context>
    <name>MapTextView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Quellmir</source>
        <translation>Quellmir</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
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
        <translation>Listet, durchsucht, aktiviert und deaktiviert die Kartendateien eines Spiels.

Freie Software unter der MIT-Lizenz.
Copyright (c) 2026 Die Quellmir-Entwickler.

Probleme bitte an quellmir@example.org melden.</translation>
    </message>
</context>
<context>
    <name>ApplySetDialog</name>
    <message>
        <source>Apply Set</source>
        <translation>Set anwenden</translation>
    </message>
    <message>
        <source>Apply the set &quot;%1&quot;? It enables %2 and disables %3 of this folder&apos;s maps.</source>
        <translation>Das Set „%1“ anwenden? Es aktiviert %2 und deaktiviert %3 der Karten dieses Ordners.</translation>
    </message>
    <message>
        <source>The set was saved from another maps folder, &quot;%1&quot;.</source>
        <translation>Das Set wurde aus einem anderen Kartenordner gespeichert, „%1“.</translation>
    </message>
    <message>
        <source>These names of the set are no maps of this folder, and are skipped:</source>
        <translation>Diese Namen des Sets sind keine Karten dieses Ordners und werden übersprungen:</translation>
    </message>
    <message>
        <source>Names that are no maps of this folder</source>
        <translation>Namen, die keine Karten dieses Ordners sind</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Apply the Rest</source>
        <translation>Rest anwenden</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>FolderCall</name>
    <message>
        <source>The folder &quot;%1&quot; does not answer.</source>
        <translation>Der Ordner „%1“ antwortet nicht.</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quellmir - By the Quellmir developers (quellmir@example.org)</source>
        <translation>Quellmir - Von den Quellmir-Entwicklern (quellmir@example.org)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Enable All</source>
        <translation>Alle &amp;aktivieren</translation>
    </message>
    <message>
        <source>&amp;Disable All</source>
        <translation>Alle &amp;deaktivieren</translation>
    </message>
    <message>
        <source>&amp;Import Maps...</source>
        <translation>Karten &amp;importieren...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>Programm &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Search for a map</source>
        <translation>Nach einer Karte &amp;suchen</translation>
    </message>
    <message>
        <source>&amp;Clear all references</source>
        <translation>Alle Verweise &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Quellmir</source>
        <translation>Ü&amp;ber Quellmir</translation>
    </message>
    <message>
        <source>Map Select</source>
        <translation>Kartenauswahl</translation>
    </message>
    <message>
        <source>2 hits</source>
        <translation>2 Treffer</translation>
    </message>
    <message>
        <source>Map files</source>
        <translation>Kartendateien</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>View Map Source Code</source>
        <translation>Quelltext der Karte anzeigen</translation>
    </message>
    <message>
        <source>Map Attributes</source>
        <translation>Karteneigenschaften</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Terrain:</source>
        <translation>Gelände:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Maße:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>No map is selected in the results list. Please pick a map first.</source>
        <translation>In der Ergebnisliste ist keine Karte ausgewählt. Bitte zuerst eine Karte wählen.</translation>
    </message>
    <message>
        <source>No map is selected in the file list. Please pick a map first.</source>
        <translation>In der Dateiliste ist keine Karte ausgewählt. Bitte zuerst eine Karte wählen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Small)</source>
        <translation>%1 (klein)</translation>
    </message>
    <message>
        <source>%1 (Medium)</source>
        <translation>%1 (mittel)</translation>
    </message>
    <message>
        <source>%1 (Large)</source>
        <translation>%1 (groß)</translation>
    </message>
    <message>
        <source>%1 (Huge)</source>
        <translation>%1 (riesig)</translation>
    </message>
    <message>
        <source>%1 (Unknown)</source>
        <translation>%1 (unbekannt)</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;. %2</source>
        <translation>Die Karte „%1“ kann nicht angezeigt werden. %2</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;</source>
        <translation>Die Karte „%1“ kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>Cannot list the maps of the folder &quot;%1&quot;</source>
        <translation>Die Karten des Ordners „%1“ können nicht aufgelistet werden</translation>
    </message>
    <message>
        <source>Imported: %1 (from %2)</source>
        <translation>Importiert: %1 (aus %2)</translation>
    </message>
    <message>
        <source>Already here: %1 (from %2)</source>
        <translation>Bereits vorhanden: %1 (aus %2)</translation>
    </message>
    <message>
        <source>Conflict: %1 (from %2): %3</source>
        <translation>Konflikt: %1 (aus %2): %3</translation>
    </message>
    <message>
        <source>Refused: %1: %2</source>
        <translation>Abgelehnt: %1: %2</translation>
    </message>
    <message>
        <source>No map in %1: nothing was imported from it.</source>
        <translation>Keine Karte in %1: daraus wurde nichts importiert.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) that are no maps (read-me files, pictures) passed over.</source>
        <translation>
            <numerusform>%Ln Datei, die keine Karte ist (Lies-mich-Dateien, Bilder), übergangen.</numerusform>
            <numerusform>%Ln Dateien, die keine Karten sind (Lies-mich-Dateien, Bilder), übergangen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln link(s) or other entries that are not regular files passed over.</source>
        <translation>
            <numerusform>%Ln Verknüpfung oder anderer Eintrag, der keine reguläre Datei ist, übergangen.</numerusform>
            <numerusform>%Ln Verknüpfungen und andere Einträge, die keine regulären Dateien sind, übergangen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 imported, %2 already here, %3 in conflict, %4 refused.</source>
        <translation>%1 importiert, %2 bereits vorhanden, %3 im Konflikt, %4 abgelehnt.</translation>
    </message>
    <message>
        <source>Importing maps...</source>
        <translation>Karten werden importiert...</translation>
    </message>
    <message numerus="yes">
        <source>Importing maps... %Ln file(s) read</source>
        <translation>
            <numerusform>Karten werden importiert... %Ln Datei gelesen</numerusform>
            <numerusform>Karten werden importiert... %Ln Dateien gelesen</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Maps</source>
        <translation>Karten importieren</translation>
    </message>
    <message>
        <source>Maps and map packs (*.mpr *.mps *.MPR *.MPS *.zip *.7z *.rar *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz *.tar.zst)</source>
        <translation>Karten und Kartenpakete (*.mpr *.mps *.MPR *.MPS *.zip *.7z *.rar *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz *.tar.zst)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Quellmir</source>
        <translation>Quellmir</translation>
    </message>
    <message>
        <source>Maps whose names are taken by different maps were skipped. Keep Both imports them under free names, such as x-2.mpr.</source>
        <translation>Karten, deren Namen schon andere Karten tragen, wurden übersprungen. „Beide behalten“ importiert sie unter freien Namen, etwa x-2.mpr.</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>&amp;Beide behalten</translation>
    </message>
    <message>
        <source>&amp;Skip Them</source>
        <translation>Ü&amp;berspringen</translation>
    </message>
    <message>
        <source>Cannot rename map &quot;%1&quot;</source>
        <translation>Die Karte „%1“ kann nicht umbenannt werden</translation>
    </message>
    <message>
        <source>Enable &quot;%1&quot;</source>
        <translation>„%1“ aktivieren</translation>
    </message>
    <message>
        <source>Disable &quot;%1&quot;</source>
        <translation>„%1“ deaktivieren</translation>
    </message>
    <message>
        <source>Enabling every map...</source>
        <translation>Alle Karten werden aktiviert...</translation>
    </message>
    <message>
        <source>Disabling every map...</source>
        <translation>Alle Karten werden deaktiviert...</translation>
    </message>
    <message>
        <source>Cannot rename the maps of the folder &quot;%1&quot;</source>
        <translation>Die Karten des Ordners „%1“ können nicht umbenannt werden</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Alle deaktivieren</translation>
    </message>
    <message>
        <source>Reading the folder...</source>
        <translation>Der Ordner wird gelesen...</translation>
    </message>
    <message numerus="yes">
        <source>A change of this folder was killed midway, and it was taken back: %Ln rename(s) undone.</source>
        <translation>
            <numerusform>Eine Änderung dieses Ordners wurde mittendrin abgebrochen und zurückgenommen: %Ln Umbenennung rückgängig gemacht.</numerusform>
            <numerusform>Eine Änderung dieses Ordners wurde mittendrin abgebrochen und zurückgenommen: %Ln Umbenennungen rückgängig gemacht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln unfinished file(s) of an import removed.</source>
        <translation>
            <numerusform>%Ln unfertige Datei eines Imports entfernt.</numerusform>
            <numerusform>%Ln unfertige Dateien eines Imports entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since, and stays as it is.</source>
        <translation>„%1“ wurde inzwischen von einem anderen Programm geändert und bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>Take-Back of an Interrupted Change</source>
        <translation>Rücknahme einer abgebrochenen Änderung</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Cannot undo %1. %2</source>
        <translation>Rückgängig nicht möglich: %1. %2</translation>
    </message>
    <message>
        <source>Cannot redo %1. %2</source>
        <translation>Wiederholen nicht möglich: %1. %2</translation>
    </message>
    <message>
        <source>Undoing %1...</source>
        <translation>Rückgängig: %1...</translation>
    </message>
    <message>
        <source>Redoing %1...</source>
        <translation>Wiederholen: %1...</translation>
    </message>
    <message>
        <source>Terrain:</source>
        <comment>full wording</comment>
        <translation>Gelände:</translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>full wording</comment>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>File size:</source>
        <comment>full wording</comment>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>full wording</comment>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>full wording</comment>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Temperate</source>
        <translation>Gemäßigt</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Interior</source>
        <translation>Innenraum</translation>
    </message>
    <message>
        <source>Import Maps from a F&amp;older...</source>
        <translation>Karten aus einem &amp;Ordner importieren...</translation>
    </message>
    <message>
        <source>The map &quot;%1&quot; is a link to &quot;%2&quot;, which does not answer.</source>
        <translation>Die Karte „%1“ ist eine Verknüpfung auf „%2“, das nicht antwortet.</translation>
    </message>
    <message>
        <source>Import Maps from a Folder</source>
        <translation>Karten aus einem Ordner importieren</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the import that waited for it was cancelled: nothing was changed.</source>
        <translation>Der Ordner „%1“ antwortet wieder, und der Import, der auf ihn wartete, wurde abgebrochen: Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the import that waited for it was finished: %2</source>
        <translation>Der Ordner „%1“ antwortet wieder, und der Import, der auf ihn wartete, wurde abgeschlossen: %2</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <translation>Der Import wurde abgebrochen. Nichts wurde geändert.</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) found</source>
        <translation>
            <numerusform>%n Treffer gefunden</numerusform>
            <numerusform>%n Treffer gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Se&amp;ts</source>
        <translation>Se&amp;ts</translation>
    </message>
    <message>
        <source>&amp;Save Set As...</source>
        <translation>Set &amp;speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Open Sets Folder</source>
        <translation>Set-Ordner ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Save Set As</source>
        <translation>Set speichern unter</translation>
    </message>
    <message>
        <source>&amp;Name of the set:</source>
        <translation>&amp;Name des Sets:</translation>
    </message>
    <message>
        <source>No set can be named &quot;%1&quot;: %2.</source>
        <translation>Kein Set kann „%1“ heißen: %2.</translation>
    </message>
    <message>
        <source>A set named &quot;%1&quot; exists. Replace it?</source>
        <translation>Ein Set namens „%1“ ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the set &quot;%2&quot;: its name holds a line feed.</source>
        <translation>„%1“ ist nicht im Set „%2“: Sein Name enthält einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>Cannot apply the set &quot;%1&quot;</source>
        <translation>Das Set „%1“ kann nicht angewendet werden</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: &quot;%2&quot; already exists.</source>
        <translation>„%1“ kann nicht umbenannt werden: „%2“ ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Nothing was renamed: the set &quot;%1&quot; cannot be applied as a whole.</source>
        <translation>Nichts wurde umbenannt: Das Set „%1“ kann nicht als Ganzes angewendet werden.</translation>
    </message>
    <message>
        <source>Apply Set &quot;%1&quot;</source>
        <translation>Set „%1“ anwenden</translation>
    </message>
    <message>
        <source>Applying the set &quot;%1&quot;...</source>
        <translation>Set „%1“ wird angewendet...</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the undo of %2 was finished.</source>
        <translation>Der Ordner „%1“ antwortet wieder, und das Rückgängigmachen von %2 wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the redo of %2 was finished.</source>
        <translation>Der Ordner „%1“ antwortet wieder, und das Wiederholen von %2 wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the undo of %2 was taken back as a whole: nothing was renamed.</source>
        <translation>Der Ordner „%1“ antwortet wieder, und das Rückgängigmachen von %2 wurde als Ganzes zurückgenommen: Nichts wurde umbenannt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the redo of %2 was taken back as a whole: nothing was renamed.</source>
        <translation>Der Ordner „%1“ antwortet wieder, und das Wiederholen von %2 wurde als Ganzes zurückgenommen: Nichts wurde umbenannt.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Quellmir: Source code for map &lt;untitled&gt;.</source>
        <translation>Quellmir: Quelltext der Karte &lt;unbenannt&gt;.</translation>
    </message>
    <message>
        <source>Click here to exit back to the Quellmir</source>
        <translation>Hier klicken, um zu Quellmir zurückzukehren</translation>
    </message>
    <message>
        <source>Map source code</source>
        <translation>Quelltext der Karte</translation>
    </message>
    <message>
        <source>Quellmir: Source code for map &quot;%1.&quot;</source>
        <translation>Quellmir: Quelltext der Karte „%1“.</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;</source>
        <translation>Die Karte „%1“ kann nicht angezeigt werden</translation>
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
        <translation>Kartensuche</translation>
    </message>
    <message>
        <source>Search by map name...</source>
        <translation>Nach Kartenname suchen...</translation>
    </message>
    <message>
        <source>Display...</source>
        <translation>Anzeige...</translation>
    </message>
    <message>
        <source>First match only</source>
        <translation>Nur erster Treffer</translation>
    </message>
    <message>
        <source>All matches</source>
        <translation>Alle Treffer</translation>
    </message>
    <message>
        <source>Search by size...</source>
        <translation>Nach Größe suchen...</translation>
    </message>
    <message>
        <source>Small (64x64)</source>
        <translation>Klein (64x64)</translation>
    </message>
    <message>
        <source>Medium (64x126)</source>
        <translation>Mittel (64x126)</translation>
    </message>
    <message>
        <source>Medium (126x64)</source>
        <translation>Mittel (126x64)</translation>
    </message>
    <message>
        <source>Large (96x96)</source>
        <translation>Groß (96x96)</translation>
    </message>
    <message>
        <source>Huge (126x126)</source>
        <translation>Riesig (126x126)</translation>
    </message>
    <message>
        <source>Search by terrain...</source>
        <translation>Nach Gelände suchen...</translation>
    </message>
    <message>
        <source>Temperate</source>
        <translation>Gemäßigt</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Interior</source>
        <translation>Innenraum</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Suchfortschritt</translation>
    </message>
    <message>
        <source>Cannot search for &quot;%1&quot;</source>
        <translation>Suche nach „%1“ nicht möglich</translation>
    </message>
    <message>
        <source>The search stopped at map &quot;%1&quot;</source>
        <translation>Die Suche hielt bei der Karte „%1“ an</translation>
    </message>
    <message>
        <source>The search stopped</source>
        <translation>Die Suche hielt an</translation>
    </message>
    <message>
        <source>No matches were found.</source>
        <translation>Keine Treffer gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) found</source>
        <translation>
            <numerusform>%n Treffer gefunden</numerusform>
            <numerusform>%n Treffer gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln map(s) could not be read and were left out of the search:</source>
        <translation>
            <numerusform>%Ln Karte konnte nicht gelesen werden und wurde bei der Suche ausgelassen:</numerusform>
            <numerusform>%Ln Karten konnten nicht gelesen werden und wurden bei der Suche ausgelassen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more; Show Details lists them all.</source>
        <translation>
            <numerusform>Und %Ln weitere; „Details einblenden“ listet alle auf.</numerusform>
            <numerusform>Und %Ln weitere; „Details einblenden“ listet alle auf.</numerusform>
        </translation>
    </message>
    <message>
        <source>First match only</source>
        <comment>full wording</comment>
        <translation>Nur erster Treffer</translation>
    </message>
    <message>
        <source>All matches</source>
        <comment>full wording</comment>
        <translation>Alle Treffer</translation>
    </message>
    <message>
        <source>Huge (126x126)</source>
        <comment>full wording</comment>
        <translation>Riesig (126x126)</translation>
    </message>
    <message>
        <source>Temperate</source>
        <comment>full wording</comment>
        <translation>Gemäßigt</translation>
    </message>
</context>
<context>
    <name>MapError</name>
    <message>
        <source>Cannot read map &quot;%1&quot;: %2.</source>
        <translation>Die Karte „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot enable &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht aktiviert werden: %2.</translation>
    </message>
    <message>
        <source>Cannot disable &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht deaktiviert werden: %2.</translation>
    </message>
    <message>
        <source>Cannot list the maps of the folder &quot;%1&quot;: %2.</source>
        <translation>Die Karten des Ordners „%1“ können nicht aufgelistet werden: %2.</translation>
    </message>
    <message>
        <source>Cannot take the size of map &quot;%1&quot;: %2.</source>
        <translation>Die Größe der Karte „%1“ kann nicht ermittelt werden: %2.</translation>
    </message>
    <message>
        <source>The pattern &quot;%1&quot; is not valid: %2.</source>
        <translation>Das Muster „%1“ ist ungültig: %2.</translation>
    </message>
</context>
<context>
    <name>MapTextView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Quellmir</source>
        <translation>Quellmir</translation>
    </message>
</context>
</TS>

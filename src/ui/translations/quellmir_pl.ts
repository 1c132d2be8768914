<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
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
        <translation>Wyświetla, wyszukuje, włącza i wyłącza pliki map gry.

Wolne oprogramowanie na licencji MIT.
Copyright (c) 2026 Twórcy programu Quellmir.

Problemy prosimy zgłaszać na adres quellmir@example.org.</translation>
    </message>
</context>
<context>
    <name>ApplySetDialog</name>
    <message>
        <source>Apply Set</source>
        <translation>Zastosuj zestaw</translation>
    </message>
    <message>
        <source>Apply the set &quot;%1&quot;? It enables %2 and disables %3 of this folder&apos;s maps.</source>
        <translation>Zastosować zestaw „%1”? Włączy %2 i wyłączy %3 map tego folderu.</translation>
    </message>
    <message>
        <source>The set was saved from another maps folder, &quot;%1&quot;.</source>
        <translation>Zestaw zapisano z innego folderu map, „%1”.</translation>
    </message>
    <message>
        <source>These names of the set are no maps of this folder, and are skipped:</source>
        <translation>Te nazwy zestawu nie są mapami tego folderu i zostaną pominięte:</translation>
    </message>
    <message>
        <source>Names that are no maps of this folder</source>
        <translation>Nazwy, które nie są mapami tego folderu</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Apply the Rest</source>
        <translation>Zastosuj resztę</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>there is not enough memory</source>
        <translation>brak wystarczającej ilości pamięci</translation>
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
        <translation>Folder „%1” nie odpowiada.</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quellmir - By the Quellmir developers (quellmir@example.org)</source>
        <translation>Quellmir - Twórcy programu Quellmir (quellmir@example.org)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Enable All</source>
        <translation>&amp;Włącz wszystkie</translation>
    </message>
    <message>
        <source>&amp;Disable All</source>
        <translation>Wy&amp;łącz wszystkie</translation>
    </message>
    <message>
        <source>&amp;Import Maps...</source>
        <translation>&amp;Importuj mapy...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Zakończ program</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Szukaj</translation>
    </message>
    <message>
        <source>&amp;Search for a map</source>
        <translation>&amp;Szukaj mapy</translation>
    </message>
    <message>
        <source>&amp;Clear all references</source>
        <translation>&amp;Wyczyść wszystkie odwołania</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About Quellmir</source>
        <translation>&amp;O programie Quellmir</translation>
    </message>
    <message>
        <source>Map Select</source>
        <translation>Wybór mapy</translation>
    </message>
    <message>
        <source>2 hits</source>
        <translation>2 trafienia</translation>
    </message>
    <message>
        <source>Map files</source>
        <translation>Pliki map</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Napędy</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Wyniki wyszukiwania</translation>
    </message>
    <message>
        <source>View Map Source Code</source>
        <translation>Pokaż kod źródłowy mapy</translation>
    </message>
    <message>
        <source>Map Attributes</source>
        <translation>Atrybuty mapy</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Terrain:</source>
        <translation>Teren:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Wymiary:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>No map is selected in the results list. Please pick a map first.</source>
        <translation>Na liście wyników nie wybrano żadnej mapy. Najpierw wybierz mapę.</translation>
    </message>
    <message>
        <source>No map is selected in the file list. Please pick a map first.</source>
        <translation>Na liście plików nie wybrano żadnej mapy. Najpierw wybierz mapę.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 bajt</numerusform>
            <numerusform>%1 bajty</numerusform>
            <numerusform>%1 bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Small)</source>
        <translation>%1 (mała)</translation>
    </message>
    <message>
        <source>%1 (Medium)</source>
        <translation>%1 (średnia)</translation>
    </message>
    <message>
        <source>%1 (Large)</source>
        <translation>%1 (duża)</translation>
    </message>
    <message>
        <source>%1 (Huge)</source>
        <translation>%1 (ogromna)</translation>
    </message>
    <message>
        <source>%1 (Unknown)</source>
        <translation>%1 (nieznana)</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;. %2</source>
        <translation>Nie można wyświetlić mapy „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;</source>
        <translation>Nie można wyświetlić mapy „%1”</translation>
    </message>
    <message>
        <source>Cannot list the maps of the folder &quot;%1&quot;</source>
        <translation>Nie można wyświetlić listy map folderu „%1”</translation>
    </message>
    <message>
        <source>Imported: %1 (from %2)</source>
        <translation>Zaimportowano: %1 (z %2)</translation>
    </message>
    <message>
        <source>Already here: %1 (from %2)</source>
        <translation>Już jest: %1 (z %2)</translation>
    </message>
    <message>
        <source>Conflict: %1 (from %2): %3</source>
        <translation>Konflikt: %1 (z %2): %3</translation>
    </message>
    <message>
        <source>Refused: %1: %2</source>
        <translation>Odrzucono: %1: %2</translation>
    </message>
    <message>
        <source>No map in %1: nothing was imported from it.</source>
        <translation>Brak map w %1: nic stąd nie zaimportowano.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) that are no maps (read-me files, pictures) passed over.</source>
        <translation>
            <numerusform>Pominięto %Ln plik, który nie jest mapą (pliki „czytaj to”, obrazy).</numerusform>
            <numerusform>Pominięto %Ln pliki, które nie są mapami (pliki „czytaj to”, obrazy).</numerusform>
            <numerusform>Pominięto %Ln plików, które nie są mapami (pliki „czytaj to”, obrazy).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln link(s) or other entries that are not regular files passed over.</source>
        <translation>
            <numerusform>Pominięto %Ln dowiązanie lub inny wpis, który nie jest zwykłym plikiem.</numerusform>
            <numerusform>Pominięto %Ln dowiązania i inne wpisy, które nie są zwykłymi plikami.</numerusform>
            <numerusform>Pominięto %Ln dowiązań i innych wpisów, które nie są zwykłymi plikami.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 imported, %2 already here, %3 in conflict, %4 refused.</source>
        <translation>Zaimportowano: %1, już były: %2, w konflikcie: %3, odrzucono: %4.</translation>
    </message>
    <message>
        <source>Importing maps...</source>
        <translation>Importowanie map...</translation>
    </message>
    <message numerus="yes">
        <source>Importing maps... %Ln file(s) read</source>
        <translation>
            <numerusform>Importowanie map... odczytano %Ln plik</numerusform>
            <numerusform>Importowanie map... odczytano %Ln pliki</numerusform>
            <numerusform>Importowanie map... odczytano %Ln plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Maps</source>
        <translation>Importuj mapy</translation>
    </message>
    <message>
        <source>Maps and map packs (*.mpr *.mps *.MPR *.MPS *.zip *.7z *.rar *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz *.tar.zst)</source>
        <translation>Mapy i pakiety map (*.mpr *.mps *.MPR *.MPS *.zip *.7z *.rar *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz *.tar.zst)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Quellmir</source>
        <translation>Quellmir</translation>
    </message>
    <message>
        <source>Maps whose names are taken by different maps were skipped. Keep Both imports them under free names, such as x-2.mpr.</source>
        <translation>Pominięto mapy, których nazwy są zajęte przez inne mapy. „Zachowaj obie” importuje je pod wolnymi nazwami, np. x-2.mpr.</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>&amp;Zachowaj obie</translation>
    </message>
    <message>
        <source>&amp;Skip Them</source>
        <translation>&amp;Pomiń je</translation>
    </message>
    <message>
        <source>Cannot rename map &quot;%1&quot;</source>
        <translation>Nie można zmienić nazwy mapy „%1”</translation>
    </message>
    <message>
        <source>Enable &quot;%1&quot;</source>
        <translation>Włącz „%1”</translation>
    </message>
    <message>
        <source>Disable &quot;%1&quot;</source>
        <translation>Wyłącz „%1”</translation>
    </message>
    <message>
        <source>Enabling every map...</source>
        <translation>Włączanie wszystkich map...</translation>
    </message>
    <message>
        <source>Disabling every map...</source>
        <translation>Wyłączanie wszystkich map...</translation>
    </message>
    <message>
        <source>Cannot rename the maps of the folder &quot;%1&quot;</source>
        <translation>Nie można zmienić nazw map folderu „%1”</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Włącz wszystkie</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Wyłącz wszystkie</translation>
    </message>
    <message>
        <source>Reading the folder...</source>
        <translation>Odczytywanie folderu...</translation>
    </message>
    <message numerus="yes">
        <source>A change of this folder was killed midway, and it was taken back: %Ln rename(s) undone.</source>
        <translation>
            <numerusform>Zmiana w tym folderze została przerwana w połowie i wycofana: cofnięto %Ln zmianę nazwy.</numerusform>
            <numerusform>Zmiana w tym folderze została przerwana w połowie i wycofana: cofnięto %Ln zmiany nazw.</numerusform>
            <numerusform>Zmiana w tym folderze została przerwana w połowie i wycofana: cofnięto %Ln zmian nazw.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln unfinished file(s) of an import removed.</source>
        <translation>
            <numerusform>Usunięto %Ln niedokończony plik importu.</numerusform>
            <numerusform>Usunięto %Ln niedokończone pliki importu.</numerusform>
            <numerusform>Usunięto %Ln niedokończonych plików importu.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since, and stays as it is.</source>
        <translation>Plik „%1” został w międzyczasie zmieniony przez inny program i pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Take-Back of an Interrupted Change</source>
        <translation>Wycofanie przerwanej zmiany</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>Cannot undo %1. %2</source>
        <translation>Nie można cofnąć: %1. %2</translation>
    </message>
    <message>
        <source>Cannot redo %1. %2</source>
        <translation>Nie można ponowić: %1. %2</translation>
    </message>
    <message>
        <source>Undoing %1...</source>
        <translation>Cofanie: %1...</translation>
    </message>
    <message>
        <source>Redoing %1...</source>
        <translation>Ponawianie: %1...</translation>
    </message>
    <message>
        <source>Terrain:</source>
        <comment>full wording</comment>
        <translation>Teren:</translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>full wording</comment>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>File size:</source>
        <comment>full wording</comment>
        <translation>Rozmiar pliku:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>full wording</comment>
        <translation>Włączona</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>full wording</comment>
        <translation>Wyłączona</translation>
    </message>
    <message>
        <source>Temperate</source>
        <translation>Umiarkowany</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Śnieg</translation>
    </message>
    <message>
        <source>Interior</source>
        <translation>Wnętrze</translation>
    </message>
    <message>
        <source>Import Maps from a F&amp;older...</source>
        <translation>Importuj mapy z &amp;folderu...</translation>
    </message>
    <message>
        <source>The map &quot;%1&quot; is a link to &quot;%2&quot;, which does not answer.</source>
        <translation>Mapa „%1” jest dowiązaniem do „%2”, który nie odpowiada.</translation>
    </message>
    <message>
        <source>Import Maps from a Folder</source>
        <translation>Importuj mapy z folderu</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the import that waited for it was cancelled: nothing was changed.</source>
        <translation>Folder „%1” znów odpowiada, a czekający na niego import został anulowany: nic nie zmieniono.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the import that waited for it was finished: %2</source>
        <translation>Folder „%1” znów odpowiada, a czekający na niego import został zakończony: %2</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <translation>Import został anulowany. Nic nie zmieniono.</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) found</source>
        <translation>
            <numerusform>Znaleziono %n trafienie</numerusform>
            <numerusform>Znaleziono %n trafienia</numerusform>
            <numerusform>Znaleziono %n trafień</numerusform>
        </translation>
    </message>
    <message>
        <source>Se&amp;ts</source>
        <translation>&amp;Zestawy</translation>
    </message>
    <message>
        <source>&amp;Save Set As...</source>
        <translation>&amp;Zapisz zestaw jako...</translation>
    </message>
    <message>
        <source>&amp;Open Sets Folder</source>
        <translation>&amp;Otwórz folder zestawów</translation>
    </message>
    <message>
        <source>Save Set As</source>
        <translation>Zapisz zestaw jako</translation>
    </message>
    <message>
        <source>&amp;Name of the set:</source>
        <translation>&amp;Nazwa zestawu:</translation>
    </message>
    <message>
        <source>No set can be named &quot;%1&quot;: %2.</source>
        <translation>Żaden zestaw nie może nazywać się „%1”: %2.</translation>
    </message>
    <message>
        <source>A set named &quot;%1&quot; exists. Replace it?</source>
        <translation>Zestaw o nazwie „%1” już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the set &quot;%2&quot;: its name holds a line feed.</source>
        <translation>„%1” nie jest w zestawie „%2”: jego nazwa zawiera znak nowego wiersza.</translation>
    </message>
    <message>
        <source>Cannot apply the set &quot;%1&quot;</source>
        <translation>Nie można zastosować zestawu „%1”</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: &quot;%2&quot; already exists.</source>
        <translation>Nie można zmienić nazwy „%1”: „%2” już istnieje.</translation>
    </message>
    <message>
        <source>Nothing was renamed: the set &quot;%1&quot; cannot be applied as a whole.</source>
        <translation>Nie zmieniono żadnej nazwy: zestawu „%1” nie można zastosować w całości.</translation>
    </message>
    <message>
        <source>Apply Set &quot;%1&quot;</source>
        <translation>Zastosuj zestaw „%1”</translation>
    </message>
    <message>
        <source>Applying the set &quot;%1&quot;...</source>
        <translation>Stosowanie zestawu „%1”...</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the undo of %2 was finished.</source>
        <translation>Folder „%1” znów odpowiada, a cofnięcie „%2” zostało zakończone.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the redo of %2 was finished.</source>
        <translation>Folder „%1” znów odpowiada, a ponowienie „%2” zostało zakończone.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the undo of %2 was taken back as a whole: nothing was renamed.</source>
        <translation>Folder „%1” znów odpowiada, a cofnięcie „%2” zostało wycofane w całości: nie zmieniono żadnej nazwy.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the redo of %2 was taken back as a whole: nothing was renamed.</source>
        <translation>Folder „%1” znów odpowiada, a ponowienie „%2” zostało wycofane w całości: nie zmieniono żadnej nazwy.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Quellmir: Source code for map &lt;untitled&gt;.</source>
        <translation>Quellmir: kod źródłowy mapy &lt;bez nazwy&gt;.</translation>
    </message>
    <message>
        <source>Click here to exit back to the Quellmir</source>
        <translation>Kliknij tutaj, aby wrócić do programu Quellmir</translation>
    </message>
    <message>
        <source>Map source code</source>
        <translation>Kod źródłowy mapy</translation>
    </message>
    <message>
        <source>Quellmir: Source code for map &quot;%1.&quot;</source>
        <translation>Quellmir: kod źródłowy mapy „%1”.</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;</source>
        <translation>Nie można wyświetlić mapy „%1”</translation>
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
        <translation>Wyszukiwanie map</translation>
    </message>
    <message>
        <source>Search by map name...</source>
        <translation>Szukaj wg nazwy...</translation>
    </message>
    <message>
        <source>Display...</source>
        <translation>Wyświetl...</translation>
    </message>
    <message>
        <source>First match only</source>
        <translation>Tylko pierwsze</translation>
    </message>
    <message>
        <source>All matches</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Search by size...</source>
        <translation>Szukaj wg rozmiaru...</translation>
    </message>
    <message>
        <source>Small (64x64)</source>
        <translation>Mała (64x64)</translation>
    </message>
    <message>
        <source>Medium (64x126)</source>
        <translation>Średnia (64x126)</translation>
    </message>
    <message>
        <source>Medium (126x64)</source>
        <translation>Średnia (126x64)</translation>
    </message>
    <message>
        <source>Large (96x96)</source>
        <translation>Duża (96x96)</translation>
    </message>
    <message>
        <source>Huge (126x126)</source>
        <translation>Wielka (126x126)</translation>
    </message>
    <message>
        <source>Search by terrain...</source>
        <translation>Szukaj wg terenu...</translation>
    </message>
    <message>
        <source>Temperate</source>
        <translation>Umiark.</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Śnieg</translation>
    </message>
    <message>
        <source>Interior</source>
        <translation>Wnętrze</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Postęp wyszukiwania</translation>
    </message>
    <message>
        <source>Cannot search for &quot;%1&quot;</source>
        <translation>Nie można wyszukać „%1”</translation>
    </message>
    <message>
        <source>The search stopped at map &quot;%1&quot;</source>
        <translation>Wyszukiwanie zatrzymało się na mapie „%1”</translation>
    </message>
    <message>
        <source>The search stopped</source>
        <translation>Wyszukiwanie zatrzymało się</translation>
    </message>
    <message>
        <source>No matches were found.</source>
        <translation>Nie znaleziono żadnych trafień.</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) found</source>
        <translation>
            <numerusform>Znaleziono %n trafienie</numerusform>
            <numerusform>Znaleziono %n trafienia</numerusform>
            <numerusform>Znaleziono %n trafień</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln map(s) could not be read and were left out of the search:</source>
        <translation>
            <numerusform>Nie udało się odczytać %Ln mapy; pominięto ją w wyszukiwaniu:</numerusform>
            <numerusform>Nie udało się odczytać %Ln map; pominięto je w wyszukiwaniu:</numerusform>
            <numerusform>Nie udało się odczytać %Ln map; pominięto je w wyszukiwaniu:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more; Show Details lists them all.</source>
        <translation>
            <numerusform>I jeszcze %Ln; „Pokaż szczegóły” wyświetla wszystkie.</numerusform>
            <numerusform>I jeszcze %Ln; „Pokaż szczegóły” wyświetla wszystkie.</numerusform>
            <numerusform>I jeszcze %Ln; „Pokaż szczegóły” wyświetla wszystkie.</numerusform>
        </translation>
    </message>
    <message>
        <source>First match only</source>
        <comment>full wording</comment>
        <translation>Tylko pierwsze trafienie</translation>
    </message>
    <message>
        <source>All matches</source>
        <comment>full wording</comment>
        <translation>Wszystkie trafienia</translation>
    </message>
    <message>
        <source>Huge (126x126)</source>
        <comment>full wording</comment>
        <translation>Ogromna (126x126)</translation>
    </message>
    <message>
        <source>Temperate</source>
        <comment>full wording</comment>
        <translation>Umiarkowany</translation>
    </message>
</context>
<context>
    <name>MapError</name>
    <message>
        <source>Cannot read map &quot;%1&quot;: %2.</source>
        <translation>Nie można odczytać mapy „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot enable &quot;%1&quot;: %2.</source>
        <translation>Nie można włączyć „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot disable &quot;%1&quot;: %2.</source>
        <translation>Nie można wyłączyć „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot list the maps of the folder &quot;%1&quot;: %2.</source>
        <translation>Nie można wyświetlić listy map folderu „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot take the size of map &quot;%1&quot;: %2.</source>
        <translation>Nie można ustalić rozmiaru mapy „%1”: %2.</translation>
    </message>
    <message>
        <source>The pattern &quot;%1&quot; is not valid: %2.</source>
        <translation>Wzorzec „%1” jest nieprawidłowy: %2.</translation>
    </message>
</context>
<context>
    <name>MapTextView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Quellmir</source>
        <translation>Quellmir</translation>
    </message>
</context>
</TS>

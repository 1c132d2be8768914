<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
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
        <translation>Показывает, ищет, включает и отключает файлы карт игры.

Свободная программа под лицензией MIT.
Copyright (c) 2026 Разработчики Quellmir.

О проблемах сообщайте по адресу quellmir@example.org.</translation>
    </message>
</context>
<context>
    <name>ApplySetDialog</name>
    <message>
        <source>Apply Set</source>
        <translation>Применить набор</translation>
    </message>
    <message>
        <source>Apply the set &quot;%1&quot;? It enables %2 and disables %3 of this folder&apos;s maps.</source>
        <translation>Применить набор «%1»? Он включит %2 и отключит %3 карт этой папки.</translation>
    </message>
    <message>
        <source>The set was saved from another maps folder, &quot;%1&quot;.</source>
        <translation>Набор был сохранён из другой папки карт, «%1».</translation>
    </message>
    <message>
        <source>These names of the set are no maps of this folder, and are skipped:</source>
        <translation>Эти имена набора не являются картами этой папки и будут пропущены:</translation>
    </message>
    <message>
        <source>Names that are no maps of this folder</source>
        <translation>Имена, которые не являются картами этой папки</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Apply the Rest</source>
        <translation>Применить остальное</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>there is not enough memory</source>
        <translation>недостаточно памяти</translation>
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
        <translation>Папка «%1» не отвечает.</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quellmir - By the Quellmir developers (quellmir@example.org)</source>
        <translation>Quellmir - Разработчики Quellmir (quellmir@example.org)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Enable All</source>
        <translation>&amp;Включить все</translation>
    </message>
    <message>
        <source>&amp;Disable All</source>
        <translation>&amp;Отключить все</translation>
    </message>
    <message>
        <source>&amp;Import Maps...</source>
        <translation>&amp;Импорт карт...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>В&amp;ыход из программы</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>По&amp;иск</translation>
    </message>
    <message>
        <source>&amp;Search for a map</source>
        <translation>&amp;Найти карту</translation>
    </message>
    <message>
        <source>&amp;Clear all references</source>
        <translation>&amp;Очистить все ссылки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About Quellmir</source>
        <translation>&amp;О программе Quellmir</translation>
    </message>
    <message>
        <source>Map Select</source>
        <translation>Выбор карты</translation>
    </message>
    <message>
        <source>2 hits</source>
        <translation>2 совпадения</translation>
    </message>
    <message>
        <source>Map files</source>
        <translation>Файлы карт</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <source>View Map Source Code</source>
        <translation>Показать исходный код карты</translation>
    </message>
    <message>
        <source>Map Attributes</source>
        <translation>Атрибуты карты</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Terrain:</source>
        <translation>Местн.:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Объём:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Статус:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>No map is selected in the results list. Please pick a map first.</source>
        <translation>В списке результатов не выбрана карта. Сначала выберите карту.</translation>
    </message>
    <message>
        <source>No map is selected in the file list. Please pick a map first.</source>
        <translation>В списке файлов не выбрана карта. Сначала выберите карту.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 байт</numerusform>
            <numerusform>%1 байта</numerusform>
            <numerusform>%1 байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Small)</source>
        <translation>%1 (маленькая)</translation>
    </message>
    <message>
        <source>%1 (Medium)</source>
        <translation>%1 (средняя)</translation>
    </message>
    <message>
        <source>%1 (Large)</source>
        <translation>%1 (большая)</translation>
    </message>
    <message>
        <source>%1 (Huge)</source>
        <translation>%1 (огромная)</translation>
    </message>
    <message>
        <source>%1 (Unknown)</source>
        <translation>%1 (неизвестно)</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;. %2</source>
        <translation>Не удаётся показать карту «%1». %2</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;</source>
        <translation>Не удаётся показать карту «%1»</translation>
    </message>
    <message>
        <source>Cannot list the maps of the folder &quot;%1&quot;</source>
        <translation>Не удаётся получить список карт папки «%1»</translation>
    </message>
    <message>
        <source>Imported: %1 (from %2)</source>
        <translation>Импортирована: %1 (из %2)</translation>
    </message>
    <message>
        <source>Already here: %1 (from %2)</source>
        <translation>Уже есть: %1 (из %2)</translation>
    </message>
    <message>
        <source>Conflict: %1 (from %2): %3</source>
        <translation>Конфликт: %1 (из %2): %3</translation>
    </message>
    <message>
        <source>Refused: %1: %2</source>
        <translation>Отклонено: %1: %2</translation>
    </message>
    <message>
        <source>No map in %1: nothing was imported from it.</source>
        <translation>В %1 нет карт: из него ничего не импортировано.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) that are no maps (read-me files, pictures) passed over.</source>
        <translation>
            <numerusform>Пропущен %Ln файл, который не является картой (файлы readme, изображения).</numerusform>
            <numerusform>Пропущено %Ln файла, которые не являются картами (файлы readme, изображения).</numerusform>
            <numerusform>Пропущено %Ln файлов, которые не являются картами (файлы readme, изображения).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln link(s) or other entries that are not regular files passed over.</source>
        <translation>
            <numerusform>Пропущена %Ln ссылка или другая запись, не являющаяся обычным файлом.</numerusform>
            <numerusform>Пропущено %Ln ссылки и другие записи, не являющиеся обычными файлами.</numerusform>
            <numerusform>Пропущено %Ln ссылок и других записей, не являющихся обычными файлами.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 imported, %2 already here, %3 in conflict, %4 refused.</source>
        <translation>Импортировано: %1, уже есть: %2, в конфликте: %3, отклонено: %4.</translation>
    </message>
    <message>
        <source>Importing maps...</source>
        <translation>Импорт карт...</translation>
    </message>
    <message numerus="yes">
        <source>Importing maps... %Ln file(s) read</source>
        <translation>
            <numerusform>Импорт карт... прочитан %Ln файл</numerusform>
            <numerusform>Импорт карт... прочитано %Ln файла</numerusform>
            <numerusform>Импорт карт... прочитано %Ln файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Maps</source>
        <translation>Импорт карт</translation>
    </message>
    <message>
        <source>Maps and map packs (*.mpr *.mps *.MPR *.MPS *.zip *.7z *.rar *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz *.tar.zst)</source>
        <translation>Карты и наборы карт (*.mpr *.mps *.MPR *.MPS *.zip *.7z *.rar *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz *.tar.zst)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Quellmir</source>
        <translation>Quellmir</translation>
    </message>
    <message>
        <source>Maps whose names are taken by different maps were skipped. Keep Both imports them under free names, such as x-2.mpr.</source>
        <translation>Карты, имена которых заняты другими картами, пропущены. «Оставить обе» импортирует их под свободными именами, например x-2.mpr.</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>&amp;Оставить обе</translation>
    </message>
    <message>
        <source>&amp;Skip Them</source>
        <translation>&amp;Пропустить</translation>
    </message>
    <message>
        <source>Cannot rename map &quot;%1&quot;</source>
        <translation>Не удаётся переименовать карту «%1»</translation>
    </message>
    <message>
        <source>Enable &quot;%1&quot;</source>
        <translation>Включить «%1»</translation>
    </message>
    <message>
        <source>Disable &quot;%1&quot;</source>
        <translation>Отключить «%1»</translation>
    </message>
    <message>
        <source>Enabling every map...</source>
        <translation>Включение всех карт...</translation>
    </message>
    <message>
        <source>Disabling every map...</source>
        <translation>Отключение всех карт...</translation>
    </message>
    <message>
        <source>Cannot rename the maps of the folder &quot;%1&quot;</source>
        <translation>Не удаётся переименовать карты папки «%1»</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Включить все</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Отключить все</translation>
    </message>
    <message>
        <source>Reading the folder...</source>
        <translation>Чтение папки...</translation>
    </message>
    <message numerus="yes">
        <source>A change of this folder was killed midway, and it was taken back: %Ln rename(s) undone.</source>
        <translation>
            <numerusform>Изменение этой папки было прервано на полпути и отменено: отменено %Ln переименование.</numerusform>
            <numerusform>Изменение этой папки было прервано на полпути и отменено: отменено %Ln переименования.</numerusform>
            <numerusform>Изменение этой папки было прервано на полпути и отменено: отменено %Ln переименований.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln unfinished file(s) of an import removed.</source>
        <translation>
            <numerusform>Удалён %Ln незавершённый файл импорта.</numerusform>
            <numerusform>Удалено %Ln незавершённых файла импорта.</numerusform>
            <numerusform>Удалено %Ln незавершённых файлов импорта.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since, and stays as it is.</source>
        <translation>«%1» с тех пор изменён другой программой и остаётся как есть.</translation>
    </message>
    <message>
        <source>Take-Back of an Interrupted Change</source>
        <translation>Отмена прерванного изменения</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>Cannot undo %1. %2</source>
        <translation>Не удаётся отменить: %1. %2</translation>
    </message>
    <message>
        <source>Cannot redo %1. %2</source>
        <translation>Не удаётся повторить: %1. %2</translation>
    </message>
    <message>
        <source>Undoing %1...</source>
        <translation>Отмена: %1...</translation>
    </message>
    <message>
        <source>Redoing %1...</source>
        <translation>Повтор: %1...</translation>
    </message>
    <message>
        <source>Terrain:</source>
        <comment>full wording</comment>
        <translation>Местность:</translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>full wording</comment>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>File size:</source>
        <comment>full wording</comment>
        <translation>Размер файла:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>full wording</comment>
        <translation>Включена</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>full wording</comment>
        <translation>Отключена</translation>
    </message>
    <message>
        <source>Temperate</source>
        <translation>Умеренная</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Снег</translation>
    </message>
    <message>
        <source>Interior</source>
        <translation>Интерьер</translation>
    </message>
    <message>
        <source>Import Maps from a F&amp;older...</source>
        <translation>Импорт карт из п&amp;апки...</translation>
    </message>
    <message>
        <source>The map &quot;%1&quot; is a link to &quot;%2&quot;, which does not answer.</source>
        <translation>Карта «%1» — это ссылка на «%2», который не отвечает.</translation>
    </message>
    <message>
        <source>Import Maps from a Folder</source>
        <translation>Импорт карт из папки</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the import that waited for it was cancelled: nothing was changed.</source>
        <translation>Папка «%1» снова отвечает, а ожидавший её импорт отменён: ничего не изменено.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the import that waited for it was finished: %2</source>
        <translation>Папка «%1» снова отвечает, а ожидавший её импорт завершён: %2</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <translation>Импорт отменён. Ничего не изменено.</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) found</source>
        <translation>
            <numerusform>Найдено %n совпадение</numerusform>
            <numerusform>Найдено %n совпадения</numerusform>
            <numerusform>Найдено %n совпадений</numerusform>
        </translation>
    </message>
    <message>
        <source>Se&amp;ts</source>
        <translation>&amp;Наборы</translation>
    </message>
    <message>
        <source>&amp;Save Set As...</source>
        <translation>&amp;Сохранить набор как...</translation>
    </message>
    <message>
        <source>&amp;Open Sets Folder</source>
        <translation>&amp;Открыть папку наборов</translation>
    </message>
    <message>
        <source>Save Set As</source>
        <translation>Сохранить набор как</translation>
    </message>
    <message>
        <source>&amp;Name of the set:</source>
        <translation>&amp;Имя набора:</translation>
    </message>
    <message>
        <source>No set can be named &quot;%1&quot;: %2.</source>
        <translation>Набор не может называться «%1»: %2.</translation>
    </message>
    <message>
        <source>A set named &quot;%1&quot; exists. Replace it?</source>
        <translation>Набор с именем «%1» уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the set &quot;%2&quot;: its name holds a line feed.</source>
        <translation>«%1» не входит в набор «%2»: его имя содержит перевод строки.</translation>
    </message>
    <message>
        <source>Cannot apply the set &quot;%1&quot;</source>
        <translation>Не удалось применить набор «%1»</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: &quot;%2&quot; already exists.</source>
        <translation>Не удалось переименовать «%1»: «%2» уже существует.</translation>
    </message>
    <message>
        <source>Nothing was renamed: the set &quot;%1&quot; cannot be applied as a whole.</source>
        <translation>Ничего не переименовано: набор «%1» нельзя применить целиком.</translation>
    </message>
    <message>
        <source>Apply Set &quot;%1&quot;</source>
        <translation>Применить набор «%1»</translation>
    </message>
    <message>
        <source>Applying the set &quot;%1&quot;...</source>
        <translation>Применение набора «%1»...</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the undo of %2 was finished.</source>
        <translation>Папка «%1» снова отвечает, отмена «%2» завершена.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the redo of %2 was finished.</source>
        <translation>Папка «%1» снова отвечает, повтор «%2» завершён.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the undo of %2 was taken back as a whole: nothing was renamed.</source>
        <translation>Папка «%1» снова отвечает, отмена «%2» отменена целиком: ничего не переименовано.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the redo of %2 was taken back as a whole: nothing was renamed.</source>
        <translation>Папка «%1» снова отвечает, повтор «%2» отменён целиком: ничего не переименовано.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Quellmir: Source code for map &lt;untitled&gt;.</source>
        <translation>Quellmir: исходный код карты &lt;без имени&gt;.</translation>
    </message>
    <message>
        <source>Click here to exit back to the Quellmir</source>
        <translation>Нажмите здесь, чтобы вернуться в Quellmir</translation>
    </message>
    <message>
        <source>Map source code</source>
        <translation>Исходный код карты</translation>
    </message>
    <message>
        <source>Quellmir: Source code for map &quot;%1.&quot;</source>
        <translation>Quellmir: исходный код карты «%1».</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;</source>
        <translation>Не удаётся показать карту «%1»</translation>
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
        <translation>Поиск карт</translation>
    </message>
    <message>
        <source>Search by map name...</source>
        <translation>Поиск по имени...</translation>
    </message>
    <message>
        <source>Display...</source>
        <translation>Показать...</translation>
    </message>
    <message>
        <source>First match only</source>
        <translation>Только первое</translation>
    </message>
    <message>
        <source>All matches</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Search by size...</source>
        <translation>Поиск по размеру...</translation>
    </message>
    <message>
        <source>Small (64x64)</source>
        <translation>Малая (64x64)</translation>
    </message>
    <message>
        <source>Medium (64x126)</source>
        <translation>Средняя (64x126)</translation>
    </message>
    <message>
        <source>Medium (126x64)</source>
        <translation>Средняя (126x64)</translation>
    </message>
    <message>
        <source>Large (96x96)</source>
        <translation>Большая (96x96)</translation>
    </message>
    <message>
        <source>Huge (126x126)</source>
        <translation>Макс. (126x126)</translation>
    </message>
    <message>
        <source>Search by terrain...</source>
        <translation>Поиск по местности...</translation>
    </message>
    <message>
        <source>Temperate</source>
        <translation>Умеренная</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Снег</translation>
    </message>
    <message>
        <source>Interior</source>
        <translation>Интерьер</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Ход поиска</translation>
    </message>
    <message>
        <source>Cannot search for &quot;%1&quot;</source>
        <translation>Не удаётся найти «%1»</translation>
    </message>
    <message>
        <source>The search stopped at map &quot;%1&quot;</source>
        <translation>Поиск остановился на карте «%1»</translation>
    </message>
    <message>
        <source>The search stopped</source>
        <translation>Поиск остановился</translation>
    </message>
    <message>
        <source>No matches were found.</source>
        <translation>Совпадений не найдено.</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) found</source>
        <translation>
            <numerusform>Найдено %n совпадение</numerusform>
            <numerusform>Найдено %n совпадения</numerusform>
            <numerusform>Найдено %n совпадений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln map(s) could not be read and were left out of the search:</source>
        <translation>
            <numerusform>Не удалось прочитать %Ln карту, она исключена из поиска:</numerusform>
            <numerusform>Не удалось прочитать %Ln карты, они исключены из поиска:</numerusform>
            <numerusform>Не удалось прочитать %Ln карт, они исключены из поиска:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more; Show Details lists them all.</source>
        <translation>
            <numerusform>И ещё %Ln; «Показать подробности» покажет все.</numerusform>
            <numerusform>И ещё %Ln; «Показать подробности» покажет все.</numerusform>
            <numerusform>И ещё %Ln; «Показать подробности» покажет все.</numerusform>
        </translation>
    </message>
    <message>
        <source>First match only</source>
        <comment>full wording</comment>
        <translation>Только первое</translation>
    </message>
    <message>
        <source>All matches</source>
        <comment>full wording</comment>
        <translation>Все совпадения</translation>
    </message>
    <message>
        <source>Huge (126x126)</source>
        <comment>full wording</comment>
        <translation>Огромная (126x126)</translation>
    </message>
    <message>
        <source>Temperate</source>
        <comment>full wording</comment>
        <translation>Умеренная</translation>
    </message>
</context>
<context>
    <name>MapError</name>
    <message>
        <source>Cannot read map &quot;%1&quot;: %2.</source>
        <translation>Не удаётся прочитать карту «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot enable &quot;%1&quot;: %2.</source>
        <translation>Не удаётся включить «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot disable &quot;%1&quot;: %2.</source>
        <translation>Не удаётся отключить «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot list the maps of the folder &quot;%1&quot;: %2.</source>
        <translation>Не удаётся получить список карт папки «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot take the size of map &quot;%1&quot;: %2.</source>
        <translation>Не удаётся узнать размер карты «%1»: %2.</translation>
    </message>
    <message>
        <source>The pattern &quot;%1&quot; is not valid: %2.</source>
        <translation>Шаблон «%1» недопустим: %2.</translation>
    </message>
</context>
<context>
    <name>MapTextView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Quellmir</source>
        <translation>Quellmir</translation>
    </message>
</context>
</TS>

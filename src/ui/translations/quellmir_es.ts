<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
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
        <translation>Lista, busca, activa y desactiva los archivos de mapas de un juego.

Software libre bajo la licencia MIT.
Copyright (c) 2026 Los desarrolladores de Quellmir.

Informe de los problemas a quellmir@example.org.</translation>
    </message>
</context>
<context>
    <name>ApplySetDialog</name>
    <message>
        <source>Apply Set</source>
        <translation>Aplicar conjunto</translation>
    </message>
    <message>
        <source>Apply the set &quot;%1&quot;? It enables %2 and disables %3 of this folder&apos;s maps.</source>
        <translation>¿Aplicar el conjunto «%1»? Activa %2 y desactiva %3 de los mapas de esta carpeta.</translation>
    </message>
    <message>
        <source>The set was saved from another maps folder, &quot;%1&quot;.</source>
        <translation>El conjunto se guardó desde otra carpeta de mapas, «%1».</translation>
    </message>
    <message>
        <source>These names of the set are no maps of this folder, and are skipped:</source>
        <translation>Estos nombres del conjunto no son mapas de esta carpeta y se omiten:</translation>
    </message>
    <message>
        <source>Names that are no maps of this folder</source>
        <translation>Nombres que no son mapas de esta carpeta</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply the Rest</source>
        <translation>Aplicar el resto</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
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
        <translation>La carpeta «%1» no responde.</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quellmir - By the Quellmir developers (quellmir@example.org)</source>
        <translation>Quellmir - Por los desarrolladores de Quellmir (quellmir@example.org)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Enable All</source>
        <translation>&amp;Activar todos</translation>
    </message>
    <message>
        <source>&amp;Disable All</source>
        <translation>&amp;Desactivar todos</translation>
    </message>
    <message>
        <source>&amp;Import Maps...</source>
        <translation>&amp;Importar mapas...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Salir del programa</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Search for a map</source>
        <translation>&amp;Buscar un mapa</translation>
    </message>
    <message>
        <source>&amp;Clear all references</source>
        <translation>B&amp;orrar todas las referencias</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Quellmir</source>
        <translation>&amp;Acerca de Quellmir</translation>
    </message>
    <message>
        <source>Map Select</source>
        <translation>Selección de mapa</translation>
    </message>
    <message>
        <source>2 hits</source>
        <translation>2 resultados</translation>
    </message>
    <message>
        <source>Map files</source>
        <translation>Archivos de mapas</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>View Map Source Code</source>
        <translation>Ver el código fuente del mapa</translation>
    </message>
    <message>
        <source>Map Attributes</source>
        <translation>Atributos del mapa</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Terrain:</source>
        <translation>Terreno:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>No map is selected in the results list. Please pick a map first.</source>
        <translation>No hay ningún mapa seleccionado en la lista de resultados. Elija primero un mapa.</translation>
    </message>
    <message>
        <source>No map is selected in the file list. Please pick a map first.</source>
        <translation>No hay ningún mapa seleccionado en la lista de archivos. Elija primero un mapa.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Small)</source>
        <translation>%1 (pequeño)</translation>
    </message>
    <message>
        <source>%1 (Medium)</source>
        <translation>%1 (mediano)</translation>
    </message>
    <message>
        <source>%1 (Large)</source>
        <translation>%1 (grande)</translation>
    </message>
    <message>
        <source>%1 (Huge)</source>
        <translation>%1 (enorme)</translation>
    </message>
    <message>
        <source>%1 (Unknown)</source>
        <translation>%1 (desconocido)</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;. %2</source>
        <translation>No se puede mostrar el mapa «%1». %2</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;</source>
        <translation>No se puede mostrar el mapa «%1»</translation>
    </message>
    <message>
        <source>Cannot list the maps of the folder &quot;%1&quot;</source>
        <translation>No se pueden listar los mapas de la carpeta «%1»</translation>
    </message>
    <message>
        <source>Imported: %1 (from %2)</source>
        <translation>Importado: %1 (de %2)</translation>
    </message>
    <message>
        <source>Already here: %1 (from %2)</source>
        <translation>Ya está aquí: %1 (de %2)</translation>
    </message>
    <message>
        <source>Conflict: %1 (from %2): %3</source>
        <translation>Conflicto: %1 (de %2): %3</translation>
    </message>
    <message>
        <source>Refused: %1: %2</source>
        <translation>Rechazado: %1: %2</translation>
    </message>
    <message>
        <source>No map in %1: nothing was imported from it.</source>
        <translation>Ningún mapa en %1: no se importó nada de ahí.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) that are no maps (read-me files, pictures) passed over.</source>
        <translation>
            <numerusform>%Ln archivo que no es un mapa (archivos léame, imágenes) omitido.</numerusform>
            <numerusform>%Ln archivos que no son mapas (archivos léame, imágenes) omitidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln link(s) or other entries that are not regular files passed over.</source>
        <translation>
            <numerusform>%Ln enlace u otra entrada que no es un archivo normal omitido.</numerusform>
            <numerusform>%Ln enlaces y otras entradas que no son archivos normales omitidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 imported, %2 already here, %3 in conflict, %4 refused.</source>
        <translation>Importados: %1, ya presentes: %2, en conflicto: %3, rechazados: %4.</translation>
    </message>
    <message>
        <source>Importing maps...</source>
        <translation>Importando mapas...</translation>
    </message>
    <message numerus="yes">
        <source>Importing maps... %Ln file(s) read</source>
        <translation>
            <numerusform>Importando mapas... %Ln archivo leído</numerusform>
            <numerusform>Importando mapas... %Ln archivos leídos</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Maps</source>
        <translation>Importar mapas</translation>
    </message>
    <message>
        <source>Maps and map packs (*.mpr *.mps *.MPR *.MPS *.zip *.7z *.rar *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz *.tar.zst)</source>
        <translation>Mapas y paquetes de mapas (*.mpr *.mps *.MPR *.MPS *.zip *.7z *.rar *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz *.tar.zst)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Quellmir</source>
        <translation>Quellmir</translation>
    </message>
    <message>
        <source>Maps whose names are taken by different maps were skipped. Keep Both imports them under free names, such as x-2.mpr.</source>
        <translation>Se omitieron los mapas cuyos nombres ya usan otros mapas. «Conservar ambos» los importa con nombres libres, como x-2.mpr.</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>&amp;Conservar ambos</translation>
    </message>
    <message>
        <source>&amp;Skip Them</source>
        <translation>&amp;Omitirlos</translation>
    </message>
    <message>
        <source>Cannot rename map &quot;%1&quot;</source>
        <translation>No se puede cambiar el nombre del mapa «%1»</translation>
    </message>
    <message>
        <source>Enable &quot;%1&quot;</source>
        <translation>Activar «%1»</translation>
    </message>
    <message>
        <source>Disable &quot;%1&quot;</source>
        <translation>Desactivar «%1»</translation>
    </message>
    <message>
        <source>Enabling every map...</source>
        <translation>Activando todos los mapas...</translation>
    </message>
    <message>
        <source>Disabling every map...</source>
        <translation>Desactivando todos los mapas...</translation>
    </message>
    <message>
        <source>Cannot rename the maps of the folder &quot;%1&quot;</source>
        <translation>No se puede cambiar el nombre de los mapas de la carpeta «%1»</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Activar todos</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Desactivar todos</translation>
    </message>
    <message>
        <source>Reading the folder...</source>
        <translation>Leyendo la carpeta...</translation>
    </message>
    <message numerus="yes">
        <source>A change of this folder was killed midway, and it was taken back: %Ln rename(s) undone.</source>
        <translation>
            <numerusform>Un cambio de esta carpeta se interrumpió a medias y se revirtió: %Ln cambio de nombre deshecho.</numerusform>
            <numerusform>Un cambio de esta carpeta se interrumpió a medias y se revirtió: %Ln cambios de nombre deshechos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln unfinished file(s) of an import removed.</source>
        <translation>
            <numerusform>%Ln archivo incompleto de una importación eliminado.</numerusform>
            <numerusform>%Ln archivos incompletos de una importación eliminados.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since, and stays as it is.</source>
        <translation>Otro programa cambió «%1» desde entonces; se queda como está.</translation>
    </message>
    <message>
        <source>Take-Back of an Interrupted Change</source>
        <translation>Reversión de un cambio interrumpido</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>Cannot undo %1. %2</source>
        <translation>No se puede deshacer %1. %2</translation>
    </message>
    <message>
        <source>Cannot redo %1. %2</source>
        <translation>No se puede rehacer %1. %2</translation>
    </message>
    <message>
        <source>Undoing %1...</source>
        <translation>Deshaciendo %1...</translation>
    </message>
    <message>
        <source>Redoing %1...</source>
        <translation>Rehaciendo %1...</translation>
    </message>
    <message>
        <source>Terrain:</source>
        <comment>full wording</comment>
        <translation>Terreno:</translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>full wording</comment>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>File size:</source>
        <comment>full wording</comment>
        <translation>Tamaño de archivo:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>full wording</comment>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>full wording</comment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Temperate</source>
        <translation>Templado</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>Interior</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Import Maps from a F&amp;older...</source>
        <translation>Importar mapas de una ca&amp;rpeta...</translation>
    </message>
    <message>
        <source>The map &quot;%1&quot; is a link to &quot;%2&quot;, which does not answer.</source>
        <translation>El mapa «%1» es un enlace a «%2», que no responde.</translation>
    </message>
    <message>
        <source>Import Maps from a Folder</source>
        <translation>Importar mapas de una carpeta</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the import that waited for it was cancelled: nothing was changed.</source>
        <translation>La carpeta «%1» vuelve a responder y la importación que la esperaba se canceló: no se cambió nada.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the import that waited for it was finished: %2</source>
        <translation>La carpeta «%1» vuelve a responder y la importación que la esperaba ha terminado: %2</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <translation>La importación se canceló. No se cambió nada.</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) found</source>
        <translation>
            <numerusform>%n resultado encontrado</numerusform>
            <numerusform>%n resultados encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Se&amp;ts</source>
        <translation>Con&amp;juntos</translation>
    </message>
    <message>
        <source>&amp;Save Set As...</source>
        <translation>&amp;Guardar conjunto como...</translation>
    </message>
    <message>
        <source>&amp;Open Sets Folder</source>
        <translation>&amp;Abrir la carpeta de conjuntos</translation>
    </message>
    <message>
        <source>Save Set As</source>
        <translation>Guardar conjunto como</translation>
    </message>
    <message>
        <source>&amp;Name of the set:</source>
        <translation>&amp;Nombre del conjunto:</translation>
    </message>
    <message>
        <source>No set can be named &quot;%1&quot;: %2.</source>
        <translation>Ningún conjunto puede llamarse «%1»: %2.</translation>
    </message>
    <message>
        <source>A set named &quot;%1&quot; exists. Replace it?</source>
        <translation>Ya existe un conjunto llamado «%1». ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the set &quot;%2&quot;: its name holds a line feed.</source>
        <translation>«%1» no está en el conjunto «%2»: su nombre contiene un salto de línea.</translation>
    </message>
    <message>
        <source>Cannot apply the set &quot;%1&quot;</source>
        <translation>No se puede aplicar el conjunto «%1»</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: &quot;%2&quot; already exists.</source>
        <translation>No se puede cambiar el nombre de «%1»: «%2» ya existe.</translation>
    </message>
    <message>
        <source>Nothing was renamed: the set &quot;%1&quot; cannot be applied as a whole.</source>
        <translation>No se cambió ningún nombre: el conjunto «%1» no se puede aplicar completo.</translation>
    </message>
    <message>
        <source>Apply Set &quot;%1&quot;</source>
        <translation>Aplicar conjunto «%1»</translation>
    </message>
    <message>
        <source>Applying the set &quot;%1&quot;...</source>
        <translation>Aplicando el conjunto «%1»...</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the undo of %2 was finished.</source>
        <translation>La carpeta «%1» vuelve a responder y se ha terminado de deshacer %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the redo of %2 was finished.</source>
        <translation>La carpeta «%1» vuelve a responder y se ha terminado de rehacer %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the undo of %2 was taken back as a whole: nothing was renamed.</source>
        <translation>La carpeta «%1» vuelve a responder y se revirtió por completo el deshacer de %2: no se cambió ningún nombre.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the redo of %2 was taken back as a whole: nothing was renamed.</source>
        <translation>La carpeta «%1» vuelve a responder y se revirtió por completo el rehacer de %2: no se cambió ningún nombre.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Quellmir: Source code for map &lt;untitled&gt;.</source>
        <translation>Quellmir: Código fuente del mapa &lt;sin título&gt;.</translation>
    </message>
    <message>
        <source>Click here to exit back to the Quellmir</source>
        <translation>Haga clic aquí para volver a Quellmir</translation>
    </message>
    <message>
        <source>Map source code</source>
        <translation>Código fuente del mapa</translation>
    </message>
    <message>
        <source>Quellmir: Source code for map &quot;%1.&quot;</source>
        <translation>Quellmir: Código fuente del mapa «%1».</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;</source>
        <translation>No se puede mostrar el mapa «%1»</translation>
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
        <translation>Búsqueda de mapas</translation>
    </message>
    <message>
        <source>Search by map name...</source>
        <translation>Buscar por nombre...</translation>
    </message>
    <message>
        <source>Display...</source>
        <translation>Mostrar...</translation>
    </message>
    <message>
        <source>First match only</source>
        <translation>Solo el primero</translation>
    </message>
    <message>
        <source>All matches</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Search by size...</source>
        <translation>Buscar por tamaño...</translation>
    </message>
    <message>
        <source>Small (64x64)</source>
        <translation>Pequeño (64x64)</translation>
    </message>
    <message>
        <source>Medium (64x126)</source>
        <translation>Mediano (64x126)</translation>
    </message>
    <message>
        <source>Medium (126x64)</source>
        <translation>Mediano (126x64)</translation>
    </message>
    <message>
        <source>Large (96x96)</source>
        <translation>Grande (96x96)</translation>
    </message>
    <message>
        <source>Huge (126x126)</source>
        <translation>Enorme (126x126)</translation>
    </message>
    <message>
        <source>Search by terrain...</source>
        <translation>Buscar por terreno...</translation>
    </message>
    <message>
        <source>Temperate</source>
        <translation>Templado</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>Interior</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Progreso de la búsqueda</translation>
    </message>
    <message>
        <source>Cannot search for &quot;%1&quot;</source>
        <translation>No se puede buscar «%1»</translation>
    </message>
    <message>
        <source>The search stopped at map &quot;%1&quot;</source>
        <translation>La búsqueda se detuvo en el mapa «%1»</translation>
    </message>
    <message>
        <source>The search stopped</source>
        <translation>La búsqueda se detuvo</translation>
    </message>
    <message>
        <source>No matches were found.</source>
        <translation>No se encontraron resultados.</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) found</source>
        <translation>
            <numerusform>%n resultado encontrado</numerusform>
            <numerusform>%n resultados encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln map(s) could not be read and were left out of the search:</source>
        <translation>
            <numerusform>%Ln mapa no se pudo leer y quedó fuera de la búsqueda:</numerusform>
            <numerusform>%Ln mapas no se pudieron leer y quedaron fuera de la búsqueda:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more; Show Details lists them all.</source>
        <translation>
            <numerusform>Y %Ln más; «Mostrar detalles» los lista todos.</numerusform>
            <numerusform>Y %Ln más; «Mostrar detalles» los lista todos.</numerusform>
        </translation>
    </message>
    <message>
        <source>First match only</source>
        <comment>full wording</comment>
        <translation>Solo el primer resultado</translation>
    </message>
    <message>
        <source>All matches</source>
        <comment>full wording</comment>
        <translation>Todos los resultados</translation>
    </message>
    <message>
        <source>Huge (126x126)</source>
        <comment>full wording</comment>
        <translation>Enorme (126x126)</translation>
    </message>
    <message>
        <source>Temperate</source>
        <comment>full wording</comment>
        <translation>Templado</translation>
    </message>
</context>
<context>
    <name>MapError</name>
    <message>
        <source>Cannot read map &quot;%1&quot;: %2.</source>
        <translation>No se puede leer el mapa «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot enable &quot;%1&quot;: %2.</source>
        <translation>No se puede activar «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot disable &quot;%1&quot;: %2.</source>
        <translation>No se puede desactivar «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot list the maps of the folder &quot;%1&quot;: %2.</source>
        <translation>No se pueden listar los mapas de la carpeta «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot take the size of map &quot;%1&quot;: %2.</source>
        <translation>No se puede obtener el tamaño del mapa «%1»: %2.</translation>
    </message>
    <message>
        <source>The pattern &quot;%1&quot; is not valid: %2.</source>
        <translation>El patrón «%1» no es válido: %2.</translation>
    </message>
</context>
<context>
    <name>MapTextView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Quellmir</source>
        <translation>Quellmir</translation>
    </message>
</context>
</TS>

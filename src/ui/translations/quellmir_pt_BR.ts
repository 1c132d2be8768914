<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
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
        <translation>Lista, pesquisa, ativa e desativa os arquivos de mapas de um jogo.

Software livre sob a licença MIT.
Copyright (c) 2026 Os desenvolvedores do Quellmir.

Informe problemas em quellmir@example.org.</translation>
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
        <translation>Aplicar o conjunto &quot;%1&quot;? Ele ativa %2 e desativa %3 dos mapas desta pasta.</translation>
    </message>
    <message>
        <source>The set was saved from another maps folder, &quot;%1&quot;.</source>
        <translation>O conjunto foi salvo a partir de outra pasta de mapas, &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>These names of the set are no maps of this folder, and are skipped:</source>
        <translation>Estes nomes do conjunto não são mapas desta pasta e serão ignorados:</translation>
    </message>
    <message>
        <source>Names that are no maps of this folder</source>
        <translation>Nomes que não são mapas desta pasta</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply the Rest</source>
        <translation>Aplicar o restante</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>there is not enough memory</source>
        <translation>não há memória suficiente</translation>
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
        <translation>A pasta &quot;%1&quot; não responde.</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quellmir - By the Quellmir developers (quellmir@example.org)</source>
        <translation>Quellmir - Pelos desenvolvedores do Quellmir (quellmir@example.org)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Enable All</source>
        <translation>&amp;Ativar todos</translation>
    </message>
    <message>
        <source>&amp;Disable All</source>
        <translation>&amp;Desativar todos</translation>
    </message>
    <message>
        <source>&amp;Import Maps...</source>
        <translation>&amp;Importar mapas...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Sair do programa</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Pesquisar</translation>
    </message>
    <message>
        <source>&amp;Search for a map</source>
        <translation>&amp;Pesquisar um mapa</translation>
    </message>
    <message>
        <source>&amp;Clear all references</source>
        <translation>&amp;Limpar todas as referências</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About Quellmir</source>
        <translation>&amp;Sobre o Quellmir</translation>
    </message>
    <message>
        <source>Map Select</source>
        <translation>Seleção de mapa</translation>
    </message>
    <message>
        <source>2 hits</source>
        <translation>2 resultados</translation>
    </message>
    <message>
        <source>Map files</source>
        <translation>Arquivos de mapas</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados da pesquisa</translation>
    </message>
    <message>
        <source>View Map Source Code</source>
        <translation>Ver código-fonte do mapa</translation>
    </message>
    <message>
        <source>Map Attributes</source>
        <translation>Atributos do mapa</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Terrain:</source>
        <translation>Terreno:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>No map is selected in the results list. Please pick a map first.</source>
        <translation>Nenhum mapa selecionado na lista de resultados. Escolha um mapa primeiro.</translation>
    </message>
    <message>
        <source>No map is selected in the file list. Please pick a map first.</source>
        <translation>Nenhum mapa selecionado na lista de arquivos. Escolha um mapa primeiro.</translation>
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
        <translation>%1 (pequeno)</translation>
    </message>
    <message>
        <source>%1 (Medium)</source>
        <translation>%1 (médio)</translation>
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
        <translation>%1 (desconhecido)</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;. %2</source>
        <translation>Não é possível exibir o mapa &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;</source>
        <translation>Não é possível exibir o mapa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot list the maps of the folder &quot;%1&quot;</source>
        <translation>Não é possível listar os mapas da pasta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Imported: %1 (from %2)</source>
        <translation>Importado: %1 (de %2)</translation>
    </message>
    <message>
        <source>Already here: %1 (from %2)</source>
        <translation>Já existe: %1 (de %2)</translation>
    </message>
    <message>
        <source>Conflict: %1 (from %2): %3</source>
        <translation>Conflito: %1 (de %2): %3</translation>
    </message>
    <message>
        <source>Refused: %1: %2</source>
        <translation>Recusado: %1: %2</translation>
    </message>
    <message>
        <source>No map in %1: nothing was imported from it.</source>
        <translation>Nenhum mapa em %1: nada foi importado dali.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) that are no maps (read-me files, pictures) passed over.</source>
        <translation>
            <numerusform>%Ln arquivo que não é mapa (arquivos leia-me, imagens) ignorado.</numerusform>
            <numerusform>%Ln arquivos que não são mapas (arquivos leia-me, imagens) ignorados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln link(s) or other entries that are not regular files passed over.</source>
        <translation>
            <numerusform>%Ln link ou outra entrada que não é arquivo comum ignorado.</numerusform>
            <numerusform>%Ln links e outras entradas que não são arquivos comuns ignorados.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 imported, %2 already here, %3 in conflict, %4 refused.</source>
        <translation>Importados: %1, já existentes: %2, em conflito: %3, recusados: %4.</translation>
    </message>
    <message>
        <source>Importing maps...</source>
        <translation>Importando mapas...</translation>
    </message>
    <message numerus="yes">
        <source>Importing maps... %Ln file(s) read</source>
        <translation>
            <numerusform>Importando mapas... %Ln arquivo lido</numerusform>
            <numerusform>Importando mapas... %Ln arquivos lidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Maps</source>
        <translation>Importar mapas</translation>
    </message>
    <message>
        <source>Maps and map packs (*.mpr *.mps *.MPR *.MPS *.zip *.7z *.rar *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz *.tar.zst)</source>
        <translation>Mapas e pacotes de mapas (*.mpr *.mps *.MPR *.MPS *.zip *.7z *.rar *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz *.tar.zst)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Quellmir</source>
        <translation>Quellmir</translation>
    </message>
    <message>
        <source>Maps whose names are taken by different maps were skipped. Keep Both imports them under free names, such as x-2.mpr.</source>
        <translation>Mapas cujos nomes já são usados por outros mapas foram ignorados. &quot;Manter ambos&quot; os importa com nomes livres, como x-2.mpr.</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>&amp;Manter ambos</translation>
    </message>
    <message>
        <source>&amp;Skip Them</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>Cannot rename map &quot;%1&quot;</source>
        <translation>Não é possível renomear o mapa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Enable &quot;%1&quot;</source>
        <translation>Ativar &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Disable &quot;%1&quot;</source>
        <translation>Desativar &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Enabling every map...</source>
        <translation>Ativando todos os mapas...</translation>
    </message>
    <message>
        <source>Disabling every map...</source>
        <translation>Desativando todos os mapas...</translation>
    </message>
    <message>
        <source>Cannot rename the maps of the folder &quot;%1&quot;</source>
        <translation>Não é possível renomear os mapas da pasta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Ativar todos</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Desativar todos</translation>
    </message>
    <message>
        <source>Reading the folder...</source>
        <translation>Lendo a pasta...</translation>
    </message>
    <message numerus="yes">
        <source>A change of this folder was killed midway, and it was taken back: %Ln rename(s) undone.</source>
        <translation>
            <numerusform>Uma alteração desta pasta foi interrompida no meio e desfeita: %Ln renomeação revertida.</numerusform>
            <numerusform>Uma alteração desta pasta foi interrompida no meio e desfeita: %Ln renomeações revertidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln unfinished file(s) of an import removed.</source>
        <translation>
            <numerusform>%Ln arquivo inacabado de uma importação removido.</numerusform>
            <numerusform>%Ln arquivos inacabados de uma importação removidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since, and stays as it is.</source>
        <translation>&quot;%1&quot; foi alterado por outro programa desde então e fica como está.</translation>
    </message>
    <message>
        <source>Take-Back of an Interrupted Change</source>
        <translation>Reversão de uma alteração interrompida</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>Cannot undo %1. %2</source>
        <translation>Não é possível desfazer %1. %2</translation>
    </message>
    <message>
        <source>Cannot redo %1. %2</source>
        <translation>Não é possível refazer %1. %2</translation>
    </message>
    <message>
        <source>Undoing %1...</source>
        <translation>Desfazendo %1...</translation>
    </message>
    <message>
        <source>Redoing %1...</source>
        <translation>Refazendo %1...</translation>
    </message>
    <message>
        <source>Terrain:</source>
        <comment>full wording</comment>
        <translation>Terreno:</translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>full wording</comment>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>File size:</source>
        <comment>full wording</comment>
        <translation>Tamanho do arquivo:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>full wording</comment>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>full wording</comment>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Temperate</source>
        <translation>Temperado</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Interior</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Import Maps from a F&amp;older...</source>
        <translation>Importar mapas de uma &amp;pasta...</translation>
    </message>
    <message>
        <source>The map &quot;%1&quot; is a link to &quot;%2&quot;, which does not answer.</source>
        <translation>O mapa &quot;%1&quot; é um link para &quot;%2&quot;, que não responde.</translation>
    </message>
    <message>
        <source>Import Maps from a Folder</source>
        <translation>Importar mapas de uma pasta</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the import that waited for it was cancelled: nothing was changed.</source>
        <translation>A pasta &quot;%1&quot; voltou a responder, e a importação que a aguardava foi cancelada: nada foi alterado.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the import that waited for it was finished: %2</source>
        <translation>A pasta &quot;%1&quot; voltou a responder, e a importação que a aguardava foi concluída: %2</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <translation>A importação foi cancelada. Nada foi alterado.</translation>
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
        <translation>&amp;Conjuntos</translation>
    </message>
    <message>
        <source>&amp;Save Set As...</source>
        <translation>&amp;Salvar conjunto como...</translation>
    </message>
    <message>
        <source>&amp;Open Sets Folder</source>
        <translation>&amp;Abrir pasta de conjuntos</translation>
    </message>
    <message>
        <source>Save Set As</source>
        <translation>Salvar conjunto como</translation>
    </message>
    <message>
        <source>&amp;Name of the set:</source>
        <translation>&amp;Nome do conjunto:</translation>
    </message>
    <message>
        <source>No set can be named &quot;%1&quot;: %2.</source>
        <translation>Nenhum conjunto pode se chamar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>A set named &quot;%1&quot; exists. Replace it?</source>
        <translation>Já existe um conjunto chamado &quot;%1&quot;. Substituí-lo?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the set &quot;%2&quot;: its name holds a line feed.</source>
        <translation>&quot;%1&quot; não está no conjunto &quot;%2&quot;: seu nome contém uma quebra de linha.</translation>
    </message>
    <message>
        <source>Cannot apply the set &quot;%1&quot;</source>
        <translation>Não é possível aplicar o conjunto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: &quot;%2&quot; already exists.</source>
        <translation>Não é possível renomear &quot;%1&quot;: &quot;%2&quot; já existe.</translation>
    </message>
    <message>
        <source>Nothing was renamed: the set &quot;%1&quot; cannot be applied as a whole.</source>
        <translation>Nada foi renomeado: o conjunto &quot;%1&quot; não pode ser aplicado por inteiro.</translation>
    </message>
    <message>
        <source>Apply Set &quot;%1&quot;</source>
        <translation>Aplicar conjunto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Applying the set &quot;%1&quot;...</source>
        <translation>Aplicando o conjunto &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the undo of %2 was finished.</source>
        <translation>A pasta &quot;%1&quot; voltou a responder, e o desfazer de %2 foi concluído.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the redo of %2 was finished.</source>
        <translation>A pasta &quot;%1&quot; voltou a responder, e o refazer de %2 foi concluído.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the undo of %2 was taken back as a whole: nothing was renamed.</source>
        <translation>A pasta &quot;%1&quot; voltou a responder, e o desfazer de %2 foi revertido por inteiro: nada foi renomeado.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the redo of %2 was taken back as a whole: nothing was renamed.</source>
        <translation>A pasta &quot;%1&quot; voltou a responder, e o refazer de %2 foi desfeito por inteiro: nada foi renomeado.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Quellmir: Source code for map &lt;untitled&gt;.</source>
        <translation>Quellmir: Código-fonte do mapa &lt;sem título&gt;.</translation>
    </message>
    <message>
        <source>Click here to exit back to the Quellmir</source>
        <translation>Clique aqui para voltar ao Quellmir</translation>
    </message>
    <message>
        <source>Map source code</source>
        <translation>Código-fonte do mapa</translation>
    </message>
    <message>
        <source>Quellmir: Source code for map &quot;%1.&quot;</source>
        <translation>Quellmir: Código-fonte do mapa &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;</source>
        <translation>Não é possível exibir o mapa &quot;%1&quot;</translation>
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
        <translation>Pesquisa de mapas</translation>
    </message>
    <message>
        <source>Search by map name...</source>
        <translation>Pesquisar por nome...</translation>
    </message>
    <message>
        <source>Display...</source>
        <translation>Exibir...</translation>
    </message>
    <message>
        <source>First match only</source>
        <translation>Só o primeiro</translation>
    </message>
    <message>
        <source>All matches</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Search by size...</source>
        <translation>Pesquisar por tamanho...</translation>
    </message>
    <message>
        <source>Small (64x64)</source>
        <translation>Pequeno (64x64)</translation>
    </message>
    <message>
        <source>Medium (64x126)</source>
        <translation>Médio (64x126)</translation>
    </message>
    <message>
        <source>Medium (126x64)</source>
        <translation>Médio (126x64)</translation>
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
        <translation>Pesquisar por terreno...</translation>
    </message>
    <message>
        <source>Temperate</source>
        <translation>Temperado</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Interior</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Progresso da pesquisa</translation>
    </message>
    <message>
        <source>Cannot search for &quot;%1&quot;</source>
        <translation>Não é possível pesquisar &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The search stopped at map &quot;%1&quot;</source>
        <translation>A pesquisa parou no mapa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The search stopped</source>
        <translation>A pesquisa parou</translation>
    </message>
    <message>
        <source>No matches were found.</source>
        <translation>Nenhum resultado encontrado.</translation>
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
            <numerusform>%Ln mapa não pôde ser lido e ficou fora da pesquisa:</numerusform>
            <numerusform>%Ln mapas não puderam ser lidos e ficaram fora da pesquisa:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more; Show Details lists them all.</source>
        <translation>
            <numerusform>E mais %Ln; &quot;Mostrar detalhes&quot; lista todos.</numerusform>
            <numerusform>E mais %Ln; &quot;Mostrar detalhes&quot; lista todos.</numerusform>
        </translation>
    </message>
    <message>
        <source>First match only</source>
        <comment>full wording</comment>
        <translation>Só o primeiro resultado</translation>
    </message>
    <message>
        <source>All matches</source>
        <comment>full wording</comment>
        <translation>Todos os resultados</translation>
    </message>
    <message>
        <source>Huge (126x126)</source>
        <comment>full wording</comment>
        <translation>Enorme (126x126)</translation>
    </message>
    <message>
        <source>Temperate</source>
        <comment>full wording</comment>
        <translation>Temperado</translation>
    </message>
</context>
<context>
    <name>MapError</name>
    <message>
        <source>Cannot read map &quot;%1&quot;: %2.</source>
        <translation>Não é possível ler o mapa &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot enable &quot;%1&quot;: %2.</source>
        <translation>Não é possível ativar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot disable &quot;%1&quot;: %2.</source>
        <translation>Não é possível desativar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot list the maps of the folder &quot;%1&quot;: %2.</source>
        <translation>Não é possível listar os mapas da pasta &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot take the size of map &quot;%1&quot;: %2.</source>
        <translation>Não é possível obter o tamanho do mapa &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The pattern &quot;%1&quot; is not valid: %2.</source>
        <translation>O padrão &quot;%1&quot; não é válido: %2.</translation>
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
        <translation>Selecionar tudo</translation>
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

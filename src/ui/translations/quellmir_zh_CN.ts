<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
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
        <translation>列出、搜索、启用和禁用游戏的地图文件。

基于 MIT 许可证的自由软件。
Copyright (c) 2026 Quellmir 开发者。

问题请报告至 quellmir@example.org。</translation>
    </message>
</context>
<context>
    <name>ApplySetDialog</name>
    <message>
        <source>Apply Set</source>
        <translation>应用集合</translation>
    </message>
    <message>
        <source>Apply the set &quot;%1&quot;? It enables %2 and disables %3 of this folder&apos;s maps.</source>
        <translation>应用集合“%1”？它将启用此文件夹中的 %2 张地图并禁用 %3 张。</translation>
    </message>
    <message>
        <source>The set was saved from another maps folder, &quot;%1&quot;.</source>
        <translation>此集合保存自另一个地图文件夹“%1”。</translation>
    </message>
    <message>
        <source>These names of the set are no maps of this folder, and are skipped:</source>
        <translation>集合中的以下名称不是此文件夹中的地图，将被跳过：</translation>
    </message>
    <message>
        <source>Names that are no maps of this folder</source>
        <translation>不是此文件夹中地图的名称</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Apply the Rest</source>
        <translation>应用其余部分</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>there is not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
</context>
<context>
    <name>FolderCall</name>
    <message>
        <source>The folder &quot;%1&quot; does not answer.</source>
        <translation>文件夹“%1”无响应。</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quellmir - By the Quellmir developers (quellmir@example.org)</source>
        <translation>Quellmir - Quellmir 开发者出品 (quellmir@example.org)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Enable All</source>
        <translation>全部启用(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Disable All</source>
        <translation>全部禁用(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Import Maps...</source>
        <translation>导入地图(&amp;I)...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>退出程序(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>搜索(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Search for a map</source>
        <translation>搜索地图(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Clear all references</source>
        <translation>清除所有引用(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Quellmir</source>
        <translation>关于 Quellmir(&amp;A)</translation>
    </message>
    <message>
        <source>Map Select</source>
        <translation>地图选择</translation>
    </message>
    <message>
        <source>2 hits</source>
        <translation>2 个结果</translation>
    </message>
    <message>
        <source>Map files</source>
        <translation>地图文件</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>View Map Source Code</source>
        <translation>查看地图源代码</translation>
    </message>
    <message>
        <source>Map Attributes</source>
        <translation>地图属性</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Terrain:</source>
        <translation>地形：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>尺寸：</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>No map is selected in the results list. Please pick a map first.</source>
        <translation>结果列表中未选择地图。请先选择一个地图。</translation>
    </message>
    <message>
        <source>No map is selected in the file list. Please pick a map first.</source>
        <translation>文件列表中未选择地图。请先选择一个地图。</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 字节</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Small)</source>
        <translation>%1（小）</translation>
    </message>
    <message>
        <source>%1 (Medium)</source>
        <translation>%1（中）</translation>
    </message>
    <message>
        <source>%1 (Large)</source>
        <translation>%1（大）</translation>
    </message>
    <message>
        <source>%1 (Huge)</source>
        <translation>%1（巨大）</translation>
    </message>
    <message>
        <source>%1 (Unknown)</source>
        <translation>%1（未知）</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;. %2</source>
        <translation>无法显示地图“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;</source>
        <translation>无法显示地图“%1”</translation>
    </message>
    <message>
        <source>Cannot list the maps of the folder &quot;%1&quot;</source>
        <translation>无法列出文件夹“%1”中的地图</translation>
    </message>
    <message>
        <source>Imported: %1 (from %2)</source>
        <translation>已导入：%1（来自 %2）</translation>
    </message>
    <message>
        <source>Already here: %1 (from %2)</source>
        <translation>已存在：%1（来自 %2）</translation>
    </message>
    <message>
        <source>Conflict: %1 (from %2): %3</source>
        <translation>冲突：%1（来自 %2）：%3</translation>
    </message>
    <message>
        <source>Refused: %1: %2</source>
        <translation>已拒绝：%1：%2</translation>
    </message>
    <message>
        <source>No map in %1: nothing was imported from it.</source>
        <translation>%1 中没有地图：未从中导入任何内容。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) that are no maps (read-me files, pictures) passed over.</source>
        <translation>
            <numerusform>已跳过 %Ln 个非地图文件（自述文件、图片）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln link(s) or other entries that are not regular files passed over.</source>
        <translation>
            <numerusform>已跳过 %Ln 个链接或其他非普通文件的条目。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 imported, %2 already here, %3 in conflict, %4 refused.</source>
        <translation>已导入 %1 个，已存在 %2 个，冲突 %3 个，已拒绝 %4 个。</translation>
    </message>
    <message>
        <source>Importing maps...</source>
        <translation>正在导入地图...</translation>
    </message>
    <message numerus="yes">
        <source>Importing maps... %Ln file(s) read</source>
        <translation>
            <numerusform>正在导入地图... 已读取 %Ln 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Maps</source>
        <translation>导入地图</translation>
    </message>
    <message>
        <source>Maps and map packs (*.mpr *.mps *.MPR *.MPS *.zip *.7z *.rar *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz *.tar.zst)</source>
        <translation>地图和地图包 (*.mpr *.mps *.MPR *.MPS *.zip *.7z *.rar *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz *.tar.zst)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Quellmir</source>
        <translation>Quellmir</translation>
    </message>
    <message>
        <source>Maps whose names are taken by different maps were skipped. Keep Both imports them under free names, such as x-2.mpr.</source>
        <translation>名称已被其他地图占用的地图已跳过。“保留两者”会以未占用的名称导入它们，例如 x-2.mpr。</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>保留两者(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Skip Them</source>
        <translation>跳过(&amp;S)</translation>
    </message>
    <message>
        <source>Cannot rename map &quot;%1&quot;</source>
        <translation>无法重命名地图“%1”</translation>
    </message>
    <message>
        <source>Enable &quot;%1&quot;</source>
        <translation>启用“%1”</translation>
    </message>
    <message>
        <source>Disable &quot;%1&quot;</source>
        <translation>禁用“%1”</translation>
    </message>
    <message>
        <source>Enabling every map...</source>
        <translation>正在启用所有地图...</translation>
    </message>
    <message>
        <source>Disabling every map...</source>
        <translation>正在禁用所有地图...</translation>
    </message>
    <message>
        <source>Cannot rename the maps of the folder &quot;%1&quot;</source>
        <translation>无法重命名文件夹“%1”中的地图</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>全部启用</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>全部禁用</translation>
    </message>
    <message>
        <source>Reading the folder...</source>
        <translation>正在读取文件夹...</translation>
    </message>
    <message numerus="yes">
        <source>A change of this folder was killed midway, and it was taken back: %Ln rename(s) undone.</source>
        <translation>
            <numerusform>此文件夹的一次更改在中途被终止，现已撤回：撤销了 %Ln 次重命名。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln unfinished file(s) of an import removed.</source>
        <translation>
            <numerusform>已删除导入留下的 %Ln 个未完成文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since, and stays as it is.</source>
        <translation>“%1”此后已被其他程序更改，将保持原样。</translation>
    </message>
    <message>
        <source>Take-Back of an Interrupted Change</source>
        <translation>撤回中断的更改</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销 %1(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做 %1(&amp;R)</translation>
    </message>
    <message>
        <source>Cannot undo %1. %2</source>
        <translation>无法撤销 %1。%2</translation>
    </message>
    <message>
        <source>Cannot redo %1. %2</source>
        <translation>无法重做 %1。%2</translation>
    </message>
    <message>
        <source>Undoing %1...</source>
        <translation>正在撤销 %1...</translation>
    </message>
    <message>
        <source>Redoing %1...</source>
        <translation>正在重做 %1...</translation>
    </message>
    <message>
        <source>Terrain:</source>
        <comment>full wording</comment>
        <translation>地形：</translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>full wording</comment>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>File size:</source>
        <comment>full wording</comment>
        <translation>文件大小：</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>full wording</comment>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>full wording</comment>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Temperate</source>
        <translation>温带</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪地</translation>
    </message>
    <message>
        <source>Interior</source>
        <translation>室内</translation>
    </message>
    <message>
        <source>Import Maps from a F&amp;older...</source>
        <translation>从文件夹导入地图(&amp;O)...</translation>
    </message>
    <message>
        <source>The map &quot;%1&quot; is a link to &quot;%2&quot;, which does not answer.</source>
        <translation>地图“%1”是指向“%2”的链接，而后者没有响应。</translation>
    </message>
    <message>
        <source>Import Maps from a Folder</source>
        <translation>从文件夹导入地图</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the import that waited for it was cancelled: nothing was changed.</source>
        <translation>文件夹“%1”已恢复响应，等待它的导入已取消：未做任何更改。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the import that waited for it was finished: %2</source>
        <translation>文件夹“%1”已恢复响应，等待它的导入已完成：%2</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <translation>导入已取消。未做任何更改。</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) found</source>
        <translation>
            <numerusform>找到 %n 个匹配项</numerusform>
        </translation>
    </message>
    <message>
        <source>Se&amp;ts</source>
        <translation>集合(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Save Set As...</source>
        <translation>集合另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Open Sets Folder</source>
        <translation>打开集合文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>Save Set As</source>
        <translation>集合另存为</translation>
    </message>
    <message>
        <source>&amp;Name of the set:</source>
        <translation>集合名称(&amp;N)：</translation>
    </message>
    <message>
        <source>No set can be named &quot;%1&quot;: %2.</source>
        <translation>集合不能命名为“%1”：%2。</translation>
    </message>
    <message>
        <source>A set named &quot;%1&quot; exists. Replace it?</source>
        <translation>名为“%1”的集合已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the set &quot;%2&quot;: its name holds a line feed.</source>
        <translation>“%1”不在集合“%2”中：其名称包含换行符。</translation>
    </message>
    <message>
        <source>Cannot apply the set &quot;%1&quot;</source>
        <translation>无法应用集合“%1”</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: &quot;%2&quot; already exists.</source>
        <translation>无法重命名“%1”：“%2”已存在。</translation>
    </message>
    <message>
        <source>Nothing was renamed: the set &quot;%1&quot; cannot be applied as a whole.</source>
        <translation>未重命名任何文件：集合“%1”无法整体应用。</translation>
    </message>
    <message>
        <source>Apply Set &quot;%1&quot;</source>
        <translation>应用集合“%1”</translation>
    </message>
    <message>
        <source>Applying the set &quot;%1&quot;...</source>
        <translation>正在应用集合“%1”...</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the undo of %2 was finished.</source>
        <translation>文件夹“%1”已恢复响应，撤销 %2 已完成。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the redo of %2 was finished.</source>
        <translation>文件夹“%1”已恢复响应，重做 %2 已完成。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the undo of %2 was taken back as a whole: nothing was renamed.</source>
        <translation>文件夹“%1”已恢复响应，撤销 %2 已整体撤回：未重命名任何文件。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; answered again, and the redo of %2 was taken back as a whole: nothing was renamed.</source>
        <translation>文件夹“%1”已恢复响应，重做 %2 已整体撤回：未重命名任何文件。</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Quellmir: Source code for map &lt;untitled&gt;.</source>
        <translation>Quellmir：地图 &lt;未命名&gt; 的源代码。</translation>
    </message>
    <message>
        <source>Click here to exit back to the Quellmir</source>
        <translation>单击此处返回 Quellmir</translation>
    </message>
    <message>
        <source>Map source code</source>
        <translation>地图源代码</translation>
    </message>
    <message>
        <source>Quellmir: Source code for map &quot;%1.&quot;</source>
        <translation>Quellmir：地图“%1”的源代码。</translation>
    </message>
    <message>
        <source>Cannot show map &quot;%1&quot;</source>
        <translation>无法显示地图“%1”</translation>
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
        <translation>地图搜索</translation>
    </message>
    <message>
        <source>Search by map name...</source>
        <translation>按地图名称搜索...</translation>
    </message>
    <message>
        <source>Display...</source>
        <translation>显示...</translation>
    </message>
    <message>
        <source>First match only</source>
        <translation>仅第一个匹配项</translation>
    </message>
    <message>
        <source>All matches</source>
        <translation>所有匹配项</translation>
    </message>
    <message>
        <source>Search by size...</source>
        <translation>按尺寸搜索...</translation>
    </message>
    <message>
        <source>Small (64x64)</source>
        <translation>小 (64x64)</translation>
    </message>
    <message>
        <source>Medium (64x126)</source>
        <translation>中 (64x126)</translation>
    </message>
    <message>
        <source>Medium (126x64)</source>
        <translation>中 (126x64)</translation>
    </message>
    <message>
        <source>Large (96x96)</source>
        <translation>大 (96x96)</translation>
    </message>
    <message>
        <source>Huge (126x126)</source>
        <translation>巨大 (126x126)</translation>
    </message>
    <message>
        <source>Search by terrain...</source>
        <translation>按地形搜索...</translation>
    </message>
    <message>
        <source>Temperate</source>
        <translation>温带</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪地</translation>
    </message>
    <message>
        <source>Interior</source>
        <translation>室内</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>搜索进度</translation>
    </message>
    <message>
        <source>Cannot search for &quot;%1&quot;</source>
        <translation>无法搜索“%1”</translation>
    </message>
    <message>
        <source>The search stopped at map &quot;%1&quot;</source>
        <translation>搜索在地图“%1”处停止</translation>
    </message>
    <message>
        <source>The search stopped</source>
        <translation>搜索已停止</translation>
    </message>
    <message>
        <source>No matches were found.</source>
        <translation>未找到匹配项。</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) found</source>
        <translation>
            <numerusform>找到 %n 个匹配项</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln map(s) could not be read and were left out of the search:</source>
        <translation>
            <numerusform>有 %Ln 个地图无法读取，已从搜索中排除：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more; Show Details lists them all.</source>
        <translation>
            <numerusform>还有 %Ln 个；“显示详细信息”会将其全部列出。</numerusform>
        </translation>
    </message>
    <message>
        <source>First match only</source>
        <comment>full wording</comment>
        <translation>仅第一个匹配项</translation>
    </message>
    <message>
        <source>All matches</source>
        <comment>full wording</comment>
        <translation>所有匹配项</translation>
    </message>
    <message>
        <source>Huge (126x126)</source>
        <comment>full wording</comment>
        <translation>巨大 (126x126)</translation>
    </message>
    <message>
        <source>Temperate</source>
        <comment>full wording</comment>
        <translation>温带</translation>
    </message>
</context>
<context>
    <name>MapError</name>
    <message>
        <source>Cannot read map &quot;%1&quot;: %2.</source>
        <translation>无法读取地图“%1”：%2。</translation>
    </message>
    <message>
        <source>Cannot enable &quot;%1&quot;: %2.</source>
        <translation>无法启用“%1”：%2。</translation>
    </message>
    <message>
        <source>Cannot disable &quot;%1&quot;: %2.</source>
        <translation>无法禁用“%1”：%2。</translation>
    </message>
    <message>
        <source>Cannot list the maps of the folder &quot;%1&quot;: %2.</source>
        <translation>无法列出文件夹“%1”中的地图：%2。</translation>
    </message>
    <message>
        <source>Cannot take the size of map &quot;%1&quot;: %2.</source>
        <translation>无法获取地图“%1”的大小：%2。</translation>
    </message>
    <message>
        <source>The pattern &quot;%1&quot; is not valid: %2.</source>
        <translation>模式“%1”无效：%2。</translation>
    </message>
</context>
<context>
    <name>MapTextView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Quellmir</source>
        <translation>Quellmir</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>%Ln file(s) that are no maps (read-me files, pictures) passed over.</source>
        <translation>
            <numerusform>%Ln file that is no map (read-me files, pictures) passed over.</numerusform>
            <numerusform>%Ln files that are no maps (read-me files, pictures) passed over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln link(s) or other entries that are not regular files passed over.</source>
        <translation>
            <numerusform>%Ln link or other entry that is not a regular file passed over.</numerusform>
            <numerusform>%Ln links and other entries that are not regular files passed over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importing maps... %Ln file(s) read</source>
        <translation>
            <numerusform>Importing maps... %Ln file read</numerusform>
            <numerusform>Importing maps... %Ln files read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A change of this folder was killed midway, and it was taken back: %Ln rename(s) undone.</source>
        <translation>
            <numerusform>A change of this folder was killed midway, and it was taken back: %Ln rename undone.</numerusform>
            <numerusform>A change of this folder was killed midway, and it was taken back: %Ln renames undone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln unfinished file(s) of an import removed.</source>
        <translation>
            <numerusform>%Ln unfinished file of an import removed.</numerusform>
            <numerusform>%Ln unfinished files of an import removed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 bytes</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match(es) found</source>
        <translation>
            <numerusform>%n match found</numerusform>
            <numerusform>%n matches found</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message numerus="yes">
        <source>%n match(es) found</source>
        <translation>
            <numerusform>%n match found</numerusform>
            <numerusform>%n matches found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln map(s) could not be read and were left out of the search:</source>
        <translation>
            <numerusform>One map could not be read and was left out of the search:</numerusform>
            <numerusform>%Ln maps could not be read and were left out of the search:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more; Show Details lists them all.</source>
        <translation>
            <numerusform>And %Ln more; Show Details lists them all.</numerusform>
            <numerusform>And %Ln more; Show Details lists them all.</numerusform>
        </translation>
    </message>
</context>
</TS>

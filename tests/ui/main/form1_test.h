/*
 * Declares three Qt Test classes for the main window: browsing, status changes and keyboard use.
 * Qt Test finds the private slots through the meta-object and runs init and cleanup around every
 * test. The classes share no state; each object holds its own pointer to a scratch folder.
 */
#pragma once

#include <QObject>
#include <memory>

#include "main_window_fixture.h"

class Form1BrowseTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void start_showsTheFirstMapWithTheFileListFocused();
    void start_inAnEmptyFolderShowsNothingAndDisablesTheCommands();
    /* A slot ending in _data fills the table for the slot of the same name without the ending,
       which then runs once per row. The two must be renamed together. */
    void display_showsTheMapsAttributes_data();
    void display_showsTheMapsAttributes();
    void picks_runTheDisplayForClicksKeysAndCode();
    void brokenMap_warnsOnceAndKeepsWhatWasNotReached_data();
    void brokenMap_warnsOnceAndKeepsWhatWasNotReached();
    void changingFolder_listsItWithNothingSelectedAndKeepsTheLabels();
    void fileNameNotUtf8_opensAndRenamesByItsBytes();
    void captions_fitTheirControls();
    void exampleMaps_allShowAndCoverEveryTerrainAndSize();
    void tabKey_followsTheFocusOrder();

private:
    /* Null except between init and cleanup, so tests may use it but must not keep anything from
       it. */
    std::unique_ptr<ScratchFolder> folder_;
};

class Form1StatusTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void folderView_optionsRenameTheSelectedMapAndKeepItsPosition();
    void resultsView_optionsReplaceTheEntryInPlace();
    void alreadySelectedOption_renamesNothing_data();
    void alreadySelectedOption_renamesNothing();
    void bulkCommands_renameEveryMapAndKeepThePosition();
    void failedChange_keepsBothFilesAndShowsTheRealStatus_data();
    void failedChange_keepsBothFilesAndShowsTheRealStatus();
    void noSelection_asksForAMapAndRenamesNothing_data();
    void noSelection_asksForAMapAndRenamesNothing();
    void resultsView_showsThreeColumnsOverTheFolderControls();
    void clearAllReferences_onAnEmptyFolderSelectsNothing();
    void bulkCommands_ignoreABrokenMap_data();
    void bulkCommands_ignoreABrokenMap();

private:
    std::unique_ptr<ScratchFolder> folder_;
};

class Form1KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuAccessKeys_runTheirEntries();
    void valueLabels_carryTheirMeaningForScreenReaders();

private:
    std::unique_ptr<ScratchFolder> folder_;
};

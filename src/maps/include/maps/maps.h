// SPDX-License-Identifier: MIT
// The map-file core: reading a map's header, its status, renaming it to a
// status, and testing it against search criteria. Standard library only.
//
// Texts are bytes as they stand in the file (map files are 8-bit text), and
// file names are bytes as on disk, resolved against the current directory
// or a folder held open (OpenFolder). Each topic has a header of its own;
// this one holds them all.
#pragma once

#include "maps/drives.h"
#include "maps/errors.h"
#include "maps/folder.h"
#include "maps/headers.h"
#include "maps/mounts.h"
#include "maps/names.h"
#include "maps/rename_runs.h"
#include "maps/renaming.h"
#include "maps/search.h"
#include "maps/sets.h"
#include "maps/system.h"
#include "maps/temporary_files.h"
#include "maps/texts.h"

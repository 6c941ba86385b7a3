#pragma once

// The album index: the album table and its file image, the collection scan and the index
// build command, for any front end to drive.
#include "AlbumTable.h"
#include "CollectionScan.h"
#include "CommandFrontEnd.h"
#include "ErrorReport.h"
#include "IndexBuildCommand.h"
#include "IndexFileReader.h"
#include "Messages.h"
#include "ScanObserver.h"

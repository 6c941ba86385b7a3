#pragma once

// The album index: the album table and its file image, the rules of what is stored, the
// collection scan and the index build command, for any front end to drive.
#include "AlbumRules.h"
#include "AlbumTable.h"
#include "BuildRequest.h"
#include "CollectionScan.h"
#include "CommandFrontEnd.h"
#include "ErrorReport.h"
#include "IndexBuildCommand.h"
#include "IndexChange.h"
#include "IndexFileReader.h"
#include "Messages.h"
#include "ScanObserver.h"
#include "Title.h"

#pragma once
// CSV folders for the import tests. A damaged fixture under tests/data holds
// only the files it changes; its folder is the sample faculty (tests/data/csv)
// with those files laid over it, and an empty "<name>.usun" removes <name>.

#include <QString>

// The folder of fixture `nazwa` ("csv" is the sample itself), built once per
// program in a temporary folder that lives until the program ends.
QString FolderCsvTestu(const char* nazwa);

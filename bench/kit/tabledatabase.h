#pragma once

#include <QString>

// Writes an SQLite database at path with the table bench_rows of rows rows: ten columns of
// texts, numbers, dates and JSON, as a host's log or data table holds them.
bool writeTableDatabase(const QString &path, int rows);

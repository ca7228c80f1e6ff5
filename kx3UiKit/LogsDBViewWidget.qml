import QtQuick

// The table browser, under the name hosts use for the log database.
DBTableDataWidget {}

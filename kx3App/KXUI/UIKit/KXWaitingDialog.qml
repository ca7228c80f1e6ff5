import QtQuick

// Placeholder until the view is written.
Item {
}

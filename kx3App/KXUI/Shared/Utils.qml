pragma Singleton
import QtQml

// Placeholder until the view utilities are written.
QtObject {
}

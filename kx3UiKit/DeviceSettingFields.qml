pragma Singleton
import QtQml
import "internal/DeviceSettingTitles.js" as DeviceSettingTitles

// Titles of device setting keys; a key without a row in the table is its own title.
QtObject {
    function deviceSettingTitle(title) {
        const titles = DeviceSettingTitles.titles
        return titles.has(title) ? qsTranslate("DeviceSettingFields", titles.get(title)) : title
    }
}

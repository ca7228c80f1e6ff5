.pragma library

// The kit's types and resource files as a host sees them. A type or file renamed, moved or
// dropped must show here first.

// All types of the kit, in the order of the module definition file.
var types = [
    "AcquiringDelegate", "DeviceSearchDelegate", "DeviceSettingsDelegate",
    "DeviceTestDelegate", "KktDelegate", "KktTaskDelegate", "PrinterDelegate",
    "RemoteKktDelegate", "RemotePrinterDelegate", "ScannerDelegate", "AcquiringsView",
    "DBTableDataView", "DeviceSearchView", "DeviceSettingsView", "KktsDiagnosticsView",
    "KktsView", "PrintersView", "ScannersView", "SupportPhoneView", "SupportView",
    "DeviceSettingFields", "DpiSettings", "KXFonts", "HotKeys", "LanguageKeyboard", "UiUtils",
    "BreadCrumbs", "CalendarPopup", "DatePicker", "DialogBlur", "DialogFooter", "DialogLoader",
    "DiscountNumpadInput", "KXBadge", "KXCalendar", "KXCheckBox", "KXChip", "KXChipsView",
    "KXClickCounter", "KXComboBox", "KXComboBoxDelegate", "KXCursor", "KXDivider",
    "KXKeyboardButton", "KXKeyboardDialog", "KXLanguagePopup", "KXNavigationBar",
    "KXNotifyDot", "KXOTPInput", "KXPage", "KXPhoneInput", "KXPopup", "KXRadioButton",
    "KXScrollIndicator", "KXSpinBox", "KXSpinCounter", "KXSwitch", "KXTabButton", "KXTextArea",
    "KXTextAreaDialog", "KXTextInput", "KXTimeCounter", "KXTitleValueRow", "KXTitleValueText",
    "KXToolBar", "KXToolTip", "KXTumbler", "KXValueFlow", "KXVirtualKeyboard",
    "KXVirtualNumpad", "KXWaiter", "Footer", "HallComboBox", "ImageButton", "KegLabel",
    "LazyLayerEffect", "MDatePicker", "MKXCalendar", "MKXChipsView", "MKXToolBar",
    "MTimePicker", "MarkirovkaBadge", "MarkirovkaLabel", "NotifyPopup", "NotifyView", "Numpad",
    "NumpadDialog", "NumpadInput", "NumpadPresett", "RemoteBorder", "RemoteControlDialog",
    "RoundedRectangle", "StatusDialog", "TextButton", "Theme", "TimePicker", "ToolTipImage",
    "TumblerDelegate", "TumblerPopup", "WaiterAvatar", "DBTableDataWidget",
    "DeviceSecretMenuWidget", "KktSettingsWidget", "KktTaskManagerWidget",
    "LanguageSelectWidget", "LoginCodeWidget", "LoginDomainWidget", "LogsDBViewWidget",
    "SqlQueryWidget", "SupportDialog", "SupportWidget"
]

var singletons = ["DeviceSettingFields", "DpiSettings", "LanguageKeyboard", "UiUtils", "Theme"]

var fontWeights = [100, 200, 300, 500, 600, 700, 800, 900]

var icons = [
    "access-green", "acquiring-gray", "arrow-back-gray", "arrow-back-white", "arrow-down-blue",
    "arrow-down-gray", "arrow-forward-gray", "arrow-forward-white", "arrow-up-gray",
    "attention-green", "attention-orange", "attention-red", "bluetooth-white", "calendar-gray",
    "caps-black", "caps-filled-black", "caps-filled-line-black", "caps-filled-line-white",
    "caps-filled-white", "caps-white", "check-black", "chz-logo-white", "clock-gray",
    "clock-white", "closes-gray", "delete-black", "delete-white", "error-red", "exit-white",
    "globe-gray", "hide-keyboard-grey", "hide-keyboard-white", "info-blue", "keg-empty",
    "keg-full", "keg-green", "keg-orange", "keg-red", "language-gray", "logout-gray",
    "logout-red", "pen-gray", "pen-white", "printer-gray", "scale-gray", "scanner-gray",
    "space-black", "space-white", "support-blue", "terminal-gray", "trash-gray", "trash-white",
    "warning-gray", "world-white"
]

var flags = [
    "ac", "ad", "ae", "af", "ag", "ai", "al", "am", "ao", "aq", "ar", "arab", "as", "at", "au",
    "aw", "ax", "az", "ba", "bb", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bl", "bm", "bn",
    "bo", "bq", "br", "bs", "bt", "bv", "bw", "by", "bz", "ca", "cc", "cd", "cefta", "cf",
    "cg", "ch", "ci", "ck", "cl", "cm", "cn", "co", "cp", "cr", "cu", "cv", "cw", "cx", "cy",
    "cz", "de", "dg", "dj", "dk", "dm", "do", "dz", "eac", "ec", "ee", "eg", "eh", "er",
    "es-ct", "es-ga", "es-pv", "es", "et", "eu", "fi", "fj", "fk", "fm", "fo", "fr", "ga",
    "gb-eng", "gb-nir", "gb-sct", "gb-wls", "gb", "gd", "ge", "gf", "gg", "gh", "gi", "gl",
    "gm", "gn", "gp", "gq", "gr", "gs", "gt", "gu", "gw", "gy", "hk", "hm", "hn", "hr", "ht",
    "hu", "ic", "id", "ie", "il", "im", "in", "io", "iq", "ir", "is", "it", "je", "jm", "jo",
    "jp", "ke", "kg", "kh", "ki", "km", "kn", "kp", "kr", "kw", "ky", "kz", "la", "lb", "lc",
    "li", "lk", "lr", "ls", "lt", "lu", "lv", "ly", "ma", "mc", "md", "me", "mf", "mg", "mh",
    "mk", "ml", "mm", "mn", "mo", "mp", "mq", "mr", "ms", "mt", "mu", "mv", "mw", "mx", "my",
    "mz", "na", "nc", "ne", "nf", "ng", "ni", "nl", "no", "np", "nr", "nu", "nz", "om", "pa",
    "pe", "pf", "pg", "ph", "pk", "pl", "pm", "pn", "pr", "ps", "pt", "pw", "py", "qa", "re",
    "ro", "rs", "ru", "rw", "sa", "sb", "sc", "sd", "se", "sg", "sh", "si", "sj", "sk", "sl",
    "sm", "sn", "so", "sr", "ss", "st", "sv", "sx", "sy", "sz", "ta", "tc", "td", "tf", "tg",
    "th", "tj", "tk", "tl", "tm", "tn", "to", "tr", "tt", "tv", "tw", "tz", "ua", "ug", "um",
    "un", "us", "uy", "uz", "va", "vc", "ve", "vg", "vi", "vn", "vu", "wf", "ws", "xk", "xx",
    "ye", "yt", "za", "zm", "zw"
]

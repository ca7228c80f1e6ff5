pragma Singleton
import QtQml

// Titles of device setting keys; a key without a row here is its own title.
QtObject {
    readonly property var _titles: new Map([
        ["interface", QT_TR_NOOP("Интерфейс подключения")],
        ["BaudRate", QT_TR_NOOP("Скорость")],
        ["Bits", QT_TR_NOOP("Бит четности")],
        ["StopBits", QT_TR_NOOP("Стоп битов")],
        ["Parity", QT_TR_NOOP("Четность")],
        ["IPAddress", QT_TR_NOOP("IP Адрес")],
        ["IPPort", QT_TR_NOOP("Порт")],
        ["MACAddress", QT_TR_NOOP("MAC адрес")],
        ["AccessPassword", QT_TR_NOOP("Пароль")],
        ["AutoDisableBluetooth", QT_TR_NOOP("Автовыключение Bluetooth")],
        ["AutoEnableBluetooth", QT_TR_NOOP("Автовключение Bluetooth")],
        ["AutoMeasurementUnit", QT_TR_NOOP("Автоматически подавать реквизит \"Мера количества\" (2108) на позицию")],
        ["AutoReconnect", QT_TR_NOOP("Автоматически восстанавливать связь с ККТ при обрыве соединения")],
        ["DocumentsJournalPath", QT_TR_NOOP("Путь к БД документов")],
        ["InvertCashDrawerStatus", QT_TR_NOOP("Инвертировать состояние денежного ящика")],
        ["LibraryPath", QT_TR_NOOP("Путь к каталогу с библиотеками-зависимостям")],
        ["Model", QT_TR_NOOP("Модель")],
        ["OfdChannel", QT_TR_NOOP("Канал для обмена с ОФД")],
        ["RemoteServerAddr", QT_TR_NOOP("Адрес сервера удалённого доступа")],
        ["RemoteServerConnectionTimeout", QT_TR_NOOP("Таймаут подключения к серверу удалённого доступа")],
        ["ScriptsPath", QT_TR_NOOP("Путь к внешним, пользовательским скриптам")],
        ["SilentReboot", QT_TR_NOOP("Тихая перезагрузка")],
        ["UseDocumentsJournal", QT_TR_NOOP("Использовать БД документов")],
        ["UserPassword", QT_TR_NOOP("Пароль пользователя")],
        ["ValidateMarksWithFnmOnly", QT_TR_NOOP("Выполнять проверку КМ средствами драйвера")],
        ["Отдел", QT_TR_NOOP("Отдел")],
        ["Доставка", QT_TR_NOOP("Доставка")],
        ["Оплата", QT_TR_NOOP("Оплата")],
        ["Производство", QT_TR_NOOP("Производство")],
        ["Чеки и отчёты", QT_TR_NOOP("Чеки и отчёты")],
        ["Интерфейс", QT_TR_NOOP("Интерфейс")],
        ["Тип печати", QT_TR_NOOP("Тип печати")],
        ["chunks_delay_ms", QT_TR_NOOP("Задерждка")],
        ["connectTimeoutMS", QT_TR_NOOP("Таймаут")],
        ["Отчёт", QT_TR_NOOP("Отчёт")],
        ["Предчек", QT_TR_NOOP("Предчек")],
        ["Название принтера", QT_TR_NOOP("Название принтера")],
        ["tape_width", QT_TR_NOOP("Ширина ленты")],
        ["Модель", QT_TR_NOOP("Модель")]
    ])

    function deviceSettingTitle(title) {
        return _titles.has(title) ? qsTr(_titles.get(title)) : title
    }
}

import QtQuick
import QtTest
import kx3UiKit

TestCase {
    name: "DeviceSettingFields"

    function test_title_data() {
        return [
            { tag: "interface", key: "interface", title: "Интерфейс подключения" },
            { tag: "BaudRate", key: "BaudRate", title: "Скорость" },
            { tag: "Bits", key: "Bits", title: "Бит четности" },
            { tag: "StopBits", key: "StopBits", title: "Стоп битов" },
            { tag: "Parity", key: "Parity", title: "Четность" },
            { tag: "IPAddress", key: "IPAddress", title: "IP Адрес" },
            { tag: "IPPort", key: "IPPort", title: "Порт" },
            { tag: "MACAddress", key: "MACAddress", title: "MAC адрес" },
            { tag: "AccessPassword", key: "AccessPassword", title: "Пароль" },
            { tag: "AutoDisableBluetooth", key: "AutoDisableBluetooth", title: "Автовыключение Bluetooth" },
            { tag: "AutoEnableBluetooth", key: "AutoEnableBluetooth", title: "Автовключение Bluetooth" },
            { tag: "AutoMeasurementUnit", key: "AutoMeasurementUnit",
              title: "Автоматически подавать реквизит \"Мера количества\" (2108) на позицию" },
            { tag: "AutoReconnect", key: "AutoReconnect",
              title: "Автоматически восстанавливать связь с ККТ при обрыве соединения" },
            { tag: "DocumentsJournalPath", key: "DocumentsJournalPath", title: "Путь к БД документов" },
            { tag: "InvertCashDrawerStatus", key: "InvertCashDrawerStatus",
              title: "Инвертировать состояние денежного ящика" },
            { tag: "LibraryPath", key: "LibraryPath", title: "Путь к каталогу с библиотеками-зависимостям" },
            { tag: "Model", key: "Model", title: "Модель" },
            { tag: "OfdChannel", key: "OfdChannel", title: "Канал для обмена с ОФД" },
            { tag: "RemoteServerAddr", key: "RemoteServerAddr", title: "Адрес сервера удалённого доступа" },
            { tag: "RemoteServerConnectionTimeout", key: "RemoteServerConnectionTimeout",
              title: "Таймаут подключения к серверу удалённого доступа" },
            { tag: "ScriptsPath", key: "ScriptsPath", title: "Путь к внешним, пользовательским скриптам" },
            { tag: "SilentReboot", key: "SilentReboot", title: "Тихая перезагрузка" },
            { tag: "UseDocumentsJournal", key: "UseDocumentsJournal", title: "Использовать БД документов" },
            { tag: "UserPassword", key: "UserPassword", title: "Пароль пользователя" },
            { tag: "ValidateMarksWithFnmOnly", key: "ValidateMarksWithFnmOnly",
              title: "Выполнять проверку КМ средствами драйвера" },
            { tag: "Отдел", key: "Отдел", title: "Отдел" },
            { tag: "Доставка", key: "Доставка", title: "Доставка" },
            { tag: "Оплата", key: "Оплата", title: "Оплата" },
            { tag: "Производство", key: "Производство", title: "Производство" },
            { tag: "Чеки и отчёты", key: "Чеки и отчёты", title: "Чеки и отчёты" },
            { tag: "Интерфейс", key: "Интерфейс", title: "Интерфейс" },
            { tag: "Тип печати", key: "Тип печати", title: "Тип печати" },
            { tag: "chunks_delay_ms", key: "chunks_delay_ms", title: "Задерждка" },
            { tag: "connectTimeoutMS", key: "connectTimeoutMS", title: "Таймаут" },
            { tag: "Отчёт", key: "Отчёт", title: "Отчёт" },
            { tag: "Предчек", key: "Предчек", title: "Предчек" },
            { tag: "Название принтера", key: "Название принтера", title: "Название принтера" },
            { tag: "tape_width", key: "tape_width", title: "Ширина ленты" },
            { tag: "Модель", key: "Модель", title: "Модель" },
            // Keys the table lacks come back as they are.
            { tag: "other case", key: "baudrate", title: "baudrate" },
            { tag: "trailing blank", key: "BaudRate ", title: "BaudRate " },
            { tag: "empty", key: "", title: "" },
            { tag: "unknown", key: "PrinterDpi", title: "PrinterDpi" },
            { tag: "object member name", key: "toString", title: "toString" },
            { tag: "prototype name", key: "__proto__", title: "__proto__" }
        ]
    }

    function test_title(data) {
        compare(DeviceSettingFields.deviceSettingTitle(data.key), data.title)
    }
}

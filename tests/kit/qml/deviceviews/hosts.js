.pragma library

// Model rows as the product's hosts hand them over.

function kkt(uuid, name, overrides) {
    return Object.assign({
        "configurationVersion": "3.1", "deviceModel": "Атол 30Ф", "ffdVersion": "1.2",
        "firmwareVersion": "5.8", "fnContainsKeysUpdaterServerUri": false, "fnCriticalError": false,
        "fnError": "", "fnFfdVersion": "1.2", "fnLivePhase": "fiscal", "fnMemoryOverflow": false,
        "fnNeedReplacement": false, "fnNumber": "9960440301234567", "fnNumberOfRegistrations": "2",
        "fnOfdTimeout": false, "fnRegistrationsRemaining": "28", "fnResourceExhausted": false,
        "fnStateDescription": "", "fnValidityDate": 1798761600, "fnVersion": "fn-1.1", "isBusy": false,
        "isConnected": true, "lastSuccessConnectionAt": 1767189900, "legalEntityName": "ООО Ромашка",
        "modelCode": 57, "name": name, "networkError": "", "notSentCount": 0, "ofdError": "",
        "ofdName": "Такском", "receiptLineLength": 48, "receiptLineLengthPix": 576,
        "registrationNumber": "0001234567012345", "serialNumber": "00106101234567",
        "shiftStateName": "closed", "type": "atol", "uuid": uuid
    }, overrides || {})
}

function remoteKkt(uuid, name) {
    return { "name": name, "deviceModel": "Штрих-М", "isOnline": true, "ownerTerminalName": "Bar",
             "terminalUserId": 17, "legalEntityName": "", "serialNumber": "0099", "shiftStateName": "opened",
             "uuid": uuid }
}

function printer(uuid, name, overrides) {
    return Object.assign({ "actions": { "cashdrawer": true }, "info": [{ "key": "Модель", "value": "TM-T20" }],
                           "jsonData": "{}", "name": name, "type": "pos", "uuid": uuid }, overrides || {})
}

function remotePrinter(uuid, name) {
    return { "name": name, "type": "zpl", "isOnline": false, "ownerTerminalName": "", "terminalUserId": 4,
             "purposes": [], "uuid": uuid }
}

function scanner(uuid, name) {
    return { "actions": { "calibrate": true }, "info": [{ "key": "Порт", "value": "COM3" }], "jsonData": "",
             "lastStatus": { "message": "Готов", "isError": false }, "name": name, "type": "com", "uuid": uuid }
}

function acquiring(uuid, name) {
    return { "actions": { "compare": true }, "jsondata": {}, "lastStatus": {}, "name": name, "type": "sber",
             "uuid": uuid }
}

function fill(model, rows) {
    model.clear()
    for (const row of rows)
        model.append(row)
}

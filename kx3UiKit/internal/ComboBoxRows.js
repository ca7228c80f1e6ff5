.pragma library

// Text of a value shown in a row: empty for none.
function text(value) {
    return value === undefined || value === null ? "" : String(value)
}

// Text of a row's member `role`: the item model's role, else the member of the object in
// modelData.
function roleText(model, role) {
    let value = model[role]
    if (value === undefined && model.modelData instanceof Object)
        value = model.modelData[role]
    return text(value)
}

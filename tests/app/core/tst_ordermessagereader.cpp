// The order reader against the general way (QJsonDocument and ReceiptItem::fromJson): whatever
// it accepts, it reads exactly as that does, and it accepts what terminals send.
#include "ordermessagereader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

namespace {

// What the general way makes of message, when it is an order.
std::optional<ParsedOrder> generalReading(const QByteArray &message) {
    // Invalid JSON gives an empty object, whose path reads as empty text, so broken messages are
    // rejected by the next check as well.
    const QJsonObject envelope = QJsonDocument::fromJson(message).object();
    if (envelope.value(QLatin1String("path")).toString() != QLatin1String("order"))
        return std::nullopt;
    // Content that is missing or no object reads as an empty object: the message is still an
    // order, with no lines, totals or guest.
    const QJsonObject content = envelope.value(QLatin1String("content")).toObject();
    ParsedOrder order;
    // An element that is no object becomes a line read from an empty object, so the number of
    // lines equals the length of the array.
    for (const QJsonValue &value : content.value(QLatin1String("receipt_items")).toArray()) {
        ReceiptItem item;
        item.fromJson(value.toObject());
        order.items.append(item);
    }
    order.order = content.value(QLatin1String("order")).toObject();
    order.guest = content.value(QLatin1String("guest")).toObject();
    return order;
}

// Numbers compare bit for bit, so that -0 and 0 differ.
bool same(double a, double b) {
    // The comparison alone takes 0 and -0 for equal; the sign bit tells them apart.
    return a == b && std::signbit(a) == std::signbit(b);
}

// Empty when both readings agree, else what differs.
QString difference(const ParsedOrder &ours, const ParsedOrder &general) {
    // The sizes are compared first, because the loop below uses one index for both lists.
    if (ours.items.size() != general.items.size())
        return QStringLiteral("%1 lines against %2")
            .arg(ours.items.size())
            .arg(general.items.size());
    for (qsizetype i = 0; i < ours.items.size(); ++i) {
        const ReceiptItem &a = ours.items.at(i);
        const ReceiptItem &b = general.items.at(i);
        // All ten fields that the loop compares are named here one by one. A field added to
        // ReceiptItem has to be added too, or a difference in it goes unnoticed.
        const bool equal = a.uuid == b.uuid && a.menuName == b.menuName &&
                           a.recipeName == b.recipeName && a.receiptUuid == b.receiptUuid &&
                           same(a.quantity, b.quantity) && same(a.menuPrice, b.menuPrice) &&
                           same(a.discountAmount, b.discountAmount) &&
                           same(a.discountReceipt, b.discountReceipt) && same(a.total, b.total) &&
                           a.receiptItemRecipeChanges == b.receiptItemRecipeChanges;
        if (!equal)
            return QStringLiteral("line %1: %2 / %3").arg(i).arg(a.menuName, b.menuName);
    }
    if (ours.order != general.order)
        return QStringLiteral("order totals");
    if (ours.guest != general.guest)
        return QStringLiteral("guest");
    return {};
}

// Empty when the reader either leaves message aside or reads it as the general way does.
QString disagreement(const QByteArray &message) {
    // The check is one-sided: a message left aside never counts as a disagreement. A reader that
    // refused everything would pass, so callers must check acceptance separately.
    const std::optional<ParsedOrder> ours = readOrderMessage(message);
    if (!ours)
        return {};
    const std::optional<ParsedOrder> general = generalReading(message);
    // Accepting a message that is no order for the general way is an error in itself, whatever was
    // read from it.
    if (!general)
        return QStringLiteral("accepted what the general way rejects");
    return difference(*ours, *general);
}

// The items are pasted in as raw JSON, so a row can pass broken text or something other than an
// array. Totals and guest come after them, so the reader has to find its place again behind the
// lines.
QByteArray orderMessage(const QByteArray &items) {
    return R"({"path": "order", "content": {"receipt_items": )" + items +
           R"(, "order": {"to_payment": 450, "discount": 50.5, "discount_percent": 0.1},
           "guest": {"uuid": "g1", "client_name": "Иван", "bonus_count": 700}}})";
}

// Gives all ten compared fields a value that is neither empty nor zero, so a field the reader
// skipped would show.
const QByteArray typicalLine = R"({"uuid": "i1", "menu_name": "Латте", "recipe_name": "0,5 л",
    "quantity": 2, "menu_price": 22000, "discount_amount": 150.5, "discount_receipt": -4400,
    "total": 44000, "receipt_uuid": "r1",
    "receipt_item_recipe_changes": [{"nomenclature": "Сироп", "quantity": 1}]})";

} // namespace

class TestOrderMessageReader : public QObject {
    Q_OBJECT
private slots:
    void readsAsTheGeneralWay_data();
    void readsAsTheGeneralWay();
    void leavesOtherMessagesAside_data();
    void leavesOtherMessagesAside();
    void damagedMessagesReadAsTheGeneralWay();
};

// Every row is read by the reader itself, and as the general way reads it.
void TestOrderMessageReader::readsAsTheGeneralWay_data() {
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("typical order") << orderMessage('[' + typicalLine + ", " + typicalLine + ']');
    QTest::newRow("no lines") << orderMessage("[]");
    // The path comes after the content, so the reader has to take in the lines before it can know
    // that the message is an order.
    QTest::newRow("compact, keys in another order")
        << QByteArray(R"({"content":{"guest":{},"receipt_items":[{"total":1,"uuid":"a"}]},)"
                      R"("path":"order"})");
    // Uses all four white space characters of JSON, also before the first brace and after the
    // last, and a line without any keys.
    QTest::newRow("white space everywhere")
        << QByteArray(" \t\r\n{ \"path\" : \"order\" , \"content\" : { \"receipt_items\" : "
                      "[ { \"uuid\" : \"a\" } , { } ] } } \n");
    // Each field gets a value of the wrong type. None is converted: the text "2" does not count as
    // the number 2.
    QTest::newRow("other JSON types read as defaults") << orderMessage(R"([{"uuid": 1,
        "menu_name": null, "recipe_name": ["a"], "receipt_uuid": {"a": 1}, "quantity": "2",
        "menu_price": true, "discount_amount": null, "discount_receipt": [], "total": {},
        "receipt_item_recipe_changes": {"nomenclature": "x"}}])");
    // The five elements must give five lines, not be dropped.
    QTest::newRow("lines that are no objects") << orderMessage(R"([3, "text", null, [1], true])");
    QTest::newRow("lines not an array") << orderMessage(R"({"uuid": "a"})");
    QTest::newRow("content not an object")
        << QByteArray(R"({"path": "order", "content": [{"receipt_items": []}]})");
    QTest::newRow("no content") << QByteArray(R"({"path": "order"})");
    // The second path turns the message into an order, and the second content replaces the first
    // as a whole. Of its two lists again only the last remains, which leaves one line with uuid c
    // and total 2.
    QTest::newRow("duplicate keys, the last counts") << QByteArray(R"({"path": "payment",
        "content": {"receipt_items": [{"uuid": "first"}]}, "path": "order",
        "content": {"receipt_items": [{"uuid": "a", "uuid": "b", "total": 5, "total": "x"}],
                    "receipt_items": [{"uuid": "c", "total": 1, "total": 2}]}})");
    // Covers the edges of number reading: signed zeros, whole numbers too long for a double to
    // hold exactly, both ends of the 64-bit range and one beyond it, and the smallest and largest
    // doubles. The result must match to the last bit, including the sign of zero.
    QTest::newRow("numbers") << orderMessage(R"([{"quantity": -0, "menu_price": -0.0,
        "discount_amount": 1.000, "discount_receipt": 123456789012345678, "total": -1e-3},
        {"quantity": 1E2, "menu_price": 9223372036854775807, "discount_amount": 12345678901234567890123,
         "discount_receipt": 1e308, "total": -0e5},
        {"quantity": 0.1, "menu_price": 2.5e-310, "discount_amount": -9223372036854775808,
         "discount_receipt": 4.9e-324, "total": 1.7976931348623157e308}])");
    QTest::newRow("escapes") << orderMessage(R"([{"uuid": "a\"b\\c\/d\b\f\n\r\t",
        "menu_name": "\u041b\u0430\u0442\u0442\u0435 \ud83d\ude00 \ud800 \u0000 end",
        "recipe_name": "mixed Латте \u00e9 😀", "receipt_uuid": "\uFEFF"}])");
    QTest::newRow("escaped keys") << QByteArray(
        R"({"p\u0061th": "ord\u0065r", "content": {"receipt\u005fitems":
        [{"menu\u005fname": "Чай", "tot\u0061l": 5, "\u0443": 1}]}})");
    // Takes the first and last characters of the two-, three- and four-byte forms, up to
    // \xf4\x8f\xbf\xbf, which is U+10FFFF. Strict JSON forbids raw control characters inside
    // strings, but the general way takes them, so the reader must too.
    QTest::newRow("UTF-8 of every length, byte order mark and controls inside strings")
        << orderMessage("[{\"menu_name\": \"\x7f \xc2\x80 \xdf\xbf \xe0\xa0\x80 \xef\xbf\xbf "
                        "\xf0\x90\x80\x80 \xf4\x8f\xbf\xbf \xef\xbb\xbf \x01\x1f\", "
                        "\"uuid\": \"\xef\xb7\x90\"}]");
    // The unknown value is nested and stands before the known keys, so skipping it has to end
    // exactly at its closing brace for uuid and menu_name to be read.
    QTest::newRow("unknown keys of every kind") << orderMessage(R"([{"extra": {"a": [1, {"b":
        [true, false, null, -1.5e+3, "x"]}]}, "uuid": "a", "menu_name": "b"}])");
    // In the last line a number follows the list under the same key; the later value counts, so
    // the list must not survive.
    QTest::newRow("recipe changes of every kind") << orderMessage(R"([
        {"receipt_item_recipe_changes": []},
        {"receipt_item_recipe_changes": [ ]},
        {"receipt_item_recipe_changes": [1, "x", null, {"nomenclature": "Сироп", "quantity": 0.5}]},
        {"receipt_item_recipe_changes": [{"nomenclature": "a"}], "receipt_item_recipe_changes": 3}])");
    // An array and a text in place of objects both read as empty objects.
    QTest::newRow("totals and guest of other types")
        << QByteArray(R"({"path": "order", "content": {"order": [1], "guest": "g",
        "receipt_items": []}})");
    // Duplicates count inside the totals as well: to_payment is 2 and the guest's uuid is b. There
    // is no receipt_items key, which means no lines.
    QTest::newRow("duplicate keys in totals")
        << QByteArray(R"({"path": "order", "content": {"order": {"to_payment": 1,
        "to_payment": 2}, "guest": {"uuid": "a"}, "guest": {"uuid": "b"}}})");
    // The envelope, the content, the list and the line add four levels, so the innermost bracket
    // is at depth 64, which the reader still has to accept.
    QTest::newRow("nesting 60 deep")
        << orderMessage("[{\"extra\": " + QByteArray(60, '[') + QByteArray(60, ']') + "}]");
}

void TestOrderMessageReader::readsAsTheGeneralWay() {
    QFETCH(QByteArray, message);
    // Guards the row itself: without an order from the general way there is nothing to compare.
    // QVERIFY2 returns on failure, so both optionals hold a value when they are dereferenced
    // below.
    QVERIFY2(generalReading(message), "the general way rejects the row");
    const std::optional<ParsedOrder> ours = readOrderMessage(message);
    QVERIFY2(ours, "left aside");
    const QString differs = difference(*ours, *generalReading(message));
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

// Not orders, invalid JSON, and forms left to the general way.
void TestOrderMessageReader::leavesOtherMessagesAside_data() {
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("other path") << QByteArray(R"({"path": "payment", "content": {}})");
    QTest::newRow("path in capitals") << QByteArray(R"({"path": "Order", "content": {}})");
    QTest::newRow("path not a string") << QByteArray(R"({"path": ["order"], "content": {}})");
    // The last path counts, so a message that begins as an order must still be refused.
    QTest::newRow("order path overridden")
        << QByteArray(R"({"path": "order", "content": {}, "path": 1})");
    QTest::newRow("no path") << QByteArray(R"({"content": {"receipt_items": []}})");
    QTest::newRow("array") << QByteArray(R"([{"path": "order"}])");
    // Only the final closing brace is cut off, so everything before it reads well and the reader
    // may not return early.
    QTest::newRow("truncated") << orderMessage("[" + typicalLine + "]").chopped(1);
    QTest::newRow("garbage at end") << orderMessage("[]") + " x";
    QTest::newRow("two objects") << orderMessage("[]") + "{}";
    QTest::newRow("trailing comma in lines") << orderMessage(R"([{"uuid": "a"},])");
    QTest::newRow("trailing comma in a line") << orderMessage(R"([{"uuid": "a",}])");
    QTest::newRow("missing colon") << orderMessage(R"([{"uuid" "a"}])");
    QTest::newRow("single quotes") << orderMessage(R"([{'uuid': 'a'}])");
    QTest::newRow("leading zero") << orderMessage(R"([{"total": 01}])");
    QTest::newRow("leading plus") << orderMessage(R"([{"total": +1}])");
    QTest::newRow("bare point") << orderMessage(R"([{"total": 1.}])");
    QTest::newRow("bare exponent") << orderMessage(R"([{"total": 1e}])");
    // The form is valid JSON, but the value exceeds the largest double, about 1.8e308.
    QTest::newRow("number beyond double") << orderMessage(R"([{"total": 1e400}])");
    QTest::newRow("misspelt literal") << orderMessage(R"([{"total": tru}])");
    QTest::newRow("unknown escape") << orderMessage(R"([{"uuid": "\x"}])");
    QTest::newRow("short unicode escape") << orderMessage(R"([{"uuid": "\u12"}])");
    // A slash written in two bytes where one is enough, which UTF-8 forbids.
    QTest::newRow("overlong UTF-8") << orderMessage("[{\"uuid\": \"\xc0\xaf\"}]");
    QTest::newRow("UTF-8 surrogate") << orderMessage("[{\"uuid\": \"\xed\xa0\x80\"}]");
    // Encodes U+110000, one past the last character accepted in the row of UTF-8 lengths.
    QTest::newRow("UTF-8 beyond U+10FFFF") << orderMessage("[{\"uuid\": \"\xf4\x90\x80\x80\"}]");
    // \xe0 announces three bytes, but the closing quote comes in place of the third.
    QTest::newRow("truncated UTF-8") << orderMessage("[{\"uuid\": \"\xe0\xa0\"}]");
    // The mark is refused in front of the message, though it is accepted inside a string.
    QTest::newRow("byte order mark") << "\xef\xbb\xbf" + orderMessage("[]");
    // Valid JSON at depth 74, so this is a limit of the reader and not a syntax error. Together
    // with the row 60 deep it places the limit from 64 up to 73 levels.
    QTest::newRow("nesting 70 deep")
        << orderMessage("[{\"extra\": " + QByteArray(70, '[') + QByteArray(70, ']') + "}]");
}

void TestOrderMessageReader::leavesOtherMessagesAside() {
    QFETCH(QByteArray, message);
    // Only the refusal is checked. What the general way makes of these rows is not compared, as
    // some of them are forms it can read.
    QVERIFY(!readOrderMessage(message));
}

// Random damage to real orders: whatever the reader still accepts, it reads as the general way.
void TestOrderMessageReader::damagedMessagesReadAsTheGeneralWay() {
    const QList<QByteArray> seeds{
        orderMessage('[' + typicalLine + ", " + typicalLine + ']'),
        orderMessage(R"([{"uuid": "a\u0062\n", "quantity": -0.0, "total": 1.5e3,
            "receipt_item_recipe_changes": [{"nomenclature": "x", "quantity": 2}]}])"),
        QByteArray(R"({"path":"order","content":{"receipt_items":[{"menu_name":"Чай"}]}})"),
    };
    // Holds the characters that carry JSON's structure, numbers, literals and escapes, plus bytes
    // that begin, continue or break UTF-8 sequences, so that an edit often hits the grammar and
    // not just plain text.
    const QByteArray alphabet(
        "{}[],:\"\\/ \t\n0123456789.eE+-tfnulrsaubx\x80\xbf\xc3\xe0\xed\xf0\xff");
    // The fixed seed gives the same messages in every run, so a failure can be repeated.
    QRandomGenerator random(31);
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        QByteArray message = seeds.at(random.bounded(int(seeds.size())));
        // bounded(3) gives 0 to 2, so there are one to three edits.
        const int edits = 1 + random.bounded(3);
        for (int e = 0; e < edits && !message.isEmpty(); ++e) {
            // The position lies below the size, so an inserted byte lands before an existing one
            // and never behind the last. An empty message has no such position, hence the check in
            // the loop.
            const int at = random.bounded(int(message.size()));
            const char byte = alphabet.at(random.bounded(int(alphabet.size())));
            switch (random.bounded(3)) {
            case 0:
                message.remove(at, 1);
                break;
            case 1:
                message.insert(at, byte);
                break;
            default:
                message[at] = byte;
                break;
            }
        }
        const QString differs = disagreement(message);
        // The damaged message is printed with the difference, ready to be turned into a row of its
        // own.
        QVERIFY2(differs.isEmpty(), qPrintable(differs + QStringLiteral(": ") + message));
        // Read once more, because disagreement() returns empty text both for a match and for a
        // message left aside.
        if (readOrderMessage(message))
            ++accepted;
    }
    // The damage leaves many messages valid, so both sides of the comparison are exercised.
    QVERIFY2(accepted > 1000, qPrintable(QString::number(accepted)));
}

QTEST_GUILESS_MAIN(TestOrderMessageReader)
#include "tst_ordermessagereader.moc"

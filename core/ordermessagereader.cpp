/*
 * Parses the message bytes by recursive descent, with all read functions sharing the cursor p.
 * readEnvelope walks the top-level object, readContent and readLine fill the fields they know, and
 * skipValue checks and steps over everything else. A false from one read function travels up
 * through all its callers, so the caller of readOrderMessage gets either a complete order or
 * nothing, never a half-filled one. Repeated keys follow one rule throughout: the last one wins,
 * so each reader resets its target before or while it reads.
 */
#include "ordermessagereader.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include <cmath>
#include <cstring>

namespace {

// Far deeper than any order; deeper messages are left to QJsonDocument and its own limit.
constexpr int maximumDepth = 64;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether key is name, compared with the length known at compile time.
template <qsizetype N> bool is(QByteArrayView key, const char (&name)[N]) {
    return key.size() == N - 1 && std::memcmp(key.data(), name, N - 1) == 0;
}

int hexDigit(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A recursive-descent reader over the message bytes. Every read function starts at the first
// byte of its value (white space skipped) and returns false where the JSON is invalid or takes
// a form that is left to QJsonDocument.
class Reader {
public:
    // The reader keeps pointers into text and copies nothing, so the bytes must outlive it.
    explicit Reader(QByteArrayView text)
        : p(text.data())
        , end(text.data() + text.size()) {}

    std::optional<ParsedOrder> readEnvelope();

private:
    void skipSpace() {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
            ++p;
    }
    // Moves p past white space and looks at the next byte without consuming it. The '\0' at the
    // end of the input matches no token, so callers need no end check of their own.
    char peek() {
        skipSpace();
        return p < end ? *p : '\0';
    }
    // On a mismatch only white space has been consumed, so the caller can try another character at
    // the same place.
    bool eat(char c) {
        if (peek() != c)
            return false;
        ++p;
        return true;
    }

    template <typename Member> bool readObject(int depth, Member member);
    template <typename Element> bool readArray(int depth, Element element);
    bool skipValue(int depth);
    bool skipWord(const char *word);
    bool skipUtf8Sequence();
    bool readKey(QByteArrayView *key);
    bool readString(QString *out);
    bool readEscapedString(const char *start, QString *out);
    bool readNumber(double *out);

    bool readContent(int depth, ParsedOrder *order);
    bool readLine(int depth, ReceiptItem *item);
    bool readStringOrEmpty(int depth, QString *out);
    bool readNumberOrZero(int depth, double *out);
    bool readObjectOrEmpty(int depth, QJsonObject *out);
    bool readArrayOrEmpty(int depth, QJsonArray *out);

    // The next unread byte; it never passes end, which is one past the last byte.
    const char *p;
    const char *end;
    // Owns the bytes of a key that had to be decoded; the next such key overwrites them, which
    // ends the life of the earlier view.
    QByteArray decodedKey;
};

// member(key, depth) reads the member's value; key is only valid until it reads on.
template <typename Member> bool Reader::readObject(int depth, Member member) {
    // The depth check comes before any recursion and so bounds the stack: the top-level object is
    // level 1, level 64 is still read and level 65 is refused.
    if (depth > maximumDepth || !eat('{'))
        return false;
    // The empty object needs its own test, because the loop demands a key after the brace and
    // after each comma; {"a":1,} therefore fails.
    if (eat('}'))
        return true;
    do {
        QByteArrayView key;
        if (peek() != '"' || !readKey(&key) || !eat(':'))
            return false;
        // Leaves p on the first byte of the value, where the read functions expect it.
        skipSpace();
        if (!member(key, depth + 1))
            return false;
    } while (eat(','));
    return eat('}');
}

// Has the same shape as readObject: element must consume exactly one value, and [1,] fails because
// ']' begins none.
template <typename Element> bool Reader::readArray(int depth, Element element) {
    if (depth > maximumDepth || !eat('['))
        return false;
    if (eat(']'))
        return true;
    do {
        skipSpace();
        if (!element(depth + 1))
            return false;
    } while (eat(','));
    return eat(']');
}

// Checks a value as strictly as if it were kept, so that invalid JSON in an ignored key still
// rejects the message.
bool Reader::skipValue(int depth) {
    switch (peek()) {
    case '{':
        return readObject(depth, [this](QByteArrayView, int inner) { return skipValue(inner); });
    case '[':
        return readArray(depth, [this](int inner) { return skipValue(inner); });
    case '"':
        return readString(nullptr);
    case 't':
        return skipWord("true");
    case 'f':
        return skipWord("false");
    case 'n':
        return skipWord("null");
    // Whatever begins no other value must be a number; readNumber refuses stray characters and the
    // end of the input.
    default: {
        double ignored = 0;
        return readNumber(&ignored);
    }
    }
}

// Doesn't look at what follows the word: in truex the x is refused by the caller, which expects a
// comma or a closing bracket.
bool Reader::skipWord(const char *word) {
    const auto length = qsizetype(std::strlen(word));
    if (end - p < length || std::memcmp(p, word, size_t(length)) != 0)
        return false;
    p += length;
    return true;
}

// One well-formed UTF-8 sequence of two to four bytes: no overlong form, no surrogate, nothing
// beyond U+10FFFF.
bool Reader::skipUtf8Sequence() {
    // char may be signed, and then bytes from 0x80 up would compare as negative numbers.
    const auto lead = uchar(*p);
    int continuation = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    // The leads 0xc0 and 0xc1 are left out because they could only start overlong forms of ASCII
    // characters.
    if (lead >= 0xc2 && lead <= 0xdf) {
        continuation = 1;
        codePoint = lead & 0x1f;
        smallest = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        continuation = 2;
        codePoint = lead & 0x0f;
        smallest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        continuation = 3;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return false;
    }
    // The lead byte needs room too: a three-byte sequence has continuation 2, so two remaining
    // bytes are not enough.
    if (end - p <= continuation)
        return false;
    for (int i = 1; i <= continuation; ++i) {
        const auto byte = uchar(p[i]);
        if ((byte & 0xc0) != 0x80)
            return false;
        // Each continuation byte adds six bits. For e2 82 ac the value goes from 0x02 to 0x82 to
        // 0x20ac.
        codePoint = (codePoint << 6) | (byte & 0x3f);
    }
    // The lead byte alone can't rule these out: e0 80 80 has the right shape but gives 0, below
    // the 0x800 that three bytes must reach.
    if (codePoint < smallest || codePoint > 0x10ffff ||
        (codePoint >= 0xd800 && codePoint <= 0xdfff))
        return false;
    p += continuation + 1;
    return true;
}

// Plain ASCII keys are compared in place; others are decoded first.
bool Reader::readKey(QByteArrayView *key) {
    // p stands on the opening quote here and stays there until the whole key is known to be plain.
    const char *start = p + 1;
    const char *q = start;
    while (q < end && *q != '"' && *q != '\\' && uchar(*q) < 0x80)
        ++q;
    if (q < end && *q == '"') {
        *key = QByteArrayView(start, q - start);
        p = q + 1;
        return true;
    }
    // The key holds an escape or a non-ASCII byte, or has no closing quote; readString starts over
    // from the opening quote and tells which.
    QString decoded;
    if (!readString(&decoded))
        return false;
    decodedKey = decoded.toUtf8();
    *key = decodedKey;
    return true;
}

// Expects p on the opening quote and leaves it after the closing one. With a null out the string
// is only checked.
bool Reader::readString(QString *out) {
    const char *start = ++p;
    bool ascii = true;
    while (p < end && *p != '"') {
        // The first backslash hands the string over from its start, so strings without escapes
        // need a single scan and one conversion.
        if (*p == '\\')
            return readEscapedString(start, out);
        if (uchar(*p) < 0x80) {
            ++p;
        } else {
            if (!skipUtf8Sequence())
                return false;
            ascii = false;
        }
    }
    // The input ended before the closing quote.
    if (p >= end)
        return false;
    if (out) {
        // ASCII bytes mean the same in Latin-1 and UTF-8, so the cheaper conversion gives the same
        // text.
        const qsizetype length = p - start;
        *out = ascii ? QString::fromLatin1(start, length) : QString::fromUtf8(start, length);
    }
    ++p;
    return true;
}

// Goes back to start and builds the text piece by piece, as escapes make it differ from the bytes
// in the message.
bool Reader::readEscapedString(const char *start, QString *out) {
    QString text;
    p = start;
    while (p < end && *p != '"') {
        if (*p != '\\') {
            // Bytes up to the next escape or quote are converted together. Sequences are stepped
            // over whole, so a run never cuts a character in two.
            const char *run = p;
            while (p < end && *p != '"' && *p != '\\') {
                if (uchar(*p) < 0x80)
                    ++p;
                else if (!skipUtf8Sequence())
                    return false;
            }
            text += QString::fromUtf8(run, p - run);
            continue;
        }
        // A backslash as the last byte has nothing to escape.
        if (end - p < 2)
            return false;
        const char escaped = p[1];
        p += 2;
        switch (escaped) {
        case '"':
        case '\\':
        case '/':
            text += QLatin1Char(escaped);
            break;
        case 'b':
            text += QChar(0x08);
            break;
        case 'f':
            text += QChar(0x0c);
            break;
        case 'n':
            text += QChar(0x0a);
            break;
        case 'r':
            text += QChar(0x0d);
            break;
        case 't':
            text += QChar(0x09);
            break;
        case 'u': {
            if (end - p < 4)
                return false;
            char16_t unit = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = hexDigit(p[i]);
                if (digit < 0)
                    return false;
                unit = char16_t((unit << 4) | digit);
            }
            p += 4;
            text += QChar(unit);
            break;
        }
        default:
            return false;
        }
    }
    if (p >= end)
        return false;
    ++p;
    // Written only after the closing quote, so a failed read leaves out untouched.
    if (out)
        *out = std::move(text);
    return true;
}

// Checks the JSON grammar by hand first, since the general conversion accepts forms that JSON
// forbids, such as a leading plus.
bool Reader::readNumber(double *out) {
    const char *start = p;
    if (p < end && *p == '-')
        ++p;
    if (p >= end || !isDigit(*p))
        return false;
    // Nothing may follow a leading zero: for 012 the reader stops after the 0 and the caller then
    // fails on the 1.
    if (*p == '0') {
        ++p;
    } else {
        while (p < end && isDigit(*p))
            ++p;
    }
    // Cleared by a fraction or an exponent, which need the general conversion below.
    bool integer = true;
    if (p < end && *p == '.') {
        ++p;
        if (p >= end || !isDigit(*p))
            return false;
        while (p < end && isDigit(*p))
            ++p;
        integer = false;
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        if (p >= end || !isDigit(*p))
            return false;
        while (p < end && isDigit(*p))
            ++p;
        integer = false;
    }
    const qsizetype length = p - start;
    // Up to 18 digits always fit a 64-bit integer.
    if (integer && length <= 18) {
        // For -250 the loop builds 2, 25, 250 and the sign is applied last. The sign counts toward
        // the 18 characters, and -0 comes out as plain 0.
        const bool negative = *start == '-';
        qint64 value = 0;
        for (const char *digit = start + (negative ? 1 : 0); digit < p; ++digit)
            value = value * 10 + (*digit - '0');
        *out = double(negative ? -value : value);
        return true;
    }
    // Takes fractions, exponents and long integers, such as 1e2 for 100. A value too large for a
    // double clears ok and so rejects the message.
    bool ok = false;
    double value = QByteArray::fromRawData(start, length).toDouble(&ok);
    if (!ok)
        return false;
    // A whole number is kept as an integer, which turns -0 into 0.
    if (value == 0)
        value = 0;
    *out = value;
    return true;
}

std::optional<ParsedOrder> Reader::readEnvelope() {
    if (p < end && uchar(*p) == 0xef) // a byte order mark
        return std::nullopt;
    // The path may come after the content, so the content is read in either case and this flag
    // decides at the end.
    bool isOrder = false;
    ParsedOrder order;
    const bool valid = readObject(1, [&](QByteArrayView key, int depth) {
        if (is(key, "path")) {
            if (peek() != '"') {
                // A later path that is no string withdraws an earlier "order".
                isOrder = false;
                return skipValue(depth);
            }
            QString path;
            if (!readString(&path))
                return false;
            isOrder = path == QLatin1String("order");
            return true;
        }
        if (is(key, "content")) {
            // A repeated content starts from an empty order, so nothing of the first one shows
            // through.
            order = ParsedOrder();
            return peek() == '{' ? readContent(depth, &order) : skipValue(depth);
        }
        return skipValue(depth);
    });
    skipSpace();
    // Anything but white space after the closing brace makes the message invalid, even when the
    // object itself was read well.
    if (!valid || p != end || !isOrder)
        return std::nullopt;
    return order;
}

bool Reader::readContent(int depth, ParsedOrder *order) {
    return readObject(depth, [this, order](QByteArrayView key, int inner) {
        if (is(key, "receipt_items")) {
            // Cleared before the type is looked at, so a repeated key that holds no array leaves
            // no lines behind.
            order->items.clear();
            if (peek() != '[')
                return skipValue(inner);
            return readArray(inner, [this, order](int lineDepth) {
                // An element that is no object still makes a line of default values, so the list
                // has as many lines as the array has elements. The reference stays good because
                // the next line is appended only after this one is read.
                ReceiptItem &item = order->items.emplace_back();
                return peek() == '{' ? readLine(lineDepth, &item) : skipValue(lineDepth);
            });
        }
        if (is(key, "order"))
            return readObjectOrEmpty(inner, &order->order);
        if (is(key, "guest"))
            return readObjectOrEmpty(inner, &order->guest);
        return skipValue(inner);
    });
}

// Keys may come in any order; those that are missing leave the defaults of a new ReceiptItem.
bool Reader::readLine(int depth, ReceiptItem *item) {
    return readObject(depth, [this, item](QByteArrayView key, int inner) {
        if (is(key, "uuid"))
            return readStringOrEmpty(inner, &item->uuid);
        if (is(key, "menu_name"))
            return readStringOrEmpty(inner, &item->menuName);
        if (is(key, "recipe_name"))
            return readStringOrEmpty(inner, &item->recipeName);
        if (is(key, "receipt_uuid"))
            return readStringOrEmpty(inner, &item->receiptUuid);
        if (is(key, "quantity"))
            return readNumberOrZero(inner, &item->quantity);
        if (is(key, "menu_price"))
            return readNumberOrZero(inner, &item->menuPrice);
        if (is(key, "discount_amount"))
            return readNumberOrZero(inner, &item->discountAmount);
        if (is(key, "discount_receipt"))
            return readNumberOrZero(inner, &item->discountReceipt);
        if (is(key, "total"))
            return readNumberOrZero(inner, &item->total);
        if (is(key, "receipt_item_recipe_changes"))
            return readArrayOrEmpty(inner, &item->receiptItemRecipeChanges);
        return skipValue(inner);
    });
}

// A value of another type reads as the default, as QJsonValue's conversions give it.
bool Reader::readStringOrEmpty(int depth, QString *out) {
    // A null out is not expected here, unlike in readString.
    if (peek() == '"')
        return readString(out);
    *out = QString();
    return skipValue(depth);
}

bool Reader::readNumberOrZero(int depth, double *out) {
    const char c = peek();
    if (c == '-' || isDigit(c))
        return readNumber(out);
    *out = 0;
    // The value must still be valid JSON, or the whole message is refused.
    return skipValue(depth);
}

// Nested objects and arrays are small: they are checked here and then built by QJsonDocument.
bool Reader::readObjectOrEmpty(int depth, QJsonObject *out) {
    *out = QJsonObject();
    if (peek() != '{')
        return skipValue(depth);
    // peek has skipped the white space, so start is exactly the opening brace and the slice below
    // ends right after the closing one.
    const char *start = p;
    if (!skipValue(depth))
        return false;
    *out = QJsonDocument::fromJson(QByteArray::fromRawData(start, p - start)).object();
    return true;
}

bool Reader::readArrayOrEmpty(int depth, QJsonArray *out) {
    *out = QJsonArray();
    if (peek() != '[')
        return skipValue(depth);
    const char *start = p;
    // Counts the elements so that an empty array keeps the default made above, without building a
    // document for it.
    int count = 0;
    if (!readArray(depth, [this, &count](int inner) {
            ++count;
            return skipValue(inner);
        }))
        return false;
    if (count > 0)
        *out = QJsonDocument::fromJson(QByteArray::fromRawData(start, p - start)).array();
    return true;
}

} // namespace

// A new Reader for each call, so no state passes from one message to the next.
std::optional<ParsedOrder> readOrderMessage(QByteArrayView message) {
    return Reader(message).readEnvelope();
}

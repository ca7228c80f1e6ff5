/*
 * Speaks WebSocket over one TCP socket, waiting in poll with a deadline instead of running an
 * event loop. Incoming bytes go from readSome through m_in to parseFrames, which puts payloads in
 * m_received and the peer's close status in m_closeCode. Outgoing frames get whatever first byte
 * and masking the caller asks for, and sendRaw takes bytes as they are, so traffic outside the
 * protocol can be sent too. open comes first and clears what the last connection left; drop closes
 * only the socket, so received data and the close code outlast it.
 */
#include "rawwsclient.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Stands for a close frame without a status, the use the WebSocket standard reserves it for.
constexpr int NoStatusCode = 1005;

// Clamped at 0 because poll takes a negative timeout as waiting without limit.
int remaining(const QElapsedTimer &timer, int timeoutMs) {
    return int(qMax<qint64>(0, timeoutMs - timer.elapsed()));
}

} // namespace

RawWsClient::~RawWsClient() {
    drop();
}

bool RawWsClient::open(std::uint16_t port, int timeoutMs, bool withHandshake) {
    drop();
    m_in.clear();
    m_received.clear();
    m_closeCode = 0;
    m_eof = false;
    // Without a handshake, incoming bytes count as frames from the start.
    m_upgraded = !withHandshake;

    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    const int one = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(m_address);
    // The socket still blocks here, so connect waits for its outcome; it turns non-blocking
    // afterwards, since later reads and writes wait in poll.
    if (::connect(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        drop();
        return false;
    }
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    if (withHandshake && !handshake(timeoutMs)) {
        drop();
        return false;
    }
    return true;
}

bool RawWsClient::handshake(int timeoutMs) {
    QByteArray nonce(16, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(nonce.data()), 4);
    const QByteArray key = nonce.toBase64();
    const QByteArray request = "GET / HTTP/1.1\r\n"
                               "Host: 127.0.0.1\r\n"
                               "Upgrade: websocket\r\n"
                               "Connection: Upgrade\r\n"
                               "Sec-WebSocket-Key: " +
                               key +
                               "\r\n"
                               "Sec-WebSocket-Version: 13\r\n\r\n";
    QElapsedTimer timer;
    timer.start();
    if (!writeAll(request.constData(), request.size(), timeoutMs))
        return false;
    qsizetype end = -1;
    while ((end = m_in.indexOf("\r\n\r\n")) < 0) {
        if (m_eof || !readSome(remaining(timer, timeoutMs)))
            return false;
    }
    const QByteArray response = m_in.left(end + 4);
    // Bytes after the blank line are already frames, so they stay in m_in and are parsed at once.
    // m_upgraded was false until now to keep the HTTP text from being read as frames.
    m_in.remove(0, end + 4);
    m_upgraded = true;
    parseFrames();
    const QByteArray accept = QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                                                       QCryptographicHash::Sha1)
                                  .toBase64();
    return response.startsWith("HTTP/1.1 101") &&
           response.toLower().contains("sec-websocket-accept: " + accept.toLower());
}

QByteArray RawWsClient::frame(std::uint8_t firstByte, const QByteArray &payload, bool masked) {
    QByteArray out;
    // The 14 spare bytes cover the longest header: 2 fixed, 8 of length and 4 of mask. A payload
    // of 300 bytes, 0x012C, is announced as 126 followed by the bytes 01 and 2C.
    out.reserve(payload.size() + 14);
    out.append(char(firstByte));
    const std::uint8_t maskBit = masked ? 0x80 : 0x00;
    const quint64 size = quint64(payload.size());
    if (size < 126) {
        out.append(char(maskBit | size));
    } else if (size <= 0xFFFF) {
        out.append(char(maskBit | 126));
        out.append(char(size >> 8));
        out.append(char(size & 0xFF));
    } else {
        out.append(char(maskBit | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            out.append(char((size >> shift) & 0xFF));
    }
    if (!masked)
        return out + payload;
    const quint32 mask = QRandomGenerator::global()->generate();
    const char key[4] = {char(mask >> 24), char(mask >> 16), char(mask >> 8), char(mask)};
    out.append(key, 4);
    const qsizetype start = out.size();
    out.append(payload);
    char *data = out.data() + start;
    for (qsizetype i = 0; i < payload.size(); ++i)
        data[i] ^= key[i & 3];
    return out;
}

bool RawWsClient::sendFrame(std::uint8_t firstByte, const QByteArray &payload, bool masked) {
    return sendRaw(frame(firstByte, payload, masked));
}

bool RawWsClient::sendRaw(const QByteArray &bytes) {
    return isOpen() && writeAll(bytes.constData(), bytes.size(), 30000);
}

// Writes while also reading, so that a peer which answers early (for instance with a close
// frame after a frame that is too large) is heard and the write stops.
bool RawWsClient::writeAll(const char *data, qsizetype size, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    qsizetype written = 0;
    while (written < size) {
        if (m_closeCode != 0 || m_eof)
            return false;
        pollfd fd{m_fd, short(POLLOUT | POLLIN), 0};
        const int ready = ::poll(&fd, 1, remaining(timer, timeoutMs));
        if (ready <= 0)
            return false;
        if (fd.revents & (POLLIN | POLLHUP | POLLERR)) {
            // A failed read ends the write here only if the socket can't take data either;
            // otherwise the check at the top of the loop sees m_eof on the next pass.
            if (!readSome(0) && !(fd.revents & POLLOUT))
                return false;
        }
        if (fd.revents & POLLOUT) {
            const ssize_t n = ::send(m_fd, data + written, size_t(size - written), MSG_NOSIGNAL);
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            if (n > 0)
                written += n;
        }
    }
    return true;
}

// True means the connection is still up, not that bytes came: an interrupted or empty recv also
// returns true. False stands for a timeout as well as for the end of the stream, but only the
// latter sets m_eof.
bool RawWsClient::readSome(int timeoutMs) {
    if (!isOpen() || m_eof)
        return false;
    pollfd fd{m_fd, POLLIN, 0};
    if (::poll(&fd, 1, timeoutMs) <= 0)
        return false;
    char buffer[65536];
    const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        m_eof = true;
        return false;
    }
    if (n > 0)
        m_in.append(buffer, n);
    if (m_upgraded)
        parseFrames();
    return true;
}

// Consumes the complete frames in m_in; returns true once a close frame was seen.
bool RawWsClient::parseFrames() {
    while (m_closeCode == 0 && m_in.size() >= 2) {
        const auto *bytes = reinterpret_cast<const std::uint8_t *>(m_in.constData());
        const std::uint8_t opcode = bytes[0] & 0x0F;
        const bool masked = bytes[1] & 0x80;
        quint64 length = bytes[1] & 0x7F;
        qsizetype header = 2;
        if (length == 126) {
            header = 4;
        } else if (length == 127) {
            header = 10;
        }
        // Nothing is removed from m_in until a frame is whole, so a partial one is parsed again
        // from its first byte when more arrives.
        if (m_in.size() < header)
            return false;
        if (header == 4) {
            length = (quint64(bytes[2]) << 8) | bytes[3];
        } else if (header == 10) {
            length = 0;
            for (int i = 2; i < 10; ++i)
                length = (length << 8) | bytes[i];
        }
        const qsizetype maskSize = masked ? 4 : 0;
        if (quint64(m_in.size()) < quint64(header + maskSize) + length)
            return false;
        QByteArray payload = m_in.mid(header + maskSize, qsizetype(length));
        if (masked) {
            for (qsizetype i = 0; i < payload.size(); ++i)
                payload[i] = char(payload[i] ^ bytes[header + (i & 3)]);
        }
        // Removed only after unmasking, as bytes still points into m_in.
        m_in.remove(0, header + maskSize + qsizetype(length));
        if (opcode == Close) {
            // The first two payload bytes hold the status, high byte first: 03 E8 gives 1000.
            m_closeCode = payload.size() >= 2
                              ? (std::uint8_t(payload[0]) << 8) | std::uint8_t(payload[1])
                              : NoStatusCode;
        } else {
            // The opcode is not kept: the payloads of pings and continuation frames land here like
            // those of text.
            m_received.append(payload);
        }
    }
    return m_closeCode != 0;
}

// A close code already parsed is returned at once, even after the socket was closed. If the stream
// ends without one, the result is ClosedWithoutCloseFrame.
int RawWsClient::waitForClose(int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (m_closeCode == 0 && !m_eof) {
        const int left = remaining(timer, timeoutMs);
        if (left == 0 || !isOpen())
            return TimedOut;
        readSome(left);
    }
    return m_closeCode != 0 ? m_closeCode : ClosedWithoutCloseFrame;
}

int RawWsClient::closeGracefully(std::uint16_t code, int timeoutMs) {
    QByteArray body;
    body.append(char(code >> 8));
    body.append(char(code & 0xFF));
    // The result of sending is not needed: if the peer has closed already, waitForClose still
    // reports how.
    sendFrame(Fin | Close, body);
    const int result = waitForClose(timeoutMs);
    drop();
    return result;
}

void RawWsClient::abort() {
    if (!isOpen())
        return;
    // Linger with a zero timeout makes close send a reset instead of an orderly end of stream, and
    // unsent data is discarded.
    const linger reset{1, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(m_fd);
    m_fd = -1;
}

void RawWsClient::drop() {
    if (!isOpen())
        return;
    ::close(m_fd);
    m_fd = -1;
}

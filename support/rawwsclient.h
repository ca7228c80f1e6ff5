#pragma once

#include <QByteArray>

#include <cstdint>

// A WebSocket client over a plain TCP socket that builds every frame by hand,
// so that tests can send what a well-behaved client library never would.
class RawWsClient {
public:
    enum Opcode : std::uint8_t {
        Continuation = 0x0,
        Text = 0x1,
        Binary = 0x2,
        Close = 0x8,
        Ping = 0x9,
        Pong = 0xA,
    };
    static constexpr std::uint8_t Fin = 0x80;

    // What waitForClose() saw; the positive values are close codes sent by the peer.
    static constexpr int TimedOut = -1;
    static constexpr int ClosedWithoutCloseFrame = 1006;

    RawWsClient() = default;
    RawWsClient(const RawWsClient &) = delete;
    RawWsClient &operator=(const RawWsClient &) = delete;
    ~RawWsClient();

    // Opens the TCP connection and, if handshake is set, completes the opening handshake.
    bool open(std::uint16_t port, int timeoutMs = 5000, bool handshake = true);
    bool isOpen() const { return m_fd >= 0; }
    // The IPv4 address, in host byte order, that open() connects to; loopback unless set.
    void setAddress(std::uint32_t ipv4) { m_address = ipv4; }

    // Sends one frame. firstByte holds FIN, RSV1-3 and the opcode; the mask is a random one.
    bool sendFrame(std::uint8_t firstByte, const QByteArray &payload, bool masked = true);
    bool sendBinary(const QByteArray &message) { return sendFrame(Fin | Binary, message); }
    // Sends bytes as they are, such as a frame cut short.
    bool sendRaw(const QByteArray &bytes);
    static QByteArray frame(std::uint8_t firstByte, const QByteArray &payload, bool masked = true);

    // Waits for the peer's close frame or for the end of the stream.
    int waitForClose(int timeoutMs = 5000);
    // Sends a close frame with the code and waits for the peer to answer or hang up.
    int closeGracefully(std::uint16_t code = 1000, int timeoutMs = 5000);
    // Ends the connection at once with a TCP reset.
    void abort();
    // Ends the connection with a plain FIN, without a close frame.
    void drop();

    // Bytes the peer sent after the handshake that were not a close frame.
    QByteArray receivedPayloads() const { return m_received; }

private:
    bool handshake(int timeoutMs);
    bool writeAll(const char *data, qsizetype size, int timeoutMs);
    bool readSome(int timeoutMs);
    bool parseFrames();

    int m_fd = -1;
    std::uint32_t m_address = 0x7F000001;
    QByteArray m_in;
    QByteArray m_received;
    int m_closeCode = 0;
    bool m_eof = false;
    // Frames are parsed only after the handshake's response.
    bool m_upgraded = false;
};

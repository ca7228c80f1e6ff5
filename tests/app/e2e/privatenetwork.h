#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// A network namespace of the test's own, joined to the host by a veth pair: a peer inside it
// reaches the host at hostAddress() as if over a cable, and setLinkDown() pulls that cable on
// the peer's side without telling either end. Needs root and iproute2; the namespace and its
// link are removed on destruction.
class PrivateNetwork {
public:
    PrivateNetwork();
    ~PrivateNetwork();
    PrivateNetwork(const PrivateNetwork &) = delete;
    PrivateNetwork &operator=(const PrivateNetwork &) = delete;

    // Builds the namespace and the link; false with error() when that is not possible here.
    bool create();
    QString error() const { return m_error; }

    // The host's end of the link, in host byte order, and as dotted text.
    std::uint32_t hostAddress() const;
    QString hostAddressText() const;
    // Runs work on this thread inside the namespace: sockets it creates stay there.
    bool runInside(const std::function<void()> &work);
    bool setLinkDown();

private:
    bool ip(const QStringList &arguments);
    void removeStaleNamespaces();

    QString m_namespace;
    QString m_hostLink;
    QString m_peerLink;
    int m_subnet = 0;
    bool m_created = false;
    QString m_error;
};

/*
 * Picks a private IPv4 address from the PC's network interfaces. They are tried in the order Qt
 * lists them, so with several suitable adapters the first listed wins.
 */
#include "server/network.h"

#include <QNetworkInterface>

QHostAddress ShopNetworkAddress()
{
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            if (address.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8) ||
                address.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12) ||
                address.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16))
                return address;
        }
    }
    return QHostAddress();
}

// The address of this PC in the shop's network: where the phones' server listens.
#pragma once

#include <QHostAddress>

// The first private IPv4 address (10/8, 172.16/12, 192.168/16) of an interface that is up and
// not the loopback; a null address when the PC has none.
QHostAddress ShopNetworkAddress();

#pragma once

// The hardware address of the first network card in the system's interface
// list; loopback interfaces and cards without an address are passed over.
// False when the system has no such card.
bool FirstNetworkCardAddress(unsigned char p_address[6]);
